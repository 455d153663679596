// The command-shell dialog in a real terminal: a tmux pane of 80 x 25 runs the kit demo,
// which gives the terminal to a shell that runs a command, and takes it back.
#include <gtest/gtest.h>

#include <string>

#include "support/support.h"
#include "support/tmux.h"

namespace {

using testsupport::readFile;

TEST(CommandShellInTmux, RunsACommandAndComesBackWithTheScreenAndASaneTerminal) {
  if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  const std::string before = dir.file("before"), inside = dir.file("inside"), after = dir.file("after");
  testsupport::Tmux tmux;
  const std::string script = "export SHELL=/bin/sh LANG=C.UTF-8; stty -g > " + before + "; " + KIT_DEMO +
                             "; stty -g > " + after + "; sleep 60";
  tmux.startScript(script);
  ASSERT_TRUE(tmux.waitFor("KIT DEMO")) << tmux.pane();
  const std::string desktop = tmux.pane();
  ASSERT_FALSE(readFile(before).empty());

  tmux.send("d");
  ASSERT_TRUE(tmux.waitFor("Befehlsinterpreter")) << tmux.pane();
  EXPECT_NE(tmux.pane().find("/bin/sh"), std::string::npos) << tmux.pane();
  tmux.send("Enter");
  ASSERT_TRUE(tmux.waitFor("Mit exit kommen Sie zu ORVA-PC zurück.")) << tmux.pane();
  EXPECT_EQ(tmux.pane().find("KIT DEMO"), std::string::npos) << tmux.pane();  // the shell's own screen
  tmux.type("stty -g > " + inside + "; echo COMMAND-RAN; exit");
  tmux.send("Enter");
  ASSERT_TRUE(tmux.waitFor("KIT DEMO")) << tmux.pane();
  // The screen as it was, the shell's lines gone (a busy machine may take a while to
  // draw all of it).
  EXPECT_TRUE(tmux.waitForPane(desktop)) << tmux.pane();
  EXPECT_EQ(readFile(inside), readFile(before));  // the shell had the terminal's own mode

  tmux.send("q");
  ASSERT_TRUE(testsupport::waitForFile(after));
  EXPECT_EQ(readFile(after), readFile(before));
}

}  // namespace
