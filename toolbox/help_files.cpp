// The help files' names and where they were found.
#include "toolbox/help.h"
#include "toolbox/help_detail.h"

namespace toolbox {

namespace {

// Keeps the found paths in kit.help.files; a new base name or variable empties them, so that the
// next FoundHelpFiles searches again.
constexpr std::size_t kHelpNameLength = 8;

}  // namespace

void SetHelpBaseName(Kit& kit, std::string_view name) {
  kit.help.baseName = std::string(name.substr(0, kHelpNameLength));
  kit.help.files.reset();
}

void SetHelpVariable(Kit& kit, std::string_view name) {
  kit.help.variable = std::string(name.substr(0, kHelpNameLength));
  kit.help.files.reset();
}

const HelpFiles& FoundHelpFiles(Kit& kit) {
  // A search without success is kept too, as empty paths, until a setter resets it.
  if (!kit.help.files) kit.help.files = FindHelpFiles(kit.help.baseName, kit.help.variable);
  return *kit.help.files;
}

}  // namespace toolbox
