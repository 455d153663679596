// The functions of a block as the case loop builds them, and their report lines.
#include <gtest/gtest.h>

#include "engine/productbasis.h"
#include "tests/engine/reference.h"

namespace engine {
namespace {

// Runs the steps from spin count to block functions. The species index counts from 0 and the block
// from 1; dimension is the number of functions expected, and a different number found leaves a
// diagnostic in report.
std::vector<BlockFunction> Build(const enginetest::CaseGroup& g, std::size_t species, int spins, int block,
                                 int dimension, RecordBuffer& report) {
  const ProductBasis basis = BuildProductBasis(spins);
  return BuildBlockFunctions(BlockStates(basis, block), spins, g.symmetry.operatorList,
                             g.symmetry.expandedCharacterTable.at(species), dimension, report);
}

TEST(LinearCombinations, OneFunctionOfSpeciesBInA2) {
  RecordBuffer report;
  // The block has two product states, coded 2 and 1. B changes sign under the swap, which leaves
  // one function, (1, -1) / sqrt(2), hence 0.7071 and -0.7071.
  const auto functions = Build(enginetest::SwapGroup(), 1, 2, 2, 1, report);
  EXPECT_TRUE(report.records.empty());
  WriteLinearCombinations(report, functions);
  const std::vector<std::string> expected = {
      " ",
      "         1  LINEAR COMBINATIONS",
      "",
      "  FUNCTIONS :     2",
      "             2           1",
      "        0.7071     -0.7071",
  };
  EXPECT_EQ(report.records, expected);
}

TEST(LinearCombinations, CountsTenToALineEachLineStartingTheSame) {
  RecordBuffer report;
  const ProductBasis basis = BuildProductBasis(6);
  // Block 3 of six spins has C(6, 2) = 15 states, each a function with one term. Ten counts fill
  // the first line; the second repeats the 13-character heading and adds five counts of width 6.
  WriteLinearCombinations(report, ProductFunctions(BlockStates(basis, 3), 15));
  std::string ten = "  FUNCTIONS :";
  for (int k = 0; k < 10; ++k) ten += "     1";
  EXPECT_EQ(report.records.at(3), ten);
  EXPECT_EQ(report.records.at(4), ten.substr(0, 13 + 5 * 6));
  EXPECT_EQ(report.records.at(5), "            60");
}

TEST(BuildBlockFunctions, WritesTheDiagnosticWhenTheCountDiffers) {
  // R2 with species B replaced by an inconsistent E (2.0, 0.0): the degeneracy step
  // predicts 2, 4, 2 functions where 1, 2, 1 exist.
  enginetest::CaseGroup g = enginetest::SwapGroup();
  g.symmetry.expandedCharacterTable.at(1) = {2.0, 0.0};
  RecordBuffer report;
  EXPECT_EQ(Build(g, 1, 2, 2, 4, report).size(), 2u);
  // The message is followed by two records per function found, its state codes and its
  // coefficients: 1 + 2 * 2 = 5 here, and 1 + 2 = 3 for block 1 below.
  const std::vector<std::string> block2 = {
      "0INSTEAD OF   4 SYMMETRIZED WAVEFUNCTIONS        2 WERE FOUND",
      "            2",
      "        1.000",
      "            1",
      "        1.000",
  };
  EXPECT_EQ(report.records, block2);
  // Build appends to the buffer, so the old records must go before at(0) can be the new message.
  report.records.clear();
  EXPECT_EQ(Build(g, 1, 2, 1, 2, report).size(), 1u);
  EXPECT_EQ(report.records.at(0), "0INSTEAD OF   2 SYMMETRIZED WAVEFUNCTIONS        1 WERE FOUND");
  EXPECT_EQ(report.records.size(), 3u);
}

TEST(BuildBlockFunctions, OneOperatorTakesTheProductStates) {
  RecordBuffer report;
  // Block 2 of three spins has C(3, 1) = 3 states, just the number asked for, so no diagnostic is
  // written.
  const auto functions = Build(enginetest::C1(3), 0, 3, 2, 3, report);
  ASSERT_EQ(functions.size(), 3u);
  EXPECT_EQ(functions[2].at(0).code, 3);
  EXPECT_TRUE(report.records.empty());
  // A count larger than the block (an identity character of 2 in C1) is cut to the block.
  EXPECT_EQ(Build(enginetest::C1(3), 0, 3, 2, 6, report).size(), 3u);
  EXPECT_EQ(report.records.at(0), "0INSTEAD OF   6 SYMMETRIZED WAVEFUNCTIONS        3 WERE FOUND");
}

}  // namespace
}  // namespace engine
