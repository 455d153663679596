// Reading the resonance and coupling lines, and the coupling and shift sections.
#include <gtest/gtest.h>

#include "engine/spinparameters.h"
#include "tests/engine/reference.h"
#include "tests/engine/test_support.h"

namespace engine {
namespace {

// Reads the spin lines of `text` for `spins` spins and the given operators.
SpinParameters Read(const std::string& text, int spins, const std::vector<std::vector<int>>& operators) {
  // The directory is declared before the input, so it is destroyed after it and the file stays in
  // place while it is being read.
  enginetest::TempDir dir;
  enginetest::writeFile(dir.file("T.ORV"), text);
  DatasetInput in(dir.file("T.ORV"));
  return ReadSpinParameters(in, spins, operators);
}

// The stop a dataset gives, or -1 when it reads through.
EngineStop StopOf(const std::string& text, int spins, const std::vector<std::vector<int>>& operators) {
  // Only EngineStop is caught; another exception would fail the test instead of passing for a
  // stop. The code -1 cannot be confused with the stop codes 1, 3, 4 and 5 expected here.
  try {
    Read(text, spins, operators);
  } catch (const EngineStop& stop) { return stop; }
  return EngineStop{-1, "", false};
}

TEST(SpinParameterSections, CompletedSpinInTheReport) {
  // The spin lines of R2: A2 in C2 with spin 2 left out.
  SpinParameters p = Read(" 1 1       100.00000\r\n\r\n 1 2       10.00000        0.00000\r\n\r\n", 2,
                          enginetest::SwapGroup().symmetry.operatorList);
  RecordBuffer report;
  WriteSpinParameterSections(report, p);
  const std::vector<std::string> expected = {
      "",
      "",
      " COUPLING CONSTANTS",
      "",
      " SET       J( 1, 2) =    10.00000     D( 1, 2) =     0.00000",
      "",
      " ISO-VALUES           CHEMICAL SHIFTS",
      "",
      "   1              SET  W( 1) =        100.000",
      "   1                   W( 2) =        100.000",
  };
  // W(2) is completed from spin 1 through the swap and has no SET mark, because no input line gave
  // it.
  EXPECT_EQ(report.records, expected);
  EXPECT_DOUBLE_EQ(p.j.at(0).at(1), 10.0);
  // The section writer also transforms the couplings after showing them. With J = 10 and D = 0 the
  // upper element stays 10 + 2·0 = 10 and the lower becomes (10 − 0)/2 = 5.
  EXPECT_DOUBLE_EQ(p.j.at(1).at(0), 5.0);
}

TEST(SpinParameterSections, DipolarCouplingShownAsReadThenTransformed) {
  // The line " 0" ends the resonance list just as a blank line does. Both spins have ISO value 1,
  // which is what gives the lower element a value after the transformation.
  SpinParameters p = Read(" 1 1       100.0\n 2 1       100.0\n 0\n 2 1       10.0           2.0\n\n", 2,
                          enginetest::C1(2).symmetry.operatorList);
  RecordBuffer report;
  WriteSpinParameterSections(report, p);
  EXPECT_EQ(report.records.at(4), " SET       J( 1, 2) =    10.00000     D( 1, 2) =     2.00000");
  // J + 2D = 10 + 4 = 14 above the diagonal and (J − D)/2 = (10 − 2)/2 = 4 below it, while the
  // report keeps the values as read.
  EXPECT_DOUBLE_EQ(p.j.at(0).at(1), 14.0);
  EXPECT_DOUBLE_EQ(p.j.at(1).at(0), 4.0);
}

TEST(SpinParameterSections, EmptyCouplingListShowsEveryPair) {
  SpinParameters p = Read(" 2 3       55.5\n\n\n", 3, enginetest::C1(3).symmetry.operatorList);
  RecordBuffer report;
  WriteSpinParameterSections(report, p);
  // Three spins give the pairs (1,2), (1,3) and (2,3) in records 4 to 6, which puts the first
  // shift in record 10. Spin 1 was never given and shows ISO value 0 and shift 0.
  EXPECT_EQ(report.records.at(4), "           J( 1, 2) =     0.00000     D( 1, 2) =     0.00000");
  EXPECT_EQ(report.records.at(6), "           J( 2, 3) =     0.00000     D( 2, 3) =     0.00000");
  EXPECT_EQ(report.records.at(10), "   0                   W( 1) =          0.000");
  EXPECT_EQ(report.records.at(11), "   3              SET  W( 2) =         55.500");
}

TEST(ReadSpinParameters, StopsOnImagesOutsideTheSpins) {
  const std::vector<int> identity{2, 1, 1, 2};
  struct Case {
    const char* text;
    std::vector<int> op;
    int code;
  };
  // All operators swap spin 1 with a spin 3 that does not exist. Code 3 comes from completing the
  // shift of spin 1. In the second case spin 2 stays in place, so reading goes on to the pair
  // (1,2), which loses one partner: code 5. In the third both partners leave: code 4.
  const Case cases[] = {
      {" 1 1       10.0\n", {1, 2, 1, 3}, 3},
      {" 2 1       10.0\n\n 1 2        5.0\n", {1, 2, 1, 3}, 5},
      {"\n 1 2        5.0\n", {2, 2, 1, 3, 2, 4}, 4},
  };
  for (const Case& c : cases) {
    const EngineStop stop = StopOf(c.text, 2, {identity, c.op});
    EXPECT_EQ(stop.code, c.code) << c.text;
    EXPECT_TRUE(stop.showReturnCode) << c.text;
  }
}

TEST(ReadSpinParameters, RefusesSpinsOutsideTheCase) {
  const auto ops = enginetest::C1(2).symmetry.operatorList;
  // A leading line end is an empty resonance list, so the line after it is read as a coupling.
  for (const char* text : {" 3 1       10.0\n", "-1 1       10.0\n", "\n 1 3        5.0\n", "\n 1 1        5.0\n"}) {
    const EngineStop stop = StopOf(text, 2, ops);
    EXPECT_EQ(stop.code, 1) << text;
    // Refused input carries a message instead of a return code, unlike the stops of the completion
    // above.
    EXPECT_FALSE(stop.showReturnCode) << text;
    EXPECT_FALSE(stop.message.empty()) << text;
  }
  // A first spin of 0 ends the coupling list whatever the second; the end of the file
  // before a list ends stops the run.
  EXPECT_EQ(StopOf("\n 0 2        5.0\n", 2, ops).code, -1);
  EXPECT_EQ(StopOf(" 1 1       10.0\n", 2, ops).code, 1);
}

TEST(ReadSpinParameters, ValuesWithoutAPointAreWholeNumbers) {
  const SpinParameters p =
      Read(" 1 1            100\n\n 1 2             10              2\n\n", 2, enginetest::C1(2).symmetry.operatorList);
  // Shift and coupling fields have no implied decimals, unlike the characters of the species
  // lines, where a bare 1 means 0.001.
  EXPECT_DOUBLE_EQ(p.w.at(0), 100.0);
  EXPECT_DOUBLE_EQ(p.j.at(0).at(1), 10.0);
  EXPECT_DOUBLE_EQ(p.d.at(0).at(1), 2.0);
}

TEST(ReadSpinParameters, CouplingWithTheHigherSpinFirstIsThePair) {
  const SpinParameters p = Read("\n 2 1        7.0           1.0\n\n", 2, enginetest::C1(2).symmetry.operatorList);
  // Still 7.0 although D is 1.0, because reading does not transform; that happens when the
  // sections are written.
  EXPECT_DOUBLE_EQ(p.j.at(0).at(1), 7.0);
  EXPECT_DOUBLE_EQ(p.d.at(0).at(1), 1.0);
  EXPECT_DOUBLE_EQ(p.j.at(1).at(0), 0.0);
  EXPECT_EQ(p.pairGiven.at(0).at(1), 1);
}

}  // namespace
}  // namespace engine
