/*
 * Deletes the files of the current directory whose names are in the suite's list, by handing a
 * name test to the directory helper.
 */
#include "launcher/launcher.h"

#include "platform/core/dosfile.h"
#include "platform/core/files.h"

#include <array>
#include <string_view>

namespace launcher {

namespace {

bool isSuiteFile(std::string_view name) {
  for (std::string_view suiteFile : suite::kSuiteIniFiles)
    if (pc::sameIgnoringCase(name, suiteFile)) return true;
  return false;
}

}  // namespace

void RemoveSuiteFiles() { pc::removeNamedFiles(".", isSuiteFile); }

}  // namespace launcher
