// The suite in a real terminal, as a new user starts it: the built launcher in a fresh
// working directory under tmux, its logo, the shell with its own logo and menus, File,
// Open of the example AB.ORV in the file dialog, File, Exit, and the terminal as it was
// before.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "../platform/tempdir.h"
#include "../platform/tmux.h"

namespace {

class SuiteInTmux : public TempDirTest {
 protected:
  std::string flag(Tmux& tmux, const std::string& name) {
    std::string v = tmux.run({"display-message", "-p", "-t", "demo", "#{" + name + "}"});
    return v.empty() ? v : v.substr(0, v.size() - 1);
  }
  void send(Tmux& tmux, const std::string& key) { tmux.run({"send-keys", "-t", "demo", key}); }
};

TEST_F(SuiteInTmux, LauncherLogoShellMenusOpenAndExitLeaveASaneTerminal) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  std::filesystem::copy_file(std::string(ORVA_SOURCE_DIR) + "/examples/AB.ORV", path("AB.ORV"));
  const std::string script = "cd " + dir_ + " && stty -g > .before && XDG_CONFIG_HOME=" + dir_ +
                             "/.config LANG=C.UTF-8 " + std::string(ORVA_BIN_DIR) +
                             "/orvarun; echo \"ended with $?\"; stty -g > .after; echo DONE; sleep 60";
  Tmux tmux;
  tmux.run({"new-session", "-d", "-s", "demo", "-x", "80", "-y", "25", "sh", "-c", script});

  // The launcher's logo waits for a key; then the shell shows its own.
  ASSERT_TRUE(tmux.waitFor("O R V A - P C")) << tmux.pane();
  send(tmux, "Space");
  ASSERT_TRUE(tmux.waitFor("ORVA-PC, V1.0E  940708")) << tmux.pane();
  send(tmux, "Space");
  ASSERT_TRUE(tmux.waitFor("Press Alt or F10 for Menu.")) << tmux.pane();
  std::string shell = tmux.pane();
  EXPECT_EQ(shell.find("ORVA-PC, V1.0E"), std::string::npos) << shell;
  // The mouse's text cursor stands on column 1 of row 1.
  EXPECT_EQ(shell.substr(0, shell.find('\n')), "\u2588 File  Edit  Window  Graphics  NMR  Options  F1=Help") << shell;
  EXPECT_NE(shell.find("\u2554\u2550 MAIN PARAMETERS \u2550"), std::string::npos) << shell;
  EXPECT_NE(shell.find("File:  UNTITLED.ORV"), std::string::npos) << shell;
  EXPECT_EQ(flag(tmux, "alternate_on"), "1");

  // F10 opens the bar, Enter the File menu, O its Open; the dialog lists AB.ORV, Enter
  // opens it.
  send(tmux, "F10");
  ASSERT_TRUE(tmux.waitFor("File Functions, Printer Setup, DOS-Shell and Program Information.")) << tmux.pane();
  send(tmux, "Enter");
  ASSERT_TRUE(tmux.waitFor("Open...")) << tmux.pane();
  send(tmux, "o");
  ASSERT_TRUE(tmux.waitFor("Select ORVA-File to load")) << tmux.pane();
  const std::string dialog = tmux.pane();
  EXPECT_NE(dialog.find("Name:  AB.ORV"), std::string::npos) << dialog;
  EXPECT_NE(dialog.find("\u2502 AB.ORV "), std::string::npos) << dialog;
  send(tmux, "Enter");
  ASSERT_TRUE(tmux.waitFor("Title: AB QUARTET")) << tmux.pane();
  const std::string opened = tmux.pane();
  EXPECT_EQ(opened.find("Select ORVA-File to load"), std::string::npos) << opened;
  EXPECT_NE(opened.find("File:  " + dir_ + "/AB.ORV"), std::string::npos) << opened;

  // F10, Enter, X: File, Exit.
  send(tmux, "F10");
  ASSERT_TRUE(tmux.waitFor("File Functions, Printer Setup, DOS-Shell and Program Information.")) << tmux.pane();
  send(tmux, "Enter");
  ASSERT_TRUE(tmux.waitFor("Exit      Alt+F4")) << tmux.pane();
  send(tmux, "x");
  ASSERT_TRUE(tmux.waitFor("DONE")) << tmux.pane();
  const std::string after = tmux.pane();
  EXPECT_NE(after.find("ended with 0"), std::string::npos) << after;
  EXPECT_EQ(after.find("RUN-ERROR"), std::string::npos) << after;
  // The shell handed over code 0 with its resume flag clear (the launcher then puts " 1"
  // back into CONTROL.INI and ends).
  EXPECT_EQ(get("CONTROL.INI"), " 1\r\n");
  EXPECT_EQ(get("ORVA-PC.INI").substr(get("ORVA-PC.INI").size() - 4), " 0\r\n");

  for (int i = 0; i < 100 && get(".after").empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(get(".after"), get(".before"));
  EXPECT_EQ(flag(tmux, "cursor_flag"), "1");
  EXPECT_EQ(flag(tmux, "alternate_on"), "0");
  EXPECT_EQ(flag(tmux, "mouse_any_flag"), "0");
}

}  // namespace
