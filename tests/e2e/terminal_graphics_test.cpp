// The graphics screen in the terminal, with no display, as a user meets it: AB.ORV opened,
// simulated, and its spectrum drawn in the tmux pane in symbols (the AB quartet's four
// lines as four columns of filled cells, the status line as text); F9 back to the menus
// with the screen as it was; every command of both function-key pages, with the files
// that Save, Plot and Print write; a resize redraws the picture; SIGTERM in the viewer
// and leaving it every way give the terminal back sane.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rgbpicture.h"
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

// The pane's rows.
std::vector<std::string> rowsOf(const std::string& screen) {
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < screen.size();) {
    const std::size_t end = std::min(screen.find('\n', at), screen.size());
    rows.push_back(screen.substr(at, end - at));
    at = end + 1;
  }
  return rows;
}

// The dots of a hardcopy (the screen as bit-image strips of 8 rows for the dot-matrix
// printer), one row of 640 for each of 480 screen rows; empty when the bytes are not the
// 60 strips between the line-spacing escapes.
std::vector<std::vector<bool>> hardcopyDots(const std::string& bytes) {
  constexpr int kWidth = 640, kStrips = 60, kMargin = 75;
  const std::string begin =
                        "\n\x1b"
                        "3\x18",
                    end =
                        "\x1b"
                        "2\r\n";
  const std::size_t line = 4 + kMargin + kWidth + 2;
  if (bytes.size() != begin.size() + kStrips * line + end.size() || !bytes.starts_with(begin) || !bytes.ends_with(end))
    return {};
  std::vector<std::vector<bool>> dots(8 * kStrips, std::vector<bool>(kWidth, false));
  for (int strip = 0; strip < kStrips; ++strip) {
    const std::string_view l = std::string_view(bytes).substr(begin.size() + std::size_t(strip) * line, line);
    const int n = kMargin + kWidth;
    if (l.substr(0, 4) != std::string{'\x1b', 'L', char(n % 256), char(n / 256)} ||
        l.substr(4, kMargin) != std::string(kMargin, '\0') || !l.ends_with("\r\n"))
      return {};
    for (int x = 0; x < kWidth; ++x)
      for (int i = 0; i < 8; ++i)
        dots[std::size_t(8 * strip + i)][std::size_t(x)] =
            (std::uint8_t(l[std::size_t(4 + kMargin + x)]) >> (7 - i)) & 1;
  }
  return dots;
}

// A spectrum file's title and its (x, y) rows; no rows when its first line's count does
// not match them.
struct Spectrum {
  std::string title;
  std::vector<std::pair<double, double>> rows;
};
Spectrum readSpectrum(const std::string& bytes) {
  Spectrum s;
  std::istringstream in(bytes);
  std::size_t count = 0;
  std::string line;
  if (!(in >> count) || !std::getline(in, line) || !std::getline(in, s.title)) return s;
  s.title = s.title.substr(0, s.title.find_last_not_of(" \r") + 1);
  s.title = s.title.substr(std::min(s.title.find_first_not_of(' '), s.title.size()));
  for (double x, y; in >> x >> y;) s.rows.emplace_back(x, y);
  if (s.rows.size() != count) s.rows.clear();
  return s;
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
    // The printer port writes to a file of the directory.
    startSuite("-u DISPLAY -u WAYLAND_DISPLAY ORVA_LPT1=" + path("LPT1.PRN"));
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

  static constexpr const char* kPage1 =
      "F1=Zoom F2=Plot  F3=Print   F4=Coord   F5=IntZ F6=X-Scale      F9=Quit  F10=More";
  static constexpr const char* kPage2 =
      "F1=Type F2=Color F3=X-Shift F4=Y-Shift F5=Save F6=XInvert      F9=Quit  F10=More";

  // Polls `done` for about `seconds`.
  template <typename Done>
  static bool waitUntil(Done done, int seconds = 30) {
    for (int i = 0; i < seconds * 20; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
  }

  // The status line: the pane's last row, under the picture.
  std::string status() {
    const auto rows = rowsOf(pane());
    return rows.size() > 24 ? rows[24] : std::string();
  }
  // Waits for the status line to begin with `text` (the pane drops trailing blanks).
  bool waitForStatus(const std::string& text) {
    const std::string shown = text.substr(0, text.find_last_not_of(' ') + 1);
    return waitUntil([&] { return status().starts_with(shown); });
  }
  // The picture: the pane's rows above the status line, with their colours.
  std::string picture() { return tmux.run({"capture-pane", "-p", "-e", "-t", "demo", "-S", "0", "-E", "23"}); }
  // Waits for the picture to be `want` (or, with `same` false, to differ from it); the
  // picture then settled.
  bool waitForPicture(const std::string& want, bool same = true) {
    if (!waitUntil([&] { return (picture() == want) == same; })) return false;
    settled();
    return (picture() == want) == same;
  }

  // The terminal's mouse report (SGR form) of `button` (0 left, 2 right, 35 a move with
  // none) at the cell (`col`, `row`), counted from 1.
  void mouse(int button, int col, int row, bool press = true) {
    type("\x1b[<" + std::to_string(button) + ";" + std::to_string(col) + ";" + std::to_string(row) +
         (press ? "M" : "m"));
  }

  // A key (a command's or a letter of a prompt) and the prompt it brings.
  void ask(const std::string& key, const std::string& prompt) {
    send(key);
    ASSERT_TRUE(waitForStatus(prompt)) << pane();
  }
  // The status line back to `text`, over the picture `want` (or, with `same` false, over
  // another).
  void backTo(const std::string& text, const std::string& want, bool same = true) {
    ASSERT_TRUE(waitForStatus(text)) << pane();
    ASSERT_TRUE(waitForPicture(want, same)) << pane();
  }

  // F9 leaves the viewer: the menus, cell for cell as `menus`.
  void quitToMenus(const std::string& menus) {
    send("F9");
    ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
    EXPECT_EQ(settled(), menus);
  }
  // File, Exit: the suite ends well and leaves the terminal sane.
  void exitSuite() {
    ASSERT_NO_FATAL_FAILURE(fileMenu("x"));
    ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
    EXPECT_NE(pane().find("ended with 0"), std::string::npos) << pane();
    expectSaneTerminal();
  }

  // The keys, each with the prompt it brings, then Esc: the status line back to `text`
  // over the picture `want`.
  void escapeAt(const std::vector<std::string>& keys, const std::vector<std::string>& prompts, const std::string& text,
                const std::string& want) {
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_NO_FATAL_FAILURE(ask(keys[i], prompts.at(i)));
    send("Escape");
    ASSERT_NO_FATAL_FAILURE(backTo(text, want));
  }
  // A key that changes the picture `want`, and pressed again brings it back.
  void twice(const std::string& key, const std::string& text, const std::string& want) {
    send(key);
    ASSERT_NO_FATAL_FAILURE(backTo(text, want, false));
    send(key);
    ASSERT_NO_FATAL_FAILURE(backTo(text, want));
  }

  // Answers the status line's `prompt` with `text` (seen echoed behind it) and Enter.
  void answer(const std::string& prompt, const std::string& text) {
    ASSERT_TRUE(waitForStatus(prompt)) << pane();
    type(text);
    ASSERT_TRUE(waitForStatus(prompt + " " + text)) << pane();
    send("Enter");
  }

  // The file once it ends with `end` (a writer that is done); empty when it does not
  // within the time.
  std::string completeFile(const std::string& name, const std::string& end) {
    std::string bytes;
    waitUntil([&] { return (bytes = get(name)).ends_with(end); });
    return bytes.ends_with(end) ? bytes : std::string();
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
  ASSERT_NO_FATAL_FAILURE(graphicsMenu("d"));
  ASSERT_TRUE(waitFor("F1=Zoom")) << pane();
  EXPECT_EQ(filledColumns(settled(), 0, 20, 4).size(), 4u) << pane();
  ASSERT_NO_FATAL_FAILURE(quitToMenus(menus));

  ASSERT_NO_FATAL_FAILURE(exitSuite());
}

// Every command of both function-key pages, with the keys and the mouse of the terminal;
// each that changes only the view is undone and the picture is the first one again.
TEST_F(TerminalGraphics, EveryCommandOfBothViewerPagesWorksInTheTerminal) {
  ASSERT_NO_FATAL_FAILURE(simulateAndView());
  settled();
  const std::string first = picture();
  const auto lines = filledColumns(pane(), 0, 20, 4);
  ASSERT_EQ(lines.size(), 4u) << pane();
  const int lineColumn = lines[1].first + 1, midRow = 12;  // 1-based cells

  // Print: keys other than Y and N are ignored; Y prints the screen, its status line
  // cleared, on LPT1. The dots are the headless screen's pixels of the same spectrum.
  ASSERT_NO_FATAL_FAILURE(ask("F3", "Hardcopy (Y/N) ?"));
  send("x");
  send("y");
  const auto dots = hardcopyDots(completeFile("LPT1.PRN",
                                              "\x1b"
                                              "2\r\n"));
  ASSERT_EQ(dots.size(), 480u) << get("LPT1.PRN").size() << " bytes printed";
  const RgbPicture golden = readPng(testsupport::sourcePath("tests/shell/golden/viewer_full.png").string());
  ASSERT_EQ(golden.width, 640);
  long differing = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      differing += dots[std::size_t(y)][std::size_t(x)] != (y < 480 - 13 && golden.at(x, y) != 0);
  EXPECT_EQ(differing, 0);
  ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first));

  // Plot to a file: Esc at the name leaves it; a name writes its HP-GL there.
  ASSERT_NO_FATAL_FAILURE(escapeAt(
      {"F2", "f"}, {"PLOT TO: [F]ile  [P]lotter [H]P-Laserjet ?", "Enter Filename <ORVANEW.PLT>: "}, kPage1, first));
  ASSERT_NO_FATAL_FAILURE(ask("F2", "PLOT TO:"));
  send("f");
  ASSERT_NO_FATAL_FAILURE(answer("Enter Filename <ORVANEW.PLT>: ", "AB"));
  const std::string plot = completeFile("AB.PLT", "PG;");
  EXPECT_TRUE(plot.starts_with("IN;")) << plot.substr(0, 40);
  ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first));
  EXPECT_FALSE(std::filesystem::exists(path("ORVANEW.PLT")));

  // Zoom by typed x limits, then by a window marked with the mouse; All undoes each.
  auto zoomAll = [&] {
    ASSERT_NO_FATAL_FAILURE(ask("F1", "ZOOM:"));
    send("a");
    ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first));
  };
  ASSERT_NO_FATAL_FAILURE(ask("F1", "ZOOM: [W]indow   [X]-Axis   [Y]-Axis   [A]ll ?"));
  send("x");
  ASSERT_NO_FATAL_FAILURE(answer("Lower limit for X-axis: ", "100"));
  ASSERT_NO_FATAL_FAILURE(answer("Upper limit for X-axis: ", "300"));
  ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first, false));
  ASSERT_NO_FATAL_FAILURE(zoomAll());
  ASSERT_NO_FATAL_FAILURE(ask("F1", "ZOOM:"));
  ASSERT_NO_FATAL_FAILURE(ask("w", "Use mouse to mark first corner..."));
  mouse(0, lineColumn - 3, 3);
  ASSERT_TRUE(waitForStatus("Use mouse to mark second corner...")) << pane();
  const std::string marking = picture();
  mouse(0, lineColumn - 3, 3, false);
  mouse(35, lineColumn + 12, 21);
  ASSERT_TRUE(waitUntil([&] { return picture() != marking; })) << pane();  // the rubber band
  mouse(0, lineColumn + 12, 21);
  ASSERT_TRUE(waitForStatus(kPage1)) << pane();
  mouse(0, lineColumn + 12, 21, false);
  ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first, false));
  ASSERT_NO_FATAL_FAILURE(zoomAll());

  // Coord: the data coordinates under the mouse, other ones where it moves; Esc ends.
  ASSERT_NO_FATAL_FAILURE(ask("F4", "COORDINATES: Use mouse to move... [Esc]=Quit"));
  mouse(35, lineColumn, midRow);
  std::string here;
  ASSERT_TRUE(waitUntil([&] { return (here = status()).find(" Y: ") != std::string::npos; })) << pane();
  EXPECT_NE(here.find("X: "), std::string::npos) << here;
  mouse(35, lineColumn + 20, midRow + 4);
  ASSERT_TRUE(waitUntil([&] { return status() != here && status().find(" Y: ") != std::string::npos; })) << pane();
  send("Escape");
  ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first));

  // IntZ draws the integral over the curve, and again takes it away.
  ASSERT_NO_FATAL_FAILURE(twice("F5", kPage1, first));

  // X-Scale: Esc at the frequency changes nothing; Hz to ppm (the axis in ppm) and back.
  ASSERT_NO_FATAL_FAILURE(
      escapeAt({"F6", "p"}, {"X-scale: [H]Z [P]PM ? ", "[Hz] -> [ppm]  Spectrometer frequency: "}, kPage1, first));
  ASSERT_NO_FATAL_FAILURE(ask("F6", "X-scale:"));
  send("p");
  ASSERT_NO_FATAL_FAILURE(answer("[Hz] -> [ppm]  Spectrometer frequency: ", "100"));
  ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first, false));
  ASSERT_NO_FATAL_FAILURE(ask("F6", "X-scale:"));
  send("h");
  ASSERT_NO_FATAL_FAILURE(answer("[ppm] -> [Hz]  Spectrometer frequency: ", "100"));
  ASSERT_NO_FATAL_FAILURE(backTo(kPage1, first));

  // F10: the second page. Save: Esc at the name leaves it; a name writes the table as a
  // spectrum file, the engine's spectrum again.
  send("F10");
  ASSERT_NO_FATAL_FAILURE(backTo(kPage2, first));
  ASSERT_NO_FATAL_FAILURE(escapeAt({"F5"}, {"SAVE: Enter Filename <ORVANEW>: "}, kPage2, first));
  const Spectrum engine = readSpectrum(get("AB.XYP"));
  ASSERT_EQ(engine.rows.size(), 2001u);
  auto save = [&](const std::string& name) {
    send("F5");
    answer("SAVE: Enter Filename <ORVANEW>: ", name);
    Spectrum written;
    waitUntil([&] {
      const std::string bytes = get(name + ".XYP");
      written = readSpectrum(bytes);
      return bytes.ends_with("\r\n") && written.rows.size() == engine.rows.size();
    });
    EXPECT_TRUE(waitForStatus(kPage2)) << pane();
    return written;
  };
  const Spectrum saved = save("COPY");
  EXPECT_EQ(saved.title, "AB QUARTET");
  ASSERT_EQ(saved.rows.size(), engine.rows.size());
  for (std::size_t i = 0; i < saved.rows.size(); ++i) {
    EXPECT_NEAR(saved.rows[i].first, engine.rows[i].first, 1e-5) << i;
    EXPECT_NEAR(saved.rows[i].second, engine.rows[i].second, 1e-5) << i;
  }
  EXPECT_FALSE(std::filesystem::exists(path("ORVANEW.XYP")));

  // Type: dots, then lines again; F9 keeps the picture.
  const char* types = "        F2=Lines F3=Dots";
  ASSERT_NO_FATAL_FAILURE(ask("F1", types));
  send("F3");
  ASSERT_NO_FATAL_FAILURE(backTo(types, first, false));
  send("F2");
  ASSERT_NO_FATAL_FAILURE(backTo(types, first));
  send("F9");
  ASSERT_NO_FATAL_FAILURE(backTo(kPage2, first));

  // Color: the sample instead of the curve; the curve in the next spectrum colour;
  // sixteen steps bring the colour round, and F9 draws the picture as it was.
  const char* colours = "F1=Set  F2=Spectrum F3=Axes F4=BkGround";
  send("F2");
  ASSERT_NO_FATAL_FAILURE(backTo(colours, first, false));
  send("F2");
  send("F1");
  ASSERT_TRUE(waitUntil([&] { return filledColumns(pane(), 0, 20, 4).size() == 4; })) << pane();
  ASSERT_NO_FATAL_FAILURE(backTo(colours, first, false));
  for (int i = 0; i < 15; ++i) send("F2");
  send("F1");
  ASSERT_NO_FATAL_FAILURE(backTo(colours, first));
  send("F9");
  ASSERT_NO_FATAL_FAILURE(backTo(kPage2, first));

  // X-Shift: a point picked with the mouse and Esc at its value change nothing; a typed
  // shift moves every x, as the saved file shows; the shift back restores them.
  ASSERT_NO_FATAL_FAILURE(ask("F3", "X-SHIFT: [I]nteractive [M]anual ?"));
  ASSERT_NO_FATAL_FAILURE(ask("i", "X-shift: Pick a point...  [Esc]=Quit"));
  mouse(0, lineColumn, midRow);
  ASSERT_TRUE(waitForStatus("Value for X-Shift [")) << pane();
  mouse(0, lineColumn, midRow, false);
  send("Escape");
  ASSERT_NO_FATAL_FAILURE(backTo(kPage2, first));
  auto shiftX = [&](const std::string& value) {
    ASSERT_NO_FATAL_FAILURE(ask("F3", "X-SHIFT:"));
    send("m");
    ASSERT_NO_FATAL_FAILURE(answer("Value for X-Shift: ", value));
    ASSERT_TRUE(waitForStatus(kPage2)) << pane();
  };
  ASSERT_NO_FATAL_FAILURE(shiftX("5"));
  const Spectrum shifted = save("SHIFTED");
  ASSERT_EQ(shifted.rows.size(), engine.rows.size());
  for (std::size_t i = 0; i < shifted.rows.size(); i += 100)
    EXPECT_NEAR(shifted.rows[i].first, engine.rows[i].first + 5, 1e-5) << i;
  ASSERT_NO_FATAL_FAILURE(shiftX("-5"));

  // XInvert turns the x axis round, and back.
  ASSERT_NO_FATAL_FAILURE(twice("F6", kPage2, first));

  // Y-Shift: Esc while marking changes nothing; a typed baseline of 0.5 maps y to 2y - 1
  // (the picture, scaled to the new range, looks the same).
  ASSERT_NO_FATAL_FAILURE(escapeAt(
      {"F4", "i"}, {"Y-shift: [I]nteractive [M]anual ?", "Y-SHIFT: LM=Mark ; RM=End...  [Esc]=Quit"}, kPage2, first));
  ASSERT_NO_FATAL_FAILURE(ask("F4", "Y-shift:"));
  send("m");
  ASSERT_NO_FATAL_FAILURE(answer("Value for Y-Shift: ", "0.5"));
  ASSERT_TRUE(waitForStatus(kPage2)) << pane();
  const Spectrum baseline = save("BASELINE");
  ASSERT_EQ(baseline.rows.size(), engine.rows.size());
  for (std::size_t i = 0; i < baseline.rows.size(); i += 100)
    EXPECT_NEAR(baseline.rows[i].second, 2 * engine.rows[i].second - 1, 1e-4) << i;
  settled();
  const std::string lastPicture = picture();

  // F9 to the menus; Graphics, Display brings the viewer back on its second page with
  // the same picture, and F9 the menus cell for cell as before.
  send("F9");
  ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  const std::string menus = settled();
  ASSERT_NO_FATAL_FAILURE(graphicsMenu("d"));
  ASSERT_NO_FATAL_FAILURE(backTo(kPage2, lastPicture));
  ASSERT_NO_FATAL_FAILURE(quitToMenus(menus));

  ASSERT_NO_FATAL_FAILURE(exitSuite());
}

TEST_F(TerminalGraphics, AResizeRedrawsThePictureAtTheNewSize) {
  ASSERT_NO_FATAL_FAILURE(simulateAndView());
  tmux.run({"resize-window", "-t", "demo", "-x", "120", "-y", "40"});
  // The status text moves to the row under the larger picture.
  for (int i = 0; i < 200 && cellsOf(pane()).size() < 40; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  bool moved = false;
  for (int i = 0; i < 200 && !moved; ++i) {
    const auto rows = cellsOf(pane());
    moved = rows.size() >= 40 &&
            tmux.run({"capture-pane", "-p", "-t", "demo", "-S", "39", "-E", "39"}).find("F1=Zoom") == 0;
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
