// Directory listing, directory test and absolute paths.
#include "platform/core/directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"

namespace pc {

int listDirectory(std::string_view directory, std::vector<DirectoryEntry>& entries) {
  entries.clear();
  const std::string dir = directory.empty() ? std::string(".") : dosPath(directory);
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return dosErrorFromErrno(errno);
  // readdir returns null both at the end and on failure; only errno, cleared before each call,
  // tells them apart.
  errno = 0;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({std::string(name), isDirectory(dir + "/" + std::string(name))});
    // The stat inside isDirectory may have set errno, for a dangling link say, which would pass
    // for a readdir failure.
    errno = 0;
  }
  // Saved first, since closedir may change errno.
  const int err = errno;
  closedir(d);
  if (err != 0) {
    entries.clear();
    return dosErrorFromErrno(err);
  }
  return 0;
}

bool isDirectory(std::string_view path) {
  // Any stat failure, even a denied one, counts as no directory.
  struct stat st {};
  return stat(dosPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string absolutePath(std::string_view path) {
  std::error_code error;
  std::filesystem::path p = std::filesystem::absolute(dosPath(path.empty() ? "." : path), error);
  if (error) p = std::filesystem::path(dosPath(path));
  // Purely textual: "/a/link/../b" becomes "/a/b" wherever link leads. "/a/b/.." becomes "/a/",
  // hence the trimming below.
  std::string out = p.lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace pc
