// Reading and writing spectrum files (*.XYP) for the XyTable.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/filenames.h"
#include "forms/textconv.h"
#include "platform/core/textio.h"
#include "shell/viewer/viewer.h"

namespace shell {
namespace {

// A file that was opened and could not be read.
XyFileResult Failure(const std::string& text) { return {false, text, true}; }

// Reads one real of a point; false (with the message set) when it is no number or too
// large for the table.
bool ReadPointValue(pc::TextReader& in, const std::string& path, int point, long double& v,
                    XyFileResult& error) {
  v = in.readReal();
  if (in.ioResult() != 0) {
    error = Failure(path + ": point " + std::to_string(point) + " is not a number");
    return false;
  }
  if (!pc::fitsReal48(v)) {
    error = Failure(path + ": point " + std::to_string(point) + " is out of range");
    return false;
  }
  return true;
}

// The points of the file after its two header lines; false with the message set.
bool ReadPoints(pc::TextReader& in, const std::string& path, std::vector<XyPoint>& points,
                XyFileResult& error) {
  while (points.size() < static_cast<std::size_t>(kXyMaxPoints) && !in.seekEof()) {
    long double x = 0, y = 0;
    const int n = static_cast<int>(points.size()) + 1;
    if (!ReadPointValue(in, path, n, x, error)) return false;
    // The end of the file would read as y = 0: an x standing alone is no point.
    if (in.seekEof()) {
      error = Failure(path + ": point " + std::to_string(n) + " has no y value");
      return false;
    }
    if (!ReadPointValue(in, path, n, y, error)) return false;
    in.skipLine();
    points.push_back({x, y});
  }
  return true;
}

// Characters a typed file name cannot hold: DOS refuses them and a shell reads them as
// patterns or redirections.
bool RefusedCharacter(char c) {
  return static_cast<unsigned char>(c) < 32 || std::string_view("\"*?<>|").find(c) != std::string_view::npos;
}

// A drive or directory in the name (a separator before its last character).
bool HoldsDirectory(const std::string& name) {
  return name.size() >= 2 && name.find_first_of(":\\/") < name.size() - 1;
}

}  // namespace

XyFileResult ReadXyFile(const std::string& path, ViewerState& state) {
  pc::TextReader in(false);
  if (const int error = in.open(path); error != 0)
    return {false, path + " cannot be opened: " + forms::OpenFailure(path, error), false};
  state.integralShown = false;
  if (in.seekEof()) return Failure(path + " is empty");
  in.readInteger();
  if (in.ioResult() != 0) return Failure(path + ": the first line holds no point count");
  in.skipLine();
  const std::string title = in.readLine(255);
  std::vector<XyPoint> points;
  XyFileResult error;
  if (!ReadPoints(in, path, points, error)) return error;

  state.points = std::move(points);
  ScanDataRange(state);
  state.plotTitle = forms::TrimRight(forms::TrimLeft(title)).substr(0, kPlotTitleLength);
  return {true, {}, true};
}

std::string FirstWordOf(const std::string& answer) {
  const std::string name = forms::TrimLeft(answer);
  return name.substr(0, name.find(' '));
}

std::optional<std::string> AnsweredFileName(const std::string& word, std::string_view extension,
                                            const std::string& dataDirectory) {
  if (std::any_of(word.begin(), word.end(), RefusedCharacter)) return std::nullopt;
  const std::string base = forms::FileBaseName(word);
  if (base.empty() || base.back() == '/' || base.back() == '\\' || base.back() == ':') return std::nullopt;
  const std::string name = base + std::string(extension);
  return HoldsDirectory(name) ? name : dataDirectory + name;
}

std::optional<std::string> SaveFileName(const std::string& answer, const std::string& dataDirectory) {
  const std::string word = FirstWordOf(answer);
  return AnsweredFileName(word.empty() ? kDefaultSaveName : word, ".XYP", dataDirectory);
}

XyFileResult WriteXyFile(const std::string& path, const ViewerState& state) {
  const XyFileResult failed{false, "Cannot save data under : " + path + ", Press any key..."};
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
