// The terminal's picture encoder on known framebuffers: the stream read back as cells
// (symbols) or decoded (sixel), positions and colours checked; the layout, the answers
// of the terminal and the pointer's mapping.
#include "platform/graphics/termgraphics/termpicture.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A terminal that knows what the encoder writes in symbols: cursor positions, colours
// (as their SGR text) and UTF-8 characters.
struct CellGrid {
  // A drawn space and an untouched cell hold the same character; only `written` tells them apart,
  // and the redraw test counts on it.
  struct Cell {
    char32_t ch = U' ';
    std::string sgr;
    bool written = false;
  };
  int cols, rows;
  std::vector<Cell> cells;
  CellGrid(int c, int r) : cols(c), rows(r), cells(std::size_t(c) * r) {}
  // Columns and rows count from 1 as in the terminal's cursor positions: on 80 columns (1, 25) is
  // index 24 * 80 + 0 = 1920.
  Cell& at(int col, int row) { return cells.at(std::size_t(row - 1) * cols + col - 1); }

  // Each call starts at (1, 1) with no colour, but the cells keep what earlier calls wrote. Only
  // cursor positions (H) and colours (m) take effect; other control sequences are skipped over.
  void feed(std::string_view s) {
    int col = 1, row = 1;
    std::string sgr;
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] == '\x1b' && i + 1 < s.size() && s[i + 1] == '[') {
        // A control sequence runs up to its final byte, which lies in 0x40 to 0x7E; what stands
        // between is the parameter text.
        std::size_t end = i + 2;
        while (s[end] < 0x40 || s[end] > 0x7E) ++end;
        const std::string_view params = s.substr(i + 2, end - i - 2);
        if (s[end] == 'H') {
          // The row comes first: "25;1H" sets row to 25, and the number after the semicolon sets
          // col to 1.
          std::from_chars(params.data(), params.data() + params.size(), row);
          const std::size_t semi = params.find(';');
          std::from_chars(params.data() + semi + 1, params.data() + params.size(), col);
        } else if (s[end] == 'm') {
          // The text replaces the previous one instead of adding to it, so a cell records just the
          // last colour sequence before its character.
          sgr = std::string(params);
        }
        i = end + 1;
        continue;
      }
      const auto b = static_cast<unsigned char>(s[i]);
      const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      // The lead byte keeps 5, 4 or 3 payload bits for 2, 3 or 4 bytes, and each following byte
      // adds 6. E2 A0 80 gives 2, then 0xA0, then 0x2800, the empty braille pattern.
      char32_t cp = len == 1 ? b : b & (0x3F >> (len - 1));
      for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      i += len;
      Cell& c = at(col, row);
      c = {cp, sgr, true};
      ++col;
    }
  }
  // The empty braille pattern counts as blank just like a space, since neither shows a dot. The
  // cell's colours are not looked at.
  bool blank(int col, int row) {
    const char32_t ch = at(col, row).ch;
    return ch == U' ' || ch == U'\u2800';
  }
  // The row's characters from `col` on, those below 128 as they are, others as '#'.
  std::string text(int col, int row, int count) {
    std::string t;
    for (int c = col; c < col + count; ++c) t += at(c, row).ch < 0x80 ? char(at(c, row).ch) : '#';
    return t;
  }
};

// A sixel image decoded: the colour of each pixel (as the image defines it, in percent),
// or -1 where no sixel set it.
struct SixelImage {
  int width = 0, height = 0;
  std::vector<int> pixels;
  int at(int x, int y) const { return pixels.at(std::size_t(y) * width + x); }

  explicit SixelImage(std::string_view s) {
    // The search for 'q' starts at the ESC P that opens the sixel string, so cursor moves written
    // before the image are passed over.
    const std::size_t q = s.find('q', s.find("\x1bP"));
    std::vector<int> palette(256, 0);
    int colour = 0, x = 0, y = 0;
    // Reads decimal digits and leaves `i` on the first character after them; with no digit there
    // it returns 0 and does not move.
    auto number = [&](std::size_t& i) {
      int v = 0;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
      return v;
    };
    // Draws `count` equal columns, six pixels high, with bit 0 at the top. Clear bits leave the
    // pixel as it was, so several colours can be laid over each other in one band.
    auto put = [&](int bits, int count) {
      for (int k = 0; k < count; ++k, ++x)
        for (int b = 0; b < 6; ++b)
          if ((bits >> b) & 1) set(x, y + b, palette[std::size_t(colour)]);
    };
    for (std::size_t i = q + 1; i < s.size() && s[i] != '\x1b';) {
      const char c = s[i];
      if (c == '"') {  // raster attributes: aspect, then width and height
        ++i;
        std::vector<int> v;
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) {
          v.push_back(number(i));
          if (s[i] == ';') ++i;
        }
        // The size has to be known before the first sixel, because set() drops pixels outside it
        // and the size starts at 0 x 0. For "1;1;640;480 the entries 2 and 3 are 640 and 480.
        width = v.at(2);
        height = v.at(3);
        pixels.assign(std::size_t(width) * height, -1);
      } else if (c == '#') {
        ++i;
        const int n = number(i);
        if (s[i] == ';') {  // a definition: ;2;r;g;b in percent
          ++i;
          // Skips the colour space number. For #4;2;66;0;0 the loop then steps over each semicolon
          // and reads 66, 0 and 0.
          number(i);
          std::array<int, 3> rgb{};
          for (int& part : rgb) {
            ++i;
            part = number(i);
          }
          palette[std::size_t(n)] = (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
        }
        // A definition selects its colour as well, so sixels that follow it directly are drawn in
        // it.
        colour = n;
      } else if (c == '!') {
        ++i;
        const int count = number(i);
        // The character after the count is the one repeated: !14~ draws 14 columns with all six
        // bits set, as '~' is 126 and 126 - 63 = 63.
        put(s[i++] - 63, count);
      } else if (c == '$') {
        // Back to the left edge of the same band, where the next colour is drawn over the columns
        // already passed.
        x = 0;
        ++i;
      } else if (c == '-') {
        x = 0;
        // A band is six pixels high, so the next one starts six rows lower.
        y += 6;
        ++i;
      } else {
        put(c - 63, 1);
        ++i;
      }
    }
  }
  // Pixels past the right or bottom edge are dropped, which lets the last band reach below the
  // declared height.
  void set(int px, int py, int c) {
    if (px < width && py < height) pixels[std::size_t(py) * width + px] = c;
  }
};

// The colour as a sixel defines it, in percent.
int percent(const pc::Rgb& c) {
  // Integer division rounds down: 170 becomes 66 and 85 becomes 33. The tolerance in near()
  // absorbs such rounding.
  auto p = [](int v) { return v * 100 / 255; };
  return (p(c.r) << 16) | (p(c.g) << 8) | p(c.b);
}

// A sixel colour within 3 percent a channel of the palette's (the image's palette is
// quantised).
bool near(int sixel, const pc::Rgb& c) {
  const int want = percent(c);
  for (int shift : {16, 8, 0})
    if (std::abs(((sixel >> shift) & 0xFF) - ((want >> shift) & 0xFF)) > 3) return false;
  // An unset pixel is -1 and never counts as near, not even to black.
  return sixel >= 0;
}

// Copied on the first call and shared by later ones. The lookup's result is dereferenced
// unchecked, so call this only where the font is known to exist, as after Encoder's SetUp.
const pc::Font8x8& font() {
  static const pc::Font8x8 f = *pc::findConsoleFont8x8();
  return f;
}

// Text in the 8 x 8 font where the status line stands, from pixel `left`.
void statusText(pc::Framebuffer& fb, std::string_view text, std::uint8_t colour, int left = 0) {
  // The glyphs start two rows below the top of the status band. Only their set bits are drawn, the
  // leftmost from bit 7, and the background stays as it is.
  const int top = fb.height() - pc::kStatusBandRows + 2;
  for (std::size_t i = 0; i < text.size(); ++i)
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if ((font().glyphs[static_cast<std::uint8_t>(text[i])][std::size_t(r)] >> (7 - c)) & 1)
          fb.setPixel(left + std::int64_t(i) * 8 + c, top + r, colour);
}

class Encoder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the bodies can use font() without a
    // check of their own.
    if (!pc::findConsoleFont8x8()) GTEST_SKIP() << "no 8x8 console font";
  }
  pc::Framebuffer fb{640, 480};
};

// The cell of a framebuffer pixel in symbols.
int symbolColumn(const pc::TerminalLayout& l, int x) { return l.left + x * l.width / 640 / l.unitsX; }
// The picture's height stands for `shownRows` framebuffer rows, not for all 480, so that is the
// divisor here.
int symbolRow(const pc::TerminalLayout& l, int y) { return l.top + y * l.height / l.shownRows / l.unitsY; }

TEST_F(Encoder, SymbolsShowThinLinesInTheirCellsAndColoursAndTheStatusAsText) {
  for (int y = 20; y < 400; ++y) {
    fb.setPixel(100, y, 14);
    fb.setPixel(320, y, 12);
  }
  for (int x = 0; x < 640; ++x) fb.setPixel(x, 300, 10);
  statusText(fb, "F1=Zoom F9=Quit", 15);
  pc::TerminalCaps caps;  // braille, 16 colours
  pc::TerminalPicture picture(caps, font());
  const pc::TerminalSize size{80, 25, 8, 16};
  CellGrid grid(80, 25);
  grid.feed(picture.render(fb, pc::egaPalette(), size));
  const pc::TerminalLayout& l = picture.layout();
  ASSERT_EQ(l.statusRow, 25);
  // The text has 15 characters; the sixteenth checks that the cell after it is a space.
  EXPECT_EQ(grid.text(1, 25, 16), "F1=Zoom F9=Quit ");
  EXPECT_EQ(grid.at(1, 25).sgr, "0;97;40");  // white on black
  const int yellow = symbolColumn(l, 100), red = symbolColumn(l, 320);
  for (int y = 40; y < 390; y += 10) {
    const int row = symbolRow(l, y);
    // The horizontal line fills this row from side to side, so neither the colours nor the blank
    // neighbours can be expected here.
    if (row == symbolRow(l, 300)) continue;
    EXPECT_FALSE(grid.blank(yellow, row)) << row;
    EXPECT_EQ(grid.at(yellow, row).sgr.substr(0, 3), "93;") << row;  // bright yellow
    EXPECT_FALSE(grid.blank(red, row)) << row;
    EXPECT_EQ(grid.at(red, row).sgr.substr(0, 3), "91;") << row;  // bright red
    // Two columns away rather than one, so the cells directly beside a line are left unchecked.
    for (int col : {yellow - 2, yellow + 2, red - 2, red + 2}) EXPECT_TRUE(grid.blank(col, row)) << col << "," << row;
  }
  for (int col = l.left; col < l.left + l.cols; ++col) EXPECT_FALSE(grid.blank(col, symbolRow(l, 300))) << col;
  EXPECT_TRUE(grid.blank(l.left + 3, symbolRow(l, 450)));
}

// A prompt's answer and the coordinates are written a few pixels off the 8-pixel grid.
TEST_F(Encoder, StatusTextOffTheGridIsReadInTheColumnsItStartsIn) {
  statusText(fb, "Lower limit: ", 15);
  // Pixel 8 * 13 + 10 = 114 lies in column 14 (114 / 8 = 14.25). Column 13 stays empty, hence the
  // two spaces in the expected text.
  statusText(fb, "-12.5E3", 14, 8 * 13 + 10);
  // 34 characters take 272 pixels, so the text starts at pixel 367, in column 45, and ends just
  // before pixel 639.
  statusText(fb, "X: -2.2578035E+02  Y: 8.7254545E-0", 15, 639 - 272);
  for (int y = 470; y < 473; ++y) fb.setPixel(8 * 30 + 3, y, 9);  // no glyph of the font
  const pc::BandText band = pc::readStatusBand(fb, font());
  ASSERT_EQ(band.text.size(), 80u);
  EXPECT_EQ(band.text.substr(0, 22), "Lower limit:  -12.5E3 ");
  EXPECT_EQ(band.colours.at(15), 14);
  EXPECT_EQ(band.text.substr(45), "X: -2.2578035E+02  Y: 8.7254545E-0 ");
  EXPECT_EQ(band.text.at(30), '?');
}

TEST_F(Encoder, SymbolsRedrawOnlyTheCellsThatChanged) {
  pc::TerminalCaps caps;
  pc::TerminalPicture picture(caps, font());
  const pc::TerminalSize size{80, 25, 8, 16};
  // This output is dropped; the call is needed so that the picture has a previous frame to compare
  // the next ones with.
  picture.render(fb, pc::egaPalette(), size);
  EXPECT_EQ(picture.render(fb, pc::egaPalette(), size), "");
  fb.setPixel(600, 100, 15);
  statusText(fb, "A", 14);
  CellGrid grid(80, 25);
  grid.feed(picture.render(fb, pc::egaPalette(), size));
  int written = 0;
  for (const auto& c : grid.cells) written += c.written;
  // One cell for the pixel and one for the letter; a redraw of anything else would raise the
  // count.
  EXPECT_EQ(written, 2);
  EXPECT_TRUE(grid.at(symbolColumn(picture.layout(), 600), symbolRow(picture.layout(), 100)).written);
  EXPECT_EQ(grid.text(1, 25, 1), "A");
  // After a reset (a cleared terminal) every cell is drawn again.
  picture.reset();
  CellGrid again(80, 25);
  again.feed(picture.render(fb, pc::egaPalette(), size));
  EXPECT_TRUE(again.at(picture.layout().left, 1).written);
}

TEST_F(Encoder, SixelDecodesToTheFramebuffer) {
  fb.fillRect({320, 240, 639, 479}, 4);
  for (int y = 0; y < 480; ++y) fb.setPixel(200, y, 14);
  for (int x = 0; x < 640; ++x) fb.setPixel(x, 0, 12);
  pc::TerminalCaps caps;
  caps.mode = pc::PictureMode::kSixel;
  pc::TerminalPicture picture(caps, font());
  const std::string stream = picture.render(fb, pc::egaPalette(), {100, 30, 10, 20});
  const pc::TerminalLayout& l = picture.layout();
  EXPECT_EQ(l.width, 640);  // scale 1: 29 rows of 20 pixels hold 480
  // Seven characters are ESC, [, 1, ;, a two-digit column and H, so the check relies on `left`
  // having two digits.
  EXPECT_EQ(stream.substr(0, 7), "\x1b[1;" + std::to_string(l.left) + "H");
  const SixelImage image(stream);
  // These stop the test at once, because the reads below would be out of range in a smaller image.
  ASSERT_GE(image.width, 640);
  ASSERT_GE(image.height, 480);
  const pc::Palette& p = pc::egaPalette();
  EXPECT_TRUE(near(image.at(500, 400), p[4])) << image.at(500, 400);
  EXPECT_TRUE(near(image.at(320, 240), p[4])) << image.at(320, 240);
  EXPECT_TRUE(near(image.at(200, 100), p[14])) << image.at(200, 100);
  EXPECT_TRUE(near(image.at(639, 0), p[12])) << image.at(639, 0);
  EXPECT_TRUE(near(image.at(10, 0), p[12])) << image.at(10, 0);
  // The points lie in open background or one pixel outside a shape: left of and above the
  // rectangle, and right of the yellow line. Black may be left unset (-1) or drawn as 0.
  for (auto [x, y] : {std::pair{100, 100}, {319, 400}, {500, 239}, {201, 50}})
    EXPECT_TRUE(image.at(x, y) == -1 || image.at(x, y) == 0) << x << "," << y;
}

TEST(TerminalLayout, FitsTheCellsAndKeepsTheAspect) {
  pc::TerminalCaps symbols;
  pc::TerminalCaps sixel;
  sixel.mode = pc::PictureMode::kSixel;
  struct Case {
    pc::TerminalSize size;
    const pc::TerminalCaps* caps;
  };
  for (const Case& c :
       {Case{{80, 25, 8, 16}, &symbols}, Case{{200, 60, 8, 16}, &symbols}, Case{{80, 25, 8, 16}, &sixel},
        Case{{120, 40, 10, 20}, &sixel}, Case{{300, 80, 9, 18}, &sixel}}) {
    const pc::TerminalLayout l = pc::layoutTerminalPicture(c.size, 640, 480, *c.caps);
    SCOPED_TRACE(std::to_string(c.size.cols) + "x" + std::to_string(c.size.rows));
    // `left` counts from 1, so left - 1 + cols is the last column the picture takes.
    EXPECT_LE(l.left - 1 + l.cols, c.size.cols);
    EXPECT_LE(l.rows, c.size.rows - 1);
    EXPECT_LE(l.width, l.cols * l.unitsX);
    EXPECT_LE(l.height, l.rows * l.unitsY);
    // Units are turned into terminal pixels first, since a unit in symbols need not be square and
    // the aspect only holds on the glass.
    const double shownWidth = double(l.width) * c.size.cellWidth / l.unitsX;
    const double shownHeight = double(l.height) * c.size.cellHeight / l.unitsY;
    EXPECT_NEAR(shownWidth / shownHeight, 640.0 / l.shownRows, 0.03);
    EXPECT_EQ(l.statusRow, c.caps == &symbols ? l.rows + 1 : 0);
  }
  // Images grow by whole factors only.
  EXPECT_EQ(pc::layoutTerminalPicture({300, 80, 9, 18}, 640, 480, sixel).width, 1280);
}

TEST(TerminalAnswers, ReadFromTheReplies) {
  // Mode 1016 in state 2 is known but switched off, which counts as supported; state 0 below means
  // unknown. The size reply gives the height before the width, and the 4 in the last reply stands
  // for sixel.
  const pc::TerminalAnswers a = pc::parseTerminalAnswers("\x1b[?1016;2$y\x1b[6;20;10t\x1b[?62;4;22c");
  EXPECT_TRUE(a.answered);
  EXPECT_TRUE(a.sixel);
  EXPECT_TRUE(a.pixelMouse);
  EXPECT_EQ(a.cellWidth, 10);
  EXPECT_EQ(a.cellHeight, 20);
  const pc::TerminalAnswers b = pc::parseTerminalAnswers("\x1b[?1016;0$y\x1b[?1;2c");
  EXPECT_TRUE(b.answered);
  EXPECT_FALSE(b.sixel);
  EXPECT_FALSE(b.pixelMouse);
  EXPECT_EQ(b.cellWidth, 0);
  // The last reply lacks its final 'c', so the terminal has not answered yet, even though the size
  // reply before it is complete.
  EXPECT_FALSE(pc::parseTerminalAnswers("\x1b[6;16;8t\x1b[?62;4").answered);
}

TEST(TerminalCaps, FromTheTerminalsIdentityAndAnswers) {
  const pc::TerminalAnswers none;
  pc::TerminalAnswers sixel;
  sixel.sixel = true;
  struct Case {
    std::vector<std::string> env;
    const pc::TerminalAnswers* answers;
    pc::PictureMode mode;
  };
  // The name alone settles kitty and foot, while plain xterm gets sixel only through its answer.
  // Inside tmux, without such an answer, symbols remain.
  for (const Case& c :
       {Case{{"TERM=xterm-kitty"}, &none, pc::PictureMode::kKitty}, Case{{"TERM=foot"}, &none, pc::PictureMode::kSixel},
        Case{{"TERM=xterm-256color"}, &none, pc::PictureMode::kSymbols},
        Case{{"TERM=xterm"}, &sixel, pc::PictureMode::kSixel},
        Case{{"TERM=tmux-256color", "TMUX=/tmp/x,1,0"}, &none, pc::PictureMode::kSymbols}})
    EXPECT_EQ(pc::detectTerminalCaps(c.env, *c.answers).mode, c.mode) << c.env[0];
  EXPECT_EQ(pc::detectTerminalCaps({"TERM=linux"}, none).symbols, pc::SymbolSet::kHalfBlocks);
  EXPECT_EQ(pc::detectTerminalCaps({"TERM=linux"}, none).colours, pc::SymbolColours::kSixteen);
}

TEST(TerminalPointer, CellsAndPixelsBecomeFramebufferPixels) {
  pc::TerminalCaps caps;
  const pc::TerminalSize size{80, 25, 8, 16};
  const pc::TerminalLayout l = pc::layoutTerminalPicture(size, 640, 480, caps);
  // The third field tells cells (false) from pixels (true). The first cell must land near the
  // origin, within the framebuffer pixels that one cell covers.
  const pc::PointerReport first = pc::pointerFromTerminal(l, size, {l.left, 1, false, 0}, 640, 480, 1);
  EXPECT_LT(first.x, 10);
  EXPECT_LT(first.y, 20);
  EXPECT_EQ(first.buttons, 1);
  const pc::PointerReport last = pc::pointerFromTerminal(l, size, {l.left + l.cols - 1, l.rows, false, 0}, 640, 480, 0);
  EXPECT_GT(last.x, 630);
  EXPECT_GT(last.y, 440);
  // Outside the picture: clamped to the screen; under it, the status band.
  const pc::PointerReport outside = pc::pointerFromTerminal(l, size, {1, 25, false, 0}, 640, 480, 0);
  EXPECT_EQ(outside.x, 0);
  EXPECT_GE(outside.y, l.shownRows);
  EXPECT_LE(outside.y, 479);
  // A pixel report in the middle of the picture.
  const int midX = (l.left - 1) * 8 + l.width * 8 / l.unitsX / 2 + 1;
  const int midY = l.height * 16 / l.unitsY / 2 + 1;
  const pc::PointerReport mid = pc::pointerFromTerminal(l, size, {midX, midY, true, 0}, 640, 480, 0);
  EXPECT_NEAR(mid.x, 320, 2);
  EXPECT_NEAR(mid.y, l.shownRows / 2, 2);
}

}  // namespace
