// The command-shell dialog in a real terminal: a tmux pane of 80 x 25 runs the kit demo,
// which gives the terminal to a shell that runs a command, and takes it back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "../platform/tmux.h"
#include "kitfiles.h"

namespace {

TEST(CommandShellInTmux, RunsACommandAndComesBackWithTheScreenAndASaneTerminal) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  kitfiles::ScratchDir dir;
  const std::string before = dir.file("before"), inside = dir.file("inside"), after = dir.file("after");
  Tmux tmux;
  const std::string script = "export SHELL=/bin/sh LANG=C.UTF-8; stty -g > " + before + "; " + KIT_DEMO +
                             "; stty -g > " + after + "; sleep 60";
  tmux.run({"new-session", "-d", "-s", "demo", "-x", "80", "-y", "25", "sh", "-c", script});
  ASSERT_TRUE(tmux.waitFor("KIT DEMO")) << tmux.pane();
  const std::string desktop = tmux.pane();
  ASSERT_FALSE(kitfiles::readFile(before).empty());

  tmux.run({"send-keys", "-t", "demo", "d"});
  ASSERT_TRUE(tmux.waitFor("Befehlsinterpreter")) << tmux.pane();
  EXPECT_NE(tmux.pane().find("/bin/sh"), std::string::npos) << tmux.pane();
  tmux.run({"send-keys", "-t", "demo", "Enter"});
  ASSERT_TRUE(tmux.waitFor("Mit exit kommen Sie zu ORVA-PC zurück.")) << tmux.pane();
  EXPECT_EQ(tmux.pane().find("KIT DEMO"), std::string::npos) << tmux.pane();  // the shell's own screen
  tmux.run({"send-keys", "-t", "demo", "-l", "stty -g > " + inside + "; echo COMMAND-RAN; exit"});
  tmux.run({"send-keys", "-t", "demo", "Enter"});
  ASSERT_TRUE(tmux.waitFor("KIT DEMO")) << tmux.pane();
  // The screen as it was, the shell's lines gone (a busy machine may take a while to
  // draw all of it).
  std::string back = tmux.pane();
  for (int i = 0; i < 600 && back != desktop; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    back = tmux.pane();
  }
  EXPECT_EQ(back, desktop);
  EXPECT_EQ(kitfiles::readFile(inside), kitfiles::readFile(before));  // the shell had the terminal's own mode

  tmux.run({"send-keys", "-t", "demo", "q"});
  for (int i = 0; i < 200 && kitfiles::readFile(after).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(kitfiles::readFile(after), kitfiles::readFile(before));
}

}  // namespace
