/*
 * Supports tests of the whole program: it builds the control text, runs the engine in a temporary
 * directory with its output captured, and splits reports and golden files into lines, masking the
 * date and CPU time that vary between runs.
 */
#include "run_support.h"

#include <gtest/gtest.h>

#include <regex>

namespace enginetest {

RunResult runEngine(const TempDir& dir) {
  const std::string console = dir.file("console.out"), errors = dir.file("errors.out");
  const testsupport::ProgramEnd end =
      testsupport::runProgram(std::string(ORVA_BIN_DIR) + "/orva", {}, dir.path(), {}, console, errors);
  RunResult r;
  r.exitCode = end.exitCode;
  r.console = readFile(console);
  r.errors = readFile(errors);
  // Both texts are already in memory, so the capture files need not stay among the run's own
  // files.
  std::filesystem::remove(console);
  std::filesystem::remove(errors);
  return r;
}

std::string controlFor(const std::string& base) {
  std::string text;
  for (const char* ext : {".ORV", ".LST", ".SCR", ".XYP", ".FRE"}) text += "'" + base + ext + "'\r\n";
  return text;
}

std::vector<std::string> maskedReport(const std::string& text) {
  static const std::regex date("^DATE: [ 0-9]{2}\\.[ 0-9]{2}\\.[0-9]{4}$");
  static const std::regex time("CPU TIME: *[0-9]+\\.[0-9]{3} SEC");
  std::vector<std::string> lines = crlfLines(text);
  for (std::string& line : lines) {
    // The date must fill its whole line, while the CPU time is replaced within a line.
    if (std::regex_match(line, date)) line = "DATE: dd.mm.yyyy";
    line = std::regex_replace(line, time, "CPU TIME: t SEC");
  }
  return lines;
}

std::vector<std::string> goldenLines(const std::string& name) {
  std::string text = readFile(std::string(ORVA_SOURCE_DIR) + "/tests/engine/golden/" + name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Keeps a last line that has no newline; a final newline adds no empty line.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace enginetest
