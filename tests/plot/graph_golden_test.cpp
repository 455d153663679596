// Whole screens against golden pictures: a page with two masks and their axes, and the
// viewer's screen with a crosshair drawn and erased and a prompt answered by a key script.
#include <cmath>
#include <vector>

#include "tests/plot/graph_fixture.h"

namespace {

using graphtest::GraphClosed;

// A spectrum-like curve: Lorentzian lines at the given centres over x1..x2.
void drawCurve(long double x1, long double x2, std::vector<long double> centres, long double width, long double height,
               bool mirror) {
  const int points = 400;
  for (int i = 0; i <= points; ++i) {
    const long double x = x1 + (x2 - x1) * i / points;
    long double y = 0;
    for (long double c : centres) y += height / (1 + std::pow((x - c) / width, 2.0L));
    if (i == 0) plot::CPMOVETO(x, y, mirror);
    else plot::CPDRAWTO(x, y, mirror);
  }
}

// The current mask cleared in blue with green axes; yellow drawing afterwards.
void frame(const char* xCaption, const char* yCaption, bool mirror) {
  plot::CPCOLOR(2, 1);
  plot::CPCLRMASK();
  plot::CPXAX(4, 1, xCaption, mirror);
  plot::CPYAX(4, 1, yCaption);
  plot::CPCOLOR(14, 1);
}

TEST_F(GraphClosed, GoldenPageWithTwoMasks) {
  open();
  plot::SETUPMASK(1, 1150, 4000, 9800, 6700);
  plot::CPRANGE(0, -1, 1000, 1);
  frame("Hz", "I", false);
  for (int i = 0; i <= 200; ++i) {
    const long double x = 5.0L * i;
    const long double y = std::exp(-x / 400) * std::sin(x / 40);
    if (i == 0) plot::CPMOVETO(x, y, false);
    else plot::CPDRAWTO(x, y, false);
  }
  plot::CPMARK(500, 0.5L, '*', false);
  plot::CPTITLE("ORVA-PC: two masks");

  plot::SETUPMASK(2, 1200, 650, 9800, 3000);
  plot::CPRANGE(-1, 0, 1, 4000);
  frame("ppm", "counts", true);
  drawCurve(-1, 1, {-0.5L, 0.1L, 0.15L}, 0.03L, 3000, true);
  plot::CPRECTANGLE(-0.9L, 500, -0.6L, 1500);
  plot::CPSTATLIN("Golden page: two masks");
  plot::CPCOORDS(123.45678L, -1);
  graphtest::expectGolden("graph_page");
}

TEST_F(GraphClosed, GoldenViewerCrossAndPrompt) {
  open("vga", "1.5e3<Enter>");
  plot::CPMASK(2);
  plot::CPRANGE(0, -1, 4000, 1);
  frame("Hz", "Intensity", false);
  drawCurve(0, 4000, {1000, 1030, 2500}, 15, 1.8L, false);
  plot::CPTITLE("Viewer");
  const std::vector<std::uint8_t> before = pixels();
  plot::CPSETCROSS(2000, 0.25L);
  graphtest::expectGolden("graph_cross");
  plot::CPINVCROSS();
  EXPECT_TRUE(before == pixels()) << "the crosshair left pixels behind";
  pc::Real48 value;
  ASSERT_TRUE(plot::CPASKREAL("Zoom X from: ", value));
  EXPECT_EQ(static_cast<long double>(value), 1500);
  graphtest::expectGolden("graph_prompt");
}

}  // namespace
