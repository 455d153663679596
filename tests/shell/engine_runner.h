// Runs the built engine on a dataset file in a scratch directory, as the hand-over does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dataset_test_util.h"

namespace datasettest {

inline std::string orvaProgram() { return std::string(ORVA_BIN_DIR) + "/orva"; }

// The engine is built before the tests that run it (a build dependency): without it,
// such a test fails.
#define REQUIRE_ENGINE()                                           \
  ASSERT_TRUE(std::filesystem::exists(datasettest::orvaProgram())) \
      << "the engine " << datasettest::orvaProgram() << " is missing"

// Runs the engine in `dir` on the ORVA.CON there, with Enter for every wait between
// cases; its console goes to CONSOLE.TXT. Returns the exit code.
inline int runEngine(const ScratchDir& dir) {
  writeFile(dir.file("ENTER.TXT"), std::string(20, '\n'));
  return testsupport::runProgram(orvaProgram(), {}, dir.path(), dir.file("ENTER.TXT"), dir.file("CONSOLE.TXT"),
                                 dir.file("CONSOLE.TXT"))
      .exitCode;
}

// Writes ORVA.CON naming `datasetName` (a file in `dir`) and CASE.LST, CASE.SCR, CASE.XYP
// and CASE.FRE, and runs the engine there (runEngine).
inline int runEngineOn(const ScratchDir& dir, const std::string& datasetName) {
  writeFile(dir.file("ORVA.CON"),
            crlf({"'" + datasetName + "'", "'CASE.LST'", "'CASE.SCR'", "'CASE.XYP'", "'CASE.FRE'"}));
  return runEngine(dir);
}

// The line list as (frequency, intensity), lines closer than 0.01 Hz taken together.
inline std::vector<std::pair<double, double>> lineList(const std::string& path) {
  std::string all = readFile(path);
  std::erase(all, '\r');
  std::size_t start = all.find('\n');  // behind the header line
  std::vector<std::pair<double, double>> result;
  while (start != std::string::npos && start + 1 < all.size()) {
    const std::size_t end = all.find('\n', start + 1);
    const std::string line = all.substr(start + 1, end - start - 1);
    start = end;
    if (line.size() < 20) continue;
    const double f = std::stod(line.substr(0, 10));
    const double i = std::stod(line.substr(10, 10));
    if (!result.empty() && f - result.back().first < 0.01) result.back().second += i;
    else result.emplace_back(f, i);
  }
  return result;
}

}  // namespace datasettest
