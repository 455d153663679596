// The outcome of reading or writing a file, as the suite's libraries report it to the
// program that shows it.
#pragma once

#include <string>

namespace suite {

// ok, or `message` saying what went wrong and where.
struct FileResult {
  bool ok = true;
  std::string message;
};

}  // namespace suite
