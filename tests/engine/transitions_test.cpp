// Level numbers, the lowering operator and the filtered transitions in scratch chunks.
#include "engine/transitions.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace engine;
using enginetest::TempDir;

namespace {

// A block of `levels` levels with energies `energy(p)` and unit eigenvectors.
SolvedBlock diagonalBlock(int levels, double energy) {
  SolvedBlock b;
  b.eigen.Z = SquareMatrix(levels);
  for (int p = 0; p < levels; ++p) {
    b.eigen.E.push_back(energy + p);
    b.eigen.Z.at(p, p) = 1.0;
  }
  return b;
}

}  // namespace

TEST(BuildLoweringMatrix, EveryPairThatSharesALoweredStateHasAnEntry) {
  // Two spins: block 1 holds alpha-alpha (3); block 2 the functions of codes 2 and 1,
  // and the antisymmetric combination whose element adds up to 0.
  std::vector<BlockFunction> upper = {{{3, 1.0}}};
  std::vector<BlockFunction> lower = {{{2, 1.0}}, {{1, 1.0}}, {{2, 0.5}, {1, -0.5}}};
  LoweringMatrix m = BuildLoweringMatrix(upper, lower, 2);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].b, 0);
  EXPECT_EQ(m[0].value, 1.0);
  EXPECT_EQ(m[1].b, 1);
  EXPECT_EQ(m[1].value, 1.0);
  EXPECT_EQ(m[2].b, 2);
  EXPECT_EQ(m[2].value, 0.0);
  // Spin 1 is the highest bit: lowering 4 (alpha beta beta) gives 0 only.
  EXPECT_EQ(BuildLoweringMatrix({{{4, 1.0}}}, {{{2, 1.0}}, {{0, 1.0}}}, 3).size(), 1u);
}

TEST(CollectTransitions, FiltersCountTheFirstFailureAndNumberEveryLine) {
  TempDir dir;
  ScratchFile scratch(dir.file("s.scr"));
  scratch.rewindForWriting();
  // Upper levels at 100 and 101, lower levels at 0, 1 and 2: frequencies 100 - p + q.
  SolvedBlock upper = diagonalBlock(2, 100.0);
  SolvedBlock lower = diagonalBlock(3, 0.0);
  upper.level = {1, 2};
  lower.level = {3, 4, 5};
  // Only upper level 1 connects to lower level 1 (amplitude 0.5) and 2 (amplitude 1).
  LoweringMatrix m = {{0, 0, 0.5}, {0, 1, 1.0}};
  FrequencyWindow w{99.0, 100.0, 0.25};
  CaseCounters n;
  n.lineNumber = 10;
  ChunkTarget target{scratch, true, "A1"};
  CollectTransitions(upper, lower, m, w, n, target);
  EXPECT_EQ(n.lineNumber, 16);
  EXPECT_EQ(n.suppressedByIntensity, 4);
  EXPECT_EQ(n.suppressedByFrmin, 0);
  EXPECT_EQ(n.suppressedByFrmax, 0);
  EXPECT_EQ(n.chunkCount, 1);
  scratch.rewindForReading();
  ChunkHeader h = ReadChunkHeader(scratch, true);
  std::vector<TransitionLine> lines;
  ReadChunkLines(scratch, h.count, true, lines);
  ASSERT_EQ(lines.size(), 2u);
  // p = 1, q = 1: line 11 at 100 Hz with intensity 0.25 (equal to the minimum passes).
  EXPECT_EQ(lines[0].lineNumber, 11);
  EXPECT_EQ(lines[0].frequency, 100.0);
  EXPECT_EQ(lines[0].intensity, 0.25);
  EXPECT_EQ(lines[0].upperLevel, 1);
  EXPECT_EQ(lines[0].lowerLevel, 3);
  // p = 2, q = 1: line 13 at 99 Hz (equal to FRMIN passes).
  EXPECT_EQ(lines[1].lineNumber, 13);
  EXPECT_EQ(lines[1].frequency, 99.0);
  EXPECT_EQ(lines[1].lowerLevel, 4);

  FrequencyWindow narrow{99.5, 99.9, 0.0};
  CaseCounters k;
  CollectTransitions(upper, lower, m, narrow, k, target);
  EXPECT_EQ(k.suppressedByFrmin, 3);  // 98 Hz and twice 99 Hz
  EXPECT_EQ(k.suppressedByFrmax, 3);  // 100, 100 and 101 Hz
}

TEST(CollectTransitions, ChunksHoldSixHundredLines) {
  for (int kept : {600, 601, 1201}) {
    TempDir dir;
    ScratchFile scratch(dir.file("s.scr"));
    scratch.rewindForWriting();
    SolvedBlock upper = diagonalBlock(1, 1000.0);
    SolvedBlock lower = diagonalBlock(kept, 0.0);
    CaseCounters n;
    ChunkTarget target{scratch, false, ""};
    CollectTransitions(upper, lower, {}, FrequencyWindow{-1e9, 1e9, 0.0}, n, target);
    ASSERT_EQ(n.chunkCount, (kept + 599) / 600) << kept << " lines";
    scratch.rewindForReading();
    std::vector<TransitionLine> lines;
    for (int c = 0; c < n.chunkCount; ++c) {
      ChunkHeader h = ReadChunkHeader(scratch, false);
      EXPECT_EQ(h.count, c + 1 < n.chunkCount ? 600 : kept - 600 * c);
      ReadChunkLines(scratch, h.count, false, lines);
    }
    EXPECT_EQ(lines.back().lineNumber, kept);
  }
}

TEST(CollectTransitions, AmplitudesAreTheLoweringMatrixBetweenTheEigenvectors) {
  // A = sum over the entries (a, b, v) of Z(b, p) Zprev(a, q) v, on random blocks.
  std::mt19937 random(25);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  const int sizes[][2] = {{1, 1}, {3, 5}, {12, 7}, {40, 56}};
  for (const auto& size : sizes) {
    SolvedBlock upper = diagonalBlock(size[0], 100.0);
    SolvedBlock lower = diagonalBlock(size[1], 0.0);
    for (SolvedBlock* b : {&upper, &lower})
      for (double& z : b->eigen.Z.cells) z = value(random);
    LoweringMatrix m;
    for (int a = 0; a < size[0]; ++a)
      for (int b = 0; b < size[1]; ++b)
        if (random() % 3 == 0) m.push_back({a, b, value(random)});
    TempDir dir;
    ScratchFile scratch(dir.file("s.scr"));
    scratch.rewindForWriting();
    CaseCounters n;
    ChunkTarget target{scratch, false, ""};
    CollectTransitions(upper, lower, m, FrequencyWindow{-1e9, 1e9, -1.0}, n, target);
    scratch.rewindForReading();
    std::vector<TransitionLine> lines;
    for (int c = 0; c < n.chunkCount; ++c) ReadChunkLines(scratch, ReadChunkHeader(scratch, false).count, false, lines);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(size[0] * size[1]));
    std::size_t line = 0;
    for (int p = 0; p < size[1]; ++p)
      for (int q = 0; q < size[0]; ++q, ++line) {
        double amplitude = 0.0;
        for (const LoweringEntry& e : m) amplitude += lower.eigen.Z.at(e.b, p) * upper.eigen.Z.at(e.a, q) * e.value;
        EXPECT_NEAR(lines[line].intensity, amplitude * amplitude, 1e-12 * std::max(1.0, amplitude * amplitude))
            << size[0] << "x" << size[1] << " p " << p << " q " << q;
        EXPECT_EQ(lines[line].frequency, upper.eigen.E[q] - lower.eigen.E[p]);
      }
  }
}

TEST(NumberLevels, CountsOverTheCaseAndWritesTheEigenvalueLines) {
  RecordBuffer report;
  int counter = 4;
  std::vector<int> levels = NumberLevels(report, 0, 1, {-7.5, 2.5}, true, counter);
  EXPECT_EQ(levels, (std::vector<int>{5, 6}));
  EXPECT_EQ(counter, 6);
  ASSERT_EQ(report.records.size(), 5u);
  EXPECT_EQ(report.records[0], " ");
  EXPECT_EQ(report.records[1], " EIGENVALUES OF SUBMATRIX NO  1   SUBSUBMATRIX NO  2");
  EXPECT_EQ(report.records[2], "");
  EXPECT_EQ(report.records[3], "    5" + std::string(37, ' ') + "   1" + std::string(10, ' ') + "      -7.500");
  RecordBuffer quiet;
  EXPECT_EQ(NumberLevels(quiet, 0, 0, {1.0}, false, counter), (std::vector<int>{7}));
  EXPECT_TRUE(quiet.records.empty());
}
