// ReadFileBytes: one binary file read whole, its size bounded.
#include "platform/dosfile.h"
#include "platform/runerror.h"
#include "toolbox/kitfile.h"

namespace toolbox::detail {

int ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  pc::DosFile file;
  int error = file.open(path, pc::FileMode::Read);
  std::int64_t size = 0;
  if (error == 0) error = file.size(size);
  if (error != 0) return error;
  if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) return pc::kNotEnoughMemory;
  bytes.assign(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  error = file.read(bytes.data(), bytes.size(), got);
  if (error == 0 && got != bytes.size()) error = pc::kDiskReadError;
  file.close();
  return error;
}

}  // namespace toolbox::detail
