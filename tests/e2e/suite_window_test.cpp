// The spectrum viewer in the SDL2 window on a virtual X server, as a new user meets it:
// the launcher in a working directory seeded with the example AB.ORV, both logos, File,
// Open in the kit's file dialog, NMR, Simulation on the open dataset; the launcher runs
// the engine in the terminal and starts the shell again, which opens the viewer on the
// new spectrum at once. A screenshot of the window is the headless screen's picture of
// the same spectrum; the terminal's row 25 says where the spectrum is while the window is
// open; the viewer's F9, typed in the window, and the window's close bring back the menus
// and the data window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "suite_tmux.h"

// Last: the X headers define macros that clash with names above.
#include "xscreenshot.h"

namespace {

// The pixels of `golden` that `shot` shows otherwise, each pixel shown as a block of
// scale x scale; -1 when the shot's size is no whole multiple of the golden's.
long differingPixels(const RgbPicture& shot, const RgbPicture& golden, std::string& first) {
  if (shot.width == 0 || shot.width % golden.width || shot.width / golden.width * golden.height != shot.height)
    return -1;
  const int scale = shot.width / golden.width;
  long differing = 0;
  for (int y = 0; y < golden.height; ++y)
    for (int x = 0; x < golden.width; ++x) {
      bool same = true;
      for (int i = 0; i < scale * scale && same; ++i)
        same = shot.at(x * scale + i % scale, y * scale + i / scale) == golden.at(x, y);
      if (!same && differing++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  return differing;
}

// The pane's rows.
std::vector<std::string> rowsOf(const std::string& screen) {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < screen.size();) {
    const std::size_t end = screen.find('\n', at);
    rows.push_back(screen.substr(at, end - at));
    at = end == std::string::npos ? screen.size() : end + 1;
  }
  return rows;
}

// Polls until the viewer's window is shown (`shown`) or gone; `w` is then the window.
bool waitForWindow(Display* d, Window& w, bool shown) {
  return testsupport::waitUntil([&] {
    w = findWindow(d, "ORVA-PC");
    return mapped(d, w) == shown;
  });
}

TEST_F(SuiteInTmux, AfterTheEngineTheViewerWindowShowsTheHeadlessPictureAndF9OrItsCloseBringsTheMenus) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(kXvfb)) GTEST_SKIP() << "Xvfb is not installed";
  const RgbPicture golden = readPng(testsupport::sourcePath("tests/shell/golden/viewer_full.png").string());
  ASSERT_EQ(golden.width, 640);
  VirtualDisplay x;
  Display* d = x.display();
  ASSERT_TRUE(d) << "Xvfb did not start on " << x.name();

  std::filesystem::copy_file(testsupport::sourcePath("examples/AB.ORV"), path("AB.ORV"));
  // The display libraries below SDL (D-Bus, the GL driver) keep allocations to the end,
  // which the sanitizer build's leak check would count as the shell's.
  startSuite("-u WAYLAND_DISPLAY DISPLAY=" + x.name() + " ASAN_OPTIONS=detect_leaks=0");
  ASSERT_NO_FATAL_FAILURE(passLogos());

  // File, Open: the dialog lists AB.ORV, Enter opens it.
  ASSERT_NO_FATAL_FAILURE(openChosenFile("Title: AB QUARTET"));

  // NMR, Simulation: the dialog has the open dataset chosen; the launcher runs the engine
  // in the terminal, which waits for Enter after its case.
  ASSERT_NO_FATAL_FAILURE(nmrMenu("s"));
  ASSERT_TRUE(waitFor("Select dataset for the simulation:")) << pane();
  EXPECT_NE(pane().find("Name:  AB.ORV"), std::string::npos) << pane();
  send("Enter");
  ASSERT_TRUE(waitFor("Press <Enter> to continue")) << pane();
  EXPECT_NE(pane().find("Title:  AB QUARTET"), std::string::npos) << pane();
  send("Enter");

  Window w = 0;
  ASSERT_TRUE(waitForWindow(d, w, true)) << "no viewer window; the terminal shows\n" << pane();
  long differing = -1;
  std::string first;
  RgbPicture shot;
  testsupport::waitUntil([&] { return (differing = differingPixels(shot = screenshot(d, w), golden, first)) == 0; });
  if (differing != 0) {
    const std::string kept = testing::TempDir() + "viewer_window.png";
    writePng(shot, kept);
    ADD_FAILURE() << differing << " pixels differ from the golden, the first at " << first << "; the window is in "
                  << kept;
  }
  // The viewer's start is no longer stored: a restart would show the menus.
  // The dialog's choice is the whole path, which the FileIndicator shows.
  const std::string indicator = "File:  " + dir_ + "/AB.ORV";
  EXPECT_TRUE(get("ORVA-PC.INI").ends_with("\r\n" + dir_ + "/AB.ORV\r\n 0\r\n")) << get("ORVA-PC.INI");

  // Meanwhile the terminal says where the spectrum is and how to come back.
  const std::string windowHint = " The spectrum is shown in its own window. F9 there returns to the menus.";
  ASSERT_TRUE(waitFor(windowHint)) << pane();
  EXPECT_EQ(rowsOf(pane()).at(24), " " + windowHint) << pane();

  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  typeKey(d, w, XK_F9);
  EXPECT_TRUE(waitForWindow(d, w, false));
  ASSERT_TRUE(waitFor(indicator)) << pane();
  const std::string screen = pane();
  const std::vector<std::string> rows = rowsOf(screen);
  ASSERT_EQ(rows.size(), 25u) << screen;
  const std::string desktop = [] {
    std::string s;
    for (int i = 0; i < 80; ++i) s += "\u2588";
    return s;
  }();
  EXPECT_EQ(rows[0].substr(rows[0].find("File")), "File  Edit  Window  Graphics  NMR  Options  F1=Help") << screen;
  EXPECT_EQ(rows[1], desktop) << screen;
  EXPECT_EQ(rows[2].substr(0, 26), "\u2554\u2550 MAIN PARAMETERS \u2550") << screen;
  EXPECT_EQ(rows[7], "\u2551 Title: AB QUARTET" + std::string(60, ' ') + "\u2551") << screen;
  EXPECT_EQ(rows[23], desktop) << screen;
  // The FileIndicator ends one column short of the row's end.
  const std::string hint = "  Press Alt or F10 for Menu.";
  EXPECT_EQ(rows[24], hint + std::string(79 - hint.size() - indicator.size(), ' ') + indicator) << screen;

  // Graphics, Display opens the window again; the window manager's close (its close
  // button) leaves it as F9 does.
  ASSERT_NO_FATAL_FAILURE(graphicsMenu("d"));
  ASSERT_TRUE(waitForWindow(d, w, true)) << pane();
  ASSERT_TRUE(waitFor(windowHint)) << pane();
  closeWindow(d, w);
  EXPECT_TRUE(waitForWindow(d, w, false));
  ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  EXPECT_EQ(rowsOf(pane()).at(24), rows[24]) << pane();

  // Alt+F4 ends the suite.
  send("M-F4");
  ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
  EXPECT_NE(pane().find("ended with 0"), std::string::npos) << pane();
  expectSaneTerminal();
}

}  // namespace
