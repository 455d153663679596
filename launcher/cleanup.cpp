/*
 * Deletes a fixed set of .INI files from the current directory: one pass collects the matching
 * paths, a second removes them. Removing during the scan is avoided because it is unspecified
 * whether the iterator still shows such entries.
 */
#include "launcher/launcher.h"

#include "platform/dosfile.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace launcher {

namespace fs = std::filesystem;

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

void removeSuiteFiles() {
  std::error_code ec;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    if (!isSuiteFile(it->path().filename().string())) continue;
    std::error_code entryError;
    // The status is that of the entry itself, so a symbolic link with a suite name is removed and
    // its target stays.
    if (fs::is_directory(it->symlink_status(entryError))) continue;
    doomed.push_back(it->path());
  }
  for (const fs::path& path : doomed) fs::remove(path, ec);  // what cannot go stays
}

}  // namespace launcher
