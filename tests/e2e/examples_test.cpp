// The parameter files of examples/ as they stand, run on the outputs of the example
// datasets, in one directory as a new user would: the engine on AB.ORV (ORVA.CON) and on
// ABX.ORV, then KELB, DUNO, RAVO (on the engine's and DUNO's spectra), JOVK (on AB.EXP),
// ZOLT and the report editor. Every program runs built, under the headless backend.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../tools/run_support.h"

namespace {

using testsupport::crlf;
using testsupport::screenRow;
using testsupport::textAt;
using testsupport::textPicture;
using testsupport::toneList;

class ExamplesTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    for (const auto& e : std::filesystem::directory_iterator(std::string(ORVA_SOURCE_DIR) + "/examples"))
      if (e.path().filename() != "README.md") std::filesystem::copy_file(e.path(), path(e.path().filename()));
  }

  // The engine with the ORVA.CON in the directory; its console goes to a file.
  void simulate() {
    const toolstest::ToolRun run = toolstest::runEngine(dir_);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
  }

  // The lines of a CR LF file.
  std::vector<std::string> lines(const std::string& name) const {
    std::vector<std::string> out;
    const std::string text = get(name);
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }

  // Runs a tool to its finished message and one key.
  void runTool(const std::string& program, const std::string& finished) {
    SCOPED_TRACE(program);
    const toolstest::ToolRun run = toolstest::runTool(program, dir_, "<Dump><Enter>");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(textAt(run.dumps[0], 3, 22, finished), finished);
    EXPECT_EQ(toneList(run.dumps[0]).size(), 1u) << "a check message's tones";
  }
};

TEST_F(ExamplesTest, EveryParameterFileRunsOnTheExamplesOutputs) {
  ASSERT_NO_FATAL_FAILURE(simulate());
  // ABX as the README shows it: ORVA.CON naming ABX's files.
  put("ORVA.CON", crlf({"'ABX.ORV'", "'ABX.LST'", "'ABX.SCR'", "'ABX.XYP'", "'ABX.FRE'"}));
  ASSERT_NO_FATAL_FAILURE(simulate());
  EXPECT_EQ(lines("AB.FRE").size(), 5u);
  EXPECT_EQ(lines("AB.XYP").size(), 2003u);

  runTool("kelb", "Process finished, press any key...");
  EXPECT_EQ(lines("ABKELB.XYP").front(), "2001");
  EXPECT_EQ(lines("ABKELB.XYP").size(), 2003u);
  runTool("duno", "Process finished, press any key...");
  EXPECT_EQ(lines("ABDUNO.XYP").front(), "2001");
  EXPECT_EQ(lines("ABDUNO.XYP").size(), 2003u);
  runTool("ravo", "Process finished, press any key ...");
  EXPECT_EQ(lines("ABDIFF.XYP").front(), "2001");
  EXPECT_EQ(lines("ABDIFF.XYP").at(1), "AB: the engine minus DUNO");
  EXPECT_EQ(lines("ABDIFF.XYP").size(), 2003u);
  runTool("jovk", "Process finished, press any key. . .");
  EXPECT_EQ(lines("ABEXP.XYP").front(), "       121");
  EXPECT_EQ(lines("ABEXP.XYP").at(2), "         80.000          0.016");
  EXPECT_EQ(lines("ABEXP.XYP").size(), 123u);
  runTool("zolt", "Process finished, press any key. . .");
  const std::vector<std::string> merged = lines("ABABX.FRE");
  EXPECT_EQ(merged.front(), "00 AB and ABX");
  EXPECT_EQ(merged.size(), 1 + (lines("AB.FRE").size() - 1) + (lines("ABX.FRE").size() - 1));

  const toolstest::ToolRun editor = toolstest::runTool("vaskpad", dir_, "<Dump><Esc>");
  ASSERT_EQ(editor.exitCode, 0) << editor.errors;
  EXPECT_NE(screenRow(editor.dumps.at(0), 1).find("Report:    AB.LST"), std::string::npos)
      << screenRow(editor.dumps[0], 1);
  EXPECT_EQ(textPicture(editor.dumps[0], {2, 3, 43, 3}), "*** O R V A   V,7.0  1994              ***");
}

// Every example of docs/FILE-FORMATS.md introduced as "`examples/NAME`:" is that file as
// it stands, so that the reference stays true to the files the test above runs.
TEST(FileFormatReference, ExamplesQuoteTheFilesOfExamples) {
  const std::string source = ORVA_SOURCE_DIR;
  std::ifstream doc(source + "/docs/FILE-FORMATS.md");
  ASSERT_TRUE(doc) << "docs/FILE-FORMATS.md";
  const std::regex quoted("`examples/([A-Za-z0-9.-]+)`:$");
  std::string line, before, name, block;
  bool inBlock = false;
  int compared = 0;
  while (std::getline(doc, line)) {
    if (line == "```") {
      if (inBlock && !name.empty()) {
        SCOPED_TRACE(name);
        std::ifstream file(source + "/examples/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(block, std::regex_replace(bytes.str(), std::regex("\r\n"), "\n"));
        ++compared;
      }
      std::smatch m;
      name = !inBlock && std::regex_search(before, m, quoted) ? m[1].str() : "";
      inBlock = !inBlock;
      block.clear();
      continue;
    }
    if (inBlock) block += line + "\n";
    if (!line.empty()) before = line;
  }
  EXPECT_EQ(compared, 8);
}

}  // namespace
