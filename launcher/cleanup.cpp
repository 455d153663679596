#include "launcher/launcher.h"

#include "platform/dosfile.h"
#include "platform/files.h"

#include <array>
#include <string_view>

namespace launcher {

namespace {

// The launch code file, the shell's settings and every program's parameter file.
constexpr std::array<std::string_view, 8> kSuiteFiles = {
    "CONTROL.INI", "ORVA-PC.INI", "KELB.INI", "DUNO.INI",
    "RAVO.INI",    "JOVK.INI",    "ZOLT.INI", "VASKPAD.INI",
};

bool isSuiteFile(std::string_view name) {
  for (std::string_view suiteFile : kSuiteFiles)
    if (pc::sameIgnoringCase(name, suiteFile)) return true;
  return false;
}

}  // namespace

void removeSuiteFiles() { pc::removeNamedFiles(".", isSuiteFile); }

}  // namespace launcher
