// RAVO's mixing: integrals, the weighted sum or the difference, the result file.
#include <cmath>

#include "tools/ravo/ravo.h"

namespace ravo {

namespace {

// A spectrum file positioned at its first point.
suite::SpectrumFileReader openPoints(std::string_view path) {
  // The title is not needed here, but the header must be read to bring the reader to the first
  // point.
  std::string title;
  return OpenSpectrum(path, title);
}

// The y of the next point.
pc::Real48 nextY(suite::SpectrumFileReader& f) {
  suite::SpectrumPoint p;
  // The result can be ignored: CheckSpectra has compared the point counts, and the callers ask for
  // no more than that count.
  ReadCheckedPoint(f, p);
  return p.y;
}

}  // namespace

pc::Real48 IntegrateSpectrum(std::string_view path, long double h, int n) {
  suite::SpectrumFileReader f = openPoints(path);
  pc::Real48 sum;
  for (int i = 1; i <= n; ++i) {
    const pc::Real48 y = nextY(f);
    // The two end points count half. With h = 0.5 and y = 2, 4, 6 the sum is 1 + 4 + 3 = 8 and the
    // integral 4.
    sum = tools::Stored(sum + ((i == 1 || i == n) ? 0.5L * y : static_cast<long double>(y)));
  }
  return tools::Stored(h * sum);
}

void ConnectSpectra(const std::vector<MixInput>& inputs, MixTables& t, int n) {
  // All other files are open together and advance by one point per i, so equal positions are
  // added. Input s is reader s - 1, because spectrum 1 comes from the tables.
  std::vector<suite::SpectrumFileReader> others;
  for (std::size_t s = 1; s < inputs.size(); ++s) others.push_back(openPoints(inputs[s].path));
  for (int i = 0; i < n; ++i) {
    // Assigned, not added, so r needs no clearing beforehand.
    t.r.at(i) = tools::Stored(inputs[0].factor * t.y1.at(i));
    for (std::size_t s = 1; s < inputs.size(); ++s)
      t.r.at(i) = tools::Stored(t.r.at(i) + inputs[s].factor * nextY(others[s - 1]));
  }
}

void SubtractIntensities(const MixInput& second, MixTables& t, int n) {
  suite::SpectrumFileReader f = openPoints(second.path);
  for (int i = 0; i < n; ++i) t.r.at(i) = tools::Stored(t.y1.at(i) - nextY(f));
}

// No mean is subtracted: r = 3, 4 gives sqrt(25 / 2), about 3.54. n must not be 0.
pc::Real48 RootMeanSquare(const MixTables& t, int n) {
  pc::Real48 sum;
  for (int i = 0; i < n; ++i) sum = tools::Stored(sum + t.r.at(i) * t.r.at(i));
  return std::sqrt(sum / n);
}

void WriteMixedSpectrum(pc::TextWriter& out, std::string_view title, const MixTables& t, int n,
                        const std::function<void()>& tick) {
  out.writeInteger(n, 0);
  out.writeLine();
  out.writeLine(title);
  for (int i = 0; i < n; ++i) {
    tick();
    out.writeLine(pc::joinFields({pc::formatFixed(t.x.at(i), 15, 5), pc::formatFixed(t.r.at(i), 15, 5)}));
  }
}

}  // namespace ravo
