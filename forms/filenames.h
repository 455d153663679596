// File-name utilities shared by the shell and the tools.
#pragma once

#include <string>

namespace forms {

// The name up to the first '.' of its last path component, that component upper-cased.
// '/' and '\' both separate components; the directory part stays exactly as given, so a
// dotted directory name is never cut. The result names the files that are written next
// ("untitled.orv" gives "UNTITLED", "./data/x.orv" gives "./data/X").
std::string FileBaseName(const std::string& name);

}  // namespace forms
