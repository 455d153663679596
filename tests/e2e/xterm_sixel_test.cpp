// The graphics screen in a terminal that shows sixel images: AB.ORV simulated under the
// launcher, then the shell started again (as the launcher starts it after the engine)
// in an xterm that emulates a VT340, with no display for a window of its own. A
// screenshot of the xterm shows the headless screen's picture of the same spectrum,
// scaled to the terminal's cells and in the library's sixel palette: compared block by
// block on a coarse grid, lit where the picture has lines or text and dark elsewhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "suite_tmux.h"

// Last: the X headers define macros that clash with names above.
#include "xscreenshot.h"

namespace {

constexpr const char* kXterm = "/usr/bin/xterm";
constexpr const char* kTitle = "ORVA-PC in xterm";

// A program in an xterm on `display`, ended with the object.
class XtermRun {
 public:
  XtermRun(const std::string& display, const std::string& command) {
    std::vector<std::string> args = {kXterm, "-ti",  "vt340", "-geometry", "80x25", "-fn",  "fixed",
                                     "-T",   kTitle, "-e",    "sh",        "-c",    command};
    std::vector<std::string> environment = {"DISPLAY=" + display};
    for (char** e = environ; *e != nullptr; ++e)
      if (!std::string_view(*e).starts_with("DISPLAY=")) environment.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, kXterm, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~XtermRun() {
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  XtermRun(const XtermRun&) = delete;
  XtermRun& operator=(const XtermRun&) = delete;

 private:
  pid_t pid_ = 0;
};

bool lit(std::uint32_t rgb) {
  const auto r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return std::max({r, g, b}) >= 0x60;
}

// Whether a pixel of `pic` in [x0, x1) x [y0, y1) (clipped) is lit.
bool anyLit(const RgbPicture& pic, int x0, int y0, int x1, int y1) {
  for (int y = std::max(y0, 0); y < std::min(y1, pic.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, pic.width); ++x)
      if (lit(pic.at(x, y))) return true;
  return false;
}

// The blocks of a grid of 64 x 48 over the golden picture that the shot shows
// otherwise, the picture found in the shot within the rectangle of pixels other than the
// terminal's background (its bottom right pixel). A block is lit in the golden where a
// pixel of it is; the shot's block, scaled, must then have one lit too (within two
// pixels: the scaling may move a line across the edge), and where the golden has none
// within a margin of the block, none. -1 when the picture's rectangle is not the
// golden's shape.
int differingBlocks(const RgbPicture& shot, const RgbPicture& golden, std::string& where) {
  if (shot.width == 0) return -1;
  const std::uint32_t background = shot.at(shot.width - 1, shot.height - 1);
  int left = shot.width, top = shot.height, right = -1, bottom = -1;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shot.at(x, y) != background) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // The image fills whole cells; the picture in it keeps the screen's aspect ratio, from
  // its left edge.
  const int h = bottom - top + 1, w = h * golden.width / golden.height;
  where = "picture at (" + std::to_string(left) + ", " + std::to_string(top) + "), " + std::to_string(w) + " x " +
          std::to_string(h) + " in " + std::to_string(right - left + 1) + " x " + std::to_string(h);
  if (h < 150 || right - left + 1 < w || right - left + 1 > w + 16) return -1;
  constexpr int kCols = 64, kRows = 48, kMargin = 3;
  const int bw = golden.width / kCols, bh = golden.height / kRows;
  auto sx = [&](int gx) { return left + gx * w / golden.width; };
  auto sy = [&](int gy) { return top + gy * h / golden.height; };
  int differing = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const int gx = c * bw, gy = r * bh;
      const bool goldenLit = anyLit(golden, gx, gy, gx + bw, gy + bh);
      const bool nearLit = anyLit(golden, gx - kMargin, gy - kMargin, gx + bw + kMargin, gy + bh + kMargin);
      const bool shotLit = anyLit(shot, sx(gx), sy(gy), sx(gx + bw), sy(gy + bh));
      const bool shotNearLit = anyLit(shot, sx(gx) - 2, sy(gy) - 2, sx(gx + bw) + 2, sy(gy + bh) + 2);
      if ((goldenLit && !shotNearLit) || (!nearLit && shotLit)) {
        if (differing++ == 0)
          where += "; first differing block " + std::to_string(c) + ", " + std::to_string(r) +
                   (goldenLit ? " (lit, dark in the shot)" : " (dark, lit in the shot)");
      }
    }
  return differing;
}

TEST_F(SuiteInTmux, AnXtermThatShowsSixelsShowsTheViewersPicture) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  if (!std::filesystem::exists(kXvfb)) GTEST_SKIP() << "Xvfb is not installed";
  if (!std::filesystem::exists(kXterm)) GTEST_SKIP() << "xterm is not installed";
  const RgbPicture golden = readPng(testsupport::sourcePath("tests/shell/golden/viewer_full.png").string());
  ASSERT_EQ(golden.width, 640);

  // The simulation under the launcher; the settings as the shell left them for the
  // engine are kept, and the suite then ends from its menus.
  std::filesystem::copy_file(testsupport::sourcePath("examples/AB.ORV"), path("AB.ORV"));
  startSuite("-u DISPLAY -u WAYLAND_DISPLAY");
  ASSERT_NO_FATAL_FAILURE(passLogos());
  ASSERT_NO_FATAL_FAILURE(openChosenFile("Title: AB QUARTET"));
  ASSERT_NO_FATAL_FAILURE(nmrMenu("s"));
  ASSERT_TRUE(waitFor("Select dataset for the simulation:")) << pane();
  send("Enter");
  ASSERT_TRUE(waitFor("Press <Enter> to continue")) << pane();
  const std::string handedOver = get("ORVA-PC.INI");
  send("Enter");
  ASSERT_TRUE(waitFor("F1=Zoom")) << pane();
  send("F9");
  ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  ASSERT_NO_FATAL_FAILURE(fileMenu("x"));
  ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
  put("ORVA-PC.INI", handedOver);

  // The shell in the xterm: it opens the viewer at once.
  VirtualDisplay x;
  Display* d = x.display();
  ASSERT_TRUE(d) << "Xvfb did not start on " << x.name();
  XtermRun xterm(x.name(), "cd " + dir_ +
                               " && exec env -u DISPLAY -u WAYLAND_DISPLAY -u ORVA_SCREEN -u ORVA_GRAPHICS " +
                               "-u ORVA_GRAPHICS_PNG XDG_CONFIG_HOME=" + dir_ + "/.config LANG=C.UTF-8 " +
                               std::string(ORVA_BIN_DIR) + "/orva-pc");
  Window w = 0;
  for (int i = 0; i < 600 && !mapped(d, w); ++i) {
    w = findWindow(d, kTitle);
    if (!mapped(d, w)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(mapped(d, w)) << "no xterm window";
  RgbPicture shot;
  std::string where;
  int differing = -1;
  for (int i = 0; i < 600 && differing != 0; ++i) {
    differing = differingBlocks(shot = screenshot(d, w), golden, where);
    if (differing != 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (differing != 0) {
    const std::string kept = testing::TempDir() + "viewer_xterm.png";
    writePng(shot, kept);
    ADD_FAILURE() << differing << " blocks differ from the golden (" << where << "); the xterm is in " << kept;
  }
}

}  // namespace
