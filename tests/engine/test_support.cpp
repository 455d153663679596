/*
 * Turns symmetry groups held as lists of cycles into the fixed-column lines of a dataset, and
 * feeds such lines to the engine's symmetry reading. The group functions list their operators
 * class by class, in the order of the class sizes, because the lines carry no other link between
 * an operator and its class. datasetLines writes counts, class sizes, species and operators in the
 * order in which analyseSymmetry has them read back from a temporary file.
 */
#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace enginetest {

using engine::operator""_fmt;

std::vector<std::string> formatted(engine::FormatView format, std::span<const engine::FormatArg> values) {
  engine::RecordBuffer records;
  engine::WriteFormatted(records, format, values);
  return records.records;
}

engine::CaseSymmetry analyseSymmetry(const std::vector<std::string>& lines, engine::RecordSink& report) {
  TempDir dir;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  writeFile(dir.file("S.ORV"), text);
  engine::DatasetInput in(dir.file("S.ORV"));
  engine::CaseSymmetry s;
  // The order is fixed: the character table comes first in the file, and the class analysis needs
  // the operators read before it.
  engine::ReadCharacterTable(in, s);
  engine::OperatorTable(in, s);
  engine::AnalyseClasses(s, report);
  return s;
}

std::string operatorLine(const std::vector<std::vector<int>>& cycles, int spinCount) {
  std::size_t n2 = 1;
  // All cycles of a line share one length, the least common multiple of their own lengths. For (1
  // 3)(4 6) on six spins it is 2, spins 2 and 5 are added as cycles of one, and the line becomes "
  // 4 2 1 3 4 6 2 2 5 5". An empty list, the identity, keeps length 1 and names each spin once.
  for (const auto& c : cycles) n2 = std::lcm(n2, c.size());
  std::vector<std::vector<int>> written = cycles;
  for (int spin = 1; spin <= spinCount; ++spin) {
    bool named = false;
    for (const auto& c : cycles) named = named || std::count(c.begin(), c.end(), spin) > 0;
    if (!named) written.push_back({spin});
  }
  std::vector<engine::FormatArg> values{static_cast<int>(written.size()), static_cast<int>(n2)};
  for (const auto& c : written)
    for (std::size_t r = 0; r < n2; ++r) values.emplace_back(c[r % c.size()]);
  // Only the first record is kept, so count, length and spins must fit into 32 fields.
  return formatted("(32I2)"_fmt, values).at(0);
}

std::vector<std::string> datasetLines(const Group& g, int spinCount) {
  std::vector<std::string> lines;
  lines.push_back(formatted("(3I2,A4)"_fmt, {spinCount, static_cast<int>(g.species.size()),
                                             static_cast<int>(g.classSizes.size()), g.name})
                      .at(0));
  lines.push_back(
      formatted("(10I2)"_fmt, std::vector<engine::FormatArg>(g.classSizes.begin(), g.classSizes.end())).at(0));
  for (const Species& sp : g.species) {
    // The plus mark takes the first column, directly before the four-column species name.
    std::vector<engine::FormatArg> values{std::string_view(sp.plus ? "+" : " "), sp.name};
    values.insert(values.end(), sp.characters.begin(), sp.characters.end());
    lines.push_back(formatted("(A1,A4,10F6.3)"_fmt, values).at(0));
  }
  for (const auto& op : g.operators) lines.push_back(operatorLine(op, spinCount));
  return lines;
}

Group c1() { return {"C1", {1}, {{"A", {1}}}, {{}}}; }

Group c2() { return {"C2", {1, 1}, {{"A", {1, 1}}, {"B", {1, -1}}}, {{}, {{1, 2}}}}; }

Group c2v() {
  // The operators move spins 1 to 4, so this group needs at least four spins.
  return {"C2V",
          {1, 1, 1, 1},
          {{"A1", {1, 1, 1, 1}}, {"A2", {1, 1, -1, -1}}, {"B1", {1, -1, 1, -1}}, {"B2", {1, -1, -1, 1}}},
          {{}, {{1, 3}, {2, 4}}, {{1, 2}, {3, 4}}, {{1, 4}, {2, 3}}}};
}

Group c3v() {
  return {"C3V",
          {1, 2, 3},
          {{"A1", {1, 1, 1}}, {"A2", {1, 1, -1}}, {"E", {2, -1, 0}}},
          {{}, {{1, 2, 3}}, {{1, 3, 2}}, {{1, 2}}, {{1, 3}}, {{2, 3}}}};
}

Group c6v() {
  // After the identity come the rotations by one, two and three places round a ring of six, then
  // three reflections that fix two opposite spins and three that fix none.
  return {"C6V",
          {1, 2, 2, 1, 3, 3},
          {{"A1", {1, 1, 1, 1, 1, 1}},
           {"A2", {1, 1, 1, 1, -1, -1}},
           {"B1", {1, -1, 1, -1, 1, -1}},
           {"B2", {1, -1, 1, -1, -1, 1}},
           {"E1", {2, 1, -1, -2, 0, 0}},
           {"E2", {2, -1, -1, 2, 0, 0}}},
          {{},
           {{1, 2, 3, 4, 5, 6}},
           {{1, 6, 5, 4, 3, 2}},
           {{1, 3, 5}, {2, 4, 6}},
           {{1, 5, 3}, {2, 6, 4}},
           {{1, 4}, {2, 5}, {3, 6}},
           {{2, 6}, {3, 5}},
           {{1, 3}, {4, 6}},
           {{1, 5}, {2, 4}},
           {{1, 2}, {3, 6}, {4, 5}},
           {{2, 3}, {1, 4}, {5, 6}},
           {{3, 4}, {2, 5}, {1, 6}}}};
}

// E joins two one-dimensional species into one row with characters 2, −1, −1; its third value sets
// the plus mark.
Group c3() { return {"C3", {1, 1, 1}, {{"A", {1, 1, 1}}, {"E", {2, -1, -1}, true}}, {{}, {{1, 2, 3}}, {{1, 3, 2}}}}; }

}  // namespace enginetest
