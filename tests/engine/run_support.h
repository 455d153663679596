// Black-box runs of the built engine in a temporary directory, standard input empty.
#pragma once

#include "test_support.h"

#include <string>
#include <vector>

namespace enginetest {

struct RunResult {
  int exitCode = -1;
  std::string console;
  std::string errors;
};

// Runs orva in `dir`; standard input reads as empty.
RunResult runEngine(const TempDir& dir);

using testsupport::crlf;
using testsupport::crlfLines;

// ORVA.CON for the five files BASE.ORV, .LST, .SCR, .XYP and .FRE.
std::string controlFor(const std::string& base);

// The report with the run's date and times replaced by fixed marks.
std::vector<std::string> maskedReport(const std::string& text);

// The lines of a golden file of tests/engine/golden.
std::vector<std::string> goldenLines(const std::string& name);

}  // namespace enginetest
