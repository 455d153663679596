/*
 * Answers questions about files and directories with results in place of exceptions: the
 * std::filesystem calls that touch the disk take an error_code, and a failure becomes false, an
 * empty string or a DOS error number. The path search reads its list through the environment
 * lookup and tests each candidate with one helper, which resolves the name's case before it checks
 * type and length. Nothing is kept between calls, so each answer reflects the disk and the
 * environment at that moment.
 */
#include "platform/core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"

namespace pc {

namespace fs = std::filesystem;

namespace {

// The path of `name` in `directory` (empty: the current one) when it is a regular file
// within `maxLength`; empty otherwise.
std::string lookFor(const std::string& directory, const std::string& name, std::size_t maxLength) {
  std::string path = name;
  if (!directory.empty())
    path = directory.back() == '/' || directory.back() == '\\' ? directory + name : directory + "/" + name;
  std::error_code error;
  // The limit applies to the absolute, normalised path, not to the name as given. The error of
  // this step must be tested before is_regular_file, which overwrites the same variable.
  path = fs::absolute(resolvePath(path), error).lexically_normal().string();
  if (error || path.size() > maxLength || !fs::is_regular_file(path, error)) return std::string();
  return path;
}

}  // namespace

std::string environmentValue(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? value : "";
}

std::string configDirectory() {
  const std::string config = environmentValue("XDG_CONFIG_HOME");
  // A relative value is passed over as if unset, and HOME decides.
  if (!config.empty() && config.front() == '/') return config;
  const std::string home = environmentValue("HOME");
  return home.empty() ? std::string() : home + "/.config";
}

bool isPlainFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int fileWriteTime(std::string_view path, std::int64_t& nanoseconds) {
  struct stat st {};
  // On failure `nanoseconds` keeps the caller's value.
  if (stat(resolvePath(path).c_str(), &st) != 0) return dosErrorFromErrno(errno);
  nanoseconds = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return 0;
}

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ignored;
  return fs::equivalent(a, b, ignored);
}

bool emptyOpenFile(std::FILE* file) {
  // The order matters: bytes still buffered by stdio must reach the file before the cut, or a
  // later flush would write them into the emptied file. ftruncate leaves the position where it
  // was, so without the seek the next write could leave a gap of zero bytes at the start.
  return std::fflush(file) == 0 && ftruncate(fileno(file), 0) == 0 && std::fseek(file, 0, SEEK_SET) == 0;
}

bool makeDirectories(const std::string& path) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  // create_directories returns false for a directory that already exists, so the outcome is tested
  // here instead.
  return fs::is_directory(path, ignored);
}

std::string directoryPart(const std::string& path) { return fs::path(path).parent_path().string(); }

std::string searchPathVariable(const std::string& name, std::string_view variable, std::size_t maxLength,
                               const std::string& lastDirectory) {
  const std::string searchPath = environmentValue(variable);
  std::string found = lookFor("", name, maxLength);
  std::size_t start = 0;
  // Each turn takes the text up to the next ';' or the end. "A;;B" tries A, skips the empty item
  // and tries B; `start` is then 5, past the size 4, which ends the loop.
  while (found.empty() && start <= searchPath.size()) {
    std::size_t end = searchPath.find(';', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string directory = searchPath.substr(start, end - start);
    if (!directory.empty()) found = lookFor(directory, name, maxLength);
    start = end + 1;
  }
  if (found.empty() && !lastDirectory.empty()) found = lookFor(lastDirectory, name, maxLength);
  return found;
}

void removeNamedFiles(const std::string& directory, const std::function<bool(std::string_view name)>& pick) {
  std::error_code ec;
  // Names are gathered first and removed after the walk, because changing a directory while
  // iterating over it leaves open which entries the iterator still reports.
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (!pick(it->path().filename().string())) continue;
    std::error_code entryError;
    // symlink_status does not follow links, so a link to a directory is not taken for a directory;
    // the link is removed and its target stays.
    if (fs::is_directory(it->symlink_status(entryError))) continue;
    doomed.push_back(it->path());
  }
  for (const fs::path& path : doomed) fs::remove(path, ec);  // what cannot go stays
}

}  // namespace pc
