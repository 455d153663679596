// ReadFileBytes: one binary file read whole, its size bounded.
#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"
#include "toolbox/kitfile.h"

namespace toolbox::detail {

int ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  pc::WholeFile file = pc::readWholeFile(path, maxBytes);
  if (file.error != 0) return file.error;
  if (file.cut) return pc::kNotEnoughMemory;
  if (file.skipped) return pc::kDiskReadError;  // part of the file is missing
  bytes = std::move(file.bytes);
  return 0;
}

}  // namespace toolbox::detail
