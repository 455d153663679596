// Black-box runs of the built tools in a temporary directory under the headless
// backend, standard input closed, and the screen dumps they leave.
#pragma once

#include <string>
#include <vector>

#include "../platform/tempdir.h"

namespace toolstest {

// One dump of the headless backend.
struct ScreenDump {
  std::string why;
  std::string cursorLine;           // "mode 3 cursor 3,22 hidden"
  std::vector<std::string> text;    // 25 rows, trailing blanks cut (UTF-8)
  std::vector<std::string> attrs;   // 25 rows of 80 two-digit hex attributes
  std::vector<std::string> tones;   // "2200 Hz 400 ms at ... ms", as dumped
  // Columns from..to of a row (from 1), as UTF-8 text; cut trailing blanks count as blanks.
  std::string cols(int row, int from, int to) const;
  // The columns from `col` that `expected` would cover (its width in characters).
  std::string textAt(int row, int col, const std::string& expected) const;
  // The attribute of a cell, columns and rows from 1.
  int attr(int col, int row) const;
  // The tones without their start times: "2200 Hz 400 ms".
  std::vector<std::string> toneList() const;
};

struct ToolRun {
  int exitCode = -1;
  std::string errors;
  std::vector<ScreenDump> dumps;
  const ScreenDump& last() const { return dumps.back(); }
};

// Runs build/bin/<program> in `dir` with the key script `keys`.
ToolRun runTool(const std::string& program, const std::string& dir, const std::string& keys);

// Runs the engine orva in `dir` like runTool, its console (standard output) written to
// `dir`/.console.txt instead of into the test's output.
ToolRun runEngine(const std::string& dir);

// Joins lines with CR LF, a line end after the last one.
std::string crlf(const std::vector<std::string>& lines);

}  // namespace toolstest
