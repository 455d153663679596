// Submatrix dimensions: polynomials, the reduction, the report lines and the
// degeneracy step, with the property that the species fill every Fz block.
#include "engine/engine.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using engine::CaseSymmetry;
using engine::FormatValue;
using engine::RecordBuffer;

// A permutation group given by true cycles; spins an operator does not name stay put.
struct Species {
  std::string name;
  std::vector<double> characters;  // per class
};
struct Group {
  std::string name;
  std::vector<int> classSizes;
  std::vector<Species> species;
  std::vector<std::vector<std::vector<int>>> operators;  // class after class
};

// The operator line: every cycle written with the common length N2, fixed spins too.
std::string operatorLine(const std::vector<std::vector<int>>& cycles, int spinCount) {
  std::size_t n2 = 1;
  for (const auto& c : cycles) n2 = std::lcm(n2, c.size());
  std::vector<std::vector<int>> written = cycles;
  for (int spin = 1; spin <= spinCount; ++spin) {
    bool named = false;
    for (const auto& c : cycles) named = named || std::count(c.begin(), c.end(), spin) > 0;
    if (!named) written.push_back({spin});
  }
  std::vector<FormatValue> values{static_cast<int>(written.size()), static_cast<int>(n2)};
  for (const auto& c : written)
    for (std::size_t r = 0; r < n2; ++r) values.emplace_back(c[r % c.size()]);
  return engine::formatRecords("(32I2)", values).at(0);
}

// The group's dataset lines for `spinCount` spins, written as the shell writes them.
std::vector<std::string> datasetLines(const Group& g, int spinCount) {
  std::vector<std::string> lines;
  lines.push_back(engine::formatRecords("(3I2,A4)", {spinCount, static_cast<int>(g.species.size()),
                                                     static_cast<int>(g.classSizes.size()), g.name})
                      .at(0));
  lines.push_back(engine::formatRecords(
                      "(10I2)", std::vector<FormatValue>(g.classSizes.begin(), g.classSizes.end()))
                      .at(0));
  for (const Species& sp : g.species) {
    std::vector<FormatValue> values{std::string(" "), sp.name};
    values.insert(values.end(), sp.characters.begin(), sp.characters.end());
    lines.push_back(engine::formatRecords("(A1,A4,10F6.3)", values).at(0));
  }
  for (const auto& op : g.operators) lines.push_back(operatorLine(op, spinCount));
  return lines;
}

CaseSymmetry analyse(const std::vector<std::string>& lines) {
  RecordBuffer report;
  return enginetest::analyseSymmetry(lines, report);
}

Group c1() { return {"C1", {1}, {{"A", {1}}}, {{}}}; }

Group c2() { return {"C2", {1, 1}, {{"A", {1, 1}}, {"B", {1, -1}}}, {{}, {{1, 2}}}}; }

Group c2v() {
  return {"C2V",
          {1, 1, 1, 1},
          {{"A1", {1, 1, 1, 1}}, {"A2", {1, 1, -1, -1}}, {"B1", {1, -1, 1, -1}}, {"B2", {1, -1, -1, 1}}},
          {{}, {{1, 3}, {2, 4}}, {{1, 2}, {3, 4}}, {{1, 4}, {2, 3}}}};
}

Group c3v() {
  return {"C3V",
          {1, 2, 3},
          {{"A1", {1, 1, 1}}, {"A2", {1, 1, -1}}, {"E", {2, -1, 0}}},
          {{}, {{1, 2, 3}}, {{1, 3, 2}}, {{1, 2}}, {{1, 3}}, {{2, 3}}}};
}

// Six spins on a ring, order 12.
Group c6v() {
  return {"C6V",
          {1, 2, 2, 1, 3, 3},
          {{"A1", {1, 1, 1, 1, 1, 1}},
           {"A2", {1, 1, 1, 1, -1, -1}},
           {"B1", {1, -1, 1, -1, 1, -1}},
           {"B2", {1, -1, 1, -1, -1, 1}},
           {"E1", {2, 1, -1, -2, 0, 0}},
           {"E2", {2, -1, -1, 2, 0, 0}}},
          {{},
           {{1, 2, 3, 4, 5, 6}},
           {{1, 6, 5, 4, 3, 2}},
           {{1, 3, 5}, {2, 4, 6}},
           {{1, 5, 3}, {2, 6, 4}},
           {{1, 4}, {2, 5}, {3, 6}},
           {{2, 6}, {3, 5}},
           {{1, 3}, {4, 6}},
           {{1, 5}, {2, 4}},
           {{1, 2}, {3, 6}, {4, 5}},
           {{2, 3}, {1, 4}, {5, 6}},
           {{3, 4}, {2, 5}, {1, 6}}}};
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
          engine::ApplyDegeneracy(s, d, i, f);
          sum += d.blockDimension[i][f];
        }
        EXPECT_EQ(sum, engine::binomial(n, f)) << c.group.name << " N=" << n << " F=" << f + 1;
      }
    }
  }
}

TEST(BlockDimensions, ReportRowsOfTheTwoSpinGroup) {
  CaseSymmetry s = analyse(datasetLines(c2(), 2));
  RecordBuffer report;
  engine::BlockDimensions d = engine::ComputeBlockDimensions(s, &report);
  engine::writeDimensionRows(s, d, report);
  EXPECT_EQ(report.records,
            (std::vector<std::string>{"", " DIMENSION OF SUBMATRICES", "",
                                      " FZ-VALUE     A     B  NOSM", "     1.0     1     0     1",
                                      "     0.0     1     1     2", "    -1.0     1     0     1"}));
}

TEST(BlockDimensions, C1AndAMirrorGroup) {
  RecordBuffer report;
  CaseSymmetry s = analyse(datasetLines(c1(), 3));
  engine::writeDimensionRows(s, engine::ComputeBlockDimensions(s, nullptr), report);
  EXPECT_EQ(report.records,
            (std::vector<std::string>{"     1.5     1     1", "     0.5     3     3",
                                      "    -0.5     3     3", "    -1.5     1     1"}));
  // AB2 in Cs, the mirror written with the fixed spin 1 twice.
  s = analyse({" 3 2 2  CS", " 1 1", "    A   1.0   1.0", "    B   1.0  -1.0", " 3 1 1 2 3",
               " 2 2 1 1 2 3"});
  engine::BlockDimensions d = engine::ComputeBlockDimensions(s, nullptr);
  EXPECT_EQ(d.reportedDimension.at(0), (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(d.reportedDimension.at(1), (std::vector<int>{0, 1, 1, 0}));
}

TEST(BlockDimensions, TenSpeciesPutNosmOnItsOwnLine) {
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
  EXPECT_EQ(report.records.at(3),
            " FZ-VALUE    S0    S1    S2    S3    S4    S5    S6    S7    S8    S9");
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
  engine::writeDimensionRows(s, d, report);
  EXPECT_EQ(report.records.at(0), "     1.0     1     0    -1     1");
}

TEST(BlockDimensions, DegeneracyStepSparesPlusSpecies) {
  std::vector<std::string> lines = datasetLines(c3v(), 3);
  lines.at(4).at(0) = '+';  // the E row
  CaseSymmetry s = analyse(lines);
  engine::BlockDimensions d = engine::ComputeBlockDimensions(s, nullptr);
  ASSERT_EQ(d.blockDimension.at(2).at(1), 1);
  engine::ApplyDegeneracy(s, d, 2, 1);
  EXPECT_EQ(d.blockDimension.at(2).at(1), 1);
  s.speciesPlusFlag.at(2) = 0.0;
  engine::ApplyDegeneracy(s, d, 2, 1);
  EXPECT_EQ(d.blockDimension.at(2).at(1), 2);
  engine::ApplyDegeneracy(s, d, 2, 0);  // a zero dimension stays 0
  EXPECT_EQ(d.blockDimension.at(2).at(0), 0);
}

TEST(BlockDimensions, ReductionCutsTowardsZero) {
  struct Case { double sum; int h; int dimension; };
  const Case cases[] = {{1.95, 2, 1}, {-0.05, 2, 0}, {0.0, 2, 0}, {-2.0, 2, -1},
                        {5.9, 3, 2},  {2.89, 3, 0},  {12.0, 12, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(engine::reducedDimension(c.sum, c.h), c.dimension) << c.sum << " / " << c.h;
}

TEST(BlockDimensions, CyclePolynomials) {
  EXPECT_EQ(engine::CyclePolynomial(2, 2), (engine::Polynomial{1, 0, 2, 0, 1}));
  EXPECT_EQ(engine::CyclePolynomial(1, 3), (engine::Polynomial{1, 3, 3, 1}));
  engine::CycleStatistics swapAndFixed{1, 1, {2, 0, 0}, {1, 0, 0}};
  EXPECT_EQ(engine::OperatorCharacterPolynomial(swapAndFixed), (engine::Polynomial{1, 1, 1, 1}));
  EXPECT_TRUE(engine::OperatorCharacterPolynomial(engine::CycleStatistics{}).empty());
}

}  // namespace
