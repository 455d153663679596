// File-name utilities shared by the shell and the tools: the base of the names of the
// files written next, and why a file or directory could not be read.
#pragma once

#include <string>

namespace forms {

// The name up to the last '.' of its last path component, that component upper-cased.
// '/' and '\' both separate components; the directory part stays exactly as given, so a
// dotted directory name is never cut. The result names the files that are written next
// ("untitled.orv" gives "UNTITLED", "./my.data/ab.v2.orv" gives "./my.data/AB.V2").
std::string FileBaseName(const std::string& name);

// Why the file `path` could not be opened for reading after the DOS error `error`, in a
// few words for a message: "no such file", "it is a directory", "it is not a regular
// file (a device or a pipe)", "access denied", ...
std::string OpenFailure(const std::string& path, int error);
// The same for a directory that could not be listed.
std::string ListFailure(int error);

}  // namespace forms
