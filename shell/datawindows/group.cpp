// Window 5: the symmetry group chosen as a symmetry-group file.
#include <algorithm>

#include "shell/datawindows/datawindows.h"
#include "toolbox/toolbox.h"

namespace shell {
namespace {

// The reader's message in lines that fit the error box, broken at blanks where a line
// has one.
std::vector<std::string> errorLines(const std::string& message) {
  constexpr std::size_t kWidth = 60;
  std::vector<std::string> lines{" Cannot read the symmetry-group file", ""};
  std::size_t at = 0;
  while (at < message.size()) {
    std::size_t length = std::min(kWidth, message.size() - at);
    // Text that still exceeds the width is broken at the last blank up to position at + 60, so a
    // blank right behind a full line counts too. Requiring blank > at keeps the length above zero
    // and the loop moving; a word longer than the line is cut at 60.
    if (at + length < message.size()) {
      const std::size_t blank = message.rfind(' ', at + length);
      if (blank != std::string::npos && blank > at) length = blank - at;
    }
    lines.push_back(" " + message.substr(at, length));
    at += length;
    while (at < message.size() && message[at] == ' ') ++at;
  }
  return lines;
}

}  // namespace

// The order is the search order: the program's directory, then the current one. "/opt/x" gives
// "/opt/x/" and "./", while "", "." and "./" give "./" once.
std::vector<std::string> SymmetryGroupDirectories(const std::string& programDirectory) {
  std::vector<std::string> directories;
  std::string program = programDirectory;
  if (!program.empty() && program.back() != '/') program += '/';
  if (!program.empty() && program != "./") directories.push_back(program);
  directories.push_back("./");
  return directories;
}

void SelectSymmetryGroup(DataWindowState& state, Dataset& dataset, const FileDialogChoice& choice) {
  if (choice.result == toolbox::kDialogChosen) {
    const FileResult read = ReadGroupFile(dataset, choice.path);
    if (!read.ok) toolbox::ErrorBox(errorLines(read.message));
  } else if (choice.result == toolbox::kDialogFailed) {
    ShowDialogError(choice.failedDirectory, choice.failure);
  }
  // The redraw follows every outcome, a cancelled dialog included, and reloads the form's copy, as
  // the group was read straight into the Dataset.
  ShowDataWindow(state, dataset);
}

}  // namespace shell
