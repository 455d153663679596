#include "launcher/launcher.h"

#include "platform/dosfile.h"
#include "platform/files.h"
#include "platform/runerror.h"
#include "platform/textio.h"

namespace launcher {

namespace {

// Reads the whole file, or ends the program with the run-time error of a failed read.
std::string readAll(pc::DosFile& file) {
  std::string data;
  if (int error = file.readRest(data); error != 0) pc::runError(error);
  return data;
}

}  // namespace

std::uint8_t readLaunchCodeFile() {
  std::string path = pc::resolvePath(kLaunchCodeFileName);
  // Only a plain file is read: a device or pipe might never end.
  if (!pc::isPlainFile(path)) return RunShell;
  pc::DosFile file;
  if (file.open(path, pc::FileMode::Read) != 0) return RunShell;
  pc::TextReader reader(false);
  reader.openText(readAll(file));
  std::int32_t code = reader.readInteger();
  // A first item that is no integer would lock every later start; the shell starts.
  if (reader.ioResult() != 0) return RunShell;
  return static_cast<std::uint8_t>(code & 0xFF);
}

int writeLaunchCodeFile() {
  pc::TextWriter writer(false);
  if (int error = writer.create(kLaunchCodeFileName); error != 0) return error;
  writer.setIoChecking(true);
  writer.write(suite::launchCodeText(RunShell));
  writer.close();
  return 0;
}

}  // namespace launcher
