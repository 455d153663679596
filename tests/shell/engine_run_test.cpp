// The engine reads what the writer wrote: datasets written through the shell's code run
// through the built engine.
#include "shell/dataset/dataset.h"

#include "dataset_test_util.h"
#include "engine_runner.h"
#include "symmetry_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace datasettest;
using shell::Dataset;

// Writes the dataset as CASE.ORV with its ORVA.CON and runs the engine in `dir`, with
// Enter for every wait between cases. Returns the exit code.
int runEngine(const ScratchDir& dir, const Dataset& data) {
  shell::DatasetDocument doc{data, dir.file("case.orv"), true};
  const shell::FileResult written = shell::WriteDataset(doc);
  EXPECT_TRUE(written.ok) << written.message;
  return runEngineOn(dir, "CASE.ORV");
}

TEST(EngineReadsDataset, NewDatasetWithAndWithoutPlotLines) {
  REQUIRE_ENGINE();
  for (int mask : {192, 0}) {
    ScratchDir dir;
    Dataset d = newDataset();
    d.outputOptions.mask = static_cast<std::uint8_t>(mask);
    EXPECT_EQ(runEngine(dir, d), 0) << "mask " << mask << "\n" << readFile(dir.file("CONSOLE.TXT"));
  }
}

TEST(EngineReadsDataset, JobNumberZeroRunsNoCase) {
  REQUIRE_ENGINE();
  ScratchDir dir;
  Dataset d = newDataset();
  d.jobNumber = 0;
  EXPECT_EQ(runEngine(dir, d), 0) << readFile(dir.file("CONSOLE.TXT"));
  EXPECT_EQ(readFile(dir.file("CASE.LST")), "");
}

// The engine's table of submatrix dimensions: per Fz block the count of each species,
// and last the block size without symmetry.
std::vector<std::vector<int>> dimensionRows(const std::string& report) {
  std::vector<std::vector<int>> rows;
  std::size_t at = report.find(" FZ-VALUE");
  // Without the heading the result is empty, which the caller notices from the number of rows.
  if (at == std::string::npos) return rows;
  at = report.find('\n', at);
  while (at != std::string::npos && at + 1 < report.size()) {
    const std::size_t end = report.find('\n', at + 1);
    std::string line = report.substr(at + 1, end - at - 1);
    std::erase(line, '\r');
    // A table row has its first decimal point at index 6, in the Fz value; the first line that
    // differs ends the table.
    if (line.size() < 8 || line.find('.') != 6) break;
    std::vector<int> row;
    // The counts follow in fields of six columns, from index 8 on.
    for (std::size_t c = 8; c + 6 <= line.size(); c += 6) row.push_back(std::stoi(line.substr(c, 6)));
    rows.push_back(row);
    at = end;
  }
  return rows;
}

TEST(EngineReadsDataset, ExampleGroupsGiveTheLinesOfC1) {
  REQUIRE_ENGINE();
  for (const GroupExample& ex : groupExamples()) {
    SCOPED_TRACE(ex.file);
    ScratchDir withGroup;
    ScratchDir plain;
    Dataset d = exampleDataset(ex, true);
    d.outputOptions.mask |= 2;  // the submatrix dimensions
    ASSERT_EQ(runEngine(withGroup, d), 0) << readFile(withGroup.file("CONSOLE.TXT"));
    ASSERT_EQ(runEngine(plain, exampleDataset(ex, false)), 0) << readFile(plain.file("CONSOLE.TXT"));
    const std::string report = readFile(withGroup.file("CASE.LST"));
    const std::string name = d.group.name.substr(0, 4);  // as the group line holds it
    EXPECT_NE(report.find("CHARACTER TABLE OF GROUP: " + std::string(4 - name.size(), ' ') + name), std::string::npos)
        << report;
    const std::string count = std::to_string(ex.operators.size());
    EXPECT_NE(report.find(std::string(6 - count.size(), ' ') + count + " OPERATORS"), std::string::npos) << report;

    // Every block falls apart into the species: the counts, each times the species'
    // dimension, add up to the block size.
    const auto rows = dimensionRows(report);
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(ex.spins + 1)) << report;
    for (const auto& row : rows) {
      ASSERT_EQ(row.size(), d.group.representations + 1u) << report;
      int sum = 0;
      for (int i = 0; i < d.group.representations; ++i)
        sum += row[i] * static_cast<int>(std::lround(std::stod(d.group.rows[i].substr(5, 6))));
      EXPECT_EQ(sum, row.back()) << report;
    }

    const auto expected = lineList(plain.file("CASE.FRE"));
    const auto got = lineList(withGroup.file("CASE.FRE"));
    ASSERT_FALSE(expected.empty()) << "the engine wrote no line list";
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t n = 0; n < got.size(); ++n) {
      EXPECT_NEAR(got[n].first, expected[n].first, 0.002) << "line " << n + 1;
      EXPECT_NEAR(got[n].second, expected[n].second, 0.003 + 1e-4 * expected[n].second) << "line " << n + 1;
    }
  }
}

}  // namespace
