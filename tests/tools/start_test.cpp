// The start and end that every tool shares, seen through the built programs.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "run_support.h"

namespace {

using testsupport::crlf;
using testsupport::textPicture;
using testsupport::toneList;

class ToolStartTest : public TempDirTest {};

// Without its parameter file a tool shows one message and ends normally after a single key, with
// no second wait at a finished screen. The script asks for no dump, so the one dump expected is
// the screen left at the end.
TEST_F(ToolStartTest, MissingParameterFileShowsTheMessageInTheMainFrame) {
  struct Case {
    const char* program;
    const char* name;
    std::string message;
  } cases[] = {
      {"ravo", "RAVO", "File <RAVO.INI> could not be read, press any key..." + std::string(15, ' ')},
      {"jovk", "JOVK", "File <JOVK.INI> could not be read, press any key..." + std::string(15, ' ')},
      {"zolt", "ZOLT", "File <ZOLT.INI> could not be read, press any key. . ." + std::string(13, ' ')},
  };
  for (const Case& c : cases) {
    toolstest::ToolRun run = toolstest::runTool(c.program, dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << c.program << run.errors;
    ASSERT_EQ(run.dumps.size(), 1u) << c.program;
    const testsupport::ScreenDump& d = run.last();
    // All messages are padded to 66 characters; the 11 blanks added below fill the 77 columns from
    // 3 to 79. The wording for zolt is two characters longer and so has two blanks fewer.
    EXPECT_EQ(c.message.size(), 66u);
    EXPECT_EQ(textPicture(d, {3, 22, 79, 22}), c.message + std::string(11, ' ')) << c.program;
    EXPECT_EQ(d.at(3, 22).attr, 0x8B) << c.program;
    EXPECT_EQ(toneList(d), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"})) << c.program;

    // Single cells stand for the whole double-line frame: its four corners in rows 1 and 23, and
    // the junctions where the dividing lines of rows 3 and 21 meet the sides.
    EXPECT_EQ(textPicture(d, {1, 1, 2, 1}), "\u2554\u2550");
    EXPECT_EQ(textPicture(d, {80, 1, 80, 1}), "\u2557");
    EXPECT_EQ(textPicture(d, {1, 3, 1, 3}), "\u2560");
    EXPECT_EQ(textPicture(d, {80, 21, 80, 21}), "\u2563");
    EXPECT_EQ(textPicture(d, {1, 23, 1, 23}), "\u255a");
    EXPECT_EQ(textPicture(d, {80, 23, 80, 23}), "\u255d");
    EXPECT_EQ(textPicture(d, {3, 2, 8, 2}), std::string(" ") + c.name + " ");
    EXPECT_EQ(textPicture(d, {67, 2, 78, 2}), "Version 1.0E");
    EXPECT_EQ(textPicture(d, {26, 2, 54, 2}), "NMR spectrum tools of ORVA-PC");
    // The title row has one attribute from column 3 to 78, including the gaps between name, title
    // and version, while the frame beside it keeps its own.
    for (int col = 3; col <= 78; ++col) EXPECT_EQ(d.at(col, 2).attr, 0x70) << c.program << " column " << col;
    EXPECT_EQ(d.at(1, 2).attr, 0x02);
    // The common end turns the cursor on; nothing was written.
    EXPECT_FALSE(d.cursorHidden);
    EXPECT_EQ(listing(), "") << c.program;
  }
}

// Ctrl-C while a tool runs ends it as an interrupted program (killed by SIGINT, which the
// launcher tells from a normal end) at its next progress mark, before its output is
// written; at a key wait (here the parameter-file message) as well.
TEST_F(ToolStartTest, CtrlCEndsEveryToolAsAnInterruptedProgram) {
  // One small input of each kind the tools read: a line list, a spectrum and an experiment file.
  // They are valid, so that only the key can stop a run.
  put("A.FRE", crlf({"  1   A", "   100.000     1.000", "   110.000     1.000"}));
  put("A.XYP", crlf({"3", "A", "0 0", "1 1", "2 0"}));
  put("A.EXP", crlf({"     0.000   100.000     1.000   3    1", "0 1 2 0 1 0"}));
  struct Case {
    const char* program;
    const char* iniName;
    std::vector<std::string> ini;
  } cases[] = {
      {"kelb", "KELB.INI", {"A.FRE", "OUT.XYP", "N", "0 200 0 200", "0.001 1 100 30 2", "T"}},
      {"duno", "DUNO.INI", {"A.FRE", "OUT.XYP", "N", "0 200 0 200", "0.001 1 100 2 100", "T"}},
      {"ravo", "RAVO.INI", {" 1", "A.XYP", "   1.00", "  1", "OUT.XYP", "T", "  0"}},
      {"jovk", "JOVK.INI", {"A.EXP", "OUT.XYP", "T", "Y"}},
      {"zolt", "ZOLT.INI", {" 1", "A.FRE", "   1.00", "  1", "OUT.XYP", "T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    put(c.iniName, crlf(c.ini));
    const toolstest::ToolRun run = toolstest::runTool(c.program, dir_, "<Ctrl-C>");
    // A program killed by a signal is reported as 1000 plus the signal number, which no ordinary
    // exit code from 0 to 255 can equal.
    EXPECT_EQ(run.exitCode, 1000 + SIGINT) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
    // With the parameter file gone, the second run stops at the message about it, and the same key
    // now meets a program waiting for input instead of one at work.
    std::filesystem::remove(path(c.iniName));
    const toolstest::ToolRun waiting = toolstest::runTool(c.program, dir_, "<Ctrl-C>");
    EXPECT_EQ(waiting.exitCode, 1000 + SIGINT) << waiting.errors;
  }
}

}  // namespace
