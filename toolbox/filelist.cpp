// The file dialog's masks, patterns and lists.
#include <algorithm>

#include "platform/core/dosfile.h"
#include "toolbox/filelist_detail.h"

namespace toolbox {

namespace {

// Splits a mask into directory, pattern and pre-selected name, and loads the directory's entries
// that fit it. SplitMask's directory and pattern are what LoadFileList takes; that reads the
// directory, filters the files with MaskMatches, sorts and stores the pattern along with the
// entries. Matching and sorting both ignore the case of ASCII letters.
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  const auto less = [](char x, char y) { return upper(x) < upper(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
  // Names equal but for case are ordered by their bytes, so "ABC" comes before "abc" and the order
  // does not vary between loads.
  return a < b;
}

// Wildcard matching in one pass: on a mismatch the last '*' takes one more character.
bool matchFrom(std::string_view p, std::string_view n) {
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, starName = 0;
  while (ni < n.size()) {
    // A '*' in the pattern is kept out of the plain comparison, so it works as a wildcard even
    // against a '*' in the name.
    if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && upper(p[pi]) == upper(n[ni])))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      starName = ni;
    } else if (star != std::string_view::npos) {
      // Matching "*.TXT" with "a.b.txt" fails first at 'b', after the first dot; the star then
      // takes more until the second dot fits.
      pi = star + 1;
      ni = ++starName;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool MaskMatches(std::string_view pattern, std::string_view name) {
  // Makes "*.*" take names without a dot as well.
  if (pattern == "*.*") pattern = "*";
  return matchFrom(pattern, name);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(name);
}

std::string ParentOf(std::string_view directory) {
  const std::size_t slash = directory.rfind('/');
  // The parent of "/data" is the root, not an empty path. The directory must come without a
  // trailing slash, which would otherwise be all that is cut off.
  if (slash == std::string_view::npos || slash == 0) return "/";
  return std::string(directory.substr(0, slash));
}

MaskParts SplitMask(std::string_view mask) {
  const std::string path = pc::dosPath(mask);
  MaskParts parts;
  if (!path.empty() && pc::isDirectory(path)) {
    parts.directory = pc::absolutePath(path);
    parts.pattern = "*";
    return parts;
  }
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Keeps the slash, so that a file in the root gives "/" rather than an empty directory.
  parts.directory = pc::absolutePath(slash == std::string::npos ? "." : path.substr(0, slash + 1));
  if (name.empty() || HasWildcard(name)) {
    parts.pattern = name.empty() ? "*" : name;
    return parts;
  }
  const std::size_t dot = name.rfind('.');
  // "SONG.ORV" gives the pattern "*.ORV". A leading dot does not start an extension, so such a
  // name lists everything, as does one with no dot.
  parts.pattern = dot == std::string::npos || dot == 0 ? "*" : "*" + name.substr(dot);
  parts.preselect = name;
  return parts;
}

int LoadFileList(const std::string& directory, const std::string& pattern, FileList& list) {
  std::vector<pc::DirectoryEntry> all;
  if (const int error = pc::listDirectory(directory, all); error != 0) return error;
  const bool hidden = !pattern.empty() && pattern.front() == '.';
  std::vector<pc::DirectoryEntry> files, directories;
  for (pc::DirectoryEntry& e : all) {
    // Names that begin with a dot, directories included, appear only when the pattern itself
    // begins with one.
    if (e.name.front() == '.' && !hidden) continue;
    if (e.directory) directories.push_back(std::move(e));
    else if (MaskMatches(pattern, e.name)) files.push_back(std::move(e));
  }
  const auto byName = [](const pc::DirectoryEntry& a, const pc::DirectoryEntry& b) {
    return lessIgnoringCase(a.name, b.name);
  };
  std::sort(files.begin(), files.end(), byName);
  std::sort(directories.begin(), directories.end(), byName);
  // Added after sorting, so it stands between the files and the directories; the root has no
  // parent to offer.
  if (directory != "/") files.push_back({"..", true});
  files.insert(files.end(), std::make_move_iterator(directories.begin()), std::make_move_iterator(directories.end()));
  list = FileList{directory, pattern, std::move(files)};
  return 0;
}

}  // namespace toolbox
