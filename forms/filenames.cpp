#include "forms/filenames.h"

#include "platform/core/directory.h"
#include "platform/core/dosfile.h"
#include "platform/core/files.h"
#include "platform/core/runerror.h"

namespace forms {

namespace {

// The words for the errors that neither a file nor a directory explains further.
std::string failureWords(int error) {
  switch (error) {
    case pc::kFileNotFound: return "no such file";
    case pc::kPathNotFound: return "the directory does not exist";
    case pc::kAccessDenied: return "access denied";
    case pc::kNotEnoughMemory: return "it is too large";
    case pc::kDiskReadError: return "the disk cannot be read (I/O error)";
    case pc::kDriveNotReady: return "the drive is not ready";
    default: return "DOS error " + std::to_string(error);
  }
}

}  // namespace

std::string FileBaseName(const std::string& name) { return pc::dosBaseName(name); }

std::string OpenFailure(const std::string& path, int error) {
  if (error == pc::kAccessDenied) {
    // The readers open regular files only, and say so with "access denied".
    const std::string found = pc::resolvePath(path);
    if (pc::isDirectory(found)) return "it is a directory";
    if (pc::fileExists(found) && !pc::isPlainFile(found)) return "it is not a regular file (a device or a pipe)";
    return "access denied (no permission to read it)";
  }
  return failureWords(error);
}

std::string ListFailure(int error) {
  if (error == pc::kPathNotFound || error == pc::kFileNotFound) return "no such directory";
  return failureWords(error);
}

}  // namespace forms
