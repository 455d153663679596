// Shared by the settings and help-file sources: a small binary file read whole.
#pragma once

#include <cstddef>
#include <string>

namespace shell::detail {

// The whole of `path` into `bytes`; a DOS error number (0 = read), 8 (not enough
// memory) for a file larger than `maxBytes`.
int ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes);

}  // namespace shell::detail
