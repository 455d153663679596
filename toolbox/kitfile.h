// What the kit's file readers share: their result, and a small binary file read whole.
#pragma once

#include <cstddef>
#include <string>

#include "suite/fileresult.h"

namespace toolbox {

// The outcome of reading or writing one of the kit's files: ok, or the kit's message.
using suite::FileResult;

namespace detail {

// The whole of `path` into `bytes`; a DOS error number (0 = read), 8 (not enough
// memory) for a file larger than `maxBytes`.
int ReadFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes);

}  // namespace detail
}  // namespace toolbox
