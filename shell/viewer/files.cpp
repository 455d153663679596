// Reading and writing spectrum files (*.XYP) for the XyTable.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/filenames.h"
#include "forms/textconv.h"
#include "platform/core/textio.h"
#include "shell/viewer/viewer.h"
#include "suite/spectrumfile.h"

namespace shell {
namespace {

// A file that was opened and could not be read.
XyFileResult failure(const std::string& text) { return {{false, text}, true}; }

// What the message says of point `point` that did not read.
std::string pointFailure(const std::string& path, std::size_t point, suite::PointReading reading) {
  const std::string what = reading == suite::PointReading::kOutOfRange ? "is out of range"
                           : reading == suite::PointReading::kLoneX    ? "has no y value"
                                                                       : "is not a number";
  return path + ": point " + std::to_string(point) + " " + what;
}

// Characters a typed file name cannot hold: DOS refuses them and a shell reads them as
// patterns or redirections.
bool refusedCharacter(char c) {
  return static_cast<unsigned char>(c) < 32 || std::string_view("\"*?<>|").find(c) != std::string_view::npos;
}

// A drive or directory in the name (a separator before its last character).
bool holdsDirectory(const std::string& name) {
  return name.size() >= 2 && name.find_first_of(":\\/") < name.size() - 1;
}

}  // namespace

XyFileResult ReadXyFile(const std::string& path, ViewerState& state) {
  suite::SpectrumFileReader in;
  if (const int error = in.open(path); error != 0)
    return {{false, path + " cannot be opened: " + forms::OpenFailure(path, error)}, false};
  state.integralShown = false;
  std::string title;
  switch (in.readHeader(title)) {
    case suite::HeaderReading::kEmpty: return failure(path + " is empty");
    case suite::HeaderReading::kNoCount: return failure(path + ": the first line holds no point count");
    case suite::HeaderReading::kRead: break;
  }
  // An x standing alone at the end is no point (x, 0) here: the file is refused.
  std::vector<suite::SpectrumPoint> points;
  while (points.size() < static_cast<std::size_t>(kXyMaxPoints)) {
    suite::SpectrumPoint p;
    const suite::PointReading reading = in.readPoint(p);
    if (reading == suite::PointReading::kEnd) break;
    if (reading != suite::PointReading::kPoint) return failure(pointFailure(path, points.size() + 1, reading));
    points.push_back(p);
  }

  state.points = std::move(points);
  ScanDataRange(state);
  state.plotTitle = forms::TrimRight(forms::TrimLeft(title)).substr(0, kPlotTitleLength);
  return {{true, {}}, true};
}

std::string FirstWordOf(const std::string& answer) {
  const std::string name = forms::TrimLeft(answer);
  return name.substr(0, name.find(' '));
}

std::optional<std::string> AnsweredFileName(const std::string& word, std::string_view extension,
                                            const std::string& dataDirectory) {
  if (std::any_of(word.begin(), word.end(), refusedCharacter)) return std::nullopt;
  const std::string base = forms::FileBaseName(word);
  if (base.empty() || base.back() == '/' || base.back() == '\\' || base.back() == ':') return std::nullopt;
  const std::string name = base + std::string(extension);
  return holdsDirectory(name) ? name : dataDirectory + name;
}

std::optional<std::string> SaveFileName(const std::string& answer, const std::string& dataDirectory) {
  const std::string word = FirstWordOf(answer);
  return AnsweredFileName(word.empty() ? kDefaultSaveName : word, ".XYP", dataDirectory);
}

suite::FileResult WriteXyFile(const std::string& path, const ViewerState& state) {
  const suite::FileResult failed{false, "Cannot save data under : " + path + ", Press any key..."};
  pc::TextWriter out(false);
  if (out.create(path) != 0) return failed;
  out.writeInteger(PointCount(state), 6);
  out.writeLine();
  out.writeLine(state.plotTitle);
  for (const XyPoint& p : state.points)
    out.writeLine(pc::joinFields({pc::formatFixed(p.x, 15, 5), pc::formatFixed(p.y, 15, 5)}));
  out.close();
  if (out.ioResult() != 0) return failed;
  return {true, {}};
}

}  // namespace shell
