// The one place where the graphics window's keys and pointer enter the PC keyboard and
// mouse.
#include "platform/graphics.h"

namespace pc {

WindowInput pcWindowInput() { return {}; }

}  // namespace pc
