// Black-box runs of the built engine against known spectra and the brute-force
// reference: the merged LineListFile must hold the lines that physics predicts.
#include "physics_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace {

using engine::FrequencyWindow;
using engine::TransitionLine;
using namespace enginetest;

using C = SpinSystem::Coupling;

// Lines weaker than 0.001 are dropped by the engine and the reference alike, so sums over this
// window may fall slightly short of the theoretical total.
const FrequencyWindow kWide{0.0, 1000.0, 0.001};

// The case number stays 1 and there are no plot lines, so these runs exercise the line list alone.
DatasetCase caseOf(const SpinSystem& s, const Group& g, FrequencyWindow w = kWide, int mask = 0) {
  DatasetCase c;
  c.mask = mask;
  c.title = "PHYSICS";
  c.window = w;
  c.system = s;
  c.group = g;
  return c;
}

// Runs one case and returns its merged lines; the run must end normally.
std::vector<TransitionLine> engineLines(const DatasetCase& c) {
  // The directory must live until the list has been read from it. The exit code is checked with
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  TempDir dir;
  RunResult r = RunDataset(dir, DatasetLines(c));
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  return EngineLineList(dir);
}

// Frequency and intensity must match on the same line; its position in the list does not matter.
void expectLine(const std::vector<TransitionLine>& lines, double f, double i) {
  bool found = std::any_of(lines.begin(), lines.end(), [&](const TransitionLine& l) {
    return std::fabs(l.frequency - f) <= 0.001 && std::fabs(l.intensity - i) <= 0.001;
  });
  EXPECT_TRUE(found) << "no line " << f << " / " << i;
}

// Spins 2 and 3 share a shift and couple equally to spin 1, so jbb must not affect the spectrum.
SpinSystem ab2(double jbb) { return {{100, 110, 110}, {1, 1, 1}, {C{1, 2, 5, 0}, C{1, 3, 5, 0}, C{2, 3, jbb, 0}}}; }

// Couplings 1-3 and 2-4 are 8.0 but 1-4 and 2-3 are 0.5, so only the joint swap (12)(34) leaves
// the system unchanged. Swapping 1 and 2 alone would turn 8.0 into 0.5.
SpinSystem aaBB() {
  return {{100, 100, 130, 130},
          {1, 1, 1, 1},
          {C{1, 2, 7.5, 0}, C{3, 4, 1.5, 0}, C{1, 3, 8.0, 0}, C{2, 4, 8.0, 0}, C{1, 4, 0.5, 0}, C{2, 3, 0.5, 0}}};
}

// Two pairs of equivalent spins, invariant under (12) and (34) separately.
SpinSystem a2b2() {
  return {{100, 100, 118, 118},
          {1, 1, 1, 1},
          {C{1, 2, 12, 3}, C{3, 4, -4, 2}, C{1, 3, 6, 1}, C{1, 4, 6, 1}, C{2, 3, 6, 1}, C{2, 4, 6, 1}}};
}

// The characters of each species follow the order of the operators below: identity, (12), (34) and
// their product. In each row the last character is the product of the two before it.
Group pairSwaps() {
  return {"D2",
          {1, 1, 1, 1},
          {{"A", {1, 1, 1, 1}}, {"B1", {1, -1, 1, -1}}, {"B2", {1, 1, -1, -1}}, {"B3", {1, -1, -1, 1}}},
          {{}, {{1, 2}}, {{3, 4}}, {{1, 2}, {3, 4}}}};
}

Group cs23() { return {"CS", {1, 1}, {{"A'", {1, 1}}, {"A''", {1, -1}}}, {{}, {{2, 3}}}}; }
Group c2Pairs() { return {"C2", {1, 1}, {{"A", {1, 1}}, {"B", {1, -1}}}, {{}, {{1, 2}, {3, 4}}}}; }

SpinSystem a3WithDipolar() { return {{100, 100, 100}, {1, 1, 1}, {C{1, 2, 5, 30}, C{1, 3, 5, 30}, C{2, 3, 5, 30}}}; }

// Six equal spins on a ring with ortho, meta and para couplings.
SpinSystem ring() {
  SpinSystem s{{150, 150, 150, 150, 150, 150}, {1, 1, 1, 1, 1, 1}, {}};
  const double j[] = {7.5, 1.4, 0.7};
  const double d[] = {-40.0, -8.0, -5.0};
  for (int i = 1; i <= 6; ++i)
    for (int k = i + 1; k <= 6; ++k) {
      // The shorter way round the ring counts: spins 1 and 6 are min(5, 1) = 1 apart and take the
      // first coupling, spins 1 and 4 are 3 apart and take the last.
      int distance = std::min(k - i, 6 - (k - i));
      s.couplings.push_back(C{i, k, j[distance - 1], d[distance - 1]});
    }
  return s;
}

TEST(Physics, KnownSpectra) {
  struct Known {
    const char* name;
    SpinSystem system;
    std::vector<std::pair<double, double>> lines;  // pinned lines
    std::size_t count;                             // 0: the pinned lines are all
  };
  // The AB values follow from the root of 20² + 10², which is 22.361. The lines lie at 110 ±
  // (22.361 ± 10) / 2, and the intensities are 1 ± 10 / 22.361, so 1.447 for the inner and 0.553
  // for the outer lines.
  const Known cases[] = {
      {"single spin", {{250}, {1}, {}}, {{250, 1}}, 0},
      {"AX", {{100, 120}, {1, 2}, {C{1, 2, 10, 0}}}, {{95, 1}, {105, 1}, {115, 1}, {125, 1}}, 0},
      {"AX with D (splitting J + 2D)",
       {{100, 120}, {1, 2}, {C{1, 2, 10, 2}}},
       {{93, 1}, {107, 1}, {113, 1}, {127, 1}},
       0},
      {"AB",
       {{100, 120}, {1, 1}, {C{1, 2, 10, 0}}},
       {{93.820, 0.553}, {103.820, 1.447}, {116.180, 1.447}, {126.180, 0.553}},
       0},
      {"A2", {{100, 100}, {1, 1}, {C{1, 2, 10, 0}}}, {{100, 4}}, 0},
      {"A2 with D (W +- 3D/2)", {{100, 100}, {1, 1}, {C{1, 2, 10, 4}}}, {{94, 2}, {106, 2}}, 0},
      {"AB2",
       ab2(0.0),
       {{94.069, 0.368},
        {97.665, 0.531},
        {100.000, 1.000},
        {103.596, 2.106},
        {107.973, 3.101},
        {108.431, 2.632},
        {112.027, 1.363},
        {113.904, 0.894},
        {122.335, 0.006}},
       0},
      {"ABX",
       {{100, 112, 400}, {1, 1, 2}, {C{1, 2, 12, 0}, C{1, 3, 7, 0}, C{2, 3, 3, 0}}},
       {{382.970, 0.007}, {417.030, 0.007}},
       14},
      {"AA'BB'", aaBB(), {{89.379, 0.126}, {140.621, 0.126}}, 24},
  };
  for (const Known& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<TransitionLine> lines = engineLines(caseOf(k.system, c1()));
    // The whole list is compared with the reference first; the pinned values then guard against an
    // error shared by both.
    ExpectSameLines(ReferenceLineList(k.system, kWide), lines);
    EXPECT_EQ(lines.size(), k.count ? k.count : k.lines.size());
    for (auto [f, i] : k.lines) expectLine(lines, f, i);
  }
}

TEST(Physics, TotalsAndMirrorSymmetry) {
  std::vector<TransitionLine> abx =
      engineLines(caseOf({{100, 112, 400}, {1, 1, 2}, {C{1, 2, 12, 0}, C{1, 3, 7, 0}, C{2, 3, 3, 0}}}, c1()));
  // The total is N 2^(N-1): 3 x 4 = 12 here and 4 x 8 = 32 for the four spins below.
  EXPECT_NEAR(TotalIntensity(abx), 12.0, 0.002);
  std::vector<TransitionLine> aabb = engineLines(caseOf(aaBB(), c1()));
  EXPECT_NEAR(TotalIntensity(aabb), 32.0, 0.005);
  ASSERT_EQ(aabb.size(), 24u);
  for (std::size_t i = 0; i < aabb.size(); ++i) {
    // The spectrum is symmetric about 115, the mean of 100 and 130, so line i pairs with the line
    // equally far from the end. For example 89.379 and 140.621 both lie 25.621 from the centre.
    EXPECT_NEAR(aabb[i].frequency - 115.0, 115.0 - aabb[aabb.size() - 1 - i].frequency, 0.002);
    EXPECT_NEAR(aabb[i].intensity, aabb[aabb.size() - 1 - i].intensity, 0.002);
  }
}

TEST(Physics, EquivalentCouplingsNeverShow) {
  for (double jbb : {-7.0, 0.0, 12.5}) {
    SCOPED_TRACE(jbb);
    ExpectSameLines(engineLines(caseOf(ab2(0.0), c1())), engineLines(caseOf(ab2(jbb), c1())));
  }
  // Two equal spins give transitions of intensity 2 + 2 at the common shift, merged into one line
  // of 4 whatever J is.
  for (double j : {-3.0, 0.0, 40.0})
    ExpectSameLines({{100, 4, 0, 0, 0}}, engineLines(caseOf({{100, 100}, {1, 1}, {C{1, 2, j, 0}}}, c1())));
}

// The same spin system in C1 and in a group gives the same merged lines; the groups
// of order 6 and 12 hold two-dimensional species.
TEST(Physics, SymmetryInvariance) {
  struct Invariance {
    const char* name;
    SpinSystem system;
    Group group;
  };
  const Invariance cases[] = {
      {"AB2 in Cs (order 2)", ab2(4.0), cs23()},
      {"AA'BB' in C2 (order 2)", aaBB(), c2Pairs()},
      {"A2B2 under two swaps (order 4)", a2b2(), pairSwaps()},
      {"A3 with D in C3v (order 6)", a3WithDipolar(), c3v()},
      {"six-spin ring in C6v (order 12)", ring(), c6v()},
  };
  // Comparing with both the C1 run and the reference separates a fault in the symmetry handling
  // from one that C1 shows too.
  for (const Invariance& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<TransitionLine> plain = engineLines(caseOf(k.system, c1()));
    std::vector<TransitionLine> grouped = engineLines(caseOf(k.system, k.group));
    ExpectSameLines(plain, grouped);
    ExpectSameLines(ReferenceLineList(k.system, kWide), grouped);
    // Lists that are both empty would also compare as equal, so more than one line is required.
    EXPECT_GT(grouped.size(), 1u);
  }
}

// Sum of all intensities = N 2^(N-1) with every transition kept.
TEST(Physics, SumRule) {
  // A minimum of 0 and limits far outside the spectrum keep every transition, which the sum rule
  // needs: 5 x 16 = 80 and 6 x 32 = 192.
  const FrequencyWindow all{-10000.0, 10000.0, 0.0};
  SpinSystem five{{100, 131, 142, 180, 210},
                  {1, 1, 1, 1, 2},
                  {C{1, 2, 12, 0}, C{1, 3, -3, 0}, C{2, 3, 8, 2}, C{3, 4, 15, 0}, C{1, 5, 4, 0}, C{4, 5, 9, 0}}};
  EXPECT_NEAR(TotalIntensity(engineLines(caseOf(five, c1(), all))), 80.0, 0.005);
  EXPECT_NEAR(TotalIntensity(engineLines(caseOf(ring(), c6v(), all))), 192.0, 0.01);
}

// Eight strongly coupled spins give 11440 transitions of distinct frequencies; FRMAX
// between the 4186th and 4187th lowest keeps exactly 4186, just above it 4187.
TEST(Physics, LineLimitOfACase) {
  SpinSystem s{{100, 113, 127, 139, 152, 166, 181, 197}, {1, 1, 1, 1, 1, 1, 1, 1}, {}};
  for (int i = 1; i <= 8; ++i)
    for (int j = i + 1; j <= 8; ++j) s.couplings.push_back(C{i, j, 3.0 + 1.7 * i - 0.9 * j + j * j * 0.13, 0});
  std::vector<TransitionLine> all = ReferenceTransitions(s, {-10000, 10000, 0.0});
  // The count is the sum over neighbouring sectors, 8·1 + 28·8 + 56·28 + 70·56 and the same again
  // in reverse, 2 x 5720 = 11440.
  ASSERT_EQ(all.size(), 11440u);
  std::vector<double> f;
  for (const TransitionLine& l : all) f.push_back(l.frequency);
  std::sort(f.begin(), f.end());
  const double low = f.front() - 1.0;
  for (std::size_t kept : {std::size_t{4186}, std::size_t{4187}}) {
    SCOPED_TRACE(kept);
    // f is indexed from 0, so f[kept - 1] is the last line to keep and FRMAX goes halfway to the
    // next. The gap must be wide enough that rounding FRMAX to its ten-column field cannot move it
    // past either neighbour.
    ASSERT_GT(f[kept] - f[kept - 1], 1e-4) << "the limit needs a gap";
    DatasetCase c = caseOf(s, c1(), {low, (f[kept - 1] + f[kept]) / 2, 0.0});
    // The run is done here and not through engineLines because exit code 10 is expected in one
    // round and the report is needed too.
    TempDir dir;
    RunResult r = RunDataset(dir, DatasetLines(c));
    std::vector<std::string> report = crlfLines(readFile(dir.file("CASE.LST")));
    std::vector<std::string> lineList = crlfLines(readFile(dir.file("CASE.FRE")));
    if (kept == 4186) {
      EXPECT_EQ(r.exitCode, 0) << r.errors;
      EXPECT_NE(std::find(report.begin(), report.end(), "      4186 LINES WERE CALCULATED"), report.end());
      EXPECT_GT(lineList.size(), 1u);
    } else {
      EXPECT_EQ(r.exitCode, 10);
      EXPECT_TRUE(std::regex_search(r.console, std::regex("Return code +10")));
      ASSERT_GE(report.size(), 3u);
      EXPECT_EQ(std::vector<std::string>(report.end() - 5, report.end()),
                (std::vector<std::string>{"", "", " MORE THAN 4186 LINES WERE FOUND", "", ""}));
      // After the stop the line list must hold no partial results.
      EXPECT_EQ(lineList.size(), 1u) << "only the header";
    }
  }
}

// Eight uncoupled spins at 0 Hz with a minimum intensity of 0: all 11440 transitions
// are kept, and the read-back stops.
TEST(Physics, EveryTransitionKeptOverflows) {
  TempDir dir;
  // The two empty lines end the spin and coupling lists at once, so no shift or coupling is given.
  // All transitions share one frequency and would merge into a single line, yet the run must still
  // overflow: the limit counts transitions before merging.
  RunResult r = RunDataset(dir, {" 1   0 OVERFLOW", "    -1.000     1.000     0.000", " 8 1 1  C1", " 1", "    A   1.0",
                                 " 8 1 1 2 3 4 5 6 7 8", "", ""});
  EXPECT_EQ(r.exitCode, 10);
  // The reason stands on the console before the return code, not only in the report.
  EXPECT_TRUE(std::regex_search(r.console, std::regex("\nMORE THAN 4186 LINES WERE FOUND\nReturn code +10\n")))
      << r.console;
  std::vector<std::string> report = crlfLines(readFile(dir.file("CASE.LST")));
  // No transition was dropped as too weak, so the overflow comes from the full count.
  EXPECT_NE(std::find(report.begin(), report.end(), " SUPPRESSED LINES:     0"), report.end());
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[report.size() - 3], " MORE THAN 4186 LINES WERE FOUND");
  EXPECT_EQ(crlfLines(readFile(dir.file("CASE.FRE"))).size(), 1u);
}

}  // namespace

namespace {

// The example datasets run as they stand; the AA'BB' one in C2v gives the lines of the
// same system without symmetry.
TEST(Examples, RunAndGiveTheirSpectra) {
  for (const char* name : {"AB.ORV", "ABX.ORV", "AABB.ORV"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    writeFile(dir.file("ORVA.CON"), controlFor("CASE"));
    writeFile(dir.file("CASE.ORV"), readFile(std::string(ORVA_SOURCE_DIR) + "/examples/" + name));
    RunResult r = runEngine(dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // A plot file has a count line, a title line and 2001 points.
    EXPECT_EQ(crlfLines(readFile(dir.file("CASE.XYP"))).size(), 2003u);
    std::vector<TransitionLine> lines = EngineLineList(dir);
    EXPECT_FALSE(lines.empty());
    // The pointer is turned into a string so that the text is compared and not the address.
    if (std::string(name) == "AABB.ORV") {
      SpinSystem s{
          {2980, 2980, 2880, 2880},
          {1, 1, 1, 1},
          {C{1, 2, 0.3, 0}, C{1, 3, 8.1, 0}, C{2, 4, 8.1, 0}, C{1, 4, 1.5, 0}, C{2, 3, 1.5, 0}, C{3, 4, 7.5, 0}}};
      // The reference has to use the same window as the dataset, since a different filter would
      // change the number of lines.
      ExpectSameLines(ReferenceLineList(s, {2800.0, 3100.0, 0.001}), lines);
    }
  }
}

}  // namespace
