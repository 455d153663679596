// The shell and the engine read one dataset file alike: a field text in a resonance or
// coupling field of examples/AB.ORV gives the same value to the shell's ReadDataset and
// to the engine's reading of the case, or both refuse it, naming the same line and
// columns.
#include "engine/engine.h"
#include "engine/spinparameters.h"
#include "shell/dataset/dataset.h"

#include "dataset_test_util.h"
#include "engine_runner.h"
#include "symmetry_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace datasettest;

// The lines of examples/AB.ORV with `text` right-aligned so that it ends in column 20
// of line `lineNumber` (columns 6-20 blank first); a text of 16 characters begins in
// column 5, one column left of the field.
std::vector<std::string> abWith(int lineNumber, const std::string& text) {
  std::string all = readFile(examplePath("AB.ORV"));
  std::erase(all, '\r');
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = all.find('\n', at);
    lines.push_back(all.substr(at, end - at));
    at = end + 1;
  }
  std::string& line = lines.at(static_cast<std::size_t>(lineNumber - 1));
  line.resize(std::max<std::size_t>(line.size(), 20), ' ');
  line.replace(5, 15, std::string(15, ' '));
  line.replace(20 - text.size(), text.size(), text);
  return lines;
}

// What the engine takes from the case: its spin parameters, or its stop's message.
struct EngineReading {
  std::optional<engine::SpinParameters> parameters;
  std::string message;
};

EngineReading engineReads(const std::string& path) {
  try {
    engine::DatasetInput in(path);
    engine::ReadCaseLine(in);
    engine::ReadWindowLine(in);
    engine::CaseSymmetry s;
    engine::ReadCharacterTable(in, s);
    engine::OperatorTable(in, s);
    return {engine::ReadSpinParameters(in, s.spinCount, s.operatorList), ""};
  } catch (const engine::EngineStop& stop) { return {std::nullopt, stop.message}; }
}

struct FieldCase {
  std::string text;
  std::optional<double> value;  // none: refused
};

const FieldCase kCases[] = {
    {"1.0E2", 100.0},
    {"1.0D2", 100.0},
    {"1E2", 100.0},
    {"12abc", std::nullopt},
    {" 1 0", 10.0},  // blanks inside a number count as nothing
    {"", 0.0},       // all blank
    {"-", 0.0},      // a lone sign
    {"+.5", 0.5},
    {"1.5E", std::nullopt},
    {"1000000000.00000", 0.0},  // one column too wide: the engine sees 000000000.00000
    {"2000000000.5", 2000000000.5},
};

// The resonance frequency of spin 1 (line 7) and J(1,2) (line 10), each in columns 6-20.
TEST(ReadersAgree, EveryFieldTextGivesOneValueOrOneRefusal) {
  ScratchDir dir;
  shell::DatasetDocument before{newDataset(), examplePath("AB.ORV"), false};
  ASSERT_TRUE(shell::ReadDataset(before).ok);
  for (const bool coupling : {false, true}) {
    const int lineNumber = coupling ? 10 : 7;
    for (const FieldCase& c : kCases) {
      SCOPED_TRACE("line " + std::to_string(lineNumber) + " \"" + c.text + "\"");
      const std::string path = dir.file("CASE.ORV");
      writeFile(path, crlf(abWith(lineNumber, c.text)));
      shell::DatasetDocument doc = before;
      doc.fileName = path;
      const shell::FileResult shellRead = shell::ReadDataset(doc);
      const EngineReading engineRead = engineReads(path);
      const std::string columns = "line " + std::to_string(lineNumber) + ", columns 6-20";
      if (!c.value) {
        ASSERT_FALSE(shellRead.ok);
        ASSERT_FALSE(engineRead.parameters);
        EXPECT_NE(shellRead.message.find(path + ", line " + std::to_string(lineNumber) + ":"), std::string::npos)
            << shellRead.message;
        EXPECT_NE(shellRead.message.find("columns 6-20"), std::string::npos) << shellRead.message;
        EXPECT_NE(engineRead.message.find("invalid numeric format in dataset " + columns), std::string::npos)
            << engineRead.message;
        EXPECT_EQ(doc.data.frequencyAndJ, before.data.frequencyAndJ) << "a refused file changed the Dataset";
        continue;
      }
      ASSERT_TRUE(shellRead.ok) << shellRead.message;
      ASSERT_TRUE(engineRead.parameters) << engineRead.message;
      const double engineValue = coupling ? engineRead.parameters->j.at(0).at(1) : engineRead.parameters->w.at(0);
      const pc::Real48 shellValue = coupling ? doc.data.frequencyAndJ[1][2] : doc.data.frequencyAndJ[0][1];
      EXPECT_EQ(engineValue, *c.value);
      EXPECT_EQ(static_cast<long double>(shellValue), static_cast<long double>(pc::Real48(engineValue)));
    }
  }
}

// A dataset's lines end at LF or CR LF for both readers: a CR alone and a ^Z are
// characters of their line (so no field holding one is a number), not a line end and
// the end of the file as in the shell's other text files.
TEST(ReadersAgree, OnlyLfOrCrLfEndsALine) {
  ScratchDir dir;
  const std::vector<std::string> ab = abWith(7, "100.00000");
  const auto joined = [&](const std::string& end) {
    std::string text;
    for (const std::string& line : ab) text += line + end;
    return text;
  };
  const struct {
    const char* what;
    std::string text;
    int refusedLine;  // 0: both read the file; -1: both refuse it, each where its reading ends
    bool columns;     // the refusal names columns 6-20
  } cases[] = {
      {"LF alone", joined("\n"), 0, false},
      {"a ^Z after the last line", joined("\r\n") + "\x1a", 0, false},
      {"a CR alone in the frequency", crlf(abWith(7, "1\r5")), 7, true},
      {"a ^Z in the frequency",
       crlf(abWith(7,
                   "1\x1a"
                   "5")),
       7, true},
      {"CR alone after every line: one line", joined("\r"), -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.file("CASE.ORV");
    writeFile(path, c.text);
    shell::DatasetDocument doc{newDataset(), path, false};
    const shell::FileResult shellRead = shell::ReadDataset(doc);
    const EngineReading engineRead = engineReads(path);
    if (c.refusedLine == 0) {
      ASSERT_TRUE(shellRead.ok) << shellRead.message;
      ASSERT_TRUE(engineRead.parameters) << engineRead.message;
      EXPECT_EQ(engineRead.parameters->w.at(0), 100.0);
      EXPECT_EQ(engineRead.parameters->j.at(0).at(1), 10.0);
      EXPECT_EQ(static_cast<long double>(doc.data.frequencyAndJ[0][1]), 100.0L);
      EXPECT_EQ(static_cast<long double>(doc.data.frequencyAndJ[1][2]), 10.0L);
      continue;
    }
    ASSERT_FALSE(shellRead.ok);
    ASSERT_FALSE(engineRead.parameters);
    if (c.refusedLine < 0) continue;
    const std::string line = std::to_string(c.refusedLine);
    EXPECT_NE(shellRead.message.find(path + ", line " + line + ":"), std::string::npos) << shellRead.message;
    const bool engineNamesLine =
        engineRead.message.find("dataset line " + line) != std::string::npos ||
        engineRead.message.find("after line " + std::to_string(c.refusedLine - 1)) != std::string::npos;
    EXPECT_TRUE(engineNamesLine) << engineRead.message;
    if (c.columns) {
      EXPECT_NE(shellRead.message.find("columns 6-20"), std::string::npos) << shellRead.message;
      EXPECT_NE(engineRead.message.find("columns 6-20"), std::string::npos) << engineRead.message;
    }
  }
}

// The whole engine on the two files that were read differently: 1.0E2 is 100 Hz, so the
// AB quartet of 100 and 120 Hz with J = 10 Hz; 12abc stops the run with code 1.
TEST(ReadersAgree, TheEngineProgramComputesWithTheValueTheShellShows) {
  REQUIRE_ENGINE();
  ScratchDir dir;
  writeFile(dir.file("CASE.ORV"), crlf(abWith(7, "1.0E2")));
  ASSERT_EQ(runEngineOn(dir, "CASE.ORV"), 0) << readFile(dir.file("CONSOLE.TXT"));
  const std::vector<std::pair<double, double>> lines = lineList(dir.file("CASE.FRE"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NEAR(lines.front().first, 93.82, 0.005);
  EXPECT_NEAR(lines.back().first, 126.18, 0.005);
  shell::DatasetDocument doc{newDataset(), dir.file("CASE.ORV"), false};
  ASSERT_TRUE(shell::ReadDataset(doc).ok);
  EXPECT_EQ(static_cast<long double>(doc.data.frequencyAndJ[0][1]), 100.0L);

  writeFile(dir.file("CASE.ORV"), crlf(abWith(7, "12abc")));
  EXPECT_EQ(runEngineOn(dir, "CASE.ORV"), 1);
  EXPECT_NE(readFile(dir.file("CONSOLE.TXT")).find("invalid numeric format in dataset line 7, columns 6-20"),
            std::string::npos)
      << readFile(dir.file("CONSOLE.TXT"));
}

}  // namespace
