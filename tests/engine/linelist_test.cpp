// The line list's sort, merge and scratch records, and the Lorentzian spectrum.
#include "engine/linelist.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace engine;
using enginetest::TempDir;

namespace {

// Intensities run 1, 2, 3 and so on in input order, so the sum in a merged line shows which lines
// went into it. Line numbers start at 1 and keep the input position through a sort.
std::vector<TransitionLine> linesAt(const std::vector<double>& frequencies) {
  std::vector<TransitionLine> lines;
  for (std::size_t i = 0; i < frequencies.size(); ++i)
    lines.push_back({frequencies[i], 1.0 + static_cast<double>(i), static_cast<int>(i + 1), 0, 0});
  return lines;
}

}  // namespace

// A group keeps the frequency of its first line and sums the intensities: 0.0 and 0.00055 become
// one line of 1 + 2 = 3, while 0.00056 already starts a new group. The two cases bracket the merge
// limit.
TEST(MergeDegenerateLines, GroupsByTheFirstFrequencyOfEachGroup) {
  struct Case {
    std::vector<double> in;
    std::vector<double> frequency;
    std::vector<double> intensity;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{5.0}, {5.0}, {1.0}},
      {{0.0, 0.00055}, {0.0}, {3.0}},
      {{0.0, 0.00056}, {0.0, 0.00056}, {1.0, 2.0}},
      // 100.0010 lies 0.0005 from its neighbour but 0.0010 from the group's first line.
      {{100.0, 100.0005, 100.001}, {100.0, 100.001}, {3.0, 3.0}},
  };
  for (const Case& c : cases) {
    std::vector<TransitionLine> lines = linesAt(c.in);
    MergeDegenerateLines(lines);
    // The sizes must agree before the loop indexes the expected vectors, so a mismatch ends the
    // test here.
    ASSERT_EQ(lines.size(), c.frequency.size()) << "lines from " << c.in.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].frequency, c.frequency[i]);
      EXPECT_EQ(lines[i].intensity, c.intensity[i]);
    }
  }
}

// The selection sort the line list is defined by: for each position, the first of the
// strictly smallest frequencies after it is exchanged with it.
void selectionSort(std::vector<TransitionLine>& lines) {
  // Writing the bound as m + 1 < size keeps an empty list out of the loop; size() - 1 would wrap
  // around, being unsigned.
  for (std::size_t m = 0; m + 1 < lines.size(); ++m) {
    std::size_t candidate = m;
    // The strict comparison keeps the first of several equal minima, and it is false whenever a
    // NaN takes part.
    for (std::size_t i = m + 1; i < lines.size(); ++i)
      if (lines[i].frequency < lines[candidate].frequency) candidate = i;
    if (candidate != m) std::swap(lines[m], lines[candidate]);
  }
}

// Orders are compared by line number because equal frequencies would hide a swapped tie and a NaN
// never equals itself.
std::vector<int> lineNumbers(const std::vector<TransitionLine>& lines) {
  std::vector<int> order;
  for (const TransitionLine& l : lines) order.push_back(l.lineNumber);
  return order;
}

TEST(SortLinesByFrequency, LeavesTiesInTheSelectionSortsOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> frequencies;
    std::vector<int> order;  // line numbers after the sort
  };
  const Case cases[] = {
      {{}, {}},
      {{5.0}, {1}},
      {{5.0, 5.0, 5.0}, {1, 2, 3}},
      // The exchange moves line 1 past line 3: the lines at 2.0 leave as 3, 1.
      {{2.0, 1.0, 2.0, 1.0, -3.0}, {5, 2, 4, 3, 1}},
      {{3.0, 1.0, 1.0}, {2, 3, 1}},
      {{2.0, 2.0, 1.0}, {3, 2, 1}},
      {{1.0, 2.0, 2.0, 1.0}, {1, 4, 3, 2}},
      // -0 and +0 are equal: a tie.
      {{0.0, -0.0, -1.0}, {3, 2, 1}},
      // A NaN is never taken; at the position being filled it stays.
      {{nan, 1.0, 0.0}, {1, 3, 2}},
      {{1.0, nan, 0.0}, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    std::vector<TransitionLine> lines = linesAt(c.frequencies);
    std::vector<TransitionLine> reference = lines;
    selectionSort(reference);
    SortLinesByFrequency(lines);
    EXPECT_EQ(lineNumbers(lines), c.order) << c.frequencies.size() << " lines";
    // The reference is held to the same table, so the random test below can rely on it as the
    // definition of the order.
    EXPECT_EQ(lineNumbers(reference), c.order) << "the reference, " << c.frequencies.size();
  }
}

TEST(SortLinesByFrequency, GivesTheSelectionSortsOrderOnRandomLists) {
  // The fixed seed makes each run build the same lists, so a failing round can be repeated.
  std::mt19937 random(25);
  const double values[] = {-2.5,
                           -0.0,
                           0.0,
                           1.0,
                           1.0 + 1e-12,
                           7.25,
                           100.0,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (int round = 0; round < 400; ++round) {
    // The first 380 rounds stay below 40 lines; the last 20 go up to 2999, where the quadratic
    // reference sort still finishes quickly enough.
    const std::size_t n = random() % (round < 380 ? 40 : 3000);
    const std::size_t kinds = 2 + random() % 9;  // few kinds: many ties
    const bool withNaN = round % 5 == 0;
    std::vector<double> frequencies;
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t k = random() % kinds;
      // NaN stands at index 9, so it can only be drawn when kinds is 10. In the other rounds k % 9
      // turns that index into 0.
      frequencies.push_back(values[withNaN ? k : k % 9]);
      // Every third round replaces the table value with a multiple of 1/8 from 0 to 124.875, which
      // gives many distinct values with some ties.
      if (round % 3 == 0) frequencies.back() = static_cast<double>(random() % 1000) / 8.0;
    }
    std::vector<TransitionLine> lines = linesAt(frequencies);
    std::vector<TransitionLine> reference = lines;
    selectionSort(reference);
    SortLinesByFrequency(lines);
    ASSERT_EQ(lineNumbers(lines), lineNumbers(reference)) << "round " << round << ", " << n;
  }
}

TEST(ScratchChunks, RecordsReadBackWithAndWithoutLevels) {
  TempDir dir;
  ScratchFile scratch(dir.file("case.scr"));
  std::vector<TransitionLine> a = {{95.0, 1.0, 1, 7, 9}, {-12.5, 0.25, 4, 8, 10}};
  std::vector<TransitionLine> b = {{1e-3, 2.0, 600, 3, 4}};
  // Writing and reading must use the same flag. Without levels the species name comes back empty
  // and both level numbers come back as 0.
  for (bool levels : {true, false}) {
    scratch.rewindForWriting();
    WriteChunk(scratch, a, levels, "B1");
    WriteChunk(scratch, b, levels, "A2");
    scratch.rewindForReading();
    std::vector<TransitionLine> back;
    ChunkHeader h1 = ReadChunkHeader(scratch, levels);
    ReadChunkLines(scratch, h1.count, levels, back);
    ChunkHeader h2 = ReadChunkHeader(scratch, levels);
    // The second read appends to the lines of the first, which is why back ends with 2 + 1 = 3
    // entries.
    ReadChunkLines(scratch, h2.count, levels, back);
    EXPECT_EQ(h1.count, 2);
    EXPECT_EQ(h2.count, 1);
    EXPECT_EQ(h1.speciesName, levels ? "B1      " : "");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1].frequency, -12.5);
    EXPECT_EQ(back[1].intensity, 0.25);
    EXPECT_EQ(back[2].lineNumber, 600);
    EXPECT_EQ(back[1].upperLevel, levels ? 8 : 0);
    EXPECT_EQ(back[1].lowerLevel, levels ? 10 : 0);
    // In the second pass this also shows that nothing left from the first pass is taken for a
    // third chunk.
    EXPECT_THROW(ReadChunkHeader(scratch, levels), EngineStop) << "past the case's chunks";
  }
}

TEST(Lorentz, ThirtyTwoBitStepSetsTheReach) {
  // (100 / 2000) as a 32-bit real lies above 0.05, so 0.3 / hs x 30 falls just below 180.
  EXPECT_EQ(LorentzProfileReach(0.3, static_cast<float>(100.0 / 2000), 2000), 179);
  EXPECT_EQ(LorentzProfileReach(0.5, 0.5f, 2000), 30);
  // A narrow zoom reaches beyond the table size of 2001 entries: the table follows K.
  EXPECT_EQ(LorentzProfileReach(1.0, static_cast<float>(5.0 / 2000), 2000), 2001);
  // The table has one entry more than the reach, for offsets 0 to 2001.
  EXPECT_EQ(LorentzProfileTable(1.0, static_cast<float>(5.0 / 2000), 2001).size(), 2002u);
  // The reach is capped at one more than the 2000 steps of the grid, however large the ratio of
  // width to step. A negative width gives -1, so no offset is covered.
  EXPECT_EQ(LorentzProfileReach(1e9, 1e-6f, 2000), 2001);
  EXPECT_EQ(LorentzProfileReach(-0.5, 0.5f, 2000), -1);
}

TEST(Lorentz, TwoLinesGiveTheNormalisedProfileOnTheGrid) {
  PlotSection s{0.0, 1000.0, 0.001, 0.5, 2000};
  std::vector<TransitionLine> lines = {{250.0, 1.0, 1, 0, 0}, {750.0, 1.0, 2, 0, 0}};
  Spectrum sp = AddLorentzLines(s, SelectPlotLines(lines, s));
  double scale = Norm3Scale(sp.y);
  for (double& v : sp.y) v *= 1.0 / scale;
  // The last x is set to the limit itself, so the final row does not depend on rounding in the
  // grid.
  sp.x.back() = s.upper;
  RecordBuffer out;
  WriteSpectrumFile(out, std::string(68, 'T'), sp);
  const std::vector<std::string>& f = out.records;
  ASSERT_EQ(f.size(), 2003u);
  EXPECT_EQ(f[0], "2001");
  EXPECT_EQ(f[1], std::string(68, 'T'));
  // File line n holds point n - 3.
  EXPECT_EQ(f[2], "        0.00000        0.00000");
  // With width and step both 0.5 the profile k steps from the centre is 1 / (1 + 4k²): 0.2 for k =
  // 1, 0.05882 for k = 2 and 0.00028 for k = 30. The reach is 30, so the point at k = 31 is
  // exactly zero.
  EXPECT_EQ(f[501], "      249.50000        0.20000");
  EXPECT_EQ(f[502], "      250.00000        1.00000");
  EXPECT_EQ(f[503], "      250.50000        0.20000");
  EXPECT_EQ(f[504], "      251.00000        0.05882");
  EXPECT_EQ(f[532], "      265.00000        0.00028");
  EXPECT_EQ(f[533], "      265.50000        0.00000");
  EXPECT_EQ(f[1502], "      750.00000        1.00000");
  EXPECT_EQ(f[2002], "     1000.00000        0.00000");
}

TEST(Lorentz, ProfilesAtTheEdgesOfTheGrid) {
  PlotSection s{100.0, 110.0, 0.0, 0.5, 20};  // hs = 0.5, K = 30: every profile reaches an end
  auto single = [&](double f) { return AddLorentzLines(s, {{f, 1.0, 1, 0, 0}}).y; };
  // The table holds floats, and the exact comparisons below work because a line of intensity 1.0
  // carries its entries into the sum unchanged.
  std::vector<float> table = LorentzProfileTable(0.5, 0.5f, 30);
  std::vector<double> atLower = single(100.0);
  EXPECT_EQ(atLower[0], table[0]);
  EXPECT_EQ(atLower[1], table[1]);
  EXPECT_EQ(atLower[20], table[20]);
  std::vector<double> atUpper = single(110.0);
  EXPECT_EQ(atUpper[20], table[0]);
  EXPECT_EQ(atUpper[19], table[1]);
  // A line three steps above the lower limit: point 0 gets no tail from the edge branch.
  std::vector<double> near = single(101.5);
  EXPECT_EQ(near[3], table[0]);
  EXPECT_EQ(near[1], table[2]);
  EXPECT_EQ(near[0], 0.0);
  // A line outside the limits adds nothing.
  for (double v : single(99.0)) EXPECT_EQ(v, 0.0);
}

// Both limits and the minimum intensity are inclusive: the line at 10.0 with exactly 0.5 stays and
// 0.49 is dropped. At the upper end 20.0 stays and 20.001 goes.
TEST(Lorentz, SelectionUsesRawIntensitiesAndInclusiveLimits) {
  PlotSection s{10.0, 20.0, 0.5, 0.3, 100};
  std::vector<TransitionLine> lines = {
      {10.0, 0.5, 1, 0, 0}, {15.0, 0.49, 2, 0, 0}, {20.0, 3.0, 3, 0, 0}, {20.001, 3.0, 4, 0, 0}};
  std::vector<TransitionLine> kept = SelectPlotLines(lines, s);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].lineNumber, 1);
  EXPECT_EQ(kept[1].lineNumber, 3);
}

TEST(NORM3, StartValuesLetAnEmptyListPass) {
  EXPECT_EQ(Norm3Scale({}), 1.0e6);
  std::vector<double> v = {0.0, -3.0, 2.0};
  // The scale is the largest magnitude, so -3.0 outweighs 2.0.
  EXPECT_EQ(Norm3Scale(v), 3.0);
  std::vector<double> zeros(5, 0.0);
  EXPECT_EQ(Norm3Scale(zeros), 0.0);
}
