#include "forms/functionkey.h"

#include "platform/text/keyboard.h"

namespace forms {

int FunctionKeyNumber(std::uint8_t scan) {
  if (scan >= pc::kScanF1 && scan < pc::kScanF1 + 10) return scan - 58;
  if (scan >= pc::kScanShiftF1 && scan < pc::kScanAltF1 + 10) return scan - 73;
  return 0;
}

int ReadFunctionKey() {
  if (pc::readKey() != 0) return 0;
  return FunctionKeyNumber(pc::readKey());
}

}  // namespace forms
