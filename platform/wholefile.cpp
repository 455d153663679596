// readWholeFile: a regular file into memory, bounded.
#include <algorithm>
#include <array>

#include "dosfile.h"

namespace pc {

WholeFile readWholeFile(std::string_view path, std::size_t limit) {
  WholeFile result;
  DosFile file;
  result.error = file.open(path, FileMode::Read);
  if (result.error != 0) return result;
  std::int64_t size = 0;
  if (file.size(size) == 0 && size > 0) result.bytes.reserve(std::min(static_cast<std::size_t>(size), limit));
  std::array<char, 65536> chunk;
  for (;;) {
    // At the bound, one more byte tells a file of exactly `limit` bytes from a longer one.
    const std::size_t room = limit - result.bytes.size();
    std::size_t got = 0;
    result.error = file.read(chunk.data(), room == 0 ? 1 : std::min(room, chunk.size()), got);
    if (result.error != 0 || got == 0) break;
    if (room == 0) {
      result.cut = true;
      break;
    }
    result.bytes.append(chunk.data(), got);
  }
  result.skipped = file.skipped();
  const int closed = file.close();
  if (result.error == 0) result.error = closed;
  return result;
}

}  // namespace pc
