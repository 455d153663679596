// The real launcher and the real start-up program in a terminal: a tmux pane of 80 x 25
// runs a script that notes the terminal's settings, runs the program and notes them
// again.
#include "suite_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace launcher_test {
namespace {

const char* const kTitle = "O R V A - P C";

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0, end; start <= dirs.size(); start = end + 1) {
    end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("tmux")) GTEST_SKIP() << "tmux is not installed";
    writeFile(suite.root() / "pane.sh",
              "cd \"$1\" || exit 1\n"
              "stty -g > \"$2/before\"\n"
              "\"$3\"\n"
              "echo \"ended with $?\"\n"
              "stty -g > \"$2/after\"\n"
              "echo DONE\n"
              "read x\n");  // the pane stays until the server ends
  }
  void TearDown() override {
    if (started_) tmux({"kill-server"});
  }

  // Runs tmux on the test's own server; returns what it wrote. The output goes through
  // a file: the server that tmux leaves running would hold a pipe open.
  std::string tmux(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"tmux", "-S", (suite.root() / "tmux.sock").string(), "-f", "/dev/null"};
    all.insert(all.end(), args.begin(), args.end());
    fs::path outPath = suite.root() / "tmux.out";
    pid_t pid = fork();
    if (pid == 0) {
      unsetenv("TMUX");
      int in = open("/dev/null", O_RDONLY);
      int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
      std::vector<char*> argv;
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("tmux", argv.data());
      _exit(127);
    }
    waitpid(pid, nullptr, 0);
    return readFile(outPath);
  }

  // Starts the pane script for `program` in the data directory.
  void startPane(const fs::path& program) {
    tmux({"new-session", "-d", "-s", "t", "-x", "80", "-y", "25", "--", "sh", (suite.root() / "pane.sh").string(),
          suite.data().string(), suite.root().string(), program.string()});
    started_ = true;
  }

  std::string screen() { return tmux({"capture-pane", "-p", "-J", "-t", "t"}); }
  std::string flag(const std::string& name) {
    std::string v = tmux({"display-message", "-p", "-t", "t", "#{" + name + "}"});
    return v.empty() ? v : v.substr(0, v.size() - 1);
  }

  // Waits until the screen shows `text`, at most 30 seconds (the machine may be busy).
  bool waitForText(const std::string& text) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // After the run: the same terminal settings as before, cursor shown, normal screen,
  // no mouse reporting.
  void expectSaneTerminal() {
    EXPECT_EQ(readFile(suite.root() / "after"), readFile(suite.root() / "before"));
    EXPECT_EQ(flag("cursor_flag"), "1");
    EXPECT_EQ(flag("alternate_on"), "0");
    EXPECT_EQ(flag("mouse_any_flag"), "0");
  }

  SuiteDir suite;
  bool started_ = false;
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
  tmux({"send-keys", "-t", "t", "x"});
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
