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

// Joins lines with CR LF, as the shell writes them (a line end after the last one).
std::string crlf(const std::vector<std::string>& lines);

// ORVA.CON for the five files BASE.ORV, .LST, .SCR, .XYP and .FRE.
std::string controlFor(const std::string& base);

// The lines of a CR LF text; a line without its CR LF is reported by the test.
std::vector<std::string> crlfLines(const std::string& text);

// The report with the run's date and times replaced by fixed marks.
std::vector<std::string> maskedReport(const std::string& text);

// The lines of a golden file of tests/engine/golden.
std::vector<std::string> goldenLines(const std::string& name);

}  // namespace enginetest
