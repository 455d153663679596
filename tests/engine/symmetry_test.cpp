// The symmetry input: reading, cycle analysis, the report section and the compaction.
#include "engine/engine.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using engine::CaseSymmetry;
using engine::EngineStop;
using engine::RecordBuffer;

CaseSymmetry analyse(const std::vector<std::string>& lines, RecordBuffer& report) {
  return enginetest::analyseSymmetry(lines, report);
}

std::vector<std::string> twoSpinC2() {
  return {" 2 2 2  C2", " 1 1", "    A   1.0   1.0", "    B   1.0  -1.0", " 2 1 1 2", " 1 2 1 2"};
}

TEST(CharacterTable, ExpandsCharactersOverTheClassOperators) {
  RecordBuffer report;
  // The class sizes 1 and 3 spread the characters 1 and −1 of B over four operators as 1, −1, −1,
  // −1, and the class sums become 1 and 3 · (−1) = −3. Only a "+" in the first column sets the
  // plus flag; the "x" leaves it at 0.
  CaseSymmetry s = analyse({" 4 2 2  C3", " 1 3", "+   A   1.0   1.0", "x   B   1.0  -1.0", " 4 1 1 2 3 4",
                            " 2 2 1 2 3 4", " 2 2 1 3 2 4", " 2 2 1 4 2 3"},
                           report);
  EXPECT_EQ(s.spinCount, 4);
  EXPECT_EQ(s.groupName, "  C3");
  EXPECT_EQ(s.groupOrder, 4);
  EXPECT_EQ(s.speciesName, (std::vector<std::string>{"   A", "   B"}));
  EXPECT_EQ(s.speciesPlusFlag, (std::vector<double>{1.0, 0.0}));
  EXPECT_EQ(s.expandedCharacterTable.at(1), (std::vector<double>{1.0, -1.0, -1.0, -1.0}));
  EXPECT_EQ(s.classCharacterSum.at(1), (std::vector<double>{1.0, -3.0}));
  EXPECT_EQ(s.operatorFixedPoints, (std::vector<int>{4, 0, 0, 0}));
}

TEST(CharacterTable, ReportSectionOfTheTwoSpinGroup) {
  RecordBuffer report;
  CaseSymmetry s = analyse(twoSpinC2(), report);
  // The analysis writes to the report only when it stops, so a valid group leaves it empty until
  // the section is written.
  EXPECT_TRUE(report.records.empty());
  engine::WriteCharacterTableSection(s, report);
  const std::vector<std::string> expected = {
      " CHARACTER TABLE OF GROUP:   C2",
      "",
      "    A     1.000   1.000",
      "",
      "    B     1.000  -1.000",
      "",
      " ",
      "CLASS  NUMBER OF OPERATORS  CYCLES OF ORDER 1    CYCLES OF ORDER N",
      "",
      "   1           1                    2          0, 0, 0     0, 0, 0",
      "",
      "   2           1                    0          1, 0, 0     2, 0, 0",
      "",
      "",
      "     2 OPERATORS",
      "",
      "     2  1    1 2",
      "     1  2    1 2",
  };
  EXPECT_EQ(report.records, expected);
}

TEST(CharacterTable, ImpliedDecimalsAndLongRows) {
  RecordBuffer report;
  // Twelve operators in two classes: the species row continues under its characters.
  std::vector<std::string> lines = {" 2 1 2  XX", " 111", "    A     1     1"};
  // The size line " 111" is two classes of 1 and 11, so eleven copies of the swap must follow the
  // identity. The character "     1" has no point and takes three implied decimals, 0.001. Ten fit
  // on a row, and the other two go on the next.
  lines.push_back(" 2 1 1 2");
  for (int k = 0; k < 11; ++k) lines.push_back(" 1 2 1 2");
  CaseSymmetry s = analyse(lines, report);
  engine::WriteCharacterTableSection(s, report);
  std::string tenCharacters;
  for (int i = 0; i < 10; ++i) tenCharacters += "   0.001";
  EXPECT_EQ(report.records.at(2), "    A  " + tenCharacters);
  EXPECT_EQ(report.records.at(3), "          0.001   0.001");
  EXPECT_EQ(report.records.at(4), "");
}

TEST(CharacterTable, OperatorRowsContinueByReversion) {
  RecordBuffer report;
  // Eleven fixed spins written twice each: 22 spin entries, 20 to a line.
  CaseSymmetry s;
  s.spinCount = 10;
  s.groupOrder = 1;
  // The list is filled by hand in the stored layout: number of cycles, cycle length, then the
  // spins of each cycle in turn.
  s.operatorList = {{11, 2, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 1, 1}};
  s.classCount = 0;
  engine::WriteCharacterTableSection(s, report);
  // The format starts again from its beginning for the two entries left over, so they land in the
  // columns for cycle count and length. The row looks like the head of an operator but holds the
  // last spins, 1 and 1.
  EXPECT_EQ(report.records.back(), "     1  1");
  EXPECT_EQ(report.records.at(report.records.size() - 2), "    11  2    1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 91010");
}

struct CycleCase {
  const char* name;
  std::vector<std::string> operators;  // identity first, then the representative
  int fixedPoints;
  // Entry i of counts belongs to entry i of lengths: so many cycles of that length. Unused places
  // are 0 in both.
  std::array<int, 3> counts;
  std::array<int, 3> lengths;
  std::vector<int> compacted;  // the representative after the compaction
};

TEST(Eval, CountsCyclesAndCompactsOnlyFillers) {
  // Cycles shorter than the written length are repeated to fill it. In the second case (1 2) fills
  // a length of 4, so it counts as one cycle of length 2, and spin 3, written four times, as one
  // fixed point. Compaction drops the fixed spin but keeps the repeated 2-cycle and the length 4.
  const CycleCase cases[] = {
      {"fixed spins written twice", {" 4 1 1 2 3 4", " 3 2 1 2 3 3 4 4"}, 2, {1, 0, 0}, {2, 0, 0}, {1, 2, 1, 2}},
      {"a 2-cycle written twice", {" 3 1 1 2 3", " 2 4 1 2 1 2 3 3 3 3"}, 1, {1, 0, 0}, {2, 0, 0}, {1, 4, 1, 2, 1, 2}},
      {"a 3-cycle", {" 3 1 1 2 3", " 1 3 1 2 3"}, 0, {1, 0, 0}, {3, 0, 0}, {1, 3, 1, 2, 3}},
      {"three lengths",
       {" 6 1 1 2 3 4 5 6", " 3 6 1 2 3 4 5 6 1 2 1 2 1 2 3 4 5 3 4 5"},
       0,
       {1, 1, 1},
       {6, 2, 3},
       {3, 6, 1, 2, 3, 4, 5, 6, 1, 2, 1, 2, 1, 2, 3, 4, 5, 3, 4, 5}},
  };
  for (const CycleCase& c : cases) {
    // Six spins are declared for all cases, although some operators name fewer. The fixed points
    // come from the spins written in the operator: two in the first case, with spins 5 and 6 not
    // counted.
    std::vector<std::string> lines = {" 6 1 2  G", " 1 1", "    A   1.0   1.0"};
    lines.insert(lines.end(), c.operators.begin(), c.operators.end());
    RecordBuffer report;
    CaseSymmetry s = analyse(lines, report);
    const engine::CycleStatistics& stats = s.cycleStatistics.at(1);
    EXPECT_EQ(stats.fixedPoints, c.fixedPoints) << c.name;
    EXPECT_EQ(stats.count, c.counts) << c.name;
    EXPECT_EQ(stats.length, c.lengths) << c.name;
    engine::CompactOperators(s);
    EXPECT_EQ(s.operatorList.at(1), c.compacted) << c.name;
    // Operators are numbered from 1 here, so 2 selects operatorList.at(1) and loads it as the
    // current operator.
    engine::OperatorTable(s, 2);
    EXPECT_EQ(s.currentOperator, c.compacted) << c.name;
  }
}

TEST(Eval, MalformedCyclesStopWithTheirReportLines) {
  struct BadCase {
    const char* op;
    const char* spinsLine;
  };
  // The first operator repeats spin 1 within its cycle, the second has a cycle length of 0.
  const BadCase cases[] = {{" 1 3 1 2 1", "    1   2   1   2"}, {" 1 0", "    0"}};
  for (const BadCase& c : cases) {
    RecordBuffer report;
    try {
      analyse({" 3 1 2  G", " 1 1", "    A   1.0   1.0", " 3 1 1 2 3", c.op}, report);
      // Reached only when no stop was thrown; without it, accepted input would show up only as a
      // difference in the report below.
      ADD_FAILURE() << c.op << " accepted";
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.code, 1);
      EXPECT_TRUE(stop.showReturnCode);
    }
    EXPECT_EQ(report.records, (std::vector<std::string>{"  =>=>=> ERROR IN EVAL <=<=<= ", "", c.spinsLine})) << c.op;
  }
}

}  // namespace
