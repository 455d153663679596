// The kit's beep.
#include "platform/speaker.h"
#include "toolbox/toolbox.h"

namespace toolbox {

void Beep(int hz, int ms) { pc::tone(hz, ms); }

}  // namespace toolbox
