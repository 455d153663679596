// What the programs ask about files and directories without opening them.
#include "dosfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runerror.h"

namespace pc {

bool canCreateFilesIn(std::string_view directory) {
  const std::string dir = directory.empty() ? std::string(".") : dosPath(directory);
  return access(dir.c_str(), W_OK | X_OK) == 0;
}

int fileWriteTime(std::string_view path, std::int64_t& nanoseconds) {
  struct stat st;
  if (stat(resolvePath(path).c_str(), &st) != 0) return dosErrorFromErrno(errno);
  nanoseconds = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return 0;
}

}  // namespace pc
