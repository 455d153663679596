// The band model: bands, gaps and the points of each band.
#include <algorithm>
#include <numbers>

#include "tools/kelb/kelb.h"

namespace kelb {

// Turns a line list into bands and then into the points of a spectrum. BuildBandModel comes first
// and sets the band edges, the gaps and both totals. BandsHaveWidth, or BandProblem with its text,
// must accept that model before BandPointCounts divides by the total band width. BandPoints is
// then called with a band and its count, and reads the same line table again through the indices
// kept in the band.
BandModel BuildBandModel(const std::vector<tools::LineRow>& lines, long double plotLo, long double plotHi,
                         long double bandWidth) {
  BandModel m;
  const pc::Real48 half = 0.5L * bandWidth;
  Band band;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // Strictly greater: with a band width of 10, lines at 100, 110 and 125 give the bands 100..110
    // and 125, as a distance of exactly 10 still joins.
    if (lines[i + 1].frequency - lines[i].frequency > bandWidth) {
      band.last = i;
      m.bands.push_back(band);
      band.first = i + 1;
    }
  }
  // The loop closes a band only when a further line opens the next, so the last one is closed
  // here. An empty list would wrap size() - 1 around.
  band.last = lines.size() - 1;
  m.bands.push_back(band);

  for (std::size_t k = 0; k < m.bands.size(); ++k) {
    Band& b = m.bands[k];
    b.lo = tools::Stored(lines.at(b.first).frequency - half);
    b.hi = tools::Stored(lines.at(b.last).frequency + half);
  }
  // Only the outer edges are cut. A line at 100 with band width 10 in the window 200..300 gets lo
  // 200 and hi 105; this reversed band is what BandsHaveWidth looks for.
  Band& firstBand = m.bands.front();
  firstBand.lo = std::max<long double>(plotLo, firstBand.lo);
  Band& lastBand = m.bands.back();
  lastBand.hi = std::min<long double>(plotHi, lastBand.hi);

  // Window 0..100 with bands 10..30 and 60..80 gives the gaps 0..10, 30..60 and 80..100, so
  // totalBand is 40 and totalGap 60.
  long double start = plotLo;
  for (const Band& b : m.bands) {
    m.totalBand = tools::Stored(m.totalBand + (b.hi - b.lo));
    m.gaps.push_back({start, b.lo});
    start = b.hi;
  }
  m.gaps.push_back({start, plotHi});
  for (const Gap& g : m.gaps) m.totalGap = tools::Stored(m.totalGap + (g.end - g.start));

  m.leadingPoint = plotLo < firstBand.lo;
  m.trailingPoint = plotHi > lastBand.hi;
  if (m.leadingPoint || m.trailingPoint) m.mode = 2;
  if (m.leadingPoint && m.trailingPoint) m.mode = 3;
  return m;
}

// The total alone is not enough: a reversed band can hide behind wider ones in a positive sum.
bool BandsHaveWidth(const BandModel& model) {
  return model.totalBand > 0 &&
         std::none_of(model.bands.begin(), model.bands.end(), [](const Band& b) { return b.hi < b.lo; });
}

std::string BandProblem(const std::vector<tools::LineRow>& lines, const BandModel& model, long double bandWidth) {
  if (BandsHaveWidth(model)) return {};
  if (bandWidth <= 0) return "The bands have no width in the plot window, nothing saved, press any key...";
  const bool ascending =
      std::is_sorted(lines.begin(), lines.end(), [](const tools::LineRow& a, const tools::LineRow& b) {
        return static_cast<long double>(a.frequency) < static_cast<long double>(b.frequency);
      });
  if (!ascending) return "The lines are not in ascending order, nothing saved, press any key...";
  return "No band in the plot window: the line window must overlap it, press any key...";
}

std::vector<int> BandPointCounts(const BandModel& model, int budget) {
  // The flags count as 0 or 1. Budget 12 with a leading point leaves 11; bands of width 1 and 2
  // then get Trunc(3.67) = 3 and the remaining 8.
  const int share = budget - model.leadingPoint - model.trailingPoint;
  std::vector<int> counts;
  int left = share;
  for (std::size_t k = 0; k + 1 < model.bands.size(); ++k) {
    const Band& b = model.bands[k];
    const pc::Real48 width = tools::Stored(b.hi - b.lo);
    counts.push_back(pc::truncToLongint(share * static_cast<long double>(width) / model.totalBand));
    left -= counts.back();
  }
  counts.push_back(left);
  return counts;
}

std::vector<tools::SpectrumPoint> BandPoints(const std::vector<tools::LineRow>& lines, const Band& band, int n) {
  std::vector<tools::SpectrumPoint> points;
  if (n <= 0) return points;
  // A single point has no step, and n - 1 would be a division by 0.
  const pc::Real48 dist = n > 1 ? tools::Stored((band.hi - band.lo) / (n - 1)) : pc::Real48();
  for (int j = 1; j <= n; ++j) {
    tools::SpectrumPoint p;
    // Formed from the low edge each time, so that rounding errors do not add up from point to
    // point.
    p.x = tools::Stored(band.lo + (j - 1) * dist);
    for (std::size_t i = band.first; i <= band.last; ++i) {
      const tools::LineRow& line = lines.at(i);
      // Distance from the line in half widths: at u = 0 the term has its peak, at u = 1 half of
      // it.
      const long double u = 2 * (p.x - line.frequency) / line.width;
      p.y = tools::Stored(p.y + 2 * line.intensity / (std::numbers::pi_v<long double> * line.width) / (1 + u * u));
    }
    points.push_back(p);
  }
  return points;
}

}  // namespace kelb
