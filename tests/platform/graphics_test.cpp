// The graphics screen on the headless backend: detection, the drawing rules, text, plane
// reads and the PNG picture.
#include "platform/graphics/graphics.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/text/textsession.h"
#include "tests/platform/testpicture.h"

namespace {

using pc::Graphics;
using pc::GraphicsAdapter;
using pc::GraphicsBackendKind;
using pc::GraphicsOptions;

GraphicsOptions headless(GraphicsAdapter adapter = GraphicsAdapter::kVga) {
  GraphicsOptions o;
  o.adapter = adapter;
  o.backend = GraphicsBackendKind::kHeadless;
  return o;
}

// An open headless VGA screen.
class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = pc::kDetect, mode = 0;
    g.initGraph(driver, mode, "\\");
    ASSERT_EQ(g.graphResult(), pc::kGrOk);
  }
  int px(int x, int y) const { return g.framebuffer().pixel(x, y); }
  int countSet() const {
    int n = 0;
    for (std::uint8_t p : g.framebuffer().pixels()) n += p != 0;
    return n;
  }
  Graphics g{headless()};
};

TEST(Detection, ReportsEachAdapterWithItsGeometry) {
  struct Case {
    GraphicsAdapter adapter;
    int driver, mode, maxX, maxY, maxColor;
  };
  const Case cases[] = {
      {GraphicsAdapter::kVga, 9, 2, 639, 479, 15},        {GraphicsAdapter::kEga, 3, 1, 639, 349, 15},
      {GraphicsAdapter::kEgaMono, 5, 3, 639, 349, 3},     {GraphicsAdapter::kHercules, 7, 0, 719, 347, 1},
      {GraphicsAdapter::kUnsupported, 1, 4, 639, 199, 1},
  };
  for (const Case& c : cases) {
    Graphics g(headless(c.adapter));
    int driver = -99, mode = -99;
    g.detectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver) << c.driver;
    EXPECT_EQ(mode, c.mode) << c.driver;
    driver = pc::kDetect;
    g.initGraph(driver, mode, "\\");
    ASSERT_EQ(g.graphResult(), pc::kGrOk) << c.driver;
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(g.getMaxX(), c.maxX) << c.driver;
    EXPECT_EQ(g.getMaxY(), c.maxY) << c.driver;
    EXPECT_EQ(g.getMaxColor(), c.maxColor) << c.driver;
    EXPECT_EQ(g.framebuffer().width(), c.maxX + 1);
    EXPECT_EQ(g.getColor(), c.maxColor);
    EXPECT_EQ(g.getFillSettings().pattern, pc::kSolidFill);
    EXPECT_EQ(g.getFillSettings().colour, c.maxColor);
  }
}

TEST(Detection, NoBackendIsNoAdapter) {
  GraphicsOptions o;
  o.backend = GraphicsBackendKind::kNone;
  Graphics g(o);
  int driver = pc::kDetect, mode = 0;
  g.detectGraph(driver, mode);
  EXPECT_EQ(driver, pc::kGrNotDetected);
  driver = pc::kDetect;
  g.initGraph(driver, mode, "\\");
  EXPECT_EQ(g.graphResult(), pc::kGrNotDetected);
  EXPECT_EQ(g.graphResult(), pc::kGrOk);  // read once
  EXPECT_FALSE(g.isOpen());
  EXPECT_NE(pc::graphErrorMsg(pc::kGrNotDetected).find("not detected"), std::string::npos);
}

TEST(Detection, ExplicitDriverAndModeMustMatch) {
  Graphics g(headless());
  int driver = pc::kEga, mode = pc::kEgaHi;
  g.initGraph(driver, mode, "");
  EXPECT_EQ(g.graphResult(), pc::kGrNotDetected);
  driver = pc::kVga;
  mode = 0;
  g.initGraph(driver, mode, "");
  EXPECT_EQ(g.graphResult(), pc::kGrInvalidMode);
  driver = pc::kVga;
  mode = pc::kVgaHi;
  g.initGraph(driver, mode, "");
  EXPECT_EQ(g.graphResult(), pc::kGrOk);
}

TEST(Detection, MissingFontIsAStartUpErrorWithAClearMessage) {
  const std::string empty = testing::TempDir() + "/nofonts";
  std::filesystem::create_directories(empty);
  GraphicsOptions o = headless();
  o.fontDir = empty;
  Graphics g(o);
  int driver = pc::kDetect, mode = 0;
  g.initGraph(driver, mode, "\\");
  EXPECT_EQ(driver, pc::kGrFontNotFound);
  EXPECT_EQ(g.graphResult(), pc::kGrFontNotFound);
  EXPECT_FALSE(g.isOpen());
  EXPECT_NE(pc::graphErrorMsg(pc::kGrFontNotFound).find("console-setup-linux"), std::string::npos);
  g.line(0, 0, 10, 10);  // closed: refused, no crash
  EXPECT_EQ(g.graphResult(), pc::kGrNoInitGraph);
}

TEST(Font, FoundThroughItsUnicodeTable) {
  const auto font = pc::findConsoleFont8x8();
  ASSERT_TRUE(font) << "no 8x8 console font in " << pc::kConsoleFontDir;
  // 219 is the full block; 'A' and the box corner 201 have glyphs; 0 stays blank.
  for (std::uint8_t row : font->glyphs[219]) EXPECT_EQ(row, 0xFF);
  int a = 0, corner = 0, nul = 0;
  for (int r = 0; r < 8; ++r) {
    a += font->glyphs['A'][r] != 0;
    corner += font->glyphs[201][r] != 0;
    nul += font->glyphs[0][r] != 0;
  }
  EXPECT_GT(a, 3);
  EXPECT_GT(corner, 3);
  EXPECT_EQ(nul, 0);
}

TEST(Font, MalformedFilesAreRefused) {
  const std::string dir = testing::TempDir();
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"empty.psf", {}},
      {"short.psf", {0x36, 0x04, 0x02, 0x08, 0x00}},  // glyphs cut off
      {"notable.psf", {0x36, 0x04, 0x00, 0x08}},      // no Unicode table
      {"tall.psf", {0x36, 0x04, 0x02, 0x10}},         // 8 x 16
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    if (!c.bytes.empty()) std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::fclose(f);
    EXPECT_FALSE(pc::readPsfFont8x8(path)) << c.name;
  }
  // A table that names glyphs beyond the font's count is read only as far as the glyphs go.
  std::vector<unsigned char> font = {0x36, 0x04, 0x02, 0x08};
  font.resize(4 + 256 * 8, 0x11);
  for (int i = 0; i < 300; ++i) font.insert(font.end(), {'A', 0x00, 0xFF, 0xFF});
  const std::string path = dir + "/over.psf";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(font.data(), 1, font.size(), f);
  std::fclose(f);
  int covered = 0;
  const auto read = pc::readPsfFont8x8(path, &covered);
  ASSERT_TRUE(read);
  EXPECT_EQ(covered, 1);
  EXPECT_EQ(read->glyphs['A'][0], 0x11);
}

// Lines from a centre outwards in every octant, cut by a viewport: inside it the pixels
// are those of the same lines drawn without the viewport; outside nothing is drawn.
TEST_F(Screen, LinesInAllOctantsClipToTheViewport) {
  Graphics whole(headless());
  int driver = pc::kDetect, mode = 0;
  whole.initGraph(driver, mode, "");
  const int cx = 320, cy = 240;
  const int ends[][2] = {{600, 250}, {600, 400}, {330, 470}, {100, 460}, {20, 230},
                         {10, 20},   {300, 5},   {630, 60},  {600, 240}, {320, 470}};
  g.setViewPort(200, 150, 439, 329, true);
  for (const auto& e : ends) {
    g.line(cx - 200, cy - 150, e[0] - 200, e[1] - 150);
    whole.line(cx, cy, e[0], e[1]);
  }
  int inside = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool in = x >= 200 && x <= 439 && y >= 150 && y <= 329;
      ASSERT_EQ(px(x, y), in ? whole.framebuffer().pixel(x, y) : 0) << x << "," << y;
      inside += in && px(x, y) != 0;
    }
  EXPECT_GT(inside, 500);
}

// Coordinates far beyond any screen (a zoom into the baseline) draw the right pixels and
// never stray lines.
TEST_F(Screen, HugeCoordinatesClipExactly) {
  constexpr std::int64_t kBig = std::int64_t{1} << 62;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  g.setViewPort(100, 100, 199, 199, true);
  g.line(-kBig, 50, kBig, 50);  // horizontal through the viewport
  for (int x = 0; x < 640; ++x) EXPECT_EQ(px(x, 150), x >= 100 && x <= 199 ? 15 : 0) << x;
  g.clearDevice();
  g.line(-kBig, -kBig, kBig, kBig);  // the diagonal x = y of the viewport
  for (int i = 0; i < 100; ++i) EXPECT_EQ(px(100 + i, 100 + i), 15) << i;
  EXPECT_EQ(countSet(), 100);
  g.clearDevice();
  g.line(kMax, 10, kMax, 20);  // both ends far right: nothing
  g.line(-kBig, -kBig, -kBig + 5, kBig);
  g.moveTo(std::numeric_limits<std::int64_t>::min(), 0);
  g.lineTo(kMax, kMax);
  EXPECT_LE(countSet(), 100);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      if (px(x, y)) { ASSERT_TRUE(x >= 100 && x <= 199 && y >= 100 && y <= 199) << x << "," << y; }
    }
}

// Random drawing with coordinates from small to the extremes of 64 bits: nothing lands
// outside the viewport (and the sanitizers see no stray access).
TEST_F(Screen, RandomDrawingStaysInTheViewport) {
  std::mt19937_64 random(1234);
  const std::int64_t extremes[] = {0,
                                   1,
                                   -1,
                                   639,
                                   1000,
                                   -1000,
                                   std::int64_t{1} << 31,
                                   -(std::int64_t{1} << 40),
                                   std::int64_t{1} << 62,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
  auto coordinate = [&]() -> std::int64_t {
    if (random() % 2) return static_cast<std::int64_t>(random() % 1400) - 400;
    return extremes[random() % std::size(extremes)];
  };
  g.setViewPort(150, 100, 449, 349, true);
  g.setFillStyle(pc::kSolidFill, 9);
  for (int i = 0; i < 3000; ++i) {
    g.setWriteMode(i % 3 == 0 ? pc::kXorPut : pc::kCopyPut);
    g.line(coordinate(), coordinate(), coordinate(), coordinate());
    g.lineTo(coordinate(), coordinate());
    if (i % 10 == 0) {
      const pc::PointType poly[] = {{coordinate(), coordinate()},
                                    {coordinate(), coordinate()},
                                    {coordinate(), coordinate()},
                                    {coordinate(), coordinate()}};
      g.fillPoly(poly);
      g.rectangle(coordinate(), coordinate(), coordinate(), coordinate());
      g.setTextJustify(static_cast<int>(random() % 3), static_cast<int>(random() % 3));
      g.outTextXY(coordinate(), coordinate(), "AB\xDB");
    }
  }
  int inside = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool in = x >= 150 && x <= 449 && y >= 100 && y <= 349;
      if (!in) { ASSERT_EQ(px(x, y), 0) << x << "," << y; }
      inside += in && px(x, y) != 0;
    }
  EXPECT_GT(inside, 1000);
}

TEST_F(Screen, ClipOffDrawsOutsideTheViewportButNotOffScreen) {
  g.setViewPort(100, 100, 199, 199, false);
  g.line(-50, 0, 0, 0);  // left of the viewport, still on the screen
  for (int x = 50; x <= 100; ++x) EXPECT_EQ(px(x, 100), 15) << x;
  g.putPixel(-101, 0, 4);  // off the screen
  EXPECT_EQ(countSet(), 51);
  g.setViewPort(100, 100, 199, 199, true);
  g.putPixel(-1, 0, 4);
  g.putPixel(0, 0, 4);
  EXPECT_EQ(px(99, 100), 15);  // from the line before, unchanged
  EXPECT_EQ(px(100, 100), 4);
  EXPECT_EQ(g.getPixel(0, 0), 4);
}

TEST_F(Screen, CurrentPositionRules) {
  g.moveTo(10, 20);
  g.line(0, 0, 5, 5);  // line keeps the CP
  EXPECT_EQ(g.getX(), 10);
  EXPECT_EQ(g.getY(), 20);
  g.lineTo(30, 20);  // line to draws from the CP and moves it
  EXPECT_EQ(g.getX(), 30);
  EXPECT_EQ(px(10, 20), 15);
  EXPECT_EQ(px(30, 20), 15);
  // Viewport, clear viewport and clear device each put the CP at the viewport's origin.
  g.setViewPort(50, 60, 300, 200, true);
  EXPECT_EQ(g.getX(), 0);
  EXPECT_EQ(g.getY(), 0);
  g.lineTo(10, 0);
  EXPECT_EQ(px(50, 60), 15);
  EXPECT_EQ(px(60, 60), 15);
  g.moveTo(7, 7);
  g.clearViewPort();
  EXPECT_EQ(g.getX(), 0);
  EXPECT_EQ(px(60, 60), 0);
  EXPECT_EQ(px(10, 20), 15);  // outside the viewport: kept
  g.moveTo(7, 7);
  g.clearDevice();
  EXPECT_EQ(g.getY(), 0);
  EXPECT_EQ(countSet(), 0);
  // A viewport off the screen or turned round is refused and changes nothing.
  g.moveTo(3, 3);
  g.setViewPort(10, 10, 640, 20, true);
  EXPECT_EQ(g.graphResult(), pc::kGrError);
  g.setViewPort(30, 10, 20, 20, true);
  EXPECT_EQ(g.graphResult(), pc::kGrError);
  EXPECT_EQ(g.getViewSettings().left, 50);
  EXPECT_EQ(g.getX(), 3);
}

TEST_F(Screen, XorTwiceRestoresAndOnlyLinesXor) {
  g.setColor(2);
  g.setFillStyle(pc::kSolidFill, 1);
  const pc::PointType quad[] = {{100, 100}, {300, 120}, {280, 300}, {90, 260}};
  g.fillPoly(quad);
  const std::vector<std::uint8_t> before = g.framebuffer().pixels();
  g.setWriteMode(pc::kXorPut);
  g.setColor(7);
  for (int pass = 0; pass < 2; ++pass) {
    g.line(0, 0, 639, 479);
    g.rectangle(50, 50, 350, 350);
    g.moveTo(600, 10);
    g.lineTo(20, 470);
  }
  EXPECT_EQ(g.framebuffer().pixels(), before);
  // Pixels, polygons and text ignore the write mode.
  g.putPixel(5, 5, 3);
  g.putPixel(5, 5, 3);
  EXPECT_EQ(px(5, 5), 3);
  g.outTextXY(400, 400, "\xDB");
  g.outTextXY(400, 400, "\xDB");
  EXPECT_EQ(px(400, 400), 7);
}

// The crosshair is two XOR lines: where they cross the pixel is drawn twice and shows
// what was below. A rectangle is four lines, so in XOR mode its corners stay as they were.
TEST_F(Screen, CrosshairAndRectangleCorners) {
  g.setWriteMode(pc::kXorPut);
  g.setColor(7);
  g.line(100 - 14, 200, 100 + 16, 200);
  g.line(100, 200 - 11, 100, 200 + 13);
  EXPECT_EQ(px(100, 200), 0);
  EXPECT_EQ(px(99, 200), 7);
  EXPECT_EQ(px(100, 201), 7);
  EXPECT_EQ(countSet(), 31 + 25 - 2);

  g.clearDevice();
  g.rectangle(10, 10, 20, 30);
  for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {20, 30}, {10, 30}}) EXPECT_EQ(px(x, y), 0);
  EXPECT_EQ(px(15, 10), 7);
  EXPECT_EQ(px(10, 20), 7);
  EXPECT_EQ(countSet(), 2 * 9 + 2 * 19);

  g.setWriteMode(pc::kCopyPut);
  g.clearDevice();
  g.rectangle(20, 30, 10, 10);  // corners in any order
  EXPECT_EQ(px(10, 10), 7);
  EXPECT_EQ(px(20, 30), 7);
  EXPECT_EQ(countSet(), 2 * 11 + 2 * 19);
}

TEST_F(Screen, FilledPolygonInsideOutlineAndClip) {
  g.setColor(14);
  g.setFillStyle(pc::kSolidFill, 1);
  const pc::PointType square[] = {{10, 10}, {50, 10}, {50, 40}, {10, 40}};
  g.fillPoly(square);
  for (int y = 5; y < 45; ++y)
    for (int x = 5; x < 55; ++x) {
      const bool edge = (x == 10 || x == 50) ? (y >= 10 && y <= 40) : (y == 10 || y == 40) && x >= 10 && x <= 50;
      const bool inside = x > 10 && x < 50 && y > 10 && y < 40;
      ASSERT_EQ(px(x, y), edge ? 14 : inside ? 1 : 0) << x << "," << y;
    }
  // A triangle: inside by the even-odd rule, nothing left of its slanted edge.
  g.clearDevice();
  const pc::PointType triangle[] = {{100, 100}, {200, 100}, {100, 200}};
  g.fillPoly(triangle);
  EXPECT_EQ(px(120, 120), 1);
  EXPECT_EQ(px(160, 160), 0);
  EXPECT_EQ(px(150, 150), 14);
  // Clipped to the viewport, including far corners; the empty pattern fills with 0.
  g.clearDevice();
  g.setViewPort(300, 300, 349, 349, true);
  const std::int64_t big = std::int64_t{1} << 50;
  const pc::PointType huge[] = {{-big, -big}, {big, -big}, {big, big}, {-big, big}};
  g.fillPoly(huge);
  EXPECT_EQ(countSet(), 50 * 50);
  EXPECT_EQ(px(325, 325), 1);
  g.setFillStyle(pc::kEmptyFill, 1);
  g.fillPoly(huge);
  EXPECT_EQ(countSet(), 0);
  g.setFillStyle(12, 1);  // no such pattern
  EXPECT_EQ(g.graphResult(), pc::kGrError);
  EXPECT_EQ(g.getFillSettings().pattern, pc::kEmptyFill);
}

struct Box {
  int left = 10000, top = 10000, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};

Box boxOfSet(const pc::Framebuffer& fb) {
  Box b;
  for (int y = 0; y < fb.height(); ++y)
    for (int x = 0; x < fb.width(); ++x)
      if (fb.pixel(x, y)) {
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
      }
  return b;
}

// Two full blocks (16 x 8 pixels) at (100, 100) of a viewport at (50, 50), in each
// justification: left and top put the first column and row there, right and bottom the
// last, centre the middle.
TEST_F(Screen, TextJustification) {
  struct Case {
    int horiz, vert;
    Box box;
  };
  const Case cases[] = {
      {pc::kLeftText, pc::kTopText, {150, 150, 165, 157}},      {pc::kCenterText, pc::kTopText, {142, 150, 157, 157}},
      {pc::kRightText, pc::kTopText, {135, 150, 150, 157}},     {pc::kLeftText, pc::kCenterText, {150, 146, 165, 153}},
      {pc::kLeftText, pc::kBottomText, {150, 143, 165, 150}},   {pc::kRightText, pc::kBottomText, {135, 143, 150, 150}},
      {pc::kCenterText, pc::kCenterText, {142, 146, 157, 153}}, {pc::kRightText, pc::kCenterText, {135, 146, 150, 153}},
      {pc::kCenterText, pc::kBottomText, {142, 143, 157, 150}},
  };
  g.setViewPort(50, 50, 639, 479, true);
  for (const Case& c : cases) {
    g.clearDevice();
    g.setTextJustify(c.horiz, c.vert);
    g.outTextXY(100, 100, "\xDB\xDB");
    EXPECT_EQ(boxOfSet(g.framebuffer()), c.box) << c.horiz << "/" << c.vert;
    EXPECT_EQ(countSet(), 128);
  }
  // Out-of-range justification is refused and keeps the settings.
  g.setTextJustify(3, 0);
  EXPECT_EQ(g.graphResult(), pc::kGrError);
  EXPECT_EQ(g.getTextSettings().horiz, pc::kCenterText);
}

TEST_F(Screen, TextSettingsCurrentPositionAndClip) {
  const pc::TextSettingsType d = g.getTextSettings();
  EXPECT_EQ(d.font, 0);
  EXPECT_EQ(d.direction, 0);
  EXPECT_EQ(d.charSize, 1);
  EXPECT_EQ(d.horiz, pc::kLeftText);
  EXPECT_EQ(d.vert, pc::kTopText);
  g.setColor(12);
  g.moveTo(0, 0);
  g.outText("AB");  // left justified: the CP moves on
  EXPECT_EQ(g.getX(), 16);
  g.outText("\xDB");
  EXPECT_EQ(px(16, 0), 12);
  EXPECT_EQ(px(23, 7), 12);
  g.setTextJustify(pc::kCenterText, pc::kTopText);
  g.outText("X");  // other justifications leave it
  EXPECT_EQ(g.getX(), 24);
  g.outTextXY(300, 300, "Q");
  EXPECT_EQ(g.getX(), 24);
  // Size 2 doubles each glyph pixel.
  g.clearDevice();
  g.setTextJustify(pc::kLeftText, pc::kTopText);
  g.setTextStyle(pc::kDefaultFont, pc::kHorizDir, 2);
  g.outTextXY(0, 0, "\xDB");
  EXPECT_EQ(boxOfSet(g.framebuffer()), (Box{0, 0, 15, 15}));
  g.setTextStyle(3, pc::kHorizDir, 1);
  EXPECT_EQ(g.graphResult(), pc::kGrInvalidFontNum);
  EXPECT_EQ(g.getTextSettings().charSize, 2);
  // Text clips by pixel to the viewport, transparent: what is below the glyph's gaps stays.
  g.clearDevice();
  g.setTextStyle(pc::kDefaultFont, pc::kHorizDir, 1);
  g.setViewPort(10, 10, 13, 13, true);
  g.outTextXY(-2, -2, "\xDB");
  EXPECT_EQ(boxOfSet(g.framebuffer()), (Box{10, 10, 13, 13}));
  g.setViewPort(0, 0, 639, 479, true);
  g.putPixel(100, 100, 5);
  g.outTextXY(100, 100, " ");
  EXPECT_EQ(px(100, 100), 5);
}

TEST_F(Screen, ColoursAndRefusedValues) {
  g.setColor(16);
  EXPECT_EQ(g.graphResult(), pc::kGrError);
  EXPECT_EQ(g.getColor(), 15);
  g.setBkColor(1);
  EXPECT_EQ(g.getBkColor(), 1);
  EXPECT_EQ(g.palette()[0], pc::egaPalette()[1]);  // the background shows in index 0
  EXPECT_EQ(g.palette()[14], pc::egaPalette()[14]);

  Graphics herc(headless(GraphicsAdapter::kHercules));
  int driver = pc::kDetect, mode = 0;
  herc.initGraph(driver, mode, "");
  herc.setColor(2);
  EXPECT_EQ(herc.graphResult(), pc::kGrError);
  EXPECT_EQ(herc.palette()[0], (pc::Rgb{0, 0, 0}));
  EXPECT_EQ(herc.palette()[1], (pc::Rgb{255, 255, 255}));
}

// The framebuffer read as bit planes, as the hardcopy reads video memory.
TEST_F(Screen, PlaneReads) {
  g.putPixel(0, 0, 1);    // plane 0
  g.putPixel(9, 0, 3);    // planes 0 and 1
  g.putPixel(15, 0, 12);  // planes 2 and 3
  g.putPixel(639, 479, 15);
  const pc::Framebuffer& fb = g.framebuffer();
  EXPECT_EQ(fb.planeByte(0, 0, 0), 0x80);
  EXPECT_EQ(fb.planeByte(1, 0, 0), 0x00);
  EXPECT_EQ(fb.planeByte(0, 0, 1), 0x40);
  EXPECT_EQ(fb.planeByte(1, 0, 1), 0x41 & 0x40);
  EXPECT_EQ(fb.planeByte(2, 0, 1), 0x01);
  EXPECT_EQ(fb.planeByte(3, 0, 1), 0x01);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(fb.planeByte(p, 479, 79), 0x01) << p;
  // Outside the screen, and planes that do not exist, read as 0.
  EXPECT_EQ(fb.planeByte(0, 480, 0), 0);
  EXPECT_EQ(fb.planeByte(0, 0, 80), 0);
  EXPECT_EQ(fb.planeByte(0, -1, 0), 0);
  EXPECT_EQ(fb.planeByte(4, 479, 79), 0);
  EXPECT_EQ(fb.planeByte(0, 0, std::numeric_limits<std::int64_t>::max()), 0);
}

struct Png {
  int width = 0, height = 0;
  std::vector<png_color> palette;
  std::vector<std::vector<std::uint8_t>> rows;
};

bool decodePng(std::FILE* f, Png& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  out.palette.assign(colours, colours + count);
  out.rows.assign(out.height, std::vector<std::uint8_t>(png_get_rowbytes(png, info)));
  for (auto& row : out.rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

Png readPng(const std::string& path) {
  Png out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  if (!decodePng(f, out)) out = Png{};
  std::fclose(f);
  return out;
}

// The picture the headless backend saves at close: colour indices as pixel values, the
// EGA palette (with the background colour in entry 0).
TEST(HeadlessPng, SavedAtCloseAndOnRequest) {
  const std::string atClose = testing::TempDir() + "/graphics_close.png";
  const std::string onRequest = testing::TempDir() + "/graphics_request.png";
  std::remove(atClose.c_str());
  GraphicsOptions o = headless();
  o.pngPath = atClose;
  {
    Graphics g(o);
    int driver = pc::kDetect, mode = 0;
    g.initGraph(driver, mode, "\\");
    testpicture::draw(g);
    ASSERT_TRUE(g.savePng(onRequest));
    g.setBkColor(4);
    g.closeGraph();
    EXPECT_FALSE(g.savePng(onRequest));  // nothing open
  }
  for (const std::string& path : {onRequest, atClose}) {
    const Png png = readPng(path);
    ASSERT_EQ(png.width, 640) << path;
    ASSERT_EQ(png.height, 480) << path;
    ASSERT_EQ(png.palette.size(), 16u);
    EXPECT_EQ(png.palette[14].red, 0xFF);
    EXPECT_EQ(png.palette[14].blue, 0x55);
    EXPECT_EQ(png.rows[0][0], 0);
    EXPECT_EQ(png.rows[21][76], 2);    // outline
    EXPECT_EQ(png.rows[200][300], 1);  // inside
    EXPECT_EQ(png.rows[479][0], 14);   // the line's ends
    EXPECT_EQ(png.rows[479][639], 14);
    EXPECT_EQ(png.rows[0][639], 12);
    int text = 0;
    for (int y = 470; y < 478; ++y)
      for (int x = 0; x < 32; ++x) text += png.rows[y][x] == 15;
    EXPECT_GT(text, 20);
  }
  EXPECT_EQ(readPng(onRequest).palette[0].red, 0);
  EXPECT_EQ(readPng(atClose).palette[0].red, 0xAA);  // background colour 4 at close
  EXPECT_FALSE(std::filesystem::exists(atClose + ".tmp"));
}

// Selected by the environment, the picture is saved when the screen ends without a close.
TEST(HeadlessPng, FromTheEnvironmentAtTheEnd) {
  const std::string path = testing::TempDir() + "/graphics_env.png";
  std::remove(path.c_str());
  setenv("ORVA_SCREEN", "headless", 1);
  setenv("ORVA_GRAPHICS_PNG", path.c_str(), 1);
  {
    Graphics g;
    int driver = pc::kDetect, mode = 0;
    g.initGraph(driver, mode, "\\");
    ASSERT_EQ(g.graphResult(), pc::kGrOk);
    testpicture::draw(g);
  }
  unsetenv("ORVA_SCREEN");
  unsetenv("ORVA_GRAPHICS_PNG");
  const Png png = readPng(path);
  ASSERT_EQ(png.width, 640);
  EXPECT_EQ(png.rows[200][300], 1);
}

TEST(HeadlessPng, UnwritablePathIsReported) {
  Graphics g(headless());
  int driver = pc::kDetect, mode = 0;
  g.initGraph(driver, mode, "");
  EXPECT_FALSE(g.savePng("/nonexistent-dir/x.png"));
}

// On the headless backend the keys and mouse steps of the text screen's script reach a
// program while the graphics screen is open, and the pointer reaches every position of
// the graphics mouse range.
TEST(HeadlessInput, ScriptKeysAndMouseWhileGraphicsIsOpen) {
  pc::TextSession session(
      std::make_unique<pc::HeadlessBackend>(pc::parseKeyScript("<Alt-F2><Mouse 3,2,L>x<Pointer 999,699,R>"), ""));
  Graphics g(headless());
  int driver = pc::kDetect, mode = 0;
  g.initGraph(driver, mode, "");
  ASSERT_EQ(g.graphResult(), pc::kGrOk);
  ASSERT_EQ(pc::mouseReset(), 2);
  EXPECT_EQ(pc::readKey(), 0);
  EXPECT_EQ(pc::readKey(), 105);
  EXPECT_FALSE(pc::keyPressed());  // this poll sees the mouse step
  EXPECT_EQ(pc::mouseState().x, 16);
  EXPECT_EQ(pc::mouseState().buttons, pc::kLeftButton);
  EXPECT_EQ(pc::readKey(), 'x');
  pc::setMouseRangeX(0, 999);
  pc::setMouseRangeY(0, 699);
  EXPECT_FALSE(pc::keyPressed());
  EXPECT_EQ(pc::mouseState().x, 999);
  EXPECT_EQ(pc::mouseState().y, 699);
  EXPECT_EQ(pc::mouseState().buttons, pc::kRightButton);
}

TEST(Environment, SelectsBackendAdapterAndFiles) {
  setenv("ORVA_SCREEN", "headless", 1);
  setenv("ORVA_GRAPHICS_ADAPTER", "hercules", 1);
  setenv("ORVA_GRAPHICS_PNG", "/tmp/x.png", 1);
  setenv("ORVA_FONT_DIR", "/fonts", 1);
  GraphicsOptions o = pc::graphicsOptionsFromEnvironment();
  EXPECT_EQ(o.backend, GraphicsBackendKind::kHeadless);
  EXPECT_EQ(o.adapter, GraphicsAdapter::kHercules);
  EXPECT_EQ(o.pngPath, "/tmp/x.png");
  EXPECT_EQ(o.fontDir, "/fonts");
  unsetenv("ORVA_SCREEN");
  unsetenv("ORVA_GRAPHICS_ADAPTER");
  unsetenv("ORVA_GRAPHICS_PNG");
  unsetenv("ORVA_FONT_DIR");
  unsetenv("WAYLAND_DISPLAY");
  setenv("DISPLAY", ":77", 1);
  o = pc::graphicsOptionsFromEnvironment();
  EXPECT_EQ(o.backend, GraphicsBackendKind::kWindow);
  EXPECT_EQ(o.adapter, GraphicsAdapter::kVga);
  EXPECT_EQ(o.fontDir, pc::kConsoleFontDir);
  unsetenv("DISPLAY");
  EXPECT_EQ(pc::graphicsOptionsFromEnvironment().backend, GraphicsBackendKind::kNone);
}

}  // namespace
