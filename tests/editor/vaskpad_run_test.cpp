// Runs of the built vaskpad in a temporary directory, VASKPAD.INI written as the shell
// writes it, standard input closed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/headless/headless.h"

#include "../platform/tempdir.h"
#include "../tools/run_support.h"

namespace {

using testsupport::screenRow;
using testsupport::textAt;
using testsupport::textPicture;
using testsupport::toneList;

using toolstest::runTool;

class VaskpadRun : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    put("VASKPAD.INI", "REPORT.LST\r\n");
  }
  toolstest::ToolRun run(const std::string& keys) { return runTool("vaskpad", dir_, keys); }
};

// The message stands until a key is pressed; then the editor ends with exit code 0.
TEST_F(VaskpadRun, MissingIniSaysSoAndEndsWithZero) {
  std::filesystem::remove(path("VASKPAD.INI"));
  EXPECT_EQ(run("").exitCode, pc::kHeadlessKeysRanOut);  // it waits for the key
  const auto r = run("<Dump>x");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(screenRow(r.dumps.at(0), 1), "File <VASKPAD.INI> could not be read.");
}

TEST_F(VaskpadRun, ShowsTheReportInItsWindow) {
  put("REPORT.LST", "Spin system\r\n\tend\r\n");
  const auto r = run("<Dump><Esc>");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& d = r.dumps.at(0);
  EXPECT_EQ(screenRow(d, 1), "╔════════════════════════════ Report:    REPORT.LST ═══════════════════════════╗");
  EXPECT_EQ(textPicture(d, {2, 2, 40, 2}), "   Line  1    Column 1   Insert        ");
  EXPECT_EQ(textPicture(d, {2, 3, 12, 3}), "Spin system");
  EXPECT_EQ(textPicture(d, {2, 4, 5, 4}), "Iend");
  EXPECT_EQ(d.at(2, 4).attr, 0x04);
  EXPECT_EQ(d.at(3, 4).attr, 0x0B);
  EXPECT_EQ(d.at(5, 2).attr, 0x0F);  // "Line" in high intensity
  EXPECT_EQ(screenRow(d, 25), " [Esc] = Quit");
  EXPECT_EQ(d.videoMode, 3);
  EXPECT_EQ(d.cursorCol, 2);
  EXPECT_EQ(d.cursorRow, 3);
  EXPECT_FALSE(d.cursorHidden);
  // At the end the windows are closed: the screen below the report window comes back.
  EXPECT_EQ(screenRow(r.last(), 1), "");
  EXPECT_EQ(screenRow(r.last(), 25), " [Esc] = Quit");
}

TEST_F(VaskpadRun, EndingKeysDecideAboutSaving) {
  struct Case {
    std::string keys;
    std::string file;  // REPORT.LST afterwards
  } const cases[] = {
      {"X<Esc>", "A\r\nB"},                       // Esc: no save, no question
      {"X<Ctrl-K>q", "A\r\nB"},                   // ^K Q
      {"X<Ctrl-K>d", "A\r\nB"},                   // ^K D
      {"X<Ctrl-K><Right>", "A\r\nB"},             // Right arrives as ^D: ^K D
      {"X<Ctrl-K>x", "XA\r\nB"},                  // ^K X saves and ends
      {"X<Ctrl-K><Down>", "XA\r\nB"},             // Down arrives as ^X: ^K X
      {"X<Ctrl-K>sY<Esc>", "XA\r\nB"},            // ^K S saves and goes on where it was
      {"X<Ctrl-K><Left>Y<Ctrl-K>x", "XYA\r\nB"},  // Left arrives as ^S: ^K S
      {"X<Ctrl-K>mY<Ctrl-K>x", "XYA\r\nB"},       // ^K M goes on without saving
      {"X<Ctrl-K><Enter><Esc>", "A\r\nB"},
  };
  for (const Case& c : cases) {
    put("REPORT.LST", "A\r\nB");
    const auto r = run(c.keys);
    EXPECT_EQ(r.exitCode, 0) << c.keys << r.errors;
    EXPECT_EQ(get("REPORT.LST"), c.file) << c.keys;
  }
}

// A file keeps its line ends through the editor: the first line end of the file is the
// one its save writes.
TEST_F(VaskpadRun, SaveKeepsTheFilesLineEnds) {
  struct Case {
    std::string file, keys, saved;
  } const cases[] = {
      {"A\nB\n\nC\n", "<Ctrl-K>x", "A\nB\n\nC\n"},
      {"A\r\nB\r\n\r\nC\r\n", "<Ctrl-K>x", "A\r\nB\r\n\r\nC\r\n"},
      {"A\rB\r", "<Ctrl-K>x", "A\rB\r"},
      {"A\nB\n", "X<Enter>Y<Ctrl-K>x", "X\nYA\nB\n"},
      {"A\r\nB\r\n", "X<Enter>Y<Ctrl-K>x", "X\r\nYA\r\nB\r\n"},
      {"A\nB\r\nC\rD", "<Ctrl-K>x", "A\nB\nC\nD"},        // mixed: LF first
      {"A\r\nB\nC\rD", "<Ctrl-K>x", "A\r\nB\r\nC\r\nD"},  // mixed: CR LF first
      {"no line end", "<Ctrl-K>x", "no line end"},
      {"A", "<End><Enter>B<Ctrl-K>x", "A\r\nB"},  // without a line end: CR LF
  };
  for (const Case& c : cases) {
    put("REPORT.LST", c.file);
    const auto r = run(c.keys);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(get("REPORT.LST"), c.saved) << testing::PrintToString(c.file);
  }
}

TEST_F(VaskpadRun, NewFileIsCreatedBySaving) {
  const auto r = run("<Dump>new<Enter>text<Ctrl-K>x");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(screenRow(r.dumps.at(0), 1),
            "╔════════════════════════════ Report:    REPORT.LST ═══════════════════════════╗");
  EXPECT_EQ(get("REPORT.LST"), "new\r\ntext");
}

TEST_F(VaskpadRun, FailedSaveBeepsAndKeepsEditing) {
  put("VASKPAD.INI", "NODIR/REPORT.LST\r\n");  // a directory that does not exist
  const auto r = run("new<Ctrl-K>x<Dump><Esc>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 2u);  // the marker after ^K X was reached: the editor went on
  EXPECT_EQ(textPicture(r.dumps.at(0), {2, 3, 4, 3}), "new");
  EXPECT_EQ(toneList(r.dumps.at(0)), std::vector<std::string>{"800 Hz 50 ms"});
  EXPECT_EQ(textPicture(r.dumps.at(0), {2, 2, 46, 2}), "File <NODIR/REPORT.LST> could not be written.");
  EXPECT_EQ(listing(), "VASKPAD.INI ");
}

// A FIFO (which would block the open for ever) and devices (which never end, or would
// take the save) are files that cannot be read: never saved over.
TEST_F(VaskpadRun, FifoAndDevicesAreRefused) {
  ASSERT_EQ(mkfifo(path("FIFO").c_str(), 0600), 0);
  for (const std::string& name : {std::string("FIFO"), std::string("/dev/zero"), std::string("/dev/null")}) {
    put("VASKPAD.INI", name + "\r\n");
    const auto r = run("<Dump>hi<Ctrl-K>x<Dump><Esc>");
    EXPECT_EQ(r.exitCode, 0) << name << r.errors;
    ASSERT_EQ(r.dumps.size(), 3u) << name;
    EXPECT_EQ(textAt(r.dumps.at(0), 2, 2, "File <" + name + "> could not be read."),
              "File <" + name + "> could not be read.");
    EXPECT_EQ(textAt(r.dumps.at(1), 2, 2, "Not saved: File <" + name + ">"), "Not saved: File <" + name + ">");
  }
  // ^K R of a FIFO asks for the name again.
  put("VASKPAD.INI", "REPORT.LST\r\n");
  put("REPORT.LST", "text");
  const auto r = run("<Ctrl-K>rFIFO<Enter><Dump><Enter>X<Ctrl-K>x");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(textPicture(r.dumps.at(0), {2, 2, 18, 2}), "Datei zum Lesen: ");
  EXPECT_EQ(get("REPORT.LST"), "Xtext");
}

// A load and save without an edit would change the file: the editor says so at once.
TEST_F(VaskpadRun, SplitLinesAreReportedAtLoad) {
  put("REPORT.LST", std::string(1000, 'L') + "\r\nend");
  const auto r = run("<Dump><Down><Dump><Esc>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(textPicture(r.dumps.at(0), {2, 2, 46, 2}), "Lines longer than 255 characters were split. ");
  EXPECT_EQ(textPicture(r.dumps.at(1), {2, 2, 16, 2}), "   Line  2    C");
}

// The name in VASKPAD.INI is taken whole, also beyond 255 characters.
TEST_F(VaskpadRun, LongNameIsTakenWhole) {
  const std::string name = std::string(130, 'a') + "/" + std::string(130, 'b') + "/REPORT.LST";
  std::filesystem::create_directories(path(std::string(130, 'a') + "/" + std::string(130, 'b')));
  put("VASKPAD.INI", name + "\r\n");
  put(name, "old");
  const auto r = run("new <Ctrl-K>x");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(get(name), "new old");
}

// A save keeps the file's identity: through a symbolic link to a file not there yet,
// and into a file with a second hard link.
TEST_F(VaskpadRun, SaveKeepsLinks) {
  std::filesystem::create_directory(path("real"));
  ASSERT_EQ(symlink("real/R.LST", path("REPORT.LST").c_str()), 0);
  EXPECT_EQ(run("made<Ctrl-K>x").exitCode, 0);
  EXPECT_EQ(get("real/R.LST"), "made");
  EXPECT_TRUE(std::filesystem::is_symlink(path("REPORT.LST")));
  ASSERT_EQ(link(path("real/R.LST").c_str(), path("OTHER.LST").c_str()), 0);
  EXPECT_EQ(run("re<Ctrl-K>x").exitCode, 0);
  EXPECT_EQ(get("OTHER.LST"), "remade");
}

}  // namespace
