// The text-file services the dataset files need, each in one small function.
#include "forms/filenames.h"
#include "platform/core/dosfile.h"
#include "platform/core/real48.h"
#include "platform/core/runerror.h"
#include "platform/core/textio.h"
#include "shell/dataset/dataset_detail.h"

namespace shell {

// Returns 0 or the error number of the failed open. `lines` is cleared only once the file is open,
// so a failed call leaves the caller's old lines in place.
int ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  pc::TextReader in(false);
  if (const int error = in.open(path); error != 0) return error;
  lines.clear();
  while (!in.eof()) lines.push_back(in.readLine());
  in.close();
  return 0;
}

int detail::ReadDatasetLines(const std::string& path, std::vector<std::string>& lines) {
  pc::WholeFile file = pc::readWholeFile(path, pc::kMaxTextFileBytes);
  // A file longer than kMaxTextFileBytes counts as a failure, because its first part alone would
  // otherwise be taken for the whole dataset.
  if (file.error == 0 && file.cut) file.error = pc::kNotEnoughMemory;
  if (file.error != 0) return file.error;
  lines.clear();
  // The loop has no step of its own: NextDatasetLine has to move `at` past the line it returns. An
  // empty file gives no lines.
  for (std::size_t at = 0; at < file.bytes.size();) lines.emplace_back(suite::NextDatasetLine(file.bytes, at));
  return 0;
}

FileResult detail::OpenFailed(const std::string& path, int error) {
  return {false, path + " cannot be opened: " + forms::OpenFailure(path, error)};
}

std::string WriteFailure(int error, const std::string& path) {
  switch (error) {
    case pc::kFileNotFound:  // a file being created: its directory is missing
    case pc::kPathNotFound: return "the directory does not exist";
    case pc::kAccessDenied: return "access denied";
    case pc::kDiskWriteError: return "the disk cannot be written (full?)";
    case pc::kDiskWriteProtected: return "the disk is write-protected";
    case pc::kDriveNotReady: return "the drive is not ready";
    case pc::kCannotMakeDirectoryEntry: return pc::inPlaceRefusal(path);
    default: return "DOS error " + std::to_string(error);
  }
}

std::string WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  pc::TextWriter out(false);
  int error = out.create(path);
  if (error == 0) {
    for (const std::string& line : lines) out.writeLine(line);
    out.close();
    // Asked once, after the close, so that one check covers the writing of all lines and the close
    // itself.
    error = out.ioResult();
  }
  // The empty text means success, so a reason given by WriteFailure must never be empty.
  return error == 0 ? std::string() : WriteFailure(error, path);
}

}  // namespace shell
