// Scaling, drawing, labels and axes: the bytes each routine writes.
#include "hpgl_fixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace hpgltest;
using namespace plot;

TEST_F(HpglFile, SmallCommands) {
  struct Case {
    const char* what;
    std::function<void(HpglWriter&)> call;
    const char* bytes;
  };
  // Sizes come in millimetres and go out in centimetres, and a width below 1 mm sets both sizes to
  // 1 mm. The slant is sent as a tangent: that of 60 degrees, 1.73, is held at 1, and that of 1.5
  // degrees is too small to be sent. Pens 9 and -1 become pen 1, while 0 is passed on. Line types
  // 7 and -7 select the plotter's default. Positions are 40 plotter units to the millimetre, so
  // 20.5 becomes 820.
  const Case cases[] = {
      {"HPCHARSIZE(3,3,0,0,4)", [](HpglWriter& out) { HPCHARSIZE(out, 3, 3, 0, 0, 4); }, "SI0.300,0.300;DI;SL;"},
      {"HPCHARSIZE(0.5,3,0,0,1)", [](HpglWriter& out) { HPCHARSIZE(out, 0.5, 3, 0, 0, 1); }, "SI0.100,0.100;DI;SL;"},
      {"slant 60", [](HpglWriter& out) { HPCHARSIZE(out, 3, 3, 0, 60, 1); }, "SI0.300,0.300;DI;SL1.000;"},
      {"slant -20", [](HpglWriter& out) { HPCHARSIZE(out, 3, 3, 0, -20, 1); }, "SI0.300,0.300;DI;SL-0.364;"},
      {"slant 1.5", [](HpglWriter& out) { HPCHARSIZE(out, 3, 3, 0, 1.5, 1); }, "SI0.300,0.300;DI;SL;"},
      {"direction 90", [](HpglWriter& out) { HPCHARSIZE(out, 3, 5, 90, 0, 1); }, "SI0.300,0.500;DI0.000,1.000;SL;"},
      {"direction 180", [](HpglWriter& out) { HPCHARSIZE(out, 3, 5, 180, 0, 1); }, "SI0.300,0.500;DI-1.000,0.000;SL;"},
      {"direction 30", [](HpglWriter& out) { HPCHARSIZE(out, 3, 5, 30, 0, 1); }, "SI0.300,0.500;DI0.866,0.500;SL;"},
      {"HPPEN(9)", [](HpglWriter& out) { HPPEN(out, 9); }, "SP1;"},
      {"HPPEN(0)", [](HpglWriter& out) { HPPEN(out, 0); }, "SP0;"},
      {"HPPEN(-1)", [](HpglWriter& out) { HPPEN(out, -1); }, "SP1;"},
      {"HPLINETYPE(-6)", [](HpglWriter& out) { HPLINETYPE(out, -6); }, "LT-6;"},
      {"HPLINETYPE(1)", [](HpglWriter& out) { HPLINETYPE(out, 1); }, "LT1;"},
      {"HPLINETYPE(7)", [](HpglWriter& out) { HPLINETYPE(out, 7); }, "LT;"},
      {"HPLINETYPE(-7)", [](HpglWriter& out) { HPLINETYPE(out, -7); }, "LT;"},
      {"HPSPEED(0)", [](HpglWriter& out) { HPSPEED(out, 0); }, "VS;"},
      {"HPSPEED(20)", [](HpglWriter& out) { HPSPEED(out, 20); }, "VS20;"},
      {"HPMOVE unscaled", [](HpglWriter& out) { HPMOVE(out, 10, 20.5); }, "PA400,820;"},
      {"HPFRAME",
       [](HpglWriter& out) {
         // The frame takes its corners from the window, so the window has to be set first. The
         // path returns to its first corner, 400,800, before the pen is lifted.
         HPWINDOW(out, 10, 20, 30, 40);
         HPFRAME(out);
       },
       "IP400,800,1200,1600;PA400,800;PD;PA1200,800;PA1200,1600;PA400,1600;PA400,800;PU;"},
  };
  for (const Case& c : cases) {
    // Starts a fresh plot for each case, so that nothing from the case before is compared.
    begin();
    c.call(w);
    EXPECT_FALSE(w.error.flag);
    EXPECT_EQ(afterPaper(), c.bytes) << c.what;
  }
}

TEST_F(HpglFile, LabelsPlaceTheirReferencePoint) {
  begin();
  HPCHARSIZE(w, 3, 3, 0, 0, 1);
  HPLABEL(w, "AB");
  HPCHARSIZE(w, 3, 3, 0, 0, 5);
  HPLABEL(w, "....");
  // Origin 5 centres the text. A character is 120 units wide with 60 between two, so "...."
  // measures 4 * 180 - 60 = 660 and starts 330 to the left and half its height, 60, below. The
  // carriage return brings the pen back to the start of the text, and the opposite PR then returns
  // it to the reference point.
  EXPECT_EQ(visible(afterPaper()), visible("SI0.300,0.300;DI;SL;PR0,0;LBAB\r\x03PU;PR0,0;"
                                           "SI0.300,0.300;DI;SL;PR-330,-60;LB....\r\x03PU;PR330,60;"));
}

TEST(HpglText, UmlautsAndSharpS) {
  struct Case {
    int charSet;
    const char* text;
    const char* converted;
    int count;
  };
  // The count is of printed positions, not bytes. "M\x81ller" turns into nine bytes, but the
  // accent between \x0E and \x0F takes no place of its own, which leaves 6. Sharp s becomes two
  // letters and counts twice; carriage return and line feed count nothing. Set 2 passes the text
  // through unchanged.
  const Case cases[] = {
      {1, "M\x81ller", "Mu\x0E}\x0Fller", 6},
      {1,
       "Stra\xE1"
       "e",
       "Strasse", 7},
      {0, "\x84\x94\x8E\x99\x9A",
       "a\x0E}\x0Fo\x0E}\x0F"
       "A\x0E{\x0FO\x0E{\x0FU\x0E{\x0F",
       5},
      {2, "M\x81ller", "M\x81ller", 6},
      {2,
       "Stra\xE1"
       "e",
       "Stra\xE1"
       "e",
       6},
      {1, "a\r\nb", "a\r\nb", 2},
      {1, "", "", 0},
  };
  for (const Case& c : cases) {
    HpglText t = HPTEXTCONV(static_cast<std::uint8_t>(c.charSet), c.text);
    EXPECT_EQ(visible(t.converted), visible(c.converted)) << c.text;
    EXPECT_EQ(t.count, c.count) << c.text;
  }
  // The conversion stops when the count reaches 80.
  EXPECT_EQ(HPTEXTCONV(1, std::string(100, 'x')).converted, std::string(79, 'x'));
}

// A long label is cut only between pieces, so the plotter never stays in the alternate
// character set.
TEST_F(HpglFile, CutLabelsCloseTheirShiftOut) {
  // Each character becomes four bytes, so the 80 bytes hold exactly 20 whole pieces.
  HpglText t = HPTEXTCONV(1, std::string(30, '\x84'));
  EXPECT_EQ(t.converted.size(), 80u);
  EXPECT_EQ(t.converted.back(), '\x0F');
  // Zero to three single characters in front shift the four-byte pieces against the limit of 76
  // bytes, so each possible position of the cut is tried. With one in front, 18 pieces fit and the
  // label is 73 bytes long; a nineteenth would make 77.
  for (std::size_t lead : {0, 1, 2, 3}) {
    begin();
    HPCHARSIZE(w, 3, 3, 0, 0, 1);
    HPLABEL(w, std::string(lead, 'x') + std::string(30, '\x9A'));
    std::string out = afterPaper();
    std::size_t lb = out.find("LB"), end = out.find("\r\x03");
    ASSERT_NE(end, std::string::npos);
    std::string label = out.substr(lb + 2, end - lb - 2);
    EXPECT_LE(label.size(), 76u);
    EXPECT_EQ(label.back(), '\x0F') << "lead " << lead << ": " << visible(label);
  }
}

void polylineScale(HpglWriter& w) {
  HPWINDOW(w, 36.75, 39.5, 236.75, 139.5);
  double x0 = 0, x1 = 100, y0 = 0, y1 = 1;
  HPSCALE(w, x0, x1, false, y0, y1, false, false, false, 0);
}

TEST_F(HpglFile, Polyline) {
  begin();
  HPSPEED(w, 20);
  HPPEN(w, 1);
  HPLINETYPE(w, 7);
  polylineScale(w);
  HPDRAWTO(w, 0, 0, false);
  HPDRAWTO(w, 50, 0.5, false);
  HPDRAWTO(w, 100, 1, false);
  // Ends the line: repeating the last point with true sends only PU. The second PU in the expected
  // bytes belongs to ENDPLOT, which then puts the pen away and ejects the page.
  HPDRAWTO(w, 100, 1, true);
  ENDPLOT(w);
  EXPECT_FALSE(w.error.flag);
  EXPECT_EQ(written(),
            "IN;DF;CS0;CA2;IW0,0,10900,7650;IP0,0,10900,7650;VS20;SP1;LT;"
            "IP1470,1580,9470,5580;PA1470,1580;PD;PA5470,3580;PD;PA9470,5580;PD;PU;PU;SP0;PG;");
}

TEST_F(HpglFile, PolylineLeavesOutSegmentsToAnOutsidePoint) {
  begin();
  polylineScale(w);
  // What window and scale have sent is cut off below, leaving the strokes alone.
  const std::string before = afterPaper();
  HPDRAWTO(w, 10, .1, false);
  HPDRAWTO(w, 20, .2, false);
  // 200 is beyond the range 0..100, so the pen is lifted and no position is sent. The next point
  // is then approached with the pen up, which leaves out the segment back as well.
  HPDRAWTO(w, 200, .3, false);
  HPDRAWTO(w, 30, .4, false);
  EXPECT_EQ(afterPaper().substr(before.size()), "PA2270,1980;PD;PA3070,2380;PD;PU;PA3870,3180;PD;");
}

TEST_F(HpglFile, PointMarker) {
  begin();
  polylineScale(w);
  const std::string before = afterPaper();
  HPMARK(w, 50, 0.5, '.', 1.0);
  HPMARK(w, 150, 0.5, '+', 2.0);  // outside: only the size
  EXPECT_EQ(visible(afterPaper().substr(before.size())),
            visible("SI0.100,0.100;DI;SL;PA5470,3580;PR-20,-40;LB.\r\x03PU;PR20,40;"
                    "SI0.200,0.200;DI;SL;"));
  // HPMARK leaves its own centred origin in force, even after a mark that was not drawn. A label
  // that follows needs its origin set again.
  EXPECT_EQ(w.labelOrigin, 5);
}

TEST_F(HpglFile, XAxisAtSize5) {
  begin();
  windowAndScale(0, 120);
  HPAXIS(w, 0, 0, 0, 5, "[Hz]");
  // The bytes of one tick: a stroke of 60 units down, then the label centred below it. dx is half
  // the text width, (180 * n - 60) / 2 for n characters: 60, 150 and 240 for one to three digits.
  auto tick = [](int x, const char* text, int dx) {
    return "PA" + std::to_string(x) + ",1420;PD;PR0,-60;PU;PR" + std::to_string(-dx) + ",-300;LB" + text +
           "\r\x03PU;PR" + std::to_string(dx) + ",300;";
  };
  // Positions drop their fraction: 40 of 120 across 8000 units is 2666.67, which added to 1470
  // gives 4136. The caption is placed at the middle of the axis, four character heights (800
  // units) below it.
  EXPECT_EQ(visible(afterPaper()),
            visible("IP1470,1420,9470,5420;PA1470,1420;PD;PA9470,1420;PU;PA5470,620;"
                    "SI0.300,0.500;DI;SL;PR-330,-100;LB[Hz]\r\x03PU;PR330,100;" +
                    tick(1470, "0", 60) + tick(2803, "20", 150) + tick(4136, "40", 150) + tick(5470, "60", 150) +
                    tick(6803, "80", 150) + tick(8136, "100", 240) + tick(9470, "120", 240)));
  EXPECT_EQ(w.labelOrigin, 16);
}

TEST_F(HpglFile, YAxisAtSize5) {
  begin();
  HPWINDOW(w, 32.75, 39.5, 232.75, 139.5);
  // The x range runs backwards, so x = 120 is the left edge of the window and the axis drawn there
  // stands at 1310.
  double x0 = 120, x1 = 0, y0 = 0, y1 = 1;
  HPSCALE(w, x0, x1, false, y0, y1, false, false, false, 0);
  HPAXIS(w, 120, 1, 0, 5, "Int");
  // As for the x axis, but the stroke goes left and the label ends 60 units before the tick's end.
  // dx is therefore the full text width plus that gap, 180 for each character.
  auto tick = [](int y, const char* text, int dx) {
    return "PA1310," + std::to_string(y) + ";PD;PR-60,0;PU;PR" + std::to_string(-dx) + ",-100;LB" + text +
           "\r\x03PU;PR" + std::to_string(dx) + ",100;";
  };
  EXPECT_EQ(visible(afterPaper()), visible("IP1310,1580,9310,5580;PA1310,1580;PD;PA1310,5580;PU;PA110,3580;"
                                           "SI0.300,0.500;DI0.000,1.000;SL;PR100,-240;LBInt\r\x03PU;PR-100,240;DI;" +
                                           tick(1580, "0", 180) + tick(2580, "0.25", 720) + tick(3580, "0.5", 540) +
                                           tick(4580, "0.75", 720) + tick(5580, "1", 180)));
  // The caption is written upwards and the direction is reset before the tick labels. The label
  // origin is not: 18 stays in force after the call.
  EXPECT_EQ(w.direction, 0);
  EXPECT_EQ(w.labelOrigin, 18);
}

// The shell's default plot: size 3 gives a character width of 0.6 * 3, just below 1.8.
TEST_F(HpglFile, ShellDefaultPlotBeginning) {
  begin();
  shellPens();
  windowAndScale(4000, 0);
  HPAXIS(w, 0, 0, 0, 3, "[Hz]");
  // The offset of -197 depends on the order of the arithmetic. With a width of exactly 1.8 mm half
  // the caption would be (4 * 108 - 36) / 2 = 198; the product just below 1.8 is cut to 197.
  // Computing the width another way can change this byte sequence.
  const std::string expected =
      "VS20;LT;SP1;IP1470,1420,9470,5420;PA1470,1420;PD;PA9470,1420;PU;PA5470,940;"
      "SI0.180,0.300;DI;SL;PR-197,-60;";
  EXPECT_EQ(afterPaper().substr(0, expected.size()), expected);
  EXPECT_NE(afterPaper().find("LB4000\r"), std::string::npos);
}

TEST_F(HpglFile, AxisFactorOfLargeAndSmallRanges) {
  struct Case {
    double max;
    const char* caption;
    const char* firstLabels;  // the label after the 0 tick
  };
  // The factor moves thousands out of the labels: a step of 5000 is written as 5 under 10^3, and a
  // step of 0.01 as 10 under 10^-3. At 5000 the labels are still short enough to go without. The
  // \r in each pattern keeps "LB5" from matching a longer number.
  const Case cases[] = {
      {20000, "LBf   *10^3\r", "LB5\r"},
      {5000, "LBf\r", "LB1000\r"},
      {0.05, "LBf   *10^-3\r", "LB10\r"},
  };
  for (const Case& c : cases) {
    begin();
    windowAndScale(0, c.max);
    HPAXIS(w, 0, 0, 0, 5, "f");
    std::string out = afterPaper();
    EXPECT_NE(out.find(c.caption), std::string::npos) << c.max << ": " << visible(out);
    EXPECT_NE(out.find(c.firstLabels), std::string::npos) << c.max << ": " << visible(out);
  }
}

// Ticks that accumulate to a hair below zero are labelled 0, never -0.
TEST_F(HpglFile, NoMinusZeroTickLabels) {
  for (double lo : {-0.3, -0.7, -0.9, -1.1, -2.1, -0.03}) {
    begin();
    windowAndScale(lo, -lo);
    HPAXIS(w, 0, 0, 0, 5, "x");
    std::string out = afterPaper();
    EXPECT_EQ(out.find("LB-0\r"), std::string::npos) << lo;
    EXPECT_NE(out.find("LB0\r"), std::string::npos) << lo << ": " << visible(out);
  }
  EXPECT_EQ(HPTICKTEXT(-1e-17, 0), "0");
  // Labels have at most three decimals, so a small value that is no rounding error also becomes 0,
  // and it must lose its sign too.
  EXPECT_EQ(HPTICKTEXT(-0.0004, 0), "0");
}

// Zero-width and unusable ranges draw the line and the caption, no ticks, and end.
TEST_F(HpglFile, DegenerateAxesEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double lo, hi, size;
  };
  const Case cases[] = {{0, 0, 5}, {nan, 1, 5}, {0, 1, 0}, {0, 1, -5}, {0, 1, 1e-12}};
  for (const Case& c : cases) {
    begin();
    windowAndScale(c.lo, c.hi);
    HPAXIS(w, 0, 0, 0, c.size, "x");
    HPDRAWTO(w, c.lo, 0.5, false);
    EXPECT_FALSE(w.error.flag);
    // The size limit stands for ending at all: a tick loop whose step is zero, NaN or tiny would
    // go on writing.
    EXPECT_LT(afterPaper().size(), 20000u) << c.lo << " " << c.hi << " " << c.size;
  }
  begin();
  // HPSCALE widens a narrow range by multiplying its ends, which leaves 0..0 as it is. HPX must
  // therefore cope with a range of zero width, and it puts every value tried here on the window's
  // left edge.
  windowAndScale(0, 0);
  EXPECT_EQ(HPX(w, 0), 1470u);
  EXPECT_EQ(HPX(w, 5), 1470u);
}

TEST_F(HpglFile, WindowIsHeldOnThePaper) {
  struct Case {
    double x1, y1, x2, y2;
    const char* ip;
  };
  // Each direction is judged by itself after its ends have been held on the paper. In the last
  // case 300 and 400 mm both end up at 10900, which leaves no width, so x takes the whole paper
  // while y keeps 400..800.
  const Case cases[] = {
      {36.75, 39.5, 236.75, 139.5, "IP1470,1580,9470,5580;"},
      {100, 39.5, 50, 139.5, "IP0,1580,10900,5580;"},      // reversed x: the paper's
      {10, 50, 20, 50, "IP400,0,800,7650;"},               // empty y: the paper's
      {-5, -1, 20, 30, "IP0,0,800,1200;"},                 // below the paper
      {36.75, 10, 1000, 139.5, "IP1470,400,10900,5580;"},  // 1000 mm: held, not wrapped
      {300, 10, 400, 20, "IP0,400,10900,800;"},            // wholly beyond: the paper's
  };
  for (const Case& c : cases) {
    begin();
    HPWINDOW(w, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(afterPaper(), c.ip) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    EXPECT_LT(w.window.x1, w.window.x2);
    EXPECT_LT(w.window.y1, w.window.y2);
  }
  // Without a scale the user ranges are the window in plotter units.
  EXPECT_EQ(w.xMin, 0);
  EXPECT_EQ(w.xMax, 10900);
  EXPECT_EQ(w.yMax, 800);
}

TEST_F(HpglFile, ScaleWidensNarrowRangesAndWritesThemBack) {
  struct Case {
    double lo, hi, wantLo, wantHi;
  };
  // The end further from zero is multiplied by 1.001 and the other by 0.999: 1..1.0005 becomes
  // 0.999..1.0015005. With equal ends the first is the one raised, so 5..5 comes back reversed, as
  // 5.005..4.995.
  const Case cases[] = {
      {5, 5, 5.005, 4.995},
      {1, 1.0005, 0.999, 1.0015005},
      {-5, -4.999, -5.005, -4.994001},  // keeps its direction
      {-4.999, -5, -4.994001, -5.005},
      {0, 100, 0, 100},
  };
  for (const Case& c : cases) {
    begin();
    double x0 = c.lo, x1 = c.hi, y0 = 0, y1 = 1;
    HPSCALE(w, x0, x1, false, y0, y1, false, false, false, 0);
    EXPECT_DOUBLE_EQ(x0, c.wantLo) << c.lo << ".." << c.hi;
    EXPECT_DOUBLE_EQ(x1, c.wantHi) << c.lo << ".." << c.hi;
    EXPECT_EQ(w.xMin, x0);
    EXPECT_EQ(w.xMax, x1);
    EXPECT_EQ(afterPaper(), "") << "HPSCALE sends nothing";
  }
}

TEST_F(HpglFile, ScaleOptions) {
  begin();
  HPWINDOW(w, 0, 0, 200, 100);  // twice as wide as high
  double x0 = 2, x1 = 10, y0 = -1, y1 = 3;
  // The margin of 10 percent is shared by both sides: 2..10 grows by 0.4 at each end. Including
  // zero comes afterwards; the other way round, x would start at -0.5 instead of exactly 0.
  HPSCALE(w, x0, x1, false, y0, y1, false, true, false, 10);
  EXPECT_DOUBLE_EQ(x0, 0);  // the margin widens 2..10 to 1.6..10.4, zero is then included
  EXPECT_DOUBLE_EQ(x1, 10.4);
  EXPECT_DOUBLE_EQ(y0, -1.2);
  EXPECT_DOUBLE_EQ(y1, 3.2);

  // The variables are set anew because HPSCALE has overwritten them.
  x0 = 0, x1 = 10, y0 = 0, y1 = 10;
  HPSCALE(w, x0, x1, false, y0, y1, false, false, true, 0);
  // Ten units of y take 4000 plotter units, so the 8000 units of x have room for 20. The extra ten
  // are split evenly around the old middle, 5.
  EXPECT_DOUBLE_EQ(x0, -5);  // equal scale on a 2:1 window widens x
  EXPECT_DOUBLE_EQ(x1, 15);
  EXPECT_DOUBLE_EQ(y0, 0);
  EXPECT_DOUBLE_EQ(y1, 10);

  x0 = 1, x1 = 1000, y0 = 0, y1 = 1;
  HPSCALE(w, x0, x1, true, y0, y1, false, false, false, 0);
  // A logarithmic range comes back as plain values, not as logarithms, and HPX and HPINSIDE take
  // plain values as well. The limits themselves count as inside.
  EXPECT_DOUBLE_EQ(x0, 1);
  EXPECT_DOUBLE_EQ(x1, 1000);
  EXPECT_EQ(HPX(w, 10), 2666u);  // a third of the way across 0..8000
  EXPECT_TRUE(HPINSIDE(w, 1000, 1));
  EXPECT_FALSE(HPINSIDE(w, 1001, 1));
}

TEST(HpglNumbers, Helpers) {
  struct Tick {
    double v;
    int e;
    const char* text;
  };
  const Tick ticks[] = {{2.5, 0, "2.5"},           {10, 0, "10"},    {0, 0, "0"},
                        {-0.25, 0, "-0.25"},       {20000, 3, "20"}, {0.05, -3, "50"},
                        {1234.5678, 0, "1234.568"}};
  for (const Tick& t : ticks) EXPECT_EQ(HPTICKTEXT(t.v, t.e), t.text) << t.v;

  // The step is not simply rounded up: 1.2 goes down to 1 and 0.3 to 0.25, while 7 already goes up
  // to 10. Zero stays zero, so a caller has to expect a step that does not advance.
  const double nice[][2] = {{0.37, 0.5}, {1.2, 1},    {2.2, 2.5}, {7, 10},  {9, 10},
                            {18, 20},    {0.3, 0.25}, {0, 0},     {1.5, 2}, {3500, 5000}};
  for (const auto& n : nice) EXPECT_DOUBLE_EQ(HPNICESTEP(n[0]), n[1]) << n[0];

  // The decade is the power of ten at or below the absolute value: 0.05 lies above 10^-2 and gives
  // -2, and -250 gives 2. Zero, which has no logarithm, gives 0.
  const double decades[][2] = {{20000, 4}, {5000, 3}, {0.05, -2}, {1, 0}, {0, 0}, {0.001, -3}, {-250, 2}, {9.99, 0}};
  for (const auto& d : decades) EXPECT_EQ(HPDECADE(d[0]), d[1]) << d[0];

  // Whole exponents are compared exactly, since an error in the last digit here would show up in
  // scaled labels; the fractional one is allowed rounding. An exponent far too large gives
  // infinity rather than an error.
  EXPECT_EQ(HPPOW10(-3), 0.001);
  EXPECT_EQ(HPPOW10(3), 1000);
  EXPECT_EQ(HPPOW10(0), 1);
  EXPECT_DOUBLE_EQ(HPPOW10(0.5), std::sqrt(10.0));
  EXPECT_EQ(HPPOW10(1e9), HUGE_VAL);
  // The logarithm is that of the absolute value with the sign put back, so -100 gives -2.
  EXPECT_EQ(HPSLOG10(-100), -2);
  EXPECT_EQ(HPSLOG10(0), 0);
  // Rounding to 15 significant digits removes the error of binary sums: 0.1 + 0.2 is
  // 0.30000000000000004 before it and equal to 0.3 after it.
  EXPECT_EQ(HPROUND15(0.1 + 0.2), 0.3);
  EXPECT_EQ(HPROUND15(1.0 / 3), 0.333333333333333);
}

}  // namespace
