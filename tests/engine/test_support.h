// Helpers shared by the engine's tests: a temporary directory, whole-file access and
// the permutation groups written as dataset lines.
#pragma once

#include "engine/engine.h"
#include "support/support.h"

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace enginetest {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
// The records a format gives for its values.
std::vector<std::string> formatted(engine::FormatView format, std::span<const engine::FormatArg> values);
inline std::vector<std::string> formatted(engine::FormatView format,
                                          std::initializer_list<engine::FormatArg> values = {}) {
  return formatted(format, std::span<const engine::FormatArg>(values.begin(), values.size()));
}

// Reads the group, classes, species and operator lines and analyses the classes.
engine::CaseSymmetry analyseSymmetry(const std::vector<std::string>& lines, engine::RecordSink& report);

// A permutation group given by true cycles; spins an operator does not name stay put.
struct Species {
  std::string name;
  std::vector<double> characters;  // per class
  bool plus = false;               // '+' in column 1: the reduced count is the full count
};
struct Group {
  std::string name;
  std::vector<int> classSizes;
  std::vector<Species> species;
  std::vector<std::vector<std::vector<int>>> operators;  // class after class
};

// The operator line: every cycle written with the common length N2, fixed spins too.
std::string operatorLine(const std::vector<std::vector<int>>& cycles, int spinCount);
// The group's dataset lines for `spinCount` spins, written as the shell writes them.
std::vector<std::string> datasetLines(const Group& g, int spinCount);

Group c1();
Group c2();
Group c2v();
Group c3v();
Group c6v();  // six spins on a ring, order 12
Group c3();   // the cyclic group of order 3, its real E marked '+'

}  // namespace enginetest
