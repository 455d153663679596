// The file system around single files (platform/core/dosfile.h opens and writes those): the
// environment, the user's configuration directory, plain-file and same-file tests,
// directories, searching along a path variable, and removing files by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace pc {

// The value of an environment variable; empty when it is not set.
std::string environmentValue(std::string_view name);

// The user's configuration directory: $XDG_CONFIG_HOME when it is an absolute path,
// else $HOME/.config; empty when neither is known.
std::string configDirectory();

// True when `path` names a regular file (after symbolic links): not a directory, device
// or pipe, which might never end when read.
bool isPlainFile(const std::string& path);

// The time the file `path` (looked up as DOS would) was last written, in nanoseconds
// since 1970; the DOS error number (0 = found).
int fileWriteTime(std::string_view path, std::int64_t& nanoseconds);

// True when both names exist and are one file (the same inode, by whatever links).
bool sameFile(const std::string& a, const std::string& b);

// Empties a stdio file open for writing and puts its position at the start; false
// when that fails (errno tells why).
bool emptyOpenFile(std::FILE* file);

// Creates the directory with its parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);

// The directory part of a path: everything before its last '/', empty when it has none.
std::string directoryPart(const std::string& path);

// Looks for the regular file `name` as DOS would find it (platform/core/dosfile.h): in the
// current directory first, then in each directory of the `;`-separated list held by the
// environment variable `variable`, then in `lastDirectory` when it is not empty. The
// absolute, normalised path of the first found whose path is at most `maxLength` long;
// empty when there is none.
std::string searchPathVariable(const std::string& name, std::string_view variable, std::size_t maxLength,
                               const std::string& lastDirectory);

// Removes the entries of `directory` that are not directories and whose names `pick`
// chooses; an entry that cannot be removed stays.
void removeNamedFiles(const std::string& directory, const std::function<bool(std::string_view name)>& pick);

}  // namespace pc
