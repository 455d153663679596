// Black-box runs of the built tools in a temporary directory under the headless
// backend, standard input closed, and the screen dumps they leave.
#pragma once

#include <string>
#include <vector>

#include "../platform/tempdir.h"
#include "support/support.h"

namespace toolstest {

using testsupport::ScreenDump;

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

}  // namespace toolstest
