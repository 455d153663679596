// The Lorentzian spectrum of the merged lines: plot sections, profile, scaling and the
// SpectrumFile blocks. The step, the profile table, the line positions and the added
// tail values are 32-bit reals, as the written x values show.
#include "engine/linelist.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::vector<TransitionLine> SelectPlotLines(const std::vector<TransitionLine>& lines, const PlotSection& s) {
  std::vector<TransitionLine> kept;
  for (const TransitionLine& line : lines)
    if (line.intensity >= s.minimumIntensity && line.frequency >= s.lower && line.frequency <= s.upper)
      kept.push_back(line);
  return kept;
}

// With width 0.5 and step 0.25 the quotient is 2 and the reach 60; a grid of 40 steps holds it to
// 41.
int LorentzProfileReach(double width, float step, int steps) {
  double reach = (width / static_cast<double>(step)) * 30.0;
  if (!(reach > -1.0)) return -1;  // a negative width: no tails
  // The limit is applied while the reach is still a double, because converting a double beyond the
  // range of int is undefined.
  if (reach >= steps + 1.0) return steps + 1;
  return static_cast<int>(reach);
}

// The table has at least one entry, even for a reach of -1, because AddLorentzLines reads table[0]
// for every line it adds. With width 0.5 and step 0.25 the ratio is 0.5, so entry 1 has the
// denominator 1 + 4 x 0.25 = 2: half the peak at half the line width from the centre.
std::vector<float> LorentzProfileTable(double width, float step, int reach) {
  const double ratio = static_cast<double>(step) / width;
  std::vector<float> table(static_cast<std::size_t>(std::max(reach, 0)) + 1);
  for (std::size_t k = 0; k < table.size(); ++k) {
    double kk = static_cast<double>(k);
    table[k] = static_cast<float>((2.0 / kLorentzPi) * width / (1.0 + 4.0 * kk * kk * ratio * ratio));
  }
  return table;
}

Spectrum AddLorentzLines(const PlotSection& s, const std::vector<TransitionLine>& plotLines) {
  const int steps = s.steps;
  const float step = static_cast<float>((s.upper - s.lower) / steps);
  const int reach = LorentzProfileReach(s.width, step, steps);
  const std::vector<float> table = LorentzProfileTable(s.width, step, reach);

  Spectrum sp;
  sp.x.resize(static_cast<std::size_t>(steps) + 1);
  sp.y.assign(sp.x.size(), 0.0);
  for (int k = 0; k <= steps; ++k) sp.x[static_cast<std::size_t>(k)] = s.lower + k * static_cast<double>(step);

  const float reachF = static_cast<float>(reach);
  const float endF = static_cast<float>(steps + 1);
  for (const TransitionLine& line : plotLines) {
    if (line.frequency < s.lower || line.frequency > s.upper) continue;
    const float p = static_cast<float>((line.frequency - s.lower) / step + 0.5);
    const int centre = static_cast<int>(p);
    sp.y.at(static_cast<std::size_t>(centre)) += line.intensity * table[0];
    // The tail indices need no check: inside, K < p and p + K < S + 1 keep them in
    // 0..S; at an edge, lo lies in 1..centre and hi in centre..S by the tests.
    double* const y = sp.y.data();
    const bool inside = reachF < p && reachF + p < endF;
    for (int j = 1; j <= reach; ++j) {
      const float v = static_cast<float>(line.intensity * table[static_cast<std::size_t>(j)]);
      const int lo = static_cast<int>(p - static_cast<float>(j));
      const int hi = static_cast<int>(p + static_cast<float>(j));
      if (inside || lo > 0) y[lo] += v;
      if (inside || hi <= steps) y[hi] += v;
    }
  }
  return sp;
}

double Norm3Scale(std::span<const double> values) {
  double largest = -1.0e6;
  double smallest = 1.0e6;
  for (double v : values) {
    if (v > largest) largest = v;
    if (v < smallest) smallest = v;
  }
  return std::max(largest, std::fabs(smallest));
}

void NORM3(LineListTargets& t, std::span<double> values, int mode) {
  const double scale = Norm3Scale(values);
  if (scale == 0.0) {
    t.report.writeRecord("ERROR IN NORM3 --> ALL ELEMENTS OF A() ARE EQUAL 0");
    t.spectrum.emptyIfUnwritten();
    t.console.writeRecord(" STOP IN NORM 3");
    throw EngineStop{0, "", false};
  }
  if (mode != 2) return;
  const double factor = 1.0 / scale;
  for (double& v : values) v *= factor;
}

void WriteSpectrumFile(RecordSink& spectrum, const std::string& title, const Spectrum& s) {
  WriteFormatted(spectrum, "(I4)"_fmt, {static_cast<int>(s.x.size())});
  WriteFormatted(spectrum, "(A68)"_fmt, {title});
  for (std::size_t k = 0; k < s.x.size(); ++k)
    WriteFormatted(spectrum, "(2F15.5)"_fmt,
                   {static_cast<double>(static_cast<float>(s.x[k])), static_cast<double>(static_cast<float>(s.y[k]))});
}

namespace {

// Reads the two plot lines and writes the section's report lines.
PlotSection readPlotSection(LineListTargets& t, const CaseRecord& c) {
  // The first line holds one blank, as the section's layout shows it.
  WriteFormatted(t.report, "(' ',/,/,'CASE NO:',I3,/,'TITLE  :',A,/)"_fmt, {c.number, c.title});
  PlotSection s;
  DatasetLine first = t.dataset.readLine();
  s.lower = ReadReal(first, suite::dataset::kPlotLower);
  s.upper = ReadReal(first, suite::dataset::kPlotUpper);
  s.minimumIntensity = ReadReal(first, suite::dataset::kPlotMinIntensity);
  ReadReal(first, suite::dataset::kPlot1Unused);
  WriteFormatted(t.report,
                 "(1X,'PLOT FREQUENCY RANGE  :',F10.3,1X,'TO',2X,F10.3,1X,'[Hz]',/,"
                 "1X,'     MINIMUM INTENSITY:',F10.3)"_fmt,
                 {s.lower, s.upper, s.minimumIntensity});
  DatasetLine second = t.dataset.readLine();
  ReadReal(second, suite::dataset::kPlot2Unused, 0);
  ReadReal(second, suite::dataset::kPlot2Unused, 1);
  s.width = ReadReal(second, suite::dataset::kLineWidth);
  s.steps = ReadInteger(second, suite::dataset::kDataSteps);
  if (s.width == 0.0) s.width = kDefaultLineWidth;
  WriteFormatted(t.report,
                 "(1X,'     LINE WIDTH       :',F10.3,1X,'[Hz]',/,/,1X,"
                 "'     NUMBER OF POINTS :',I10)"_fmt,
                 {s.width, std::min(s.steps, std::numeric_limits<int>::max() - 1) + 1});
  return s;
}

// Within the 32-bit range, with room for the rounding of the grid's points.
bool fitsFloat(double v) { return std::fabs(v) <= std::numeric_limits<float>::max() / 2; }

// Why a section gets no spectrum, or an empty text when it does. The grid, its step and
// the profile are 32-bit reals: a section whose values they cannot hold is skipped, and
// so is one whose step is too small for a 32-bit real to keep it apart from 0.
std::string refusal(const PlotSection& s, const std::vector<TransitionLine>& lines) {
  const std::string zero = " PLOT SKIPPED: THE PLOT STEP IS ZERO OR LESS";
  if (s.steps <= 0 || !(s.upper > s.lower)) return zero;
  const double step = (s.upper - s.lower) / s.steps;
  double strongest = 0.0;
  for (const TransitionLine& line : lines) strongest = std::max(strongest, std::fabs(line.intensity));
  if (!fitsFloat(s.lower) || !fitsFloat(s.upper) || !fitsFloat(step) ||
      !fitsFloat(strongest * (2.0 / kLorentzPi) * std::fabs(s.width)))
    return " PLOT SKIPPED: VALUES BEYOND THE 32-BIT RANGE";
  if (!std::isnormal(static_cast<float>(step))) return zero;
  static_assert(kMaxPlotSteps == 2000, "the message names the limit");
  if (s.steps > kMaxPlotSteps) return " PLOT SKIPPED: MORE THAN 2000 STEPS";
  if (s.width < 0.0) return " PLOT SKIPPED: THE LINE WIDTH IS NEGATIVE";
  return "";
}

}  // namespace

void GenerateLineShape(LineListTargets& t, const CaseRecord& c, const std::vector<TransitionLine>& lines) {
  std::vector<double> intensities;
  for (const TransitionLine& line : lines) intensities.push_back(line.intensity);
  for (;;) {
    const PlotSection s = readPlotSection(t, c);
    const std::string skipped = refusal(s, lines);
    Spectrum spectrum;
    if (skipped.empty()) {
      NORM3(t, intensities, 1);
      spectrum = AddLorentzLines(s, SelectPlotLines(lines, s));
      NORM3(t, spectrum.y, 2);
      spectrum.x.back() = s.upper;
      WriteSpectrumFile(t.spectrum, c.title, spectrum);
    } else {
      // As after a NORM3 stop, no earlier run's spectrum may pass for this one.
      t.spectrum.emptyIfUnwritten();
      t.report.writeRecord(skipped);
      t.console.writeRecord(skipped);
    }
    int next = 0;
    while ((next = ReadInteger(t.dataset.readLine(), suite::dataset::kContinuationDigit)) >= 2)
      if (skipped.empty()) WriteSpectrumFile(t.spectrum, c.title, spectrum);
    if (next <= 0) return;
  }
}

}  // namespace engine
