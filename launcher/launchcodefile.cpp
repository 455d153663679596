#include "launcher/launcher.h"

#include "platform/core/dosfile.h"
#include "platform/core/files.h"
#include "platform/core/runerror.h"
#include "platform/core/textio.h"

#include <utility>

namespace launcher {

namespace {

// The file's text (its code is the first item: a longer file is read in part), or the
// end of the program with the run-time error of a failed read.
std::string readAll(pc::DosFile& file) {
  pc::WholeFile rest = file.readRest(pc::kMaxTextFileBytes);
  if (rest.error != 0) pc::runError(rest.error);
  return std::move(rest.bytes);
}

}  // namespace

std::uint8_t ReadLaunchCodeFile() {
  std::string path = pc::resolvePath(kLaunchCodeFileName);
  // Only a plain file is read: a device or pipe might never end.
  if (!pc::isPlainFile(path)) return RunShell;
  pc::DosFile file;
  if (file.open(path, pc::FileMode::Read) != 0) return RunShell;
  return suite::ReadLaunchCode(readAll(file));
}

int WriteLaunchCodeFile() {
  pc::TextWriter writer(false);
  if (int error = writer.create(kLaunchCodeFileName); error != 0) return error;
  writer.setIoChecking(true);
  writer.write(suite::LaunchCodeText(RunShell));
  writer.close();
  return 0;
}

}  // namespace launcher
