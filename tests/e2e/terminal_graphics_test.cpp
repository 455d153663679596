// The graphics screen in the terminal, with no display, as a user meets it: AB.ORV opened,
// simulated, and its spectrum drawn in the tmux pane in symbols (the AB quartet's four
// lines as four columns of filled cells, the status line as text); F9 back to the menus
// with the screen as it was; a resize redraws the picture; SIGTERM in the viewer and
// leaving it every way give the terminal back sane.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "suite_tmux.h"

namespace {

// The lines of a pane's text split into their characters (UTF-8 sequences).
std::vector<std::vector<std::string>> cellsOf(const std::string& pane) {
  std::vector<std::vector<std::string>> rows(1);
  for (std::size_t i = 0; i < pane.size();) {
    if (pane[i] == '\n') {
      rows.emplace_back();
      ++i;
      continue;
    }
    const auto b = static_cast<unsigned char>(pane[i]);
    const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    rows.back().push_back(pane.substr(i, len));
    i += len;
  }
  return rows;
}

bool blank(const std::string& cell) { return cell == " " || cell == "\u2800"; }

// The groups of adjacent columns that are filled in at least `minRows` of rows
// [first, last) (0-based): the spectrum's lines; each group as its first and last column.
std::vector<std::pair<int, int>> filledColumns(const std::string& pane, int first, int last, int minRows) {
  const auto rows = cellsOf(pane);
  std::vector<int> count;
  for (int r = first; r < last && r < int(rows.size()); ++r) {
    const auto& row = rows[std::size_t(r)];
    if (count.size() < row.size()) count.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) count[c] += !blank(row[c]);
  }
  std::vector<std::pair<int, int>> groups;
  for (int c = 0; c < int(count.size()); ++c) {
    if (count[std::size_t(c)] < minRows) continue;
    if (!groups.empty() && groups.back().second == c - 1) groups.back().second = c;
    else groups.push_back({c, c});
  }
  return groups;
}

// The children of a process, from /proc.
std::vector<int> children(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<int> out;
  for (int child; in >> child;) out.push_back(child);
  return out;
}

class TerminalGraphics : public SuiteInTmux {
 protected:
  void SetUp() override {
    SuiteInTmux::SetUp();
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    std::filesystem::copy_file(std::string(ORVA_SOURCE_DIR) + "/examples/AB.ORV", path("AB.ORV"));
    startSuite("-u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_NO_FATAL_FAILURE(passLogos());
  }

  // File, Open AB.ORV; NMR, Simulation; Enter after the engine's console: the viewer.
  void simulateAndView() {
    ASSERT_NO_FATAL_FAILURE(openChosenFile("Title: AB QUARTET"));
    ASSERT_NO_FATAL_FAILURE(nmrMenu("s"));
    ASSERT_TRUE(waitFor("Select dataset for the simulation:")) << pane();
    send("Enter");
    ASSERT_TRUE(waitFor("Press <Enter> to continue")) << pane();
    send("Enter");
    ASSERT_TRUE(waitFor("F1=Zoom")) << pane();
  }

  // Waits until the pane shows the same text twice in a row, and gives it.
  std::string settled() {
    std::string last = pane();
    for (int i = 0; i < 100; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::string now = pane();
      if (now == last) return now;
      last = now;
    }
    return last;
  }

  // The shell's process (orva-pc): the launcher's child, under the pane's shell.
  int shellPid() {
    const int sh = std::stoi(flag("pane_pid"));
    for (int launcher : children(sh))
      for (int shell : children(launcher)) return shell;
    return 0;
  }
};

TEST_F(TerminalGraphics, TheSpectrumInTheTerminalThenF9BackToTheMenusAsBefore) {
  ASSERT_NO_FATAL_FAILURE(simulateAndView());
  const std::string spectrum = settled();
  // The four lines of the AB quartet: four columns filled over several rows above the
  // baseline, placed symmetrically (the quartet's outer lines J from the inner ones).
  const auto lines = filledColumns(spectrum, 0, 20, 4);
  ASSERT_EQ(lines.size(), 4u) << spectrum;
  auto centre = [](std::pair<int, int> g) { return (g.first + g.second) / 2.0; };
  EXPECT_NEAR(centre(lines[1]) - centre(lines[0]), centre(lines[3]) - centre(lines[2]), 1.5) << spectrum;
  EXPECT_GT(centre(lines[2]) - centre(lines[1]), centre(lines[1]) - centre(lines[0])) << spectrum;
  // The status line as text on the row under the picture.
  EXPECT_EQ(spectrum.find("F1=Zoom"), spectrum.rfind('\n', spectrum.find("F1=Zoom")) + 1) << spectrum;
  EXPECT_EQ(flag("cursor_flag"), "0");

  // F9 leaves the viewer: the menus again. The viewer once more from Graphics, Display,
  // and F9: the screen cell for cell as it was.
  send("F9");
  ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  const std::string menus = settled();
  send("F10");
  for (int i = 0; i < 3; ++i) send("Right");
  ASSERT_TRUE(waitFor(" Graphics Utilities.")) << pane();
  send("Enter");
  ASSERT_TRUE(waitFor("Display simulated spectrum.")) << pane();
  send("d");
  ASSERT_TRUE(waitFor("F1=Zoom")) << pane();
  EXPECT_EQ(filledColumns(settled(), 0, 20, 4).size(), 4u) << pane();
  send("F9");
  ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  EXPECT_EQ(settled(), menus);

  ASSERT_NO_FATAL_FAILURE(fileMenu("x"));
  ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
  EXPECT_NE(pane().find("ended with 0"), std::string::npos) << pane();
  expectSaneTerminal();
}

TEST_F(TerminalGraphics, AResizeRedrawsThePictureAtTheNewSize) {
  ASSERT_NO_FATAL_FAILURE(simulateAndView());
  tmux.run({"resize-window", "-t", "demo", "-x", "120", "-y", "40"});
  // The status text moves to the row under the larger picture.
  for (int i = 0; i < 200 && cellsOf(pane()).size() < 40; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  bool moved = false;
  for (int i = 0; i < 200 && !moved; ++i) {
    const auto rows = cellsOf(pane());
    moved = rows.size() >= 40 && tmux.run({"capture-pane", "-p", "-t", "demo", "-S", "39", "-E", "39"}).find("F1=Zoom") == 0;
    if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(moved) << pane();
  EXPECT_EQ(filledColumns(settled(), 0, 30, 4).size(), 4u) << pane();
  send("F9");
  ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  ASSERT_NO_FATAL_FAILURE(fileMenu("x"));
  ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
  expectSaneTerminal();
}

TEST_F(TerminalGraphics, SigtermInTheViewerLeavesASaneTerminal) {
  ASSERT_NO_FATAL_FAILURE(simulateAndView());
  const int pid = shellPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  // The shell ends at once, asking nothing (no breakdown screen waits for an Esc); the
  // launcher then starts the shell again, which ends as usual.
  ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  EXPECT_EQ(pane().find("press <ESC> to continue"), std::string::npos) << pane();
  ASSERT_NO_FATAL_FAILURE(fileMenu("x"));
  ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
  expectSaneTerminal();
}

}  // namespace
