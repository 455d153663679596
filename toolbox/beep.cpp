// The kit's beeps.
#include "platform/text/speaker.h"
#include "toolbox/kit.h"
#include "toolbox/toolbox.h"

namespace toolbox {

void Beep(int hz, int ms) { pc::tone(hz, ms); }

// Silent unless the kit's settings have sound on; Beep itself sounds regardless of them.
void WarningBeep(const Kit& kit) {
  if (kit.settings.soundOn) Beep(kit.settings.soundFrequency, kit.settings.soundDuration);
}

}  // namespace toolbox
