// Golden files of the tools' runs: a result compared with tests/tools/golden/<name>;
// with ORVA_UPDATE_GOLDEN=1 in the environment the file is written instead.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run_support.h"
#include "support/support.h"

namespace toolstest {

inline void expectGolden(const std::string& name, const std::string& got) {
  testsupport::expectGolden(std::filesystem::path("tests/tools/golden") / name, got);
}

// A dump as text: cursor line, the 25 rows, the attributes and the tones.
inline std::string dumpText(const ScreenDump& d) {
  std::string text = d.cursorLine + "\n";
  for (const std::string& row : d.text) text += row + "\n";
  text += "attributes\n";
  for (const std::string& row : d.attrs) text += row + "\n";
  text += "tones\n";
  for (const std::string& tone : d.tones) text += tone + "\n";
  return text;
}

}  // namespace toolstest
