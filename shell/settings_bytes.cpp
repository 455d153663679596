// ReadFileBytes: one binary file read whole, its size bounded.
#include "platform/dosfile.h"
#include "platform/runerror.h"
#include "shell/settings_detail.h"

namespace shell::detail {

int ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  return pc::readWholeFile(path, bytes, maxBytes);
}

}  // namespace shell::detail
