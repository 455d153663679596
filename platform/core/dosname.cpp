// DOS name lookup: exact first, then a case-insensitive match of the file's own name.
#include "dosfile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <optional>

namespace pc {

namespace {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool exists(const std::string& path) {
  struct stat st;
  // lstat looks at the link itself, so a symbolic link whose target is gone still counts as an
  // exact match and stops the search for other spellings.
  return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` that matches `name` case-insensitively and sorts first by byte
// value, if any.
std::optional<std::string> findIgnoringCase(const std::string& dir, std::string_view name) {
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* e = readdir(d)) {
    std::string_view entry = e->d_name;
    // readdir gives entries in no fixed order; keeping the smallest makes the choice repeatable.
    // With "Readme" and "README" both present, "README" wins, because 'E' sorts before 'e'.
    if (sameIgnoringCase(entry, name) && (!best || entry < *best)) best = std::string(entry);
  }
  closedir(d);
  return best;
}

}  // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  return true;
}

std::string dosPath(std::string_view path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

std::string resolvePath(std::string_view path) {
  std::string p = dosPath(path);
  if (p.empty() || exists(p)) return p;
  std::size_t slash = p.rfind('/');
  // The root keeps its slash: "/a" searches "/", "x/a" searches "x", and a bare "a" searches ".".
  std::string dir = slash == std::string::npos ? "." : p.substr(0, slash == 0 ? 1 : slash);
  std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return p;
  std::optional<std::string> match = findIgnoringCase(dir, name);
  // Without a match the converted path goes back as given, so a caller can still create a file of
  // that name. Directory parts keep their spelling either way; only the last component is matched.
  if (!match) return p;
  return slash == std::string::npos ? *match : p.substr(0, slash + 1) + *match;
}

bool sameFile(std::string_view a, std::string_view b) {
  struct stat sa, sb;
  return stat(resolvePath(a).c_str(), &sa) == 0 && stat(resolvePath(b).c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool fileExists(std::string_view path) {
  struct stat st;
  return stat(resolvePath(path).c_str(), &st) == 0;
}

std::string dosBaseName(std::string_view path) {
  std::size_t start = path.find_last_of("/\\");
  start = start == std::string_view::npos ? 0 : start + 1;
  const std::size_t dot = path.rfind('.');
  // A dot counts as the extension's start only when it lies in the last component: "d.x\game.exe"
  // gives "d.x\GAME", and "d.x\game" loses nothing. The directory part stays in the result with
  // its case unchanged.
  std::string result(path.substr(0, dot != std::string_view::npos && dot >= start ? dot : path.size()));
  for (std::size_t i = start; i < result.size(); ++i) result[i] = upperAscii(result[i]);
  return result;
}

}  // namespace pc
