#include "suite/suite.h"

#include "platform/core/textio.h"

namespace suite {

std::string LaunchCodeText(std::uint8_t code) { return pc::formatFixed(code, 2, 0) + "\r\n"; }

std::uint8_t ReadLaunchCode(std::string_view text) {
  pc::TextReader reader(false);
  reader.openText(text);
  const std::int32_t code = reader.readInteger();
  // A first item that is no integer would lock every later start; the shell starts.
  if (reader.ioResult() != 0) return RunShell;
  return static_cast<std::uint8_t>(code & 0xFF);
}

}  // namespace suite
