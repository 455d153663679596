// Directories as the kit's file dialog sees them: the entries of one directory, whether
// a path names a directory, and a path made absolute.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct DirectoryEntry {
  std::string name;        // as the file system holds it (no directory part)
  bool directory = false;  // a directory, or a symbolic link to one
};

// The entries of `directory` (empty: the current one) without "." and "..", in the
// order the file system gives them; a DOS error number (0 = listed; 3 path not found,
// 5 access denied, ...), `entries` empty then.
int listDirectory(std::string_view directory, std::vector<DirectoryEntry>& entries);

// True when `path` names a directory (after symbolic links).
bool isDirectory(std::string_view path);

// `path` (`\` read as `/`) made absolute against the current directory and normalised:
// no "." or ".." parts, no doubled '/', no '/' at the end but for the root.
std::string absolutePath(std::string_view path);

}  // namespace pc
