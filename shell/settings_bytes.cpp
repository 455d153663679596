// ReadFileBytes: one binary file read whole, its size bounded.
#include "platform/dosfile.h"
#include "platform/runerror.h"
#include "shell/settings_detail.h"

namespace shell::detail {

int ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  pc::WholeFile file = pc::readWholeFile(path, maxBytes);
  if (file.error == 0 && file.cut) file.error = pc::kNotEnoughMemory;
  bytes = std::move(file.bytes);
  return file.error;
}

}  // namespace shell::detail
