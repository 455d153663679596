// GRAPH's state, masks, ranges, mappings and colour rules on the headless screen.
#include <cmath>
#include <string>

#include "plot/graph_detail.h"
#include "tests/plot/graph_fixture.h"

namespace {

using graphtest::GraphClosed;
using graphtest::GraphVga;
using plot::CurrentGraphState;

struct Viewport {
  int left, top, right, bottom;
};

Viewport viewport() {
  const pc::ViewPortType v = plot::graphics().getViewSettings();
  return {v.left, v.top, v.right, v.bottom};
}

// Text form of a viewport, such as "(76,21)-(625,434)", so that a failed comparison prints all
// four edges at once.
std::string show(const Viewport& v) {
  return "(" + std::to_string(v.left) + "," + std::to_string(v.top) + ")-(" + std::to_string(v.right) + "," +
         std::to_string(v.bottom) + ")";
}

TEST_F(GraphClosed, MaskViewportsOnEachDevice) {
  struct Case {
    const char* adapter;
    int mask;
    Viewport want;
  };
  // The edges are screen pixels. The left one follows from the page, which is 9999 units wide:
  // 1200 * 639 / 9999 = 76.7 gives 76 on a screen 640 pixels wide, and 1200 * 719 / 9999 = 86.3
  // gives 86 on the Hercules.
  const Case cases[] = {
      {"vga", 2, {76, 21, 625, 434}},      {"vga", 1, {73, 21, 625, 431}},     {"ega", 2, {76, 15, 625, 316}},
      {"hercules", 2, {86, 15, 703, 314}}, {"egamono", 2, {76, 15, 625, 316}},
  };
  for (const Case& c : cases) {
    open(c.adapter);
    // SETUPMASK also makes its mask the current one, so no CPMASK is needed. The mask 1 case skips
    // it and checks the viewport that opening leaves behind.
    if (c.mask == 2) plot::SETUPMASK(2, 1200, 650, 9800, 6700);
    EXPECT_EQ(show(viewport()), show(c.want)) << c.adapter << " mask " << c.mask;
    EXPECT_TRUE(plot::graphics().getViewSettings().clip);
    plot::CPEXIT();
  }
}

// Without a graphics screen TryCPINIT says why and leaves GRAPH closed, with no
// breakdown screen waiting in the exit chain; with one it opens as CPINIT does.
TEST_F(GraphClosed, TryInitReportsWhatCannotBeOpened) {
  struct Case {
    const char* screen;
    const char* adapter;
    const char* reason;  // empty: opens
  } const cases[] = {
      {"headless", "unsupported", "graphics card not supported by GRAPH"},
      {"terminal", "vga", "Graphics hardware not detected"},
      {"headless", "ega", ""},
  };
  for (const Case& c : cases) {
    graphtest::useHeadless(c.adapter);
    // Set after useHeadless so that the case's screen has the last word. The two display variables
    // are then removed, which keeps a desktop session on the test machine from changing the
    // outcome.
    setenv("ORVA_SCREEN", c.screen, 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string reason;
    const bool opened = plot::TryCPINIT(7, {}, reason);
    EXPECT_EQ(opened, *c.reason == 0) << c.adapter;
    EXPECT_EQ(CurrentGraphState().Initialised, opened) << c.adapter;
    EXPECT_EQ(CurrentGraphState().SavedExitProc != 0, opened) << c.adapter;
    // Compares only as much of the reason as the case gives, so further detail may follow it. For
    // the case that opens, the length is 0 and this line passes whatever the reason holds; the
    // checks above carry that case.
    EXPECT_EQ(reason.substr(0, std::string(c.reason).size()), c.reason) << c.adapter;
    if (opened) plot::CPEXIT();
  }
}

TEST_F(GraphVga, StartsWithUnitWorldInMaskOne) {
  const plot::GraphState& s = CurrentGraphState();
  EXPECT_EQ(s.CurrentMask, 1);
  EXPECT_EQ(s.MaskWidth, 8650);
  EXPECT_EQ(s.MaskHeight, 6000);
  EXPECT_EQ(s.Device, 1);
  EXPECT_EQ(s.CrossColour, 7);
  EXPECT_EQ(plot::graphics().getColor(), 7);
  EXPECT_EQ(static_cast<long double>(s.CurrentX), -1);
  EXPECT_EQ(static_cast<long double>(s.CurrentY), -1);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(static_cast<long double>(s.MaskXMin.at(i)), -1);
    EXPECT_EQ(static_cast<long double>(s.MaskYMin.at(i)), -1);
    EXPECT_EQ(static_cast<long double>(s.MaskXMax.at(i)), 1);
    EXPECT_EQ(static_cast<long double>(s.MaskYMax.at(i)), 1);
  }
  // The page runs from 0 to 9999 across and from 0 to 6999 upwards, so the lower left corner of
  // the unit world is page 0 and its top is 6999.
  EXPECT_EQ(plot::WorldToPage(-1, -1).x, 0);
  EXPECT_EQ(plot::WorldToPage(1, 1).y, 6999);
}

TEST_F(GraphVga, RangeExchangesReversedLimits) {
  // The arguments are x and y of one corner, then x and y of the other. Here x runs from 5 down to
  // 1 and is stored as 1..5, so a reversed axis is not remembered in the ranges.
  plot::CPRANGE(5, 0, 1, 10);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().XMin), 1);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().XMax), 5);
  EXPECT_EQ(plot::WorldToPage(1, 0).x, 0);
  EXPECT_EQ(plot::WorldToPage(5, 0).x, 9999);
  EXPECT_EQ(plot::WorldToPage(0, 10).y, 6999);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPRANGE");
}

TEST_F(GraphVga, SetupMaskClampsNumberAndCorners) {
  // Every argument is out of range or out of order: mask 0 becomes 1, 12000 becomes 9999, -5
  // becomes 0 and 7500 becomes 6999. The x corners are also exchanged, which gives the width 9999
  // - 100 = 9899.
  plot::SETUPMASK(0, 12000, -5, 100, 7500);
  const plot::GraphMask m = CurrentGraphState().Masks.at(0);
  EXPECT_EQ(m.x1, 100);
  EXPECT_EQ(m.y1, 0);
  EXPECT_EQ(m.x2, 9999);
  EXPECT_EQ(m.y2, 6999);
  EXPECT_EQ(CurrentGraphState().CurrentMask, 1);
  EXPECT_EQ(CurrentGraphState().MaskWidth, 9899);
  plot::SETUPMASK(7, 1200, 650, 9800, 6700);
  EXPECT_EQ(CurrentGraphState().CurrentMask, 2);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPRANGE");  // the last routine entered, inside CPMASK
}

TEST_F(GraphVga, EachMaskKeepsItsRanges) {
  plot::CPMASK(2);
  plot::CPRANGE(0, 0, 10, 10);
  plot::CPMASK(1);
  plot::CPRANGE(0, 0, 5, 5);
  // Mask 1 has been given 0..5 in the meantime, so finding 0..10 here shows that CPMASK brings
  // back the ranges of the mask it selects.
  plot::CPMASK(2);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().XMin), 0);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().XMax), 10);
  plot::CPMASK(1);
  EXPECT_EQ(static_cast<long double>(CurrentGraphState().XMax), 5);
}

TEST_F(GraphVga, PageToPixelOnMaskTwo) {
  plot::CPMASK(2);
  // Ranges equal to the page make world and page coordinates the same, so the checks below test
  // the pixel mapping alone.
  plot::CPRANGE(0, 0, 9999, 6999);
  const plot::PagePoint p = plot::WorldToPage(5000, 3500);
  EXPECT_EQ(p.x, 5000);
  EXPECT_EQ(p.y, 3500);
  const pc::PixelPoint m = plot::PageToMaskPixel(p.x, p.y, false);
  EXPECT_EQ(m.x, 274);
  // Counted from the top of the mask: (6999 - 3500) * 6050 / 6999 = 3024, then 3024 * 479 / 6999 =
  // 206, with the fraction dropped each time. Adding the viewport's top edge, 21, gives the screen
  // row 227.
  EXPECT_EQ(m.y, 206);
  EXPECT_EQ(m.x + viewport().left, 350);
  EXPECT_EQ(m.y + viewport().top, 227);
  // With true as the last argument x is mirrored: page 0 falls on the mask's last column, 625 - 76
  // = 549, and page 9999 on column 0.
  EXPECT_EQ(plot::PageToMaskPixel(0, 0, true).x, 549);
  EXPECT_EQ(plot::PageToMaskPixel(9999, 0, true).x, 0);
  EXPECT_EQ(plot::PageToScreenPixel(5000, 3500).x, 319);
}

// Rounding to the page is to the nearest integer with ties to even.
TEST_F(GraphVga, WorldToPageRoundsTiesToEven) {
  plot::CPRANGE(0, 0, 9999, 6999);
  EXPECT_EQ(plot::WorldToPage(2.5L, 3.5L).x, 2);
  EXPECT_EQ(plot::WorldToPage(2.5L, 3.5L).y, 4);
  EXPECT_EQ(plot::WorldToPage(-2.5L, 0).x, -2);
}

// A point far beyond the ranges is held at the page limit and maps without overflow,
// however far out: zooming into the baseline does not stop the program.
TEST_F(GraphVga, FarCoordinatesAreHeldNotHalted) {
  plot::CPMASK(2);
  plot::CPRANGE(0, 0, 1000, 1e-6L);
  // World 1 is a million times the height of the range, so the page value is 6999000000. That no
  // longer fits in 32 bits but is still below the limit and is kept as it is.
  EXPECT_EQ(plot::WorldToPage(0, 1).y, 6999LL * 1000000);
  EXPECT_EQ(plot::WorldToPage(0, 1e30L).y, plot::kPageLimit);
  EXPECT_EQ(plot::WorldToPage(-1e30L, 0).x, -plot::kPageLimit);
  // (6999 - py) * MaskHeight would wrap in 32 bits here.
  const std::int64_t py = 400000;
  // (6999 - 400000) * 6050 is -2377656050, below the smallest 32-bit value. The result must stay
  // negative, which means above the mask's top edge.
  const pc::PixelPoint m = plot::PageToMaskPixel(0, py, false);
  EXPECT_EQ(m.y, ((6999 - py) * 6050 / 6999) * 479 / 6999);
  EXPECT_LT(m.y, 0);
  const pc::PixelPoint far = plot::PageToMaskPixel(plot::kPageLimit, -plot::kPageLimit, false);
  EXPECT_GT(far.x, 0);
  EXPECT_GT(far.y, 0);
}

TEST_F(GraphClosed, EgaMonoClampsCrossAndColours) {
  open("egamono");
  EXPECT_EQ(CurrentGraphState().CrossColour, 1);
  EXPECT_EQ(CurrentGraphState().Device, 2);
  // Monochrome EGA and Hercules (next test) limit colours differently. Here drawing colour 7
  // becomes 1 and background 3 gives fill colour 0, while Hercules turns background 5 into fill
  // colour 1. BackgroundColour keeps the 3 that was asked for.
  plot::CPCOLOR(7, 3);
  EXPECT_EQ(plot::graphics().getColor(), 1);
  EXPECT_EQ(plot::graphics().getFillSettings().colour, 0);
  EXPECT_EQ(CurrentGraphState().BackgroundColour, 3);
}

TEST_F(GraphClosed, HerculesKeepsColoursWithinOne) {
  open("hercules");
  EXPECT_EQ(CurrentGraphState().Device, 0);
  EXPECT_EQ(plot::graphics().getColor(), 1);
  plot::CPCOLOR(0, 5);
  EXPECT_EQ(plot::graphics().getColor(), 0);
  EXPECT_EQ(plot::graphics().getFillSettings().colour, 1);
}

// CPCLRMASK fills the mask and its margins: outline in the drawing colour, inside in the
// fill colour; the viewport comes back.
TEST_F(GraphVga, ClearMaskFillsMaskAndMargins) {
  plot::CPMASK(2);
  plot::CPCOLOR(2, 1);
  const Viewport before = viewport();
  plot::CPCLRMASK();
  EXPECT_EQ(show(viewport()), show(before));
  // Page (50, 280)-(9950, 6950) on the screen: (3, 4)-(635, 460).
  EXPECT_EQ(px(3, 4), 2);
  EXPECT_EQ(px(635, 460), 2);
  // This pixel and the next two lie just outside the outline and must stay untouched. The last
  // check, at row 470, does the same for the area of the status line.
  EXPECT_EQ(px(2, 5), 0);
  EXPECT_EQ(px(3, 3), 0);
  EXPECT_EQ(px(3, 461), 0);
  EXPECT_EQ(px(4, 5), 1);
  EXPECT_EQ(px(320, 300), 1);
  EXPECT_EQ(px(320, 470), 0);
}

// A mask without width or height is accepted: the viewport keeps one pixel column, and
// the mouse maps onto the mask's edge.
TEST_F(GraphVga, MaskWithoutExtent) {
  plot::SETUPMASK(1, 5000, 1000, 5000, 1000);
  const Viewport v = viewport();
  EXPECT_EQ(v.left, v.right);
  EXPECT_EQ(v.top, v.bottom);
  ASSERT_EQ(plot::CPMOUSEINIT(), 2);
  std::int16_t buttons = 0;
  pc::Real48 x, y;
  plot::CPMOUSE(buttons, x, y, false, false);
  // -1 is the lower end of the range -1..1 that a mask starts with, so a mask without extent still
  // gives a defined position in both directions.
  EXPECT_EQ(static_cast<long double>(x), -1);
  EXPECT_EQ(static_cast<long double>(y), -1);
}

TEST(GraphHalts, RoutinesRefuseBeforeInit) {
  // Each halting call runs in a child process of its own, so the test program goes on. An exit
  // status keeps the low eight bits: 1005 arrives as 237 and 1008 as 240. The pattern "^$" asks
  // for nothing on the error output.
  EXPECT_EXIT(plot::CPMASK(1), testing::ExitedWithCode(1005 & 0xFF), "^$");
  EXPECT_EXIT(plot::CPEXIT(), testing::ExitedWithCode(1005 & 0xFF), "^$");
  EXPECT_EXIT(plot::SETUPMASK(1, 0, 0, 1, 1), testing::ExitedWithCode(1005 & 0xFF), "^$");
  plot::CPMOUSEINIT();  // works while closed
  EXPECT_EQ(CurrentGraphState().StatementName, "CPMOUSEINIT");
}

// A text that is too long halts with 1008 even before CPINIT: the length comes first.
TEST(GraphHalts, LongTextsBeforeInit) {
  EXPECT_EXIT(plot::CPTITLE(std::string(81, 'x')), testing::ExitedWithCode(1008 & 0xFF), "^$");
  EXPECT_EXIT(plot::CPXAX(4, 1, std::string(16, 'x'), false), testing::ExitedWithCode(1008 & 0xFF), "^$");
  EXPECT_EXIT(plot::CPYAX(4, 1, std::string(16, 'x')), testing::ExitedWithCode(1008 & 0xFF), "^$");
  // Exactly 80 characters pass the length check, so the halt is the one for a closed GRAPH.
  // CPSTATLIN has no length halt at all: even 200 characters end in 1005.
  EXPECT_EXIT(plot::CPTITLE(std::string(80, 'x')), testing::ExitedWithCode(1005 & 0xFF), "^$");
  EXPECT_EXIT(plot::CPSTATLIN(std::string(200, 'x')), testing::ExitedWithCode(1005 & 0xFF), "^$");
}

// The name is that of the routine entered last and is not put back on return. After a call that
// uses other routines it therefore names the inner one: CPMASK leaves CPRANGE, CPMOVECROSSTO
// leaves CPSETCROSS.
TEST_F(GraphVga, StatementNamesOfNestedRoutines) {
  plot::CPMASK(2);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPRANGE");
  plot::CPMOVECROSSTO(0, 0);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPSETCROSS");
  plot::CPCOLOR(7, 0);
  EXPECT_EQ(CurrentGraphState().StatementName, "CPCOLOR");
}

}  // namespace
