#include "suite/suite.h"

#include "platform/textio.h"

namespace suite {

std::string launchCodeText(std::uint8_t code) { return pc::formatInteger(code, 2) + "\r\n"; }

}  // namespace suite
