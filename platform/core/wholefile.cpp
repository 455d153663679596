// readWholeFile: a regular file into memory, bounded.
#include "dosfile.h"

namespace pc {

WholeFile readWholeFile(std::string_view path, std::size_t limit) {
  DosFile file;
  if (int error = file.open(path, FileMode::Read); error != 0) {
    WholeFile refused;
    refused.error = error;
    return refused;
  }
  WholeFile result = file.readRest(limit);
  const int closed = file.close();
  if (result.error == 0) result.error = closed;
  return result;
}

}  // namespace pc
