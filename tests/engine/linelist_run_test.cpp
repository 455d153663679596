// Runs of the built engine: the transition tables, the LineListFile and the spectrum
// sections with their report lines and SpectrumFile blocks.
#include "physics_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

using engine::FrequencyWindow;
using namespace enginetest;
using C = SpinSystem::Coupling;

// The zero stands in column 79; ContinuationDigits also puts digits in column 80.
const std::string kEnd = std::string(77, ' ') + " 0";  // the continuation the shell writes

// What one run leaves behind: the exit code and console texts in result, and the three text files
// split at CRLF.
struct RunFiles {
  RunResult result;
  std::vector<std::string> report;
  std::vector<std::string> lineList;
  std::vector<std::string> spectrum;
};

// Runs the engine once in a directory of its own. A non-empty oldSpectrum is planted as the
// spectrum file of an earlier run before the start. The files are read into memory here because
// the directory lives no longer than this call.
RunFiles run(const std::vector<std::string>& lines, const std::string& oldSpectrum = "") {
  TempDir dir;
  if (!oldSpectrum.empty()) writeFile(dir.file("CASE.XYP"), oldSpectrum);
  RunFiles r;
  r.result = RunDataset(dir, lines);
  r.report = crlfLines(readFile(dir.file("CASE.LST")));
  r.lineList = crlfLines(readFile(dir.file("CASE.FRE")));
  r.spectrum = crlfLines(readFile(dir.file("CASE.XYP")));
  return r;
}

// A case in C1, where symmetry merges nothing. The plot lines go with flag 7, worth 64 in the
// mask: the tests pass them when that bit is set and leave them out otherwise.
DatasetCase spinCase(const SpinSystem& s, FrequencyWindow w, int mask, std::vector<std::string> plot = {}) {
  DatasetCase c;
  c.mask = mask;
  c.title = "LINES";
  c.window = w;
  c.system = s;
  c.group = c1();
  c.plotLines = std::move(plot);
  return c;
}

// Compares whole records, so blanks and columns count too.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// A coupling lists two spins, J and D. The first two systems differ in the second iso-value and
// the next in the isotope of spin 2; the last has no coupling, so its lines fall exactly at 250
// and 750.
const SpinSystem kA2{{100, 100}, {1, 1}, {C{1, 2, 10, 0}}};
const SpinSystem kAB{{100, 120}, {1, 1}, {C{1, 2, 10, 0}}};
const SpinSystem kAX{{100, 120}, {1, 2}, {C{1, 2, 10, 0}}};
const SpinSystem kTwoLines{{250, 750}, {1, 1}, {C{1, 2, 0, 0}}};
const FrequencyWindow kWide{0.0, 1000.0, 0.001};

// Rebuilds a line of the table ordered by line number, blank for blank: position, frequency,
// intensity, line number and the two levels. It must change together with the engine's format.
std::string row(int position, double f, double i, int line, int upper, int lower) {
  char b[96];
  std::snprintf(b, sizeof b, "     %4d       %9.3f   %9.3f    %7d        %5d - %5d", position, f, i, line, upper,
                lower);
  return b;
}

std::string frequencyRow(int number, double f, double i) {
  char b[96];
  std::snprintf(b, sizeof b, "        %6d          %12.3f          %12.3f", number, f, i);
  return b;
}

// Mask 16 is flag 5. Of the four transitions two have no intensity and are suppressed, yet they
// keep their line numbers: the table counts 1 and 2 while the lines stay 2 and 4. Levels in the
// middle block rise in energy, which makes the singlet level 2 and puts the triplet at 3.
TEST(LineListRun, LineNumberTableAndSuppressedLines) {
  // A2 in C1 with flag 5: T+ to S (line 1) and S to T- (line 3) are forbidden.
  RunFiles r = run(DatasetLines(spinCase(kA2, kWide, 16)));
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  EXPECT_TRUE(contains(r.report, " SUPPRESSED LINES:     2"));
  EXPECT_TRUE(contains(r.report, "      2 BY MINIMUM INTENSITY       0 BY FRMIN       0 BY FRMAX"));
  EXPECT_TRUE(contains(r.report, "   TRANSITIONS ORDERED BY LINE NUMBERS"));
  EXPECT_TRUE(contains(r.report, "      NO.       FREQUENCY   INTENSITY    LINE NUMBER    ENERGY LEVELS"));
  EXPECT_EQ(countOf(r.report, "      SYMMETRIE-SPECIES    A"), 2u) << "one per chunk";
  EXPECT_TRUE(contains(r.report, row(1, 100.0, 2.0, 2, 1, 3)));
  EXPECT_TRUE(contains(r.report, row(2, 100.0, 2.0, 4, 3, 4)));
  EXPECT_TRUE(contains(r.report, "         2 LINES WERE CALCULATED"));

  RunFiles single = run(DatasetLines(spinCase({{250}, {1}, {}}, kWide, 16)));
  EXPECT_TRUE(contains(single.report, row(1, 250.0, 1.0, 1, 1, 2)));
  // Record 0 is the case header, so the first line of the list stands at 1; at() throws if it is
  // absent.
  EXPECT_EQ(single.lineList.at(1), "   250.000     1.000");
}

// Mask 160 sets flags 6 and 8. The outer lines lie exactly on the limits and still pass, so the
// list has a header and four lines.
TEST(LineListRun, WindowFiltersAndFrequencyTables) {
  // AX: exact frequencies 95, 105, 115 and 125; the limits themselves pass.
  RunFiles kept = run(DatasetLines(spinCase(kAX, {95.0, 125.0, 0.001}, 32 + 128)));
  EXPECT_TRUE(contains(kept.report, " SUPPRESSED LINES:     0"));
  EXPECT_EQ(kept.lineList.size(), 5u);
  EXPECT_TRUE(contains(kept.report, "   TRANSITIONS ORDERED BY FREQUENCY"));
  EXPECT_TRUE(contains(kept.report, "   TRANSITIONS ORDERED BY FREQUENCY AFTER DEGENERACY"));
  EXPECT_TRUE(contains(kept.report, "      LINE NUMBER          FREQUENCY             INTENSITY"));
  EXPECT_TRUE(contains(kept.report, frequencyRow(1, 95.0, 1.0)));
  EXPECT_TRUE(contains(kept.report, frequencyRow(4, 125.0, 1.0)));

  // The limits now lie 0.001 inside the outer lines, so 95 falls to FRMIN and 125 to FRMAX. Mask 0
  // asks for no tables, and the line list is written all the same.
  RunFiles cut = run(DatasetLines(spinCase(kAX, {95.001, 124.999, 0.001}, 0)));
  EXPECT_TRUE(contains(cut.report, "      0 BY MINIMUM INTENSITY       1 BY FRMIN       1 BY FRMAX"));
  EXPECT_EQ(cut.lineList, (std::vector<std::string>{"  1    LINES" + std::string(62, ' '), "   105.000     1.000",
                                                    "   115.000     1.000"}));
}

TEST(LineListRun, MergeBoundaryAndEmptyCase) {
  FrequencyWindow w{-1.0, 1.0, 0.001};
  RunFiles merged = run(DatasetLines(spinCase({{0.0, 0.00055}, {1, 1}, {}}, w, 0)));
  EXPECT_EQ(std::vector<std::string>(merged.lineList.begin() + 1, merged.lineList.end()),
            std::vector<std::string>{"     0.000     4.000"});
  RunFiles apart = run(DatasetLines(spinCase({{0.0, 0.00056}, {1, 1}, {}}, w, 0)));
  EXPECT_EQ(std::vector<std::string>(apart.lineList.begin() + 1, apart.lineList.end()),
            (std::vector<std::string>{"     0.000     2.000", "     0.001     2.000"}));

  // The lines of this AB system lie near 100 and 120, far outside 500 to 600.
  RunFiles empty = run(DatasetLines(spinCase(kAB, {500.0, 600.0, 0.001}, 0)));
  EXPECT_EQ(empty.result.exitCode, 0);
  EXPECT_TRUE(contains(empty.report, "         0 LINES WERE CALCULATED"));
  ASSERT_EQ(empty.lineList.size(), 2u);
  // A case without lines still gets its header and one empty record.
  EXPECT_EQ(empty.lineList[1], "");
}

// The three lines of a plot: first the limits and the minimum intensity, then the line width as
// third number and the step count as fourth, and last the continuation.
std::vector<std::string> plot(const std::string& range, const std::string& width,
                              const std::string& continuation = kEnd) {
  return {range, width, continuation};
}

TEST(SpectrumRun, TwoLinesOnTheGrid) {
  RunFiles r = run(DatasetLines(
      spinCase(kTwoLines, kWide, 192,
               plot("     0.000  1000.000     0.001     1.000", "    20.000    10.000     0.500      2000"))));
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  // 2000 steps make 2001 points, preceded by a count record and a title record. Point n therefore
  // stands at index n + 2.
  ASSERT_EQ(r.spectrum.size(), 2003u);
  EXPECT_EQ(r.spectrum[0], "2001");
  EXPECT_EQ(r.spectrum[1], " LINES" + std::string(62, ' '));
  EXPECT_EQ(r.spectrum[2], "        0.00000        0.00000");
  // The step is 0.5 Hz, so 250 is point 500 at index 502. Half a hertz away, with width 0.5, the
  // profile is 1 / (1 + (2 * 0.5 / 0.5)^2) = 1/5; at 1 Hz it is 1/17 = 0.05882.
  EXPECT_EQ(r.spectrum[501], "      249.50000        0.20000");
  EXPECT_EQ(r.spectrum[502], "      250.00000        1.00000");
  EXPECT_EQ(r.spectrum[504], "      251.00000        0.05882");
  EXPECT_EQ(r.spectrum[532], "      265.00000        0.00028");
  // The profile ends 30 line widths from its centre, here 15 Hz: 265 still gets 1/3601 = 0.00028,
  // and the next point gets nothing.
  EXPECT_EQ(r.spectrum[533], "      265.50000        0.00000");
  EXPECT_EQ(r.spectrum[1502], "      750.00000        1.00000");
  EXPECT_EQ(r.spectrum[2002], "     1000.00000        0.00000");
  const std::vector<std::string> header = {" ",
                                           "",
                                           "CASE NO:  1",
                                           "TITLE  : LINES" + std::string(62, ' '),
                                           "",
                                           " PLOT FREQUENCY RANGE  :     0.000 TO    1000.000 [Hz]",
                                           "      MINIMUM INTENSITY:     0.001",
                                           "      LINE WIDTH       :     0.500 [Hz]",
                                           "",
                                           "      NUMBER OF POINTS :      2001"};
  // Guards the subtraction below, which would step before the start of a shorter report.
  ASSERT_GE(r.report.size(), header.size());
  EXPECT_EQ(std::vector<std::string>(r.report.end() - header.size(), r.report.end()), header);
  EXPECT_NE(r.result.console.find("Generating Lorentzian lineshape"), std::string::npos);
}

TEST(SpectrumRun, WidthZeroNarrowZoomAndALineAtTheLowerLimit) {
  RunFiles zero = run(DatasetLines(
      spinCase(kTwoLines, kWide, 64,
               plot("   200.000   300.000     0.001     1.000", "    20.000    10.000     0.000      2000"))));
  // A width of zero is replaced by 0.3 Hz, and the report names the value really used.
  EXPECT_TRUE(contains(zero.report, "      LINE WIDTH       :     0.300 [Hz]"));
  EXPECT_TRUE(contains(zero.spectrum, "      250.00000        1.00000"));

  // Width 1 over 5 Hz in 2000 steps: the profile reaches 12000 steps.
  RunFiles narrow = run(DatasetLines(
      spinCase({{97.5}, {1}, {}}, kWide, 64,
               plot("    95.000   100.000     0.001     1.000", "    20.000    10.000     1.000      2000"))));
  ASSERT_EQ(narrow.result.exitCode, 0) << narrow.result.errors;
  ASSERT_EQ(narrow.spectrum.size(), 2003u);
  // The step is 5 / 2000 = 0.0025 Hz, so the line falls on point 1000. Its profile is far wider
  // than the grid and has to be clipped on both sides.
  EXPECT_EQ(narrow.spectrum[1002], "       97.50000        1.00000");
  // Point 0 gets no tail from the edge branch; point 1 lies 999 steps from the line.
  EXPECT_EQ(narrow.spectrum[2], "       95.00000        0.00000");
  // 999 steps are 2.4975 Hz, and 1 / (1 + 4.995^2) = 0.03854.
  EXPECT_EQ(narrow.spectrum[3], "       95.00250        0.03854");

  // The line sits on the first point, so just its upper half is drawn. The last point is 10 Hz
  // away and gets 1 / 1601 = 0.00062.
  RunFiles atLower = run(DatasetLines(
      spinCase({{250}, {1}, {}}, kWide, 64,
               plot("   250.000   260.000     0.001     1.000", "    20.000    10.000     0.500        20"))));
  ASSERT_EQ(atLower.spectrum.size(), 23u);
  EXPECT_EQ(atLower.spectrum[2], "      250.00000        1.00000");
  EXPECT_EQ(atLower.spectrum[3], "      250.50000        0.20000");
  EXPECT_EQ(atLower.spectrum[22], "      260.00000        0.00062");
}

TEST(SpectrumRun, ContinuationDigits) {
  const std::string range = "     0.000  1000.000     0.001     1.000";
  const std::string width = "    20.000    10.000     0.500       100";
  RunFiles once = run(DatasetLines(spinCase(kTwoLines, kWide, 64, plot(range, width))));
  // 100 steps give 101 points and, with the two leading records, a block of 103. Zero as the
  // continuation ends the plots of the case.
  EXPECT_EQ(once.spectrum.size(), 103u);
  EXPECT_EQ(countOf(once.report, "CASE NO:  1"), 1u);

  // A 2 draws the same plot again without reading new plot lines, and the next continuation
  // follows directly.
  const std::string repeat = std::string(79, ' ') + "2";
  RunFiles twice =
      run(DatasetLines(spinCase(kTwoLines, kWide, 64, {range, width, repeat, std::string(79, ' ') + "0"})));
  // Has to hold before the halves are compared, since the iterators below assume 206 records.
  ASSERT_EQ(twice.spectrum.size(), 206u);
  EXPECT_EQ(std::vector<std::string>(twice.spectrum.begin(), twice.spectrum.begin() + 103),
            std::vector<std::string>(twice.spectrum.begin() + 103, twice.spectrum.end()));
  // The repeat adds a block to the spectrum file but no second section to the report.
  EXPECT_EQ(countOf(twice.report, "CASE NO:  1"), 1u);

  // A 1 announces another pair of plot lines with a continuation of their own. That plot gets its
  // own report section, and its block follows the first one in the same file.
  const std::string next = std::string(79, ' ') + "1";
  RunFiles two = run(DatasetLines(spinCase(kTwoLines, kWide, 64,
                                           {range, width, next, "   700.000   800.000     0.001     1.000",
                                            "    20.000    10.000     0.500        50", kEnd})));
  ASSERT_EQ(two.result.exitCode, 0) << two.result.errors;
  ASSERT_EQ(two.spectrum.size(), 103u + 53u);
  // 50 steps make 51 points, and the count is written right-justified in four columns, so two
  // blanks come first.
  EXPECT_EQ(two.spectrum[103], "  51");
  EXPECT_EQ(two.spectrum[155], "      800.00000        0.00000");
  EXPECT_EQ(countOf(two.report, "CASE NO:  1"), 2u);
}

// The plot range holds no line, so the spectrum is zero throughout and has no maximum to scale by.
// The engine stops there, but with exit code 0, after the line list is finished.
TEST(SpectrumRun, NORM3StopLeavesOnlyThisRunsBlocks) {
  const std::vector<std::string> emptyWindow =
      plot("   500.000   600.000     0.001     1.000", "    20.000    10.000     0.300      2000");
  RunFiles stop = run(DatasetLines(spinCase(kAB, kWide, 192, emptyWindow)), "2\r\nOLD\r\n1 1\r\n");
  EXPECT_EQ(stop.result.exitCode, 0);
  EXPECT_EQ(stop.report.back(), "ERROR IN NORM3 --> ALL ELEMENTS OF A() ARE EQUAL 0");
  EXPECT_TRUE(std::regex_search(stop.result.console, std::regex("\nSTOP IN NORM 3\n")));
  // Nothing was written in this run, so a leftover block could be mistaken for its result.
  EXPECT_TRUE(stop.spectrum.empty()) << "the earlier run's spectrum is gone";
  EXPECT_EQ(stop.lineList.size(), 5u) << "the line list is complete";

  // A first case writes its block; the stop in the second keeps it.
  DatasetCase first = spinCase(kTwoLines, kWide, 64,
                               plot("     0.000  1000.000     0.001     1.000",
                                    "    20.000    10.000     0.500        10", std::string(79, ' ')));
  DatasetCase second = spinCase(kAB, kWide, 64, emptyWindow);
  // The cases stand one after the other in a single dataset. The first ends its plots with a blank
  // continuation line, which reads as 0, and the engine goes on to case 2.
  second.number = 2;
  std::vector<std::string> lines = DatasetLines(first);
  for (const std::string& l : DatasetLines(second)) lines.push_back(l);
  RunFiles both = run(lines, "OLD\r\n");
  EXPECT_EQ(both.result.exitCode, 0);
  // 10 steps give 11 points and a block of 13 records. It replaced OLD when it was written, and
  // the later stop must not empty the file again.
  ASSERT_EQ(both.spectrum.size(), 13u);
  EXPECT_EQ(both.spectrum[0], "  11");
}

TEST(SpectrumRun, PlotsThatCannotBeDrawnAreSkipped) {
  // The shell's new dataset: plot limits 0 and 0.
  const std::vector<std::string> fresh = {" 1 192 " + std::string(68, ' '),
                                          "     0.000     0.000     0.001",
                                          " 2 1 1  C1",
                                          " 1",
                                          "    A   1.0",
                                          " 2 1 1 2",
                                          " 1 1         0.00000",
                                          " 2 1         0.00000",
                                          "",
                                          " 1 2        0.00000        0.00000",
                                          "",
                                          "     0.000     0.000     0.001     1.000",
                                          "    20.000    10.000     0.300      2000",
                                          kEnd};
  // The old spectrum is planted to show that a skipped plot clears it too.
  RunFiles r = run(fresh, "OLD\r\n");
  ASSERT_EQ(r.result.exitCode, 0) << r.result.errors;
  // (0 - 0) / 2000 is a step of zero. The refusal comes after the plot header, which is why the
  // number of points is in the report as well.
  EXPECT_EQ(r.report.back(), " PLOT SKIPPED: THE PLOT STEP IS ZERO OR LESS");
  EXPECT_TRUE(contains(r.report, "      NUMBER OF POINTS :      2001"));
  // Both spins lie at 0 without coupling, so their four transitions of intensity 1 merge into one
  // line; skipping the plot does not touch it.
  EXPECT_EQ(r.lineList.at(1), "     0.000     4.000");
  EXPECT_TRUE(r.spectrum.empty());

  // A plot line that must be refused and the report line that gives the reason. The first case is
  // one step over the limit of 2000; the others have no steps, negative steps or a negative width.
  struct Refused {
    const char* width;
    const char* line;
  };
  const Refused cases[] = {
      {"    20.000    10.000     0.300      2001", " PLOT SKIPPED: MORE THAN 2000 STEPS"},
      {"    20.000    10.000     0.300         0", " PLOT SKIPPED: THE PLOT STEP IS ZERO OR LESS"},
      {"    20.000    10.000     0.300       -10", " PLOT SKIPPED: THE PLOT STEP IS ZERO OR LESS"},
      {"    20.000    10.000    -0.300      2000", " PLOT SKIPPED: THE LINE WIDTH IS NEGATIVE"},
  };
  for (const Refused& c : cases) {
    RunFiles k =
        run(DatasetLines(spinCase(kTwoLines, kWide, 64, plot("     0.000  1000.000     0.001     1.000", c.width))));
    EXPECT_EQ(k.result.exitCode, 0) << c.width;
    EXPECT_EQ(k.report.back(), c.line) << c.width;
    EXPECT_TRUE(k.spectrum.empty()) << c.width;
    // The console says why before the Enter prompt; the case ends normally.
    const std::size_t why = k.result.console.find("\n" + std::string(c.line).substr(1) + "\n");
    // The text is sought without its leading blank, because the console drops the first character
    // of a record.
    EXPECT_NE(why, std::string::npos) << k.result.console;
    EXPECT_LT(why, k.result.console.find("Press <Enter>")) << k.result.console;
    // A header and the two lines: a refused plot leaves the line list complete.
    EXPECT_EQ(k.lineList.size(), 3u) << c.width;
  }
  // Steps and grids that 32-bit reals cannot hold, with a line inside the window: the
  // range of +-1.7e308 overflows, and a step of 3.3e-45 is a denormal that places the line
  // beyond the grid's end.
  struct Degenerate {
    SpinSystem system;
    FrequencyWindow window;
    const char* range;
    const char* width;
    const char* line;
  };
  // The limits of 1.7e308 and the width of 1e308 are finite doubles, but a 32-bit real ends near
  // 3.4e38. In the last case -1e-44 is about 7 of the smallest 32-bit units. A third of that
  // rounds to 2 units, so three steps cover 6 and never reach the line at 0.
  const Degenerate degenerate[] = {
      {kTwoLines, kWide, "-.17E+309 .17E+309     0.001     1.000", "    20.000    10.000     0.300      2000",
       " PLOT SKIPPED: VALUES BEYOND THE 32-BIT RANGE"},
      {kTwoLines, kWide, "     0.000  1000.000     0.001     1.000", "    20.000    10.000 .1E+309        2000",
       " PLOT SKIPPED: VALUES BEYOND THE 32-BIT RANGE"},
      {{{0.0}, {1}, {}},
       {-1.0, 1.0, 0.001},
       "   -.1E-43     0.000     0.001     1.000",
       "    20.000    10.000     0.300         3",
       " PLOT SKIPPED: THE PLOT STEP IS ZERO OR LESS"},
  };
  for (const Degenerate& d : degenerate) {
    RunFiles k = run(DatasetLines(spinCase(d.system, d.window, 64, plot(d.range, d.width))));
    EXPECT_EQ(k.result.exitCode, 0) << d.range << k.result.errors;
    EXPECT_EQ(k.report.back(), d.line) << d.range;
    EXPECT_TRUE(k.spectrum.empty()) << d.range;
  }
  // The limits are in falling order, so the step is (200 - 800) / 2000 = -0.3; they are not
  // swapped but refused.
  RunFiles reversed = run(DatasetLines(
      spinCase(kTwoLines, kWide, 64,
               plot("   800.000   200.000     0.001     1.000", "    20.000    10.000     0.300      2000"))));
  EXPECT_EQ(reversed.report.back(), " PLOT SKIPPED: THE PLOT STEP IS ZERO OR LESS");
}

}  // namespace
