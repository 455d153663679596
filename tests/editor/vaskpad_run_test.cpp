// Runs of the built vaskpad in a temporary directory, VASKPAD.INI written as the shell
// writes it, standard input closed.
#include <gtest/gtest.h>

#include "../platform/tempdir.h"
#include "../tools/run_support.h"

namespace {

using toolstest::runTool;

class VaskpadRun : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    put("VASKPAD.INI", "REPORT.LST\r\n");
  }
  toolstest::ToolRun run(const std::string& keys) { return runTool("vaskpad", dir_, keys); }
};

TEST_F(VaskpadRun, MissingIniSaysSoAndEndsWithZero) {
  std::filesystem::remove(path("VASKPAD.INI"));
  const auto r = run("");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.last().text.at(0), "File <VASKPAD.INI> could not be read.");
}

TEST_F(VaskpadRun, ShowsTheReportInItsWindow) {
  put("REPORT.LST", "Spin system\r\n\tend\r\n");
  const auto r = run("<Dump><Esc>");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& d = r.dumps.at(0);
  EXPECT_EQ(d.text.at(0), "╔════════════════════════════ Report:    REPORT.LST ═══════════════════════════╗");
  EXPECT_EQ(d.cols(2, 2, 40), "   Line  1    Column 1   Insert        ");
  EXPECT_EQ(d.cols(3, 2, 12), "Spin system");
  EXPECT_EQ(d.cols(4, 2, 5), "Iend");
  EXPECT_EQ(d.attr(2, 4), 0x04);
  EXPECT_EQ(d.attr(3, 4), 0x0B);
  EXPECT_EQ(d.attr(5, 2), 0x0F);  // "Line" in high intensity
  EXPECT_EQ(d.text.at(24), " [Esc] = Quit");
  EXPECT_EQ(d.cursorLine, "mode 3 cursor 2,3 shown");
  // At the end the windows are closed: the screen below the report window comes back.
  EXPECT_EQ(r.last().text.at(0), "");
  EXPECT_EQ(r.last().text.at(24), " [Esc] = Quit");
}

TEST_F(VaskpadRun, EndingKeysDecideAboutSaving) {
  struct Case {
    std::string keys;
    std::string file;  // REPORT.LST afterwards
  } const cases[] = {
      {"X<Esc>", "A\r\nB"},                      // Esc: no save, no question
      {"X<Ctrl-K>q", "A\r\nB"},                  // ^K Q
      {"X<Ctrl-K>d", "A\r\nB"},                  // ^K D
      {"X<Ctrl-K><Right>", "A\r\nB"},            // Right arrives as ^D: ^K D
      {"X<Ctrl-K>x", "XA\r\nB"},                 // ^K X saves and ends
      {"X<Ctrl-K><Down>", "XA\r\nB"},            // Down arrives as ^X: ^K X
      {"X<Ctrl-K>sY<Esc>", "XA\r\nB"},           // ^K S saves and goes on where it was
      {"X<Ctrl-K><Left>Y<Ctrl-K>x", "XYA\r\nB"}, // Left arrives as ^S: ^K S
      {"X<Ctrl-K>mY<Ctrl-K>x", "XYA\r\nB"},      // ^K M goes on without saving
      {"X<Ctrl-K><Enter><Esc>", "A\r\nB"},
  };
  for (const Case& c : cases) {
    put("REPORT.LST", "A\r\nB");
    const auto r = run(c.keys);
    EXPECT_EQ(r.exitCode, 0) << c.keys << r.errors;
    EXPECT_EQ(get("REPORT.LST"), c.file) << c.keys;
  }
}

TEST_F(VaskpadRun, NewFileIsCreatedBySaving) {
  const auto r = run("<Dump>new<Enter>text<Ctrl-K>x");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dumps.at(0).text.at(0), "╔════════════════════════════ Report:    REPORT.LST ═══════════════════════════╗");
  EXPECT_EQ(get("REPORT.LST"), "new\r\ntext");
}

TEST_F(VaskpadRun, FailedSaveBeepsAndKeepsEditing) {
  put("VASKPAD.INI", "NODIR/REPORT.LST\r\n");  // a directory that does not exist
  const auto r = run("new<Ctrl-K>x<Dump><Esc>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 2u);  // the marker after ^K X was reached: the editor went on
  EXPECT_EQ(r.dumps.at(0).cols(3, 2, 4), "new");
  EXPECT_EQ(r.dumps.at(0).toneList(), std::vector<std::string>{"800 Hz 50 ms"});
  EXPECT_EQ(listing(), "VASKPAD.INI ");
}

}  // namespace
