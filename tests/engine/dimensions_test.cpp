// Submatrix dimensions: polynomials, the reduction, the report lines and the
// degeneracy step, with the property that the species fill every Fz block.
#include "engine/engine.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using engine::CaseSymmetry;
using engine::RecordBuffer;
using enginetest::c1;
using enginetest::c2;
using enginetest::c2v;
using enginetest::c3v;
using enginetest::c6v;
using enginetest::datasetLines;
using enginetest::Group;

// Drops the report lines of the analysis, so that a test's own buffer holds nothing but what the
// dimension steps write.
CaseSymmetry analyse(const std::vector<std::string>& lines) {
  RecordBuffer report;
  return enginetest::analyseSymmetry(lines, report);
}

// For every block, the sum over species of dimension x degeneracy is C(N, F-1).
TEST(BlockDimensions, SpeciesFillEveryBlock) {
  struct GroupCase {
    Group group;
    int fewestSpins;
  };
  const GroupCase cases[] = {{c1(), 2}, {c2(), 2}, {c2v(), 4}, {c3v(), 3}, {c6v(), 6}};
  for (const GroupCase& c : cases) {
    for (int n = c.fewestSpins; n <= 8; ++n) {
      CaseSymmetry s = analyse(datasetLines(c.group, n));
      engine::BlockDimensions d = engine::ComputeBlockDimensions(s, nullptr);
      for (int f = 0; f <= n; ++f) {
        int sum = 0;
        for (int i = 0; i < s.speciesCount; ++i) {
          EXPECT_GE(d.reportedDimension[i][f], 0);
          // ApplyDegeneracy changes d.blockDimension in place, so it has to run before the entry
          // is added. For three spins the sums over f must come to 1, 3, 3, 1. The index f counts
          // from 0, the printed F from 1.
          engine::ApplyDegeneracy(s, d, i, f);
          sum += d.blockDimension[i][f];
        }
        EXPECT_EQ(sum, engine::Binomial(n, f)) << c.group.name << " N=" << n << " F=" << f + 1;
      }
    }
  }
}

TEST(BlockDimensions, ReportRowsOfTheTwoSpinGroup) {
  CaseSymmetry s = analyse(datasetLines(c2(), 2));
  RecordBuffer report;
  // With a report, ComputeBlockDimensions writes the heading, and WriteDimensionRows then adds one
  // row per Fz value; the calls must come in this order. The last column is the row's total, such
  // as 1 + 1 = 2 at Fz 0.0.
  engine::BlockDimensions d = engine::ComputeBlockDimensions(s, &report);
  engine::WriteDimensionRows(s, d, report);
  EXPECT_EQ(report.records, (std::vector<std::string>{"", " DIMENSION OF SUBMATRICES", "",
                                                      " FZ-VALUE     A     B  NOSM", "     1.0     1     0     1",
                                                      "     0.0     1     1     2", "    -1.0     1     0     1"}));
}

TEST(BlockDimensions, C1AndAMirrorGroup) {
  RecordBuffer report;
  CaseSymmetry s = analyse(datasetLines(c1(), 3));
  // The nullptr suppresses the heading, so the records start with the first row.
  engine::WriteDimensionRows(s, engine::ComputeBlockDimensions(s, nullptr), report);
  EXPECT_EQ(report.records, (std::vector<std::string>{"     1.5     1     1", "     0.5     3     3",
                                                      "    -0.5     3     3", "    -1.5     1     1"}));
  // AB2 in Cs, the mirror written with the fixed spin 1 twice.
  s = analyse({" 3 2 2  CS", " 1 1", "    A   1.0   1.0", "    B   1.0  -1.0", " 3 1 1 2 3", " 2 2 1 1 2 3"});
  engine::BlockDimensions d = engine::ComputeBlockDimensions(s, nullptr);
  // The identity gives 1, 3, 3, 1 and the mirror, with one fixed spin and one swapped pair, gives
  // 1, 1, 1, 1. Half the sum is 1, 2, 2, 1 for A; half the difference is 0, 1, 1, 0 for B.
  EXPECT_EQ(d.reportedDimension.at(0), (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(d.reportedDimension.at(1), (std::vector<int>{0, 1, 1, 0}));
}

TEST(BlockDimensions, TenSpeciesPutNosmOnItsOwnLine) {
  // Filled in by hand instead of analysed from lines: one class of order 1 in which both spins
  // stay fixed, and ten species with character 1. Ten names use up the heading line, so NOSM moves
  // to the next record.
  CaseSymmetry s;
  s.spinCount = 2;
  s.speciesCount = 10;
  s.classCount = 1;
  s.groupOrder = 1;
  s.cycleStatistics = {engine::CycleStatistics{2, 0, {}, {}}};
  s.classCharacterSum.assign(10, {1.0});
  for (int i = 0; i < 10; ++i) s.speciesName.push_back("  S" + std::to_string(i));
  RecordBuffer report;
  engine::ComputeBlockDimensions(s, &report);
  EXPECT_EQ(report.records.at(3), " FZ-VALUE    S0    S1    S2    S3    S4    S5    S6    S7    S8    S9");
  EXPECT_EQ(report.records.at(4), "  NOSM");
}

TEST(BlockDimensions, InvalidTablesAreCutAndClamped) {
  // Species X of the two-spin group with characters (-2, 0): the sum -2 gives -1.
  Group g = c2();
  g.species.push_back({"X", {-2, 0}});
  CaseSymmetry s = analyse(datasetLines(g, 2));
  engine::BlockDimensions d = engine::ComputeBlockDimensions(s, nullptr);
  EXPECT_EQ(d.reportedDimension.at(2).at(0), -1);
  EXPECT_EQ(d.blockDimension.at(2).at(0), 0);
  RecordBuffer report;
  engine::WriteDimensionRows(s, d, report);
  // The row prints the reported -1 as it is, but the total takes the clamped value: 1 + 0 + 0 = 1.
  EXPECT_EQ(report.records.at(0), "     1.0     1     0    -1     1");
}

TEST(BlockDimensions, CharactersThatOverflowTheSumStopTheRun) {
  std::vector<std::string> lines = datasetLines(c2(), 2);
  // Character fields are six columns wide, so 1.E308 fills one completely and no blank separates
  // the two. Their sum, 2e308, is beyond the largest double, about 1.8e308.
  lines.at(3) = "    B1.E3081.E308";  // two characters of 1e308: the sums overflow
  CaseSymmetry s = analyse(lines);
  try {
    engine::ComputeBlockDimensions(s, nullptr);
    // Reached only when no EngineStop was thrown; without it the test would pass silently.
    ADD_FAILURE() << "accepted";
  } catch (const engine::EngineStop& stop) {
    EXPECT_EQ(stop.code, 1);
    EXPECT_EQ(stop.message, "orva: the characters of species 2 (   B) give no finite submatrix dimension");
  }
}

TEST(BlockDimensions, DegeneracyStepSparesPlusSpecies) {
  std::vector<std::string> lines = datasetLines(c3v(), 3);
  // The first column of a species line carries the plus mark, which analysis turns into
  // speciesPlusFlag.
  lines.at(4).at(0) = '+';  // the E row
  CaseSymmetry s = analyse(lines);
  engine::BlockDimensions d = engine::ComputeBlockDimensions(s, nullptr);
  ASSERT_EQ(d.blockDimension.at(2).at(1), 1);
  engine::ApplyDegeneracy(s, d, 2, 1);
  EXPECT_EQ(d.blockDimension.at(2).at(1), 1);
  // With the flag cleared, the same call multiplies by the degeneracy 2 of E: 1 becomes 2.
  s.speciesPlusFlag.at(2) = 0.0;
  engine::ApplyDegeneracy(s, d, 2, 1);
  EXPECT_EQ(d.blockDimension.at(2).at(1), 2);
  engine::ApplyDegeneracy(s, d, 2, 0);  // a zero dimension stays 0
  EXPECT_EQ(d.blockDimension.at(2).at(0), 0);
}

TEST(BlockDimensions, ReductionCutsTowardsZero) {
  struct Case {
    double sum;
    int h;
    int dimension;
  };
  // The quotient is cut, but with some tolerance for rounded characters: 5.9 is 0.1 short of 6 and
  // still gives 2, while 2.89 is 0.11 short of 3 and gives 0. Negative sums behave alike: -0.05
  // gives 0 and -2.0 gives -1.
  const Case cases[] = {{1.95, 2, 1}, {-0.05, 2, 0}, {0.0, 2, 0},  {-2.0, 2, -1},
                        {5.9, 3, 2},  {2.89, 3, 0},  {12.0, 12, 1}};
  for (const Case& c : cases) EXPECT_EQ(engine::ReducedDimension(c.sum, c.h), c.dimension) << c.sum << " / " << c.h;
}

TEST(BlockDimensions, CyclePolynomials) {
  // The arguments are cycle length and number of cycles: (1 + x^2)^2 has the coefficients 1, 0, 2,
  // 0, 1, and (1 + x)^3 has 1, 3, 3, 1.
  EXPECT_EQ(engine::CyclePolynomial(2, 2), (engine::Polynomial{1, 0, 2, 0, 1}));
  EXPECT_EQ(engine::CyclePolynomial(1, 3), (engine::Polynomial{1, 3, 3, 1}));
  engine::CycleStatistics swapAndFixed{1, 1, {2, 0, 0}, {1, 0, 0}};
  // One fixed spin and one pair multiply to (1 + x)(1 + x^2) = 1 + x + x^2 + x^3. Statistics
  // without cycles give an empty polynomial, not the constant 1.
  EXPECT_EQ(engine::OperatorCharacterPolynomial(swapAndFixed), (engine::Polynomial{1, 1, 1, 1}));
  EXPECT_TRUE(engine::OperatorCharacterPolynomial(engine::CycleStatistics{}).empty());
}

}  // namespace
