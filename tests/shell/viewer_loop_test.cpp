// The viewer on the graphics screen, driven by key scripts through the headless backend
// on the engine's spectrum of examples/AB.ORV: its pictures, both function-key pages,
// the prompts, the mouse ways, the hardcopy and the plot.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/near.h"
#include "platform/text/mouse.h"
#include "platform/core/printer.h"
#include "platform/core/textio.h"
#include "tests/plot/hp2xx_render.h"
#include "tests/shell/viewer_screen_util.h"
#include "tests/shell/viewer_test_util.h"

namespace {

namespace fs = std::filesystem;
using datasettest::readFile;
using viewerscreen::PngIndices;
using viewertest::Points;

class ViewerLoop : public viewerscreen::ViewerScreen {
 protected:
  Points table() const {
    Points out;
    for (int i = 1; i <= shell::PointCount(state); ++i) out.emplace_back(shell::XyX(state, i), shell::XyY(state, i));
    return out;
  }
  // Runs `draw` on a scratch GRAPH screen that saves no picture.
  template <typename Draw>
  void onScratchScreen(Draw draw) const {
    std::string reason;
    unsetenv("ORVA_GRAPHICS_PNG");
    EXPECT_TRUE(plot::TryCPINIT(7, {}, reason)) << reason;
    draw();
    plot::CPEXIT();
    setenv("ORVA_GRAPHICS_PNG", picturePath().c_str(), 1);
  }
  // The viewer's mask as a pixel rectangle on the VGA screen.
  pc::ViewPortType maskPixels() const {
    pc::ViewPortType v{};
    onScratchScreen([&] {
      plot::SETUPMASK(2, state.mask.x1, state.mask.y1, state.mask.x2, state.mask.y2);
      v = plot::graphics().getViewSettings();
    });
    return v;
  }
  // The status line's band (the lowest 13 rows) of the screen as `text` leaves it.
  std::vector<std::uint8_t> statusBand(const std::string& text) const {
    std::vector<std::uint8_t> band;
    onScratchScreen([&] {
      plot::CPSTATLIN(text);
      const std::vector<std::uint8_t>& all = plot::graphics().framebuffer().pixels();
      band.assign(all.end() - 13 * 640, all.end());
    });
    return band;
  }
  std::vector<std::uint8_t> pictureStatusBand() const {
    int w = 0, h = 0;
    const std::vector<std::uint8_t> all = PngIndices(picturePath(), w, h);
    if (all.size() < 13u * 640u) return {};
    return {all.end() - 13 * 640, all.end()};
  }
  // The viewer and its settings as at the shell's start, with the engine's spectrum.
  void resetViewer() {
    state = shell::ViewerState{};
    settings = shell::ShellSettings{};
    settings.dataDirectory = dir_.string() + "/";
    ASSERT_TRUE(loadEngineSpectrum());
  }
};

// The pictures of the engine's spectrum: the whole of it (high x at the left), zoomed by
// typed limits, in ppm, with the integral, and with X invert switched off.
TEST_F(ViewerLoop, PicturesOfTheEngineSpectrum) {
  REQUIRE_ENGINE_SPECTRUM();
  const std::pair<const char*, const char*> cases[] = {
      {"viewer_full", "<F9>"},
      {"viewer_zoom_100_120", "<F1>X100<Enter>120<Enter><F9>"},
      {"viewer_ppm", "<F6>P400<Enter><F9>"},
      {"viewer_integral", "<F5><F9>"},
      {"viewer_xinvert_off", "<F10><F6><F9>"},
  };
  for (const auto& [golden, keys] : cases) {
    SCOPED_TRACE(golden);
    resetViewer();
    ASSERT_TRUE(show(keys));
    expectGoldenPicture(golden);
  }
  EXPECT_EQ(menusLeft, 5);
  EXPECT_EQ(menusResumed, 5);
}

// F10 turns the page and back, F9 leaves from either page; on page 2 a letter turns to
// page 1, on page 1 it does nothing; Shift+F2 on page 1 runs page 2's colour editor.
TEST_F(ViewerLoop, FunctionKeyPages) {
  REQUIRE_ENGINE_SPECTRUM();
  const struct {
    const char* keys;
    int page;
  } cases[] = {
      {"<F10><F10><F9>", 1},     {"<F10><F9>", 2},  {"<F10>a<F9>", 1},      {"a<F9>", 1},
      {"<Shift-F2><F9><F9>", 1}, {"<Shift-F9>", 1}, {"<Shift-F10><F9>", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    state.viewerPage = 1;
    ASSERT_TRUE(show(c.keys));
    EXPECT_EQ(state.viewerPage, c.page);
    EXPECT_EQ(pictureStatusBand(), statusBand(shell::kViewerPageTexts.at(c.page - 1)));
    EXPECT_FALSE(state.viewerDrawn);
  }
  // F10 in the colour editor is no page turn.
  state.viewerPage = 1;
  ASSERT_TRUE(show("<F10><F2><F10><F9><F9>"));
  EXPECT_EQ(state.viewerPage, 2);
}

// One script through every command of both pages, each answered.
TEST_F(ViewerLoop, EveryCommandOfBothPages) {
  REQUIRE_ENGINE_SPECTRUM();
  const Points before = table();
  const long double yLargest = state.dataRange.yLargest;
  const std::string page1 =
      "<F1>A"                                         // zoom: all
      "<F2>Fplot1<Enter>"                             // plot to a file
      "<F3>xN"                                        // no hardcopy
      "<F4><Pointer 300,300><Pointer 400,350>q<Esc>"  // coordinates
      "<F5><F5>"                                      // integral on and off
      "<F6>P400<Enter>"                               // Hz to ppm
      "<F10>";
  const std::string page2 =
      "<F1><F3><F2><F9>"  // dots, then lines again
      "<F2><F2><F9>"      // the spectrum colour + 1
      "<F3>M5<Enter>"     // x + 5
      "<F4>M0<Enter>"     // baseline 0: y / largest y
      "<F5>saved<Enter>"  // save
      "<F6>"              // X invert off
      "<F10><F9>";
  ASSERT_TRUE(show(page1 + page2));

  ASSERT_EQ(state.points.size(), before.size());
  for (std::size_t i = 0; i < before.size(); i += 100) {
    EXPECT_REAL_NEAR(shell::XyX(state, static_cast<int>(i) + 1), before[i].first / 400 + 5, 1e-9) << i;
    EXPECT_REAL_NEAR(shell::XyY(state, static_cast<int>(i) + 1), before[i].second / yLargest, 1e-9) << i;
  }
  EXPECT_EQ(state.lineMode, shell::kLineModeLines);
  EXPECT_EQ(state.colours.spectrum, 15);
  EXPECT_FALSE(state.xInvert);
  EXPECT_FALSE(state.integralShown);
  EXPECT_EQ(state.viewerPage, 1);
  // What the viewer changed is given back to the settings.
  EXPECT_EQ(settings.spectrumColour, 15);
  EXPECT_EQ(settings.xAxisText, "[ppm]");
  EXPECT_EQ(settings.plotFileName, file("PLOT1.PLT"));
  EXPECT_EQ(readFile(file("PLOT1.PLT")).substr(0, 6), "IN;DF;");
  EXPECT_EQ(readFile(file("LPT1.PRN")), "");
  // The saved file reads back to the table.
  const Points shown = table();
  ASSERT_TRUE(shell::ReadXyFile(file("SAVED.XYP"), state).ok);
  ASSERT_EQ(table().size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_REAL_NEAR(table()[i].first, shown[i].first, 1e-5);
    EXPECT_REAL_NEAR(table()[i].second, shown[i].second, 1e-5);
  }
}

// The colour editor steps each colour through 0..15: 14 -> 15 -> 0 -> 1.
TEST_F(ViewerLoop, ColourEditorStepsAndTheSettingsKeepIt) {
  REQUIRE_ENGINE_SPECTRUM();
  ASSERT_TRUE(show("<F10><F2><F2><F2><F2><F3><F4><F4><F1><F9><F9>"));
  EXPECT_EQ(state.colours.spectrum, 1);
  EXPECT_EQ(state.colours.axes, 3);
  EXPECT_EQ(state.colours.background, 3);
  EXPECT_EQ(settings.spectrumColour, 1);
  EXPECT_EQ(settings.axesColour, 3);
  EXPECT_EQ(settings.backgroundColour, 3);
}

// Hardcopy: other answers are ignored until Y or N, a function key among them (Shift+F6
// is no 'Y'); Y sends the screen to the printer port.
TEST_F(ViewerLoop, HardcopyAsksAndPrints) {
  REQUIRE_ENGINE_SPECTRUM();
  ASSERT_TRUE(show("<F3>x<Shift-F6>n<F9>"));
  EXPECT_EQ(readFile(file("LPT1.PRN")), "");
  // The dump reads a key typed meanwhile (Esc would stop it): the next command waits.
  ASSERT_TRUE(show("<F3>y<Wait 60000><F9>"));
  const std::string printed = readFile(file("LPT1.PRN"));
  ASSERT_GT(printed.size(), 8u + 75u);
  EXPECT_EQ(printed.substr(0, 8), std::string("\x0A\x1B\x33\x18\x1B\x4C\xCB\x02", 8));
  EXPECT_EQ(printed.substr(8, 75), std::string(75, '\0'));
  // A port that cannot be written says so and waits; the key that ends the wait is the
  // next command.
  setenv("ORVA_LPT1", (dir_ / "missing" / "LPT1.PRN").c_str(), 1);
  pc::closePrinters();
  ASSERT_TRUE(show("<F3>Y<F9>"));
}

// The mouse ways without a mouse give the message and wait; the key is the next command.
TEST_F(ViewerLoop, WithoutMouseTheWaitingKeyIsTheNextCommand) {
  REQUIRE_ENGINE_SPECTRUM();
  const Points before = table();
  for (const char* keys : {"<F4><F9>", "<F1>W<F9>", "<F10><F3>I<F9>", "<F10><F4>I<F9>"}) {
    SCOPED_TRACE(keys);
    open(keys);
    pc::setMouseHardware(false, 0);
    ASSERT_TRUE(shell::ShowSpectrumViewer(state, settings, frame));
    session_.reset();
    EXPECT_EQ(table(), before);
  }
}

// Zoom W with X invert: a window from the left edge to the middle of the mask selects
// the upper half of the x range; Esc at the first corner changes nothing.
TEST_F(ViewerLoop, ZoomWindowByMouseMirrorsX) {
  REQUIRE_ENGINE_SPECTRUM();
  const shell::ViewWindow full = state.viewWindow;
  ASSERT_TRUE(show("<F1>W<Pointer 300,300><Esc><F9>"));
  EXPECT_EQ(state.plotRange.xLow, full.xLow);
  // Mouse x 115 is the mask's left edge (page 1150), 548 its middle (page 5480); mouse y
  // 65 and 600 are pages 6349 and 999.
  ASSERT_TRUE(
      show("<F1>W<Pointer 115,65,L><Pointer 115,65><Pointer 548,600><Pointer 548,600,L>"
           "<Pointer 548,600><F9>"));
  const long double span = full.xHigh - full.xLow;
  const long double middle = full.xLow + full.xHigh - (full.xLow + (5480.0L - 1150) / 8650 * span);
  EXPECT_REAL_NEAR(state.plotRange.xHigh, full.xHigh, 1e-6);
  EXPECT_REAL_NEAR(state.plotRange.xLow, middle, 1e-6);
  EXPECT_REAL_NEAR(state.viewWindow.xLow, middle, 1e-6);
  const auto worldY = [&](int page) { return full.yLow + (page - 650.0L) / 6050 * (full.yHigh - full.yLow); };
  EXPECT_REAL_NEAR(state.viewWindow.yLow, worldY(999), 1e-6);
  EXPECT_REAL_NEAR(state.viewWindow.yHigh, worldY(6349), 1e-6);
}

// X-shift I: the picked point gets the typed x, every x moves by the same amount.
TEST_F(ViewerLoop, XShiftPickedPointGetsTheTypedValue) {
  REQUIRE_ENGINE_SPECTRUM();
  const Points before = table();
  const shell::ViewWindow w = state.viewWindow;
  // The pick loop reads a key typed meanwhile: the next command waits.
  ASSERT_TRUE(show("<F10><F3>I<Pointer 400,300><Pointer 400,300,L>100<Enter><Wait 20><F9>"));
  const long double picked = w.xLow + w.xHigh - (w.xLow + (4000.0L - 1150) / 8650 * (w.xHigh - w.xLow));
  for (std::size_t i = 0; i < before.size(); i += 250)
    EXPECT_REAL_NEAR(shell::XyX(state, static_cast<int>(i) + 1), before[i].first + 100 - picked, 1e-6) << i;
}

// Y-shift I: each press of the left button is one mark however long it is held; the
// baseline is the marks' mean. Esc instead of the right click changes nothing.
TEST_F(ViewerLoop, YShiftMarksCountEachPressOnce) {
  REQUIRE_ENGINE_SPECTRUM();
  const Points before = table();
  ASSERT_TRUE(
      show("<F10><F4>I<Pointer 500,400><Pointer 500,400,L><Wait 80><Pointer 500,400>"
           "<Pointer 500,500,L><Pointer 500,500><Pointer 500,600,L><Wait 30><Pointer 500,600>"
           "<Pointer 500,600,R><Wait 20><F9>"));
  const Points threeMarks = table();
  EXPECT_NE(threeMarks, before);
  resetViewer();
  ASSERT_TRUE(
      show("<F10><F4>I<Pointer 500,500><Pointer 500,500,L><Pointer 500,500><Pointer 500,500,R>"
           "<Wait 20><F9>"));
  const Points oneMark = table();
  ASSERT_EQ(oneMark.size(), threeMarks.size());
  for (std::size_t i = 0; i < oneMark.size(); i += 100)
    EXPECT_REAL_NEAR(threeMarks[i].second, oneMark[i].second, 1e-9) << i;

  resetViewer();
  ASSERT_TRUE(show("<F10><F4>I<Pointer 500,500,L><Pointer 500,500><Esc><F9>"));
  EXPECT_EQ(table(), before);
}

// A baseline at the largest y is refused with the message, which waits for the key.
TEST_F(ViewerLoop, TypedShiftsAndTheirRefusals) {
  REQUIRE_ENGINE_SPECTRUM();
  const Points before = table();
  // The file's 5 decimals typed give the very value the table holds.
  const std::string largest = pc::formatFixed(state.dataRange.yLargest, 0, 5);
  ASSERT_TRUE(show("<F10><F4>M" + largest + "<Enter><F9>"));
  EXPECT_EQ(table(), before);
  // An x scale whose values go beyond the 6-byte real changes nothing.
  ASSERT_TRUE(show("<F6>H1E37<Enter><F9>"));
  EXPECT_EQ(table(), before);
  // The typed zoom asks again after Esc and takes the limits in either order.
  ASSERT_TRUE(show("<F1>X<Esc>120<Enter>100<Enter><F9>"));
  EXPECT_EQ(state.plotRange.xLow, 100);
  EXPECT_EQ(state.plotRange.xHigh, 120);
  // P and H with the same frequency come back to the values and the caption.
  ASSERT_TRUE(show("<F6>P400<Enter><F6>H400<Enter><F9>"));
  EXPECT_EQ(settings.xAxisText, "[Hz]");
  EXPECT_REAL_NEAR(shell::XyX(state, 1), before[0].first, 1e-6);
}

// Save: an empty answer is ORVANEW.XYP; Esc writes nothing; a name DOS would not take is
// taken when Linux does, and refused with a message when it holds a pattern character.
TEST_F(ViewerLoop, SavePromptAnswers) {
  REQUIRE_ENGINE_SPECTRUM();
  ASSERT_TRUE(show("<F10><F5><Enter><F5><Esc><F5>spectrum_one<Enter><F5>a*b<Enter><F9>"));
  EXPECT_TRUE(fs::exists(file("ORVANEW.XYP")));
  EXPECT_TRUE(fs::exists(file("SPECTRUM_ONE.XYP")));
  int spectra = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) spectra += entry.path().extension() == ".XYP";
  EXPECT_EQ(spectra, 2);
  EXPECT_EQ(readFile(file("ORVANEW.XYP")).substr(0, 8), "  2001\r\n");
  // A file that cannot be created says so and the viewer goes on.
  settings.dataDirectory = file("missing") + "/";
  ASSERT_TRUE(show("<F10><F5>x<Enter><F9>"));
}

// The plot file as hp2xx renders it: the curve where the viewer drew it (high x at the
// left in both; the zoom to 90..120 Hz makes the quartet lopsided, so that a mirror
// fault shows), and the prompt offering the plot file's whole name the next time.
TEST_F(ViewerLoop, PlotFileShowsTheCurveWhereTheViewerDrewIt) {
  REQUIRE_ENGINE_SPECTRUM();
  ASSERT_TRUE(show("<F1>X90<Enter>120<Enter><F2>Fab<Enter><F9>"));
  ASSERT_EQ(settings.plotFileName, file("AB.PLT"));
  hp2xxtest::Picture plotted;
  const int rc = hp2xxtest::render(file("AB.PLT"), file("plot.png"), plotted);
  ASSERT_NE(rc, -1) << "hp2xx is missing (Debian package hp2xx; scripts/test installs it)";
  ASSERT_EQ(rc, 0);
  int width = 0, height = 0;
  const std::vector<std::uint8_t> screen = PngIndices(picturePath(), width, height);
  ASSERT_EQ(width, 640);
  const pc::ViewPortType mask = maskPixels();

  const shell::ViewWindow& w = state.viewWindow;
  const shell::PlotRange& r = state.plotRange;
  // The highest curve point near data x on each picture, as a y value.
  const auto screenPeak = [&](long double x) {
    long double best = -1e9L;
    for (int col = mask.left; col <= mask.right; ++col) {
      const long double cx = w.xHigh - (col - mask.left + 0.5L) / (mask.right - mask.left) * (w.xHigh - w.xLow);
      if (std::fabs(cx - x) > 0.6L) continue;
      for (int row = mask.top; row <= mask.bottom; ++row) {
        if (screen.at(static_cast<std::size_t>(row) * 640 + col) != state.colours.spectrum) continue;
        best = std::max(best, w.yLow + (mask.bottom - row) * (w.yHigh - w.yLow) / (mask.bottom - mask.top));
        break;
      }
    }
    return best;
  };
  const auto plotPeak = [&](long double x) {
    long double best = -1e9L;
    for (int px = 0; px < plotted.width; ++px) {
      const double pu = plotted.xPu(px);
      if (pu < 1470 || pu > 9470) continue;
      const long double cx = r.xHigh - (pu - 1470) / 8000 * (r.xHigh - r.xLow);
      if (std::fabs(cx - x) > 0.6L) continue;
      for (int py = 0; py < plotted.height; ++py) {
        const double y = plotted.yPu(py);
        if (y > 5700 || y < 1540 || !plotted.ink(px, py)) continue;
        best = std::max(best, r.yLow + (y - 1580) / 4000 * (r.yHigh - r.yLow));
        break;
      }
    }
    return best;
  };
  const auto dataPeak = [&](long double x) {
    long double best = -1e9L;
    for (int i = 1; i <= shell::PointCount(state); ++i)
      if (std::fabs(shell::XyX(state, i) - x) <= 0.6L) best = std::max<long double>(best, shell::XyY(state, i));
    return best;
  };
  for (long double x : {93.8L, 97.3L, 103.8L, 110.7L, 116.2L}) {
    SCOPED_TRACE(static_cast<double>(x));
    const long double span = r.yHigh - r.yLow;
    EXPECT_REAL_NEAR(screenPeak(x), dataPeak(x), 0.01L * span);
    EXPECT_REAL_NEAR(plotPeak(x), dataPeak(x), 0.01L * span);
  }
  EXPECT_GT(dataPeak(103.8L), 0.5L * state.dataRange.yLargest);
}

// The plotter and the LaserJet on the plotter port; a port that is not ready says so.
TEST_F(ViewerLoop, PlotToThePorts) {
  REQUIRE_ENGINE_SPECTRUM();
  ASSERT_TRUE(show("<F2>P<F2>H<F2>x<F9>"));
  const std::string sent = readFile(file("LPT1.PRN"));
  EXPECT_EQ(sent.substr(0, 6), "IN;DF;");
  const std::size_t laser = sent.find(
      "\x1b"
      "E"
      "\x1b"
      "%0B");
  ASSERT_NE(laser, std::string::npos);
  EXPECT_EQ(sent.substr(sent.size() - 6),
            "\x1b"
            "%0A"
            "\x1b"
            "E");
  settings.plotterPort = 2;
  setenv("ORVA_LPT2", file("missing/LPT2.PRN").c_str(), 1);
  pc::closePrinters();
  ASSERT_TRUE(show("<F2>P<F2>H<F9>"));
  unsetenv("ORVA_LPT2");
  EXPECT_FALSE(fs::exists(file("missing")));
}

// Without a spectrum, or with a single point, every command runs and the viewer ends.
TEST_F(ViewerLoop, EmptyAndOnePointSpectraTakeEveryCommand) {
  const std::string keys =
      "<F1>A<F1>X1<Enter>2<Enter><F2>Fe<Enter><F5><F6>P400<Enter><F10><F1><F3><F9>"
      "<F3>M5<Enter><F4>M1<Enter><F4>M0<Enter><F5>e<Enter><F6><F9>";
  for (int points : {0, 1}) {
    SCOPED_TRACE(points);
    state = shell::ViewerState{};
    if (points == 1) viewertest::loadPoints(state, {{5, 2}});
    ASSERT_TRUE(show(keys));
    EXPECT_EQ(shell::PointCount(state), points);
  }
}

}  // namespace
