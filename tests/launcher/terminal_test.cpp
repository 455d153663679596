// The real launcher and the real start-up program in a terminal: a tmux pane of 80 x 25
// runs a script that notes the terminal's settings, runs the program and notes them
// again.
#include "suite_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "support/tmux.h"

namespace launcher_test {
namespace {

const char* const kTitle = "O R V A - P C";

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    writeFile(suite.root() / "pane.sh",
              "cd \"$1\" || exit 1\n"
              "stty -g > \"$2/before\"\n"
              "\"$3\"\n"
              "echo \"ended with $?\"\n"
              "stty -g > \"$2/after\"\n"
              "echo DONE\n"
              "read x\n");  // the pane stays until the server ends
  }
  // Starts the pane script for `program` in the data directory.
  void startPane(const fs::path& program) {
    tmux.start(
        {"sh", (suite.root() / "pane.sh").string(), suite.data().string(), suite.root().string(), program.string()});
  }

  std::string screen() { return tmux.pane(true); }
  std::string flag(const std::string& name) { return tmux.flag(name); }
  // Polls the screen until it shows `text`.
  bool waitForText(const std::string& text) { return tmux.waitFor(text, true); }

  // After the run: the same terminal settings as before, cursor shown, normal screen,
  // no mouse reporting.
  void expectSaneTerminal() {
    EXPECT_EQ(readFile(suite.root() / "after"), readFile(suite.root() / "before"));
    EXPECT_EQ(flag("cursor_flag"), "1");
    EXPECT_EQ(flag("alternate_on"), "0");
    EXPECT_EQ(flag("mouse_any_flag"), "0");
  }

  SuiteDir suite;
  testsupport::Tmux tmux;
};

// The launcher starts the logo, which shows until a key; then the shell cannot be
// started, and the RUN-ERROR line stands on the normal screen.
TEST_F(TerminalTest, LauncherShowsLogoThenRunsShell) {
  suite.install("orvarun");
  suite.install("logo");
  startPane(suite.bin() / "orvarun");
  ASSERT_TRUE(waitForText(kTitle)) << screen();
  EXPECT_NE(screen().find("Simulation of NMR spectra of coupled spin systems"), std::string::npos);
  EXPECT_EQ(flag("alternate_on"), "1");
  EXPECT_EQ(flag("cursor_flag"), "0");
  tmux.run({"send-keys", "-t", "demo", "x"});
  ASSERT_TRUE(waitForText("DONE")) << screen();
  std::string s = screen();
  EXPECT_NE(s.find("RUN-ERROR: " + (suite.bin() / "orva-pc").string() + "-> DOS-Error: 2\n"), std::string::npos) << s;
  EXPECT_NE(s.find("ended with 0"), std::string::npos) << s;
  EXPECT_EQ(s.find(kTitle), std::string::npos) << s;
  expectSaneTerminal();
}

// Without a key the logo ends by itself.
TEST_F(TerminalTest, LogoEndsByItself) {
  suite.install("logo");
  startPane(suite.bin() / "logo");
  ASSERT_TRUE(waitForText(kTitle)) << screen();
  ASSERT_TRUE(waitForText("DONE")) << screen();
  EXPECT_NE(screen().find("ended with 0"), std::string::npos);
  expectSaneTerminal();
}

// A logo ended by a signal puts the terminal back before it goes.
TEST_F(TerminalTest, LogoRestoresTerminalOnSignal) {
  suite.install("logo");
  startPane(suite.bin() / "logo");
  ASSERT_TRUE(waitForText(kTitle)) << screen();
  std::string shell = flag("pane_pid");
  pid_t logo = std::atoi(readFile("/proc/" + shell + "/task/" + shell + "/children").c_str());
  ASSERT_GT(logo, 0);
  kill(logo, SIGTERM);
  ASSERT_TRUE(waitForText("DONE")) << screen();
  EXPECT_NE(screen().find("ended with 143"), std::string::npos) << screen();
  expectSaneTerminal();
}

// A program killed in raw mode, on the alternate screen, with the cursor hidden and
// mouse reporting on: the launcher mends the terminal before the shell comes.
TEST_F(TerminalTest, LauncherMendsTerminalAfterProgramDied) {
  suite.install("orvarun");
  suite.stub("kelb", "stty raw -echo; printf '\\033[?1049h\\033[?25l\\033[?1000h'; kill -KILL $$");
  suite.stub("orva-pc", "stty -g > '" + (suite.root() / "shell-sees").string() +
                            "'; rm -f CONTROL.INI; printf ' 0\\r\\n' > CONTROL.INI");
  writeFile(suite.data() / "CONTROL.INI", " 3\r\n");
  startPane(suite.bin() / "orvarun");
  ASSERT_TRUE(waitForText("DONE")) << screen();
  EXPECT_EQ(suite.started(), "kelb orva-pc");
  EXPECT_EQ(readFile(suite.root() / "shell-sees"), readFile(suite.root() / "before"));
  expectSaneTerminal();
}

// A program killed on the normal screen (the engine at its Enter prompt): the mended
// terminal keeps its cursor, so that what comes next stands below the program's text
// and does not overwrite the top of the screen where the logo had saved the cursor.
TEST_F(TerminalTest, LauncherKeepsCursorAfterProgramDiedOnNormalScreen) {
  suite.install("orvarun");
  suite.stub("logo", "printf '\\033[?1049h\\033[?1049l'");
  suite.stub("orva", "printf 'engine line 1\\nengine line 2\\nengine line 3\\n'; kill -INT $$");
  writeFile(suite.data() / "CONTROL.INI", " 2\r\n");
  startPane(suite.bin() / "orvarun");
  ASSERT_TRUE(waitForText("DONE")) << screen();
  std::string s = screen();
  std::size_t engineEnd = s.find("engine line 3\n");
  std::size_t runError = s.find("RUN-ERROR: " + (suite.bin() / "orva-pc").string() + "-> DOS-Error: 2\n");
  ASSERT_NE(engineEnd, std::string::npos) << s;
  ASSERT_NE(runError, std::string::npos) << s;
  EXPECT_LT(engineEnd, runError) << s;
  EXPECT_NE(s.find("engine line 1\n"), std::string::npos) << s;
  expectSaneTerminal();
}

}  // namespace
}  // namespace launcher_test
