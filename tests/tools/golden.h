// Golden files of the tools' runs: a result compared with tests/tools/golden/<name>;
// with ORVA_UPDATE_GOLDEN=1 in the environment the file is written instead.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "run_support.h"
#include "support/support.h"

namespace toolstest {

inline void expectGolden(const std::string& name, const std::string& got) {
  testsupport::expectGolden(std::filesystem::path("tests/tools/golden") / name, got);
}

// The tools' colours: green text, the inverse status row, and the width editor's bright
// and normal cells.
inline const testsupport::Legend kToolLegend = {{0x02, '.'}, {0x70, 'i'}, {0x0F, 'H'}, {0x07, 'n'}};

// Compares the pictures of `rects` of a dump with tests/tools/golden/<name>.
inline void expectGoldenPicture(const std::string& name, const ScreenDump& d,
                                std::initializer_list<testsupport::Rect> rects) {
  testsupport::expectGoldenPicture(std::filesystem::path("tests/tools/golden") / name, d, rects, kToolLegend);
}

}  // namespace toolstest
