// The spectrum file's two readers agree: on every file the viewer reads, RAVO takes the
// same points (it counts those beyond 2001 too) and its second pass over the file reads
// the same y; on a file the viewer refuses, RAVO ends with run-time error 106 or takes
// the points before the one refused (and a lone x at the end as a point with y 0).
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "shell/viewer/viewer.h"
#include "suite/limits.h"
#include "tools/ravo/ravo.h"

namespace {

using Points = std::vector<std::pair<long double, long double>>;

Points viewerPoints(const shell::ViewerState& state) {
  Points points;
  for (const shell::XyPoint& p : state.points) points.emplace_back(p.x, p.y);
  return points;
}

// The number of the point a viewer's refusal names; 0 for a refused header.
std::size_t refusedPoint(const std::string& message) {
  const std::size_t at = message.find(": point ");
  return at == std::string::npos ? 0 : std::stoul(message.substr(at + 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Session screen("");
  fuzz::enterSandbox();
  fuzz::writeFile("IN.XYP", std::string_view(reinterpret_cast<const char*>(data), size));
  shell::ViewerState state;
  const shell::XyFileResult viewer = shell::ReadXyFile("IN.XYP", state);

  ravo::MixInput in;
  in.path = "IN.XYP";
  ravo::MixTables tables;
  bool rangeExceeded = false;
  const fuzz::Ending end = fuzz::run([&] {
    try {
      ravo::ReadLorentzSpectrum(in, &tables, [] {});
    } catch (const tools::RangeExceeded&) {
      rangeExceeded = true;  // the step between points 1 and 2 leaves the 6-byte range
    }
  });
  if (end.ended) {
    fuzz::expectEnding(end, {106}, "RAVO's reader");
    fuzz::expect(!viewer.ok, "RAVO ends on a file the viewer reads");
    fuzz::expect(refusedPoint(viewer.message) <= 2, "RAVO ends on a point after the second: " + viewer.message);
    return 0;
  }
  if (rangeExceeded) return 0;
  Points ravo;
  for (int i = 0; i < std::min(in.points, ravo::kMaxPoints); ++i) ravo.emplace_back(tables.x.at(i), tables.y1.at(i));

  if (!viewer.ok) {
    const std::size_t point = refusedPoint(viewer.message);
    if (point == 0) {
      fuzz::expect(in.points == 0, "RAVO takes points from a file whose header the viewer refuses");
      return 0;
    }
    const bool loneX = viewer.message.ends_with("has no y value");
    fuzz::expect(static_cast<std::size_t>(in.points) == (loneX ? point : point - 1),
                 "RAVO does not end its points at the one the viewer refuses: " + viewer.message);
    return 0;
  }
  fuzz::expect(viewerPoints(state) == ravo, "the viewer and RAVO read different points");
  fuzz::expect(in.points >= suite::kMaxSpectrumPoints || shell::PointCount(state) == in.points,
               "RAVO counts other points than the viewer");
  if (in.points < 2 || in.points > ravo::kMaxPoints) return 0;
  // The integration pass reads the y of the first pass.
  long double sum = 0;
  bool exceeded = false;
  try {
    for (int i = 0; i < in.points; ++i)
      sum = tools::Stored(sum + ((i == 0 || i + 1 == in.points) ? 0.5L * ravo.at(std::size_t(i)).second
                                                                : ravo.at(std::size_t(i)).second));
    sum = tools::Stored(sum);
  } catch (const tools::RangeExceeded&) { exceeded = true; }
  if (exceeded) return 0;
  pc::Real48 integral;
  const fuzz::Ending pass = fuzz::run([&] {
    try {
      integral = ravo::IntegrateSpectrum("IN.XYP", 1, in.points);
    } catch (const tools::RangeExceeded&) { exceeded = true; }
  });
  fuzz::expect(!pass.ended && !exceeded, "RAVO's second pass does not read the file its first pass read");
  fuzz::expect(static_cast<long double>(integral) == sum, "RAVO's second pass reads other y");
  return 0;
}
