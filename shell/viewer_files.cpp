// Reading and writing spectrum files (*.XYP) for the XyTable.
#include <string_view>
#include <vector>

#include "forms/datagrid.h"
#include "forms/filenames.h"
#include "forms/textconv.h"
#include "platform/textio.h"
#include "shell/viewer.h"

namespace shell {
namespace {

// Moves spectra between text files and the grid. A read gathers its points in a local list and
// touches the grid only once all of them are accepted; until then a failing helper returns false
// with the message set and the caller passes it on. Writing takes rows 1..pointCount back out in
// the same layout of count, title and points, and SaveFileName forms the .XYP name from a typed
// answer.
struct XyPoint {
  long double x = 0;
  long double y = 0;
};

XyFileResult Failure(const std::string& text) { return {false, text}; }

// Reads one real of a point; false (with the message set) when it is no number or too
// large for the table.
bool ReadPointValue(pc::TextReader& in, const std::string& path, int point, long double& v,
                    XyFileResult& error) {
  // v is overwritten before the tests, so it may be used only when the result is true.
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
  // The limit ends the loop without an error: points after the first kXyMaxPoints are left unread.
  while (points.size() < static_cast<std::size_t>(kXyMaxPoints) && !in.seekEof()) {
    XyPoint p;
    const int n = static_cast<int>(points.size()) + 1;
    // x is read before y, and y only if x was accepted; both report the same point number, counted
    // from 1.
    if (!ReadPointValue(in, path, n, p.x, error) || !ReadPointValue(in, path, n, p.y, error))
      return false;
    in.skipLine();
    points.push_back(p);
  }
  return true;
}

// A name that DOS would take: the last component 1-8 characters, an extension of at most
// 3, and no character DOS refuses ('/' separates directories as a backslash does).
bool IsDosFileName(const std::string& name) {
  const std::size_t cut = name.find_last_of(":\\/");
  const std::string last = cut == std::string::npos ? name : name.substr(cut + 1);
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // The test covers the directory part too. Through the unsigned cast, bytes from 128 up count
    // as above 32 and are not refused as control characters.
    if (u <= 32 || std::string_view("\"*+,;<=>?[]|").find(c) != std::string_view::npos)
      return false;
  }
  const std::size_t dot = last.find('.');
  const std::string base = last.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : last.substr(dot + 1);
  // ".XYP" fails for its empty base. "A.B.C" has the extension "B.C", which passes the length test
  // and is refused only for its second dot.
  return !base.empty() && base.size() <= 8 && ext.size() <= 3 &&
         ext.find('.') == std::string::npos && last.find(':') == std::string::npos;
}

}  // namespace

XyFileResult ReadXyFile(const std::string& path, ViewerState& state) {
  pc::TextReader in(false);
  if (in.open(path) != 0) return Failure("Cannot open " + path);
  state.integralShown = false;
  if (in.seekEof()) return Failure(path + " is empty");
  // Read only to check that the line starts with a number; pointCount later comes from the points
  // actually read.
  in.readInteger();
  if (in.ioResult() != 0) return Failure(path + ": the first line holds no point count");
  in.skipLine();
  const std::string title = in.readLine(255);
  std::vector<XyPoint> points;
  XyFileResult error;
  if (!ReadPoints(in, path, points, error)) return error;

  // No failure is returned from here on. Without the clearing, 3 points read over 5 would leave
  // the old rows 4 and 5 in the grid.
  forms::GridClear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    forms::GridSetCell(row, 1, points[i].x);
    forms::GridSetCell(row, 2, points[i].y);
  }
  state.pointCount = static_cast<std::uint16_t>(points.size());
  ScanDataRange(state);
  // Trimming before the cut keeps leading blanks from using up the 40 characters.
  state.plotTitle = forms::TrimRight(forms::TrimLeft(title)).substr(0, kPlotTitleLength);
  return {true, {}};
}

std::string SaveFileName(const std::string& answer, const std::string& dataDirectory) {
  std::string name = forms::TrimLeft(answer);
  // Without a blank, find gives npos and the whole answer stays; "run1 old" becomes "run1".
  name = name.substr(0, name.find(' '));
  if (name.empty() || !IsDosFileName(name)) name = "ORVANEW.XYP";
  name = forms::FileBaseName(name) + ".XYP";
  const std::string_view head = std::string_view(name).substr(0, name.size() - 1);
  // No separator is added here, so dataDirectory must already end in one.
  if (head.find_first_of(":\\/") == std::string_view::npos) name = dataDirectory + name;
  return name;
}

XyFileResult WriteXyFile(const std::string& path, const ViewerState& state) {
  const XyFileResult failed = Failure("Cannot save data under : " + path + ", Press any key...");
  pc::TextWriter out(false);
  if (out.create(path) != 0) return failed;
  out.writeInteger(state.pointCount, 6);
  out.writeLine();
  out.writeLine(state.plotTitle);
  for (int i = 1; i <= state.pointCount; ++i)
    out.writeLine(pc::joinFields({pc::formatFixed(XyX(i), 15, 5), pc::formatFixed(XyY(i), 15, 5)}));
  out.close();
  // Checked after close, so that one test stands for all the writes and the close.
  if (out.ioResult() != 0) return failed;
  return {true, {}};
}

}  // namespace shell
