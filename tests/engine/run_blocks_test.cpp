// Runs of the built engine through the spin parameters and the block loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "tests/engine/run_support.h"

namespace {

using enginetest::readFile;
using enginetest::TempDir;

const std::string kEnd(77, ' ');

// A case of two spins in C2 (species A and B) with the given mask, second operator
// and spin lines.
std::vector<std::string> twoSpinCase(const std::string& mask, const std::string& op,
                                     const std::vector<std::string>& spinLines) {
  std::vector<std::string> lines = {" 1 " + mask + " TWO SPINS",
                                    "     0.000  1000.000     0.001",
                                    " 2 2 2  C2",
                                    " 1 1",
                                    "    A   1.0   1.0",
                                    "    B   1.0  -1.0",
                                    " 2 1 1 2",
                                    op};
  lines.insert(lines.end(), spinLines.begin(), spinLines.end());
  lines.insert(lines.end(), {kEnd + " 0", ""});
  return lines;
}

struct BlockRun {
  enginetest::RunResult result;
  std::vector<std::string> report;
};

BlockRun run(const std::vector<std::string>& dataset) {
  TempDir dir;
  enginetest::writeFile(dir.file("ORVA.CON"), enginetest::controlFor("CASE"));
  enginetest::writeFile(dir.file("CASE.ORV"), enginetest::crlf(dataset));
  BlockRun r;
  r.result = enginetest::runEngine(dir);
  r.report = enginetest::crlfLines(readFile(dir.file("CASE.LST")));
  return r;
}

// Whether `lines` holds `part` as consecutive lines after the line `after`.
bool holdsAfter(const std::vector<std::string>& lines, const std::string& after, const std::vector<std::string>& part) {
  auto from = std::find(lines.begin(), lines.end(), after);
  return from != lines.end() && std::search(from, lines.end(), part.begin(), part.end()) != lines.end();
}

TEST(EngineBlocks, LinearCombinationsOfTheA2Case) {
  // R2 with flag 3 added (mask 134).
  const BlockRun r =
      run(twoSpinCase("134", " 1 2 1 2", {" 1 1       100.00000", "", " 1 2       10.00000        0.00000", ""}));
  EXPECT_EQ(r.result.exitCode, 0) << r.result.errors;
  EXPECT_TRUE(holdsAfter(r.report, " SYMMETRY-SPECIES      B",
                         {" ", "         1  LINEAR COMBINATIONS", "", "  FUNCTIONS :     2",
                          "             2           1", "        0.7071     -0.7071"}));
  EXPECT_TRUE(
      holdsAfter(r.report, " SYMMETRY-SPECIES      A",
                 {"         1  LINEAR COMBINATIONS", "", "  FUNCTIONS :     1", "             3", "        1.0000"}));
}

TEST(EngineBlocks, DegenerateSpeciesFindsItsPredictedFunctions) {
  // A3 in C3v with flag 3: species E has 2 functions in each inner block, no diagnostic.
  const BlockRun r = run({" 7   6 A3 IN C3V", "     0.000  1000.000     0.001", " 3 3 3 C3V", " 1 2 3",
                          "   A1   1.0   1.0   1.0", "   A2   1.0   1.0  -1.0", "    E   2.0  -1.0   0.0", " 3 1 1 2 3",
                          " 1 3 1 2 3", " 1 3 1 3 2", " 2 2 1 2 3 3", " 2 2 1 3 2 2", " 2 2 2 3 1 1",
                          " 1 1       100.00000", "", " 1 2        7.00000        0.00000", "", kEnd + " 0", ""});
  EXPECT_EQ(r.result.exitCode, 0) << r.result.errors;
  for (const std::string& line : r.report) EXPECT_EQ(line.find("INSTEAD OF"), std::string::npos) << line;
  EXPECT_TRUE(holdsAfter(r.report, " SYMMETRY-SPECIES      E",
                         {"         2  LINEAR COMBINATIONS", "", "  FUNCTIONS :     3     2"}));
  // The coupling given for (1, 2) is completed to every pair.
  EXPECT_NE(std::find(r.report.begin(), r.report.end(), "           J( 2, 3) =     7.00000     D( 2, 3) =     0.00000"),
            r.report.end());
}

// A character table that predicts more functions than a block holds: the run writes the
// count diagnostic and goes on with the functions found.
TEST(EngineBlocks, InconsistentTablesWriteTheCountDiagnostic) {
  // R2 with species B replaced by E (2, 0): the degeneracy step predicts 2, 4, 2.
  std::vector<std::string> r2 =
      twoSpinCase("130", " 1 2 1 2", {" 1 1       100.00000", "", " 1 2       10.00000        0.00000", ""});
  r2.at(5) = "    E   2.0   0.0";
  const BlockRun c2 = run(r2);
  EXPECT_EQ(c2.result.exitCode, 0) << c2.result.errors;
  EXPECT_TRUE(
      holdsAfter(c2.report, " SYMMETRY-SPECIES      E",
                 {"0INSTEAD OF   2 SYMMETRIZED WAVEFUNCTIONS        1 WERE FOUND", "            3", "        1.000",
                  "0INSTEAD OF   4 SYMMETRIZED WAVEFUNCTIONS        2 WERE FOUND", "            2", "        1.000",
                  "            1", "        1.000", "0INSTEAD OF   2 SYMMETRIZED WAVEFUNCTIONS        1 WERE FOUND"}));
  // An identity character of 2 in C1: the block's product functions, and the note.
  std::vector<std::string> c1 = {
      " 1 128 TWO SPINS",     "     0.000  1000.000     0.001", " 2 1 1  C1", " 1", "    A   2.0", " 2 1 1 2",
      " 1 1       100.00000", " 2 1       120.00000",           "",           "",   kEnd + " 0",   ""};
  const BlockRun plain = run(c1);
  EXPECT_EQ(plain.result.exitCode, 0) << plain.result.errors;
  EXPECT_TRUE(holdsAfter(plain.report, " SYMMETRY-SPECIES      A",
                         {"0INSTEAD OF   4 SYMMETRIZED WAVEFUNCTIONS        1 WERE FOUND", "            3",
                          "        1.000", "0INSTEAD OF   8 SYMMETRIZED WAVEFUNCTIONS        2 WERE FOUND"}));
}

TEST(EngineBlocks, StopsOfTheCompletion) {
  struct Case {
    std::string op;
    std::vector<std::string> spinLines;
    int code;
  };
  const Case cases[] = {
      {" 1 2 1 3", {" 1 1       100.00000", "", "", ""}, 3},
      {" 1 2 1 3", {" 2 1       100.00000", "", " 1 2       10.00000        0.00000", ""}, 5},
      {" 2 2 1 3 2 4", {"", " 1 2       10.00000        0.00000", ""}, 4},
  };
  for (const Case& c : cases) {
    const BlockRun r = run(twoSpinCase("  0", c.op, c.spinLines));
    EXPECT_EQ(r.result.exitCode, c.code) << r.result.errors;
    EXPECT_TRUE(std::regex_search(r.result.console, std::regex("Return code +" + std::to_string(c.code) + "\\b")))
        << r.result.console;
    EXPECT_EQ(std::find(r.report.begin(), r.report.end(), " COUPLING CONSTANTS"), r.report.end());
  }
}

TEST(EngineBlocks, SpinOutsideTheCaseIsAnInputError) {
  const BlockRun r = run(twoSpinCase("  0", " 1 2 1 2", {" 3 1       100.00000", "", "", ""}));
  EXPECT_EQ(r.result.exitCode, 1);
  EXPECT_NE(r.result.errors.find("spin 3"), std::string::npos) << r.result.errors;
  EXPECT_EQ(r.result.console.find("Return code"), std::string::npos);
}

}  // namespace
