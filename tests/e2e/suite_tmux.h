// The suite started as a new user starts it: the built launcher in a fresh working
// directory, in an 80 x 25 tmux pane whose script notes the terminal's settings before
// and after the run and then says how the launcher ended. (The launcher is started
// itself: scripts/run would first configure and build the build directory anew.)
#pragma once

#include <string>

#include "../platform/tempdir.h"
#include "support/tmux.h"

using testsupport::haveTmux;

class SuiteInTmux : public TempDirTest {
 protected:
  // Starts orvarun under env with `environment` (env's words: "-u NAME" removals first,
  // then "NAME=value"); the variables that would send the screen elsewhere are removed.
  void startSuite(const std::string& environment) {
    const std::string script = "cd " + dir_ + " && stty -g > .before && env -u ORVA_SCREEN -u ORVA_GRAPHICS_PNG " +
                               environment + " XDG_CONFIG_HOME=" + dir_ + "/.config LANG=C.UTF-8 " +
                               std::string(ORVA_BIN_DIR) +
                               "/orvarun; echo \"ended with $?\"; stty -g > .after; echo DONE; sleep 60";
    tmux.startScript(script);
  }

  std::string flag(const std::string& name) { return tmux.flag(name); }
  // A key by its tmux name ("Enter", "F10", "M-F2").
  void send(const std::string& key) { tmux.send(key); }
  // Text typed as it stands.
  void type(const std::string& text) { tmux.type(text); }
  // Polls the pane for `text`.
  bool waitFor(const std::string& text) { return tmux.waitFor(text); }
  std::string pane() { return tmux.pane(); }

  // The launcher's logo and the shell's, each passed with a key, up to the menus.
  void passLogos() {
    ASSERT_TRUE(waitFor("O R V A - P C")) << pane();
    send("Space");
    ASSERT_TRUE(waitFor("ORVA-PC, V1.0E  940708")) << pane();
    send("Space");
    ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  }

  // F10 opens the bar, Enter the File menu; then `item`'s key ("Enter" for New, "x" for
  // Exit).
  void fileMenu(const std::string& item) {
    ASSERT_NO_FATAL_FAILURE(
        openMenu(0, "File Functions, Printer Setup, DOS-Shell and Program Information.", "Exit      Alt+F4"));
    send(item);
  }
  // File, Open: Enter opens the file the dialog has chosen; then its `title` shows.
  void openChosenFile(const std::string& title) {
    ASSERT_NO_FATAL_FAILURE(fileMenu("o"));
    ASSERT_TRUE(waitFor("Select ORVA-File to load")) << pane();
    send("Enter");
    ASSERT_TRUE(waitFor(title)) << pane();
  }
  // F10 opens the bar, Right goes on to NMR, Enter opens its menu; then `item`'s key
  // ("s" for Simulation).
  void nmrMenu(const std::string& item) {
    ASSERT_NO_FATAL_FAILURE(
        openMenu(4, "Show/Print NMR Simulation, Lorentz Spectrum and Report Generation.", "Print Report..."));
    send(item);
  }

  // F10 opens the bar, Right goes on to Graphics, Enter opens its menu; then `item`'s
  // key ("d" for Display).
  void graphicsMenu(const std::string& item) {
    ASSERT_NO_FATAL_FAILURE(openMenu(3, " Graphics Utilities.", "Display simulated spectrum."));
    send(item);
  }

  // After the run: the pane's script has noted the settings again.
  void waitForTheEnd() {
    ASSERT_TRUE(waitFor("DONE")) << pane();
    ASSERT_TRUE(testsupport::waitForFile(path(".after")));
  }

  // The terminal as it was before the suite: its settings, the cursor on, the normal
  // screen, no mouse reporting.
  void expectSaneTerminal() {
    EXPECT_EQ(get(".after"), get(".before"));
    EXPECT_EQ(flag("cursor_flag"), "1");
    EXPECT_EQ(flag("alternate_on"), "0");
    EXPECT_EQ(flag("mouse_any_flag"), "0");
  }

  testsupport::Tmux tmux;

 private:
  // The bar's title `rights` to the right of File, known by its `hint` on row 25; its
  // menu open once its `lastItem` shows.
  void openMenu(int rights, const std::string& hint, const std::string& lastItem) {
    send("F10");
    for (int i = 0; i < rights; ++i) send("Right");
    ASSERT_TRUE(waitFor(hint)) << pane();
    send("Enter");
    ASSERT_TRUE(waitFor(lastItem)) << pane();
  }
};
