// The viewer's picture drawn through GRAPH on the headless VGA screen (640 x 480).
#include "shell/viewer/draw.h"

#include <cmath>

#include "tests/plot/graph_fixture.h"
#include "tests/shell/viewer_test_util.h"

namespace {

using viewertest::Points;

constexpr int kSpectrum = 14, kAxes = 2, kBackground = 1;

class ViewerDrawing : public graphtest::GraphVga {
 protected:
  void SetUp() override {
    GraphVga::SetUp();
    state.colours = {kSpectrum, kAxes, kBackground};
    state.plotTitle = "Test spectrum";
  }
  void load(const Points& points) { viewertest::loadPoints(state, points); }
  // The screen column of a world x with the ViewWindow across the viewer's mask, unmirrored.
  int column(long double x) const {
    const shell::ViewWindow& w = state.viewWindow;
    const long double page = state.mask.x1 + (x - w.xLow) / (w.xHigh - w.xLow) * (state.mask.x2 - state.mask.x1);
    return static_cast<int>(std::lround(page * 640 / 10000));
  }
  // Pixels of the colour in screen columns [from, to].
  static int count(int colour, int from = 0, int to = 639) {
    const pc::Framebuffer& fb = plot::graphics().framebuffer();
    int n = 0;
    for (int y = 0; y < fb.height(); ++y)
      for (int x = from; x <= to; ++x) n += px(x, y) == colour;
    return n;
  }
  // A screen pixel well inside the viewer's mask.
  static int maskInterior() { return px(320, 240); }

  shell::ViewerState state;
};

// A flat curve with a peak at its largest x.
const Points kPeakAtHighX = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}};

TEST_F(ViewerDrawing, XInvertPutsTheLargestXAtTheLeft) {
  for (bool invert : {false, true}) {
    SCOPED_TRACE(invert);
    state.xInvert = invert;
    load(kPeakAtHighX);
    shell::RedrawViewer(state);
    EXPECT_TRUE(state.viewerDrawn);
    // The peak climbs to the top of the mask; only its side has curve pixels up there.
    const int left = count(kSpectrum, 0, column(1)), right = count(kSpectrum, column(3), 639);
    if (invert) EXPECT_GT(left, right);
    else EXPECT_GT(right, left);
    // The mouse at the left edge reads the largest x when mirrored.
    EXPECT_EQ(shell::MirrorX(state, state.viewWindow.xLow), invert ? 4.0L : 0.0L);
  }
}

TEST_F(ViewerDrawing, LinesJoinOnlyRowsInsideThePlotRangeInTableOrder) {
  state.xInvert = false;
  // Descending x: the line starts at row 1 (x 4, outside the range), the first row
  // reaching x low, and row 5 (x 0) is skipped.
  load({{4, 0.5L}, {3, 0.5L}, {2, 0.5L}, {1, 0.5L}, {0, 0.5L}});
  state.plotRange.xLow = 1;
  state.plotRange.xHigh = 3;
  shell::RedrawViewer(state);
  EXPECT_GT(count(kSpectrum, column(3.2L), column(3.8L)), 0);
  EXPECT_GT(count(kSpectrum, column(1.2L), column(2.8L)), 0);
  EXPECT_EQ(count(kSpectrum, column(0.2L), column(0.8L)), 0);
}

TEST_F(ViewerDrawing, PointsModeSetsOnePixelAPoint) {
  state.xInvert = false;
  state.lineMode = shell::kLineModePoints;
  load({{0, 0}, {1, 1}, {2, 0.2L}, {3, 0.7L}, {4, 0.4L}});
  shell::RedrawViewer(state);
  EXPECT_EQ(count(kSpectrum), 5);
  state.lineMode = shell::kLineModeLines;
  shell::RedrawViewer(state);
  EXPECT_GT(count(kSpectrum), 100);
}

TEST_F(ViewerDrawing, BorderFlagDecidesTheClearedArea) {
  load(kPeakAtHighX);
  state.colours.background = 4;
  state.drawBorder = 'Y';
  shell::RedrawViewer(state);
  EXPECT_EQ(maskInterior(), 4);
  state.drawBorder = 'N';
  state.viewerDrawn = false;
  shell::DrawSpectrumScreen(state, false);
  EXPECT_EQ(maskInterior(), 0);
}

TEST_F(ViewerDrawing, ADrawnPictureIsPaintedOver) {
  load(kPeakAtHighX);
  shell::RedrawViewer(state);
  plot::CPCOLOR(9, kBackground);
  plot::CPDRAW(2, 0.5L, false);
  shell::DrawSpectrumScreen(state, false);
  EXPECT_EQ(count(9), 1);
  state.viewerDrawn = false;
  shell::DrawSpectrumScreen(state, false);
  EXPECT_EQ(count(9), 0);
}

TEST_F(ViewerDrawing, PlotRangeAboveEveryXDrawsTitleAndAxesOnly) {
  load(kPeakAtHighX);
  state.plotRange.xLow = 5;
  shell::RedrawViewer(state);
  EXPECT_EQ(count(kSpectrum), 0);
  EXPECT_GT(count(kAxes), 0);
}

TEST_F(ViewerDrawing, ColourSampleReplacesTheCurve) {
  state.xInvert = false;
  // y from 0 to 1: right of x 1 the curve keeps to the bottom of the window.
  load({{0, 1}, {0.1L, 0}, {4, 0}});
  // Curve pixels right of x 1 above the bottom quarter of the screen.
  const auto upper = [&] {
    int n = 0;
    for (int y = 0; y < 360; ++y)
      for (int x = column(1); x < 640; ++x) n += px(x, y) == kSpectrum;
    return n;
  };
  shell::ClearViewerScreen(state);
  shell::DrawSpectrumScreen(state, true);
  EXPECT_GT(upper(), 0);  // the sample text at the middle height
  shell::RedrawViewer(state);
  EXPECT_EQ(upper(), 0);
}

TEST_F(ViewerDrawing, NarrowMaskHasNoTickLabels) {
  load(kPeakAtHighX);
  state.plotTitle.clear();
  // Masks just either side of 1600 page units wide: the wider one adds the numbers.
  const auto axisPixels = [&](std::int16_t x2) {
    state.mask.x2 = x2;
    shell::RedrawViewer(state);
    return count(kAxes);
  };
  const int narrow = axisPixels(1150 + 1590), wide = axisPixels(1150 + 1610);
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, narrow + 50);
}

TEST_F(ViewerDrawing, EmptyTableDrawsFrameWithoutEndingTheProgram) {
  state.drawYAxis = 'Y';
  state.xAxisText = "A caption too long";  // beyond GRAPH's 15 characters
  shell::RedrawViewer(state);
  EXPECT_TRUE(plot::CurrentGraphState().Initialised);
  EXPECT_EQ(count(kSpectrum), 0);
  EXPECT_GT(count(kAxes), 0);
}

TEST_F(ViewerDrawing, DefaultPictureMatchesGolden) {
  Points points;
  for (int i = 0; i <= 200; ++i) {
    const long double x = 400 + 5 * i, d = (x - 700) / 8;
    points.emplace_back(x, 1 / (1 + d * d) + 0.5L / (1 + (x - 1000) * (x - 1000) / 100));
  }
  load(points);
  state.drawYAxis = 'Y';
  shell::RedrawViewer(state);
  graphtest::expectGolden("viewer_spectrum");
}

}  // namespace
