/*
 * Computes the spectrum of a spin system independently of the engine and carries the same system
 * through an engine run, so that the two line lists can be compared. On the reference side the
 * full Hamiltonian is solved sector by sector, transitions are formed between neighbouring
 * sectors, then sorted and merged. On the engine side a case becomes dataset lines, which are
 * written to a directory and run, and the resulting list is parsed from that directory. Both sides
 * end as vectors of TransitionLine, compared position by position.
 */
#include "physics_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace enginetest {

using engine::FrequencyWindow;
using engine::TransitionLine;

std::vector<TransitionLine> ReferenceTransitions(const SpinSystem& s, const FrequencyWindow& w) {
  const int n = s.size();
  const std::vector<double> full = FullHamiltonian(s);
  std::vector<Sector> sectors;
  // Clearing a bit gives a product state's code, not its position, so each sector needs this map
  // to find the row.
  std::vector<std::map<int, int>> rowOf;  // per sector: code -> row
  for (int beta = 0; beta <= n; ++beta) {
    sectors.push_back(SolveSector(full, n, beta));
    rowOf.emplace_back();
    for (std::size_t r = 0; r < sectors.back().codes.size(); ++r)
      rowOf.back()[sectors.back().codes[r]] = static_cast<int>(r);
  }

  std::vector<TransitionLine> kept;
  // All sectors are solved beforehand because each one serves twice, as the lower and then as the
  // upper partner. A set bit is a spin not yet lowered, so sector beta holds the codes with n -
  // beta bits set.
  for (int beta = 1; beta <= n; ++beta) {
    const Sector& up = sectors[beta - 1];
    const Sector& low = sectors[beta];
    const int mu = static_cast<int>(up.codes.size());
    const int ml = static_cast<int>(low.codes.size());
    for (int q = 0; q < mu; ++q) {
      // F- applied to upper eigenstate q, in the lower sector's product states.
      std::vector<double> lowered(static_cast<std::size_t>(ml), 0.0);
      // For two spins the code 11 lowers to 10 and 01, each with coefficient 1. Against the lower
      // eigenvector (1, 1) / √2 this gives an amplitude of √2 and an intensity of 2.
      for (int r = 0; r < mu; ++r) {
        const double c = up.eigen.vectors[static_cast<std::size_t>(q) * mu + r];
        for (int bit = 0; bit < n; ++bit)
          if (up.codes[r] & (1 << bit)) lowered[rowOf[beta].at(up.codes[r] & ~(1 << bit))] += c;
      }
      for (int p = 0; p < ml; ++p) {
        double a = 0.0;
        for (int r = 0; r < ml; ++r) a += low.eigen.vectors[static_cast<std::size_t>(p) * ml + r] * lowered[r];
        const double intensity = a * a;
        const double frequency = up.eigen.values[q] - low.eigen.values[p];
        // Values equal to a limit are kept. The filter acts on single transitions before merging,
        // so weak ones are dropped even if their sum would pass.
        if (intensity < w.minimumIntensity || frequency < w.frmin || frequency > w.frmax) continue;
        kept.push_back({frequency, intensity, 0, 0, 0});
      }
    }
  }
  return kept;
}

std::vector<TransitionLine> ReferenceLineList(const SpinSystem& s, const FrequencyWindow& w) {
  std::vector<TransitionLine> lines = ReferenceTransitions(s, w);
  // Merging measures from the first line of each group, so the list must already be in ascending
  // order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const TransitionLine& a, const TransitionLine& b) { return a.frequency < b.frequency; });
  engine::MergeDegenerateLines(lines);
  return lines;
}

namespace {

// Output beyond 127 characters is cut off, so the long title is appended outside this function.
std::string format(const char* fmt, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, fmt, values...);
  return buffer;
}

// image[k] = the spin that spin k moves to under the operator's cycles.
std::vector<int> ImageOf(const std::vector<std::vector<int>>& cycles, int spins) {
  // Spins count from 1; element 0 only fills the gap. Spins that no cycle names map to themselves,
  // so an empty cycle list is the identity.
  std::vector<int> image(static_cast<std::size_t>(spins) + 1);
  for (int k = 0; k <= spins; ++k) image[k] = k;
  for (const std::vector<int>& c : cycles)
    for (std::size_t t = 0; t < c.size(); ++t) image.at(c[t]) = c[(t + 1) % c.size()];
  return image;
}

}  // namespace

std::string Field10(double v) {
  // 1000 needs 11 columns with six decimals and is written as 1000.00000; -10000 fits only with
  // three. A value of 1000000 or more overflows the field even then.
  for (int decimals = 6; decimals > 3; --decimals) {
    std::string text = format("%10.*f", decimals, v);
    if (text.size() == 10) return text;
  }
  return format("%10.3f", v);
}

std::vector<std::string> DatasetLines(const DatasetCase& c) {
  const SpinSystem& s = c.system;
  const int n = s.size();
  std::string title = c.title;
  title.resize(68, ' ');
  std::vector<std::string> lines = {
      format("%2d %3d ", c.number, c.mask) + title,
      Field10(c.window.frmin) + Field10(c.window.frmax) + Field10(c.window.minimumIntensity)};
  for (const std::string& line : datasetLines(c.group, n)) lines.push_back(line);
  std::vector<std::vector<int>> images;
  for (const auto& op : c.group.operators) images.push_back(ImageOf(op, n));
  for (int i = 1; i <= n; ++i) {
    // A spin is written only if no operator moves it to a lower number: under (23), spin 3 goes to
    // 2 and is left out.
    bool representative =
        std::all_of(images.begin(), images.end(), [&](const std::vector<int>& im) { return im[i] >= i; });
    if (representative) lines.push_back(format("%2d%2d %15.5f", i, s.iso[i - 1], s.w[i - 1]));
  }
  lines.push_back("");
  // The map orders the pairs and lets the last of two equal entries win. Couplings must have i <
  // j, since the images compared below are ordered that way.
  std::map<std::pair<int, int>, SpinSystem::Coupling> pairs;
  for (const SpinSystem::Coupling& k : s.couplings) pairs[{k.i, k.j}] = k;
  for (const auto& [pair, k] : pairs) {
    // Under (12)(34) the pair 2,4 maps to 1,3, which is lower, so only 1,3 is written.
    bool representative = std::all_of(images.begin(), images.end(), [&, &pair = pair](const std::vector<int>& im) {
      std::pair<int, int> image = std::minmax(im[pair.first], im[pair.second]);
      return image >= pair;
    });
    if (representative) lines.push_back(format("%2d%2d%15.5f%15.5f", k.i, k.j, k.j_hz, k.d_hz));
  }
  lines.push_back("");
  lines.insert(lines.end(), c.plotLines.begin(), c.plotLines.end());
  return lines;
}

RunResult RunDataset(const TempDir& dir, const std::vector<std::string>& lines) {
  writeFile(dir.file("ORVA.CON"), controlFor("CASE"));
  std::vector<std::string> all = lines;
  all.push_back("");
  writeFile(dir.file("CASE.ORV"), crlf(all));
  return runEngine(dir);
}

std::vector<TransitionLine> EngineLineList(const TempDir& dir) {
  std::vector<std::string> text = crlfLines(readFile(dir.file("CASE.FRE")));
  std::vector<TransitionLine> lines;
  // Row 0 is the header. Only the first two numbers of a row are read, and a row that fails to
  // parse is reported but still counted.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i].empty()) continue;
    std::istringstream in(text[i]);
    TransitionLine line;
    EXPECT_TRUE(in >> line.frequency >> line.intensity) << "line list row \"" << text[i] << '"';
    lines.push_back(line);
  }
  return lines;
}

void ExpectSameLines(const std::vector<TransitionLine>& expected, const std::vector<TransitionLine>& actual) {
  // A size mismatch returns from this helper only; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size()) << "number of merged lines";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].frequency, expected[i].frequency, 0.001) << "line " << i + 1;
    EXPECT_NEAR(actual[i].intensity, expected[i].intensity, 0.001) << "line " << i + 1;
  }
}

double TotalIntensity(const std::vector<TransitionLine>& lines) {
  double sum = 0.0;
  for (const TransitionLine& l : lines) sum += l.intensity;
  return sum;
}

}  // namespace enginetest
