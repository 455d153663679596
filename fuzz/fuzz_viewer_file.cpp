// The viewer's spectrum reader: a file it refuses leaves the table, the ranges and the
// title as they were; a spectrum it reads saves into a file that reads back unchanged.
#include "fuzz/support.h"
#include "platform/core/textio.h"
#include "shell/viewer/viewer.h"

namespace {

void append(std::string& out, pc::Real48 v) {
  const pc::Real48Bytes b = v.bytes();
  out.append(b.begin(), b.end());
}

// The table, the count, the ranges and the title (without the blanks that the cut to
// 40 characters may leave at its end, and a re-read trims), as bytes.
std::string stateOf(const shell::ViewerState& s) {
  std::string out =
      std::to_string(s.points.size()) + " " + s.plotTitle.substr(0, s.plotTitle.find_last_not_of(' ') + 1) + "\n";
  for (const pc::Real48& v : {s.dataRange.xSmallest, s.dataRange.xLargest, s.dataRange.ySmallest, s.dataRange.yLargest,
                              s.plotRange.xLow, s.plotRange.xHigh, s.plotRange.yLow, s.plotRange.yHigh,
                              s.viewWindow.xLow, s.viewWindow.xHigh, s.viewWindow.yLow, s.viewWindow.yHigh})
    append(out, v);
  for (const shell::XyPoint& p : s.points) {
    append(out, p.x);
    append(out, p.y);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Session screen("");
  fuzz::enterSandbox();
  fuzz::writeFile("IN.XYP", std::string_view(reinterpret_cast<const char*>(data), size));
  shell::ViewerState state;
  fuzz::writeFile("OLD.XYP", "2\r\nold\r\n1 2\r\n3 4\r\n");
  fuzz::expect(shell::ReadXyFile("OLD.XYP", state).ok, "the table's first spectrum does not read");
  const std::string before = stateOf(state);
  const shell::XyFileResult r = shell::ReadXyFile("IN.XYP", state);
  if (!r.ok) {
    fuzz::expect(!r.message.empty(), "a refused spectrum gives no message");
    fuzz::expect(stateOf(state) == before, "a refused spectrum changed the viewer's data");
    return 0;
  }
  fuzz::expect(shell::PointCount(state) <= shell::kXyMaxPoints, "more points than the table holds");
  // A save rounds to 5 decimals: from the spectrum read back on, nothing changes.
  std::string read[2];
  for (std::string& taken : read) {
    fuzz::expect(shell::WriteXyFile("A.XYP", state).ok, "a spectrum read cannot be saved");
    const shell::XyFileResult back = shell::ReadXyFile("A.XYP", state);
    fuzz::expect(back.ok, "a saved spectrum does not read back: " + back.message);
    taken = stateOf(state);
  }
  fuzz::expect(read[0] == read[1], "a saved spectrum reads back changed");
  // The zoom of the whole y range keeps its margin inside the 6-byte range.
  shell::ZoomYAxis(state, state.dataRange.ySmallest, state.dataRange.yLargest);
  return 0;
}
