// A whole plot file rendered by an independent HP-GL reader (hp2xx): the picture has
// ink along the curve and the axes and nowhere else.
#include "hpgl_fixture.h"

#include <algorithm>
#include <cmath>

#include "hp2xx_render.h"

namespace {

using namespace hpgltest;
using namespace plot;
using hp2xxtest::Picture;

// The curve of the plot, in world values, and where a world point lands on the paper.
double curve(double x) { return 0.5 + 0.4 * std::sin(x / 10.0); }
double paperX(double x) { return 1470 + x * 80; }    // window 1470..9470 for x 0..100
double paperY(double y) { return 1420 + y * 4000; }  // window 1420..5420 for y 0..1

TEST_F(HpglFile, PlotFileRendersWithInkOnlyOnCurveAndAxes) {
  begin();
  shellPens();
  windowAndScale(0, 100);
  HPAXIS(w, 0, 0, 0, 3, "[Hz]");
  HPAXIS(w, 0, 1, 0, 3, "Int");
  for (int i = 0; i <= 100; ++i) HPDRAWTO(w, i, curve(i), false);
  HPDRAWTO(w, 0, 0, true);
  ENDPLOT(w);
  ASSERT_FALSE(w.error.flag) << w.error.text;

  Picture pic;
  const int rc = hp2xxtest::render(w.HpglTarget, (dir_ / "plot.png").string(), pic);
  ASSERT_NE(rc, -1) << "hp2xx is missing (Debian package hp2xx; scripts/test installs it)";
  ASSERT_EQ(rc, 0);
  ASSERT_GT(pic.width, 1000);

  for (double x = 0; x <= 100; x += 2.5) {
    EXPECT_TRUE(pic.inkNear(paperX(x), paperY(curve(x)), 2)) << "curve at x " << x;
    EXPECT_TRUE(pic.inkNear(paperX(x), paperY(0), 1)) << "x axis at " << x;
  }
  for (double y = 0; y <= 1; y += 0.05) EXPECT_TRUE(pic.inkNear(paperX(0), paperY(y), 1)) << "y axis at " << y;

  // Every inked pixel belongs to the curve, or to an axis with its ticks, tick labels
  // and caption (the band below the x axis, the band left of the y axis).
  int stray = 0;
  for (int py = 0; py < pic.height; ++py) {
    for (int px = 0; px < pic.width; ++px) {
      if (!pic.ink(px, py)) continue;
      const double x = pic.xPu(px), y = pic.yPu(py);
      const bool xAxisBand = y >= 400 && y <= 1460 && x >= 1000 && x <= 9800;
      const bool yAxisBand = x >= 500 && x <= 1510 && y >= 1200 && y <= 5700;
      const double wx = (x - 1470) / 80;
      const bool nearCurve =
          wx >= -0.5 && wx <= 100.5 && std::fabs(y - paperY(curve(std::clamp(wx, 0.0, 100.0)))) < 120;
      if (!xAxisBand && !yAxisBand && !nearCurve) ++stray;
    }
  }
  EXPECT_EQ(stray, 0);
}

}  // namespace
