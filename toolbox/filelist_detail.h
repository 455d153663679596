// Inside the file dialog: the mask taken apart, names matched against a pattern, and the
// list of one directory's matching files and its directories.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/directory.h"

namespace toolbox {

// A mask: a directory and a pattern ("/data/*.ORV"), or a concrete file name, which is
// then pre-selected and lists the files of its extension ("/data/AB.ORV": "*.ORV",
// "AB.ORV" pre-selected). A mask that names a directory lists all of it. The directory
// is absolute; `\` is read as `/`.
struct MaskParts {
  std::string directory;
  std::string pattern;
  std::string preselect;  // empty: none
};
MaskParts SplitMask(std::string_view mask);

// True when the text holds '*' or '?'.
bool HasWildcard(std::string_view text);

// The DOS wildcards without regard to case: '*' any run of characters, '?' one; "*.*"
// matches every name.
bool MaskMatches(std::string_view pattern, std::string_view name);

// `name` in `directory`.
std::string JoinPath(std::string_view directory, std::string_view name);
// The directory above an absolute one ("/" stays "/").
std::string ParentOf(std::string_view directory);

// One directory's list: the files matching the pattern, sorted without regard to case,
// then ".." (but in the root) and the directories, sorted alike. Names beginning with '.'
// are left out unless the pattern begins with one.
struct FileList {
  std::string directory;  // absolute
  std::string pattern;
  std::vector<pc::DirectoryEntry> entries;
};

// The list of `directory` for `pattern`; a DOS error number (0 = listed), `list`
// unchanged then.
int LoadFileList(const std::string& directory, const std::string& pattern, FileList& list);

}  // namespace toolbox
