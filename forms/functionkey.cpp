/*
 * Turns scan codes into function-key numbers by comparing them with up to forty F-key codes; a
 * second code is read only after a 0.
 */
#include "forms/functionkey.h"

#include "platform/text/keyboard.h"

namespace forms {

int FunctionKeyNumber(std::uint8_t scan) {
  constexpr std::uint8_t kModifiers[] = {0, pc::kLeftShift, pc::kCtrlHeld, pc::kAltHeld};
  for (int rank = 0; rank < 4; ++rank)
    for (int n = 1; n <= 10; ++n)
      if (scan == pc::fKeyScan(n, kModifiers[rank])) return 10 * rank + n;
  return 0;
}

int ReadFunctionKey() {
  if (pc::readKey() != 0) return 0;
  return FunctionKeyNumber(pc::readKey());
}

}  // namespace forms
