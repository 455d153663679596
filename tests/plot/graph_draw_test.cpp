// GRAPH drawing, the XOR crosshair, the mouse, the coordinate display and the title.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "tests/support/near.h"
#include "platform/text/mouse.h"
#include "plot/graph_detail.h"
#include "tests/plot/graph_fixture.h"

namespace {

using graphtest::GraphVga;
using plot::CurrentGraphState;

// Mask 2 with the identity world-to-page mapping.
class Mask2 : public GraphVga {
 protected:
  void SetUp() override {
    GraphVga::SetUp();
    plot::CPMASK(2);
    plot::CPRANGE(0, 0, 9999, 6999);
  }
  // The set pixels of a screen rectangle, as (x, y, colour).
  static std::vector<std::array<int, 3>> setPixels(int x1, int y1, int x2, int y2) {
    std::vector<std::array<int, 3>> out;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (px(x, y) != 0) out.push_back({x, y, px(x, y)});
    return out;
  }
  static int countSet() {
    return static_cast<int>(std::count_if(pixels().begin(), pixels().end(), [](auto p) { return p != 0; }));
  }
};

TEST_F(Mask2, CrossIsDrawnInXorAndErasedByTheSecondDrawing) {
  const std::vector<std::uint8_t> before = pixels();
  plot::CPSETCROSS(5000, 3500);
  for (int x = 336; x <= 366; ++x) EXPECT_EQ(px(x, 227), x == 350 ? 0 : 7) << x;
  for (int y = 216; y <= 240; ++y) EXPECT_EQ(px(350, y), y == 227 ? 0 : 7) << y;
  EXPECT_EQ(countSet(), 31 + 25 - 2);
  plot::CPINVCROSS();
  EXPECT_TRUE(pixels() == before);
}

TEST_F(Mask2, CrossIsClampedToTheRanges) {
  plot::CPSETCROSS(9999 + 10, 3500);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().CurrentX), 9999);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().CurrentY), 3500);
  const std::int64_t right = 76 + plot::PageToMaskPixel(9999, 0, false).x;
  EXPECT_EQ(px(right - 14, 227), 7);
  EXPECT_EQ(px(right - 15, 227), 0);
  // Beyond the mask's right edge the cross is clipped.
  EXPECT_EQ(px(right + 1, 227), 0);
  plot::CPMOVECROSSTO(-5, -5);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().CurrentX), 0);
  EXPECT_EQ(px(right - 14, 227), 0);
}

TEST_F(Mask2, MarkOnlyStrictlyInsideTheRanges) {
  const std::vector<std::uint8_t> before = pixels();
  plot::CPMARK(0, 3500, '*', false);
  plot::CPMARK(5000, 6999, '*', false);
  EXPECT_TRUE(pixels() == before);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().CurrentY), 6999);
  plot::CPMARK(5000, 3500, '*', false);
  // The character's top left is the point's pixel (350, 227) less (3, 3).
  const auto set = setPixels(0, 0, 639, 479);
  ASSERT_FALSE(set.empty());
  for (const auto& p : set) {
    EXPECT_GE(p[0], 347);
    EXPECT_LE(p[0], 354);
    EXPECT_GE(p[1], 224);
    EXPECT_LE(p[1], 231);
    EXPECT_EQ(p[2], 7);
  }
}

TEST_F(Mask2, LinesPixelsAndRectanglesInTheMask) {
  plot::CPMOVETO(0, 3500, false);
  plot::CPDRAWTO(9999, 3500, false);
  EXPECT_EQ(px(76, 227), 7);
  EXPECT_EQ(px(625, 227), 7);
  EXPECT_EQ(px(75, 227), 0);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPDRAWTO");
  plot::CPDRAW(5000, 1000, true);  // mirrored: page x 4999
  EXPECT_EQ(px(76 + plot::PageToMaskPixel(5000, 1000, true).x, 21 + plot::PageToMaskPixel(5000, 1000, true).y), 7);
  plot::CPRECTANGLE(1000, 1000, 2000, 2000);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().CurrentX), 1000);
  const pc::PixelPoint a = plot::PageToMaskPixel(1000, 1000, false);
  const pc::PixelPoint b = plot::PageToMaskPixel(2000, 2000, false);
  EXPECT_EQ(px(76 + a.x, 21 + a.y), 7);
  EXPECT_EQ(px(76 + b.x, 21 + a.y), 7);
  EXPECT_EQ(px(76 + (a.x + b.x) / 2, 21 + (a.y + b.y) / 2), 0);
}

// A line to a point far beyond the ranges is drawn up to the mask's edge, where it would
// be without the page limit, and the program goes on.
TEST_F(Mask2, LineToFarPointIsClippedToTheMask) {
  plot::CPRANGE(0, 0, 1000, 1e-6L);
  plot::CPMOVETO(400, 0, false);
  plot::CPDRAWTO(400, 1, false);
  const int x = 76 + static_cast<int>(plot::PageToMaskPixel(plot::WorldToPage(400, 0).x, 0, false).x);
  EXPECT_EQ(px(x, 21), 7);
  EXPECT_EQ(px(x, 434), 7);
  EXPECT_EQ(px(x, 20), 0);
  EXPECT_EQ(countSet(), 434 - 21 + 1);
  plot::CPDRAWTO(1e30L, 1e30L, false);
  plot::CPDRAWTO(-1e30L, 1e25L, false);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPDRAWTO");
}

TEST_F(Mask2, CoordinateDisplayReplacesItsText) {
  plot::CPCOORDS(123.45678L, -1);
  const auto first = setPixels(0, 466, 639, 479);
  ASSERT_FALSE(first.empty());
  for (const auto& p : first) {
    EXPECT_GE(p[0], 367);
    EXPECT_GE(p[1], 469);
    EXPECT_LE(p[1], 476);
    EXPECT_EQ(p[2], 4);
  }
  plot::CPCOORDS(-0.5L, 2.25e-3L);
  const auto second = setPixels(0, 0, 639, 479);
  // The same text written once on a clean screen.
  plot::ClearGraphScreen(7);
  plot::graphics().setViewPort(0, 0, 639, 479, true);
  plot::graphics().setColor(4);
  plot::graphics().outTextXY(367, 469, plot::CoordsText(-0.5L, 2.25e-3L));
  EXPECT_TRUE(second == setPixels(0, 0, 639, 479));
  // The viewport and the drawing colour came back after the display.
  EXPECT_EQ(plot::CoordsText(123.45678L, -1), "X: 1.2345678E+02 Y:-1.0000000E+00");
}

TEST(ScientificText, FormsOfTheCoordinateDisplayAndLabels) {
  struct Case {
    long double v;
    int decimals;
    const char* want;
  };
  const Case cases[] = {
      {123.45678L, 7, " 1.2345678E+02"},  {-1, 7, "-1.0000000E+00"}, {0, 7, " 0.0000000E+00"},
      {9.99999996L, 7, " 1.0000000E+01"}, {2.5e6L, 1, " 2.5E+06"},   {-3e-39L, 1, "-3.0E-39"},
      {1.7e38L, 7, " 1.7000000E+38"},     {1e100L, 1, " 1.0E+100"},
  };
  for (const Case& c : cases) EXPECT_EQ(plot::ScientificText(c.v, c.decimals), c.want) << c.want;
}

TEST_F(Mask2, TitleKeepsItsLastCharactersAboveTheMask) {
  // Mask 2 is 549 pixels wide: 68 characters fit, placed at (549 - 544) / 2 = 2.5, to 2.
  plot::CPTITLE(std::string(2, 'A') + std::string(68, 'B'));
  const auto set = setPixels(0, 0, 639, 20);
  ASSERT_FALSE(set.empty());
  int left = 639, right = 0;
  for (const auto& p : set) {
    left = std::min(left, p[0]);
    right = std::max(right, p[0]);
    EXPECT_GE(p[1], 11);
    EXPECT_LE(p[1], 18);
  }
  EXPECT_GE(left, 78);
  EXPECT_LE(right, 78 + 68 * 8 - 1);
  EXPECT_TRUE(plot::graphics().getViewSettings().clip);
}

TEST_F(Mask2, StatusLineIsReplaced) {
  plot::CPSTATLIN("Zoom X");
  EXPECT_FALSE(setPixels(0, 467, 639, 479).empty());
  for (const auto& p : setPixels(0, 0, 639, 479)) EXPECT_EQ(p[2], 15);
  EXPECT_EQ(plot::graphics().getColor(), 7);
  plot::CPSTATLIN("");
  EXPECT_TRUE(setPixels(0, 0, 639, 479).empty());
}

// The mouse is read in steps of 10 page units and held on the current mask.
TEST_F(Mask2, MouseIsHeldOnTheMask) {
  ASSERT_EQ(plot::CPMOUSEINIT(), 2);
  pc::setMouseState(0, 350, 0);
  std::int16_t buttons = -1;
  pc::Real48 x, y;
  plot::CPMOUSE(buttons, x, y, true, true);
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(static_cast<long double>(x), 0);
  EXPECT_EQ(pc::mouseState().x, 120);
  EXPECT_EQ(pc::mouseState().y, 350);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().CurrentX), 0);
  // Unmoved: nothing drawn, the current point stays.
  plot::CPMOVETO(100, 100, false);
  const std::vector<std::uint8_t> before = pixels();
  pc::setMouseState(120, 350, pc::kLeftButton);
  plot::CPMOUSECROSS(buttons, x, y, true);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPMOUSE");
  EXPECT_TRUE(pixels() == before);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().CurrentX), 100);
  // Moved: page (5000, 3499) is that far into the mask's extent.
  pc::setMouseState(500, 350, 0);
  plot::CPMOUSE(buttons, x, y, false, false);
  EXPECT_REAL_NEAR(static_cast<long double>(x), 9999.0L * (5000 - 1200) / 8600, 1e-6);
  EXPECT_REAL_NEAR(static_cast<long double>(y), 6999.0L * (3499 - 650) / 6050, 1e-6);
}

// The rubber band waits for the buttons to be released, follows the mouse and ends at a
// press: only the last box stays, in the cross colour; colour and write mode come back.
TEST_F(Mask2, BoxFollowsTheMouseUntilAPress) {
  ASSERT_EQ(plot::CPMOUSEINIT(), 2);
  std::deque<pc::MouseState> script = {{300, 200, 1}, {300, 200, 0}, {400, 300, 0},
                                       {350, 250, 0}, {350, 250, 0}, {350, 250, 1}};
  pc::setMousePoll([&] {
    if (script.empty()) FAIL() << "the box polled after its end";
    const pc::MouseState m = script.front();
    script.pop_front();
    pc::setMouseState(m.x, m.y, m.buttons);
  });
  plot::CPMOVETO(10, 10, false);
  const std::int64_t cursorX = plot::graphics().getX();
  pc::Real48 x, y;
  plot::CPBOX(3000, 3000, x, y);
  EXPECT_TRUE(script.empty());
  // The mouse at page (3500, 4499).
  EXPECT_REAL_NEAR(static_cast<long double>(x), 9999.0L * (3500 - 1200) / 8600, 1e-6);
  EXPECT_REAL_NEAR(static_cast<long double>(y), 6999.0L * (4499 - 650) / 6050, 1e-6);
  const pc::PixelPoint a = plot::PageToMaskPixel(3000, 3000, false);
  const plot::PagePoint corner = plot::WorldToPage(x, y);
  const pc::PixelPoint b = plot::PageToMaskPixel(corner.x, corner.y, false);
  const int perimeter = 2 * static_cast<int>(std::abs(b.x - a.x) + std::abs(a.y - b.y));
  const auto set = setPixels(0, 0, 639, 479);
  // Each corner is drawn by two lines of the XOR rectangle and stays dark.
  EXPECT_EQ(static_cast<int>(set.size()), perimeter - 4);

  for (const auto& p : set) {
    EXPECT_TRUE(p[0] == 76 + a.x || p[0] == 76 + b.x || p[1] == 21 + a.y || p[1] == 21 + b.y);
    EXPECT_EQ(p[2], 7);
  }
  EXPECT_EQ(plot::graphics().getX(), cursorX);
  plot::CPCOLOR(7, 0);
  plot::CPMOVETO(3000, 3000, false);
  plot::CPDRAWTO(2000, 3000, false);  // over the box's bottom edge: copied, not XORed
  EXPECT_EQ(px(76 + a.x - 1, 21 + a.y), 7);
}

}  // namespace
