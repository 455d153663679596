#include "platform/graphics/termgraphics/termpicture.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/cp437.h"

namespace pc {

namespace {

// The pixels across and down in which the library matches a symbol cell.
constexpr int kSymbolCellPixels = 8;

int unitsAcross(const TerminalCaps& caps) {
  if (caps.mode != PictureMode::kSymbols) return 0;
  return caps.symbols == SymbolSet::kBraille ? 2 : 1;
}

int unitsDown(const TerminalCaps& caps) {
  if (caps.mode != PictureMode::kSymbols) return 0;
  return caps.symbols == SymbolSet::kBraille ? 4 : 2;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void moveTo(std::string& out, int col, int row) {
  out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

// The SGR parameters of a symbol colour in the canvas's own form.
std::string colourParameters(SymbolColours colours, std::uint32_t raw, bool background) {
  const int base = background ? 40 : 30;
  if (raw > 0xFFFFFF || (colours != SymbolColours::kDirect && raw > 255))
    return std::to_string(base + 9);  // the terminal's default
  switch (colours) {
    case SymbolColours::kDirect:
      return std::to_string(base + 8) + ";2;" + std::to_string((raw >> 16) & 0xFF) + ";" +
             std::to_string((raw >> 8) & 0xFF) + ";" + std::to_string(raw & 0xFF);
    case SymbolColours::k256: return std::to_string(base + 8) + ";5;" + std::to_string(raw);
    case SymbolColours::kSixteen: break;
  }
  return std::to_string(raw < 8 ? base + static_cast<int>(raw) : base + 60 + static_cast<int>(raw) - 8);
}

// PC colour order (1 blue, 4 red) to the terminal's (1 red, 4 blue), as SGR foreground.
std::string pcForeground(std::uint8_t pc) {
  const int ansi = ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2);
  return std::to_string((pc & 8) ? 90 + ansi : 30 + ansi);
}

// The braille cells as glyphs whose dots tile the cell (2 x 4 blocks of 4 x 2 of the
// 8 x 8 pixels a cell is matched in), so that a picture reduced to dots is drawn dot for
// dot. Dots 1-3 and 7 are the left column top down, 4-6 and 8 the right.
void addBrailleGlyphs(ChafaSymbolMap* map) {
  constexpr std::array<std::pair<int, int>, 8> kDot = {
      {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 3}, {1, 3}}};
  for (int bits = 1; bits < 256; ++bits) {
    std::array<std::uint8_t, 8 * 8 * 4> glyph{};
    for (int d = 0; d < 8; ++d) {
      if (!(bits & (1 << d))) continue;
      const auto [dx, dy] = kDot[std::size_t(d)];
      for (int y = dy * 2; y < dy * 2 + 2; ++y)
        for (int x = dx * 4; x < dx * 4 + 4; ++x)
          for (int k = 0; k < 4; ++k) glyph[std::size_t((y * 8 + x) * 4 + k)] = 0xFF;
    }
    chafa_symbol_map_add_glyph(map, gunichar(0x2800 + bits), CHAFA_PIXEL_RGBA8_UNASSOCIATED, glyph.data(), 8, 8, 8 * 4);
  }
}

// The symbol that shows the other part of the cell, where there is one.
std::uint32_t complement(std::uint32_t ch) {
  if (ch >= 0x2800 && ch <= 0x28FF) return 0x2800 + ((ch - 0x2800) ^ 0xFF);
  switch (ch) {
    case ' ': return 0x2588;
    case 0x2588: return ' ';
    case 0x2580: return 0x2584;
    case 0x2584: return 0x2580;
    case 0x258C: return 0x2590;
    case 0x2590: return 0x258C;
  }
  return 0;
}

// How far a colour of the canvas is from `c`; no colour (negative) counts as `c`.
int distance(int colour, const Rgb& c) {
  if (colour < 0) return 0;
  const auto packed = std::uint32_t(colour);
  const int dr = int((packed >> 16) & 0xFF) - c.r, dg = int((packed >> 8) & 0xFF) - c.g, db = int(packed & 0xFF) - c.b;
  return dr * dr + dg * dg + db * db;
}

ChafaCanvasMode canvasMode(SymbolColours colours) {
  switch (colours) {
    case SymbolColours::kDirect: return CHAFA_CANVAS_MODE_TRUECOLOR;
    case SymbolColours::k256: return CHAFA_CANVAS_MODE_INDEXED_240;
    case SymbolColours::kSixteen: break;
  }
  return CHAFA_CANVAS_MODE_INDEXED_16;
}

// The 8 x 8 pixels from (x, top) as font rows, and the colour of the first lit one.
struct BandGlyph {
  std::array<std::uint8_t, 8> rows{};
  std::uint8_t colour = 0;
};

BandGlyph bandGlyphAt(const Framebuffer& fb, int x, int top) {
  BandGlyph g;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (const std::uint8_t p = fb.pixel(x + c, top + r); p != 0) {
        g.rows[std::size_t(r)] |= std::uint8_t(0x80 >> c);
        if (g.colour == 0) g.colour = p;
      }
  return g;
}

// The code of the font's glyph with these rows, 0 for none.
int glyphCode(const Font8x8& font, const std::array<std::uint8_t, 8>& rows) {
  for (int code = 33; code < 256; ++code)
    if (font.glyphs[std::size_t(code)] == rows) return code;
  return 0;
}

}  // namespace

TerminalLayout layoutTerminalPicture(const TerminalSize& size, int fbWidth, int fbHeight, const TerminalCaps& caps) {
  TerminalLayout l;
  const bool symbols = caps.mode == PictureMode::kSymbols;
  const int cw = std::max(size.cellWidth, 1), ch = std::max(size.cellHeight, 1);
  // The bottom row stays free: a picture there would scroll the terminal, and in
  // symbols it holds the status text.
  const int rowsFree = std::max(size.rows - 1, 1);
  const bool statusText = symbols && size.rows >= 2 && fbHeight > kStatusBandRows;
  l.shownRows = statusText ? fbHeight - kStatusBandRows : fbHeight;
  l.unitsX = symbols ? unitsAcross(caps) : cw;
  l.unitsY = symbols ? unitsDown(caps) : ch;
  // Terminal pixels a framebuffer pixel takes; whole factors for images larger than the
  // screen, so that its pixels stay even.
  double scale = std::min(double(size.cols) * cw / fbWidth, double(rowsFree) * ch / l.shownRows);
  if (!symbols && scale >= 1) scale = std::floor(scale);
  const double unitWidth = double(cw) / l.unitsX, unitHeight = double(ch) / l.unitsY;
  l.width = std::max(1, int(fbWidth * scale / unitWidth));
  l.height = std::max(1, int(l.shownRows * scale / unitHeight));
  l.cols = std::min(size.cols, (l.width + l.unitsX - 1) / l.unitsX);
  l.rows = std::min(rowsFree, (l.height + l.unitsY - 1) / l.unitsY);
  l.left = (size.cols - l.cols) / 2 + 1;
  l.top = 1;
  l.statusRow = statusText ? l.rows + 1 : 0;
  return l;
}

PointerReport pointerFromTerminal(const TerminalLayout& layout, const TerminalSize& size, const TerminalPointer& p,
                                  int fbWidth, int fbHeight, std::uint8_t buttons) {
  const int cw = std::max(size.cellWidth, 1), ch = std::max(size.cellHeight, 1);
  // Terminal pixels from the picture's top left corner.
  const double x = p.pixels ? p.x - 1 - (layout.left - 1) * cw : (p.x - layout.left + 0.5) * cw;
  const double y = p.pixels ? p.y - 1 - (layout.top - 1) * ch : (p.y - layout.top + 0.5) * ch;
  const double width = double(layout.width) * cw / layout.unitsX;
  const double height = double(layout.height) * ch / layout.unitsY;
  const int fx = int(std::floor(x * fbWidth / width));
  const int fy = int(std::floor(y * layout.shownRows / height));
  return {std::clamp(fx, 0, fbWidth - 1), std::clamp(fy, 0, fbHeight - 1), fbWidth, fbHeight, buttons};
}

std::vector<std::uint8_t> reduceFramebuffer(const Framebuffer& fb, int shownRows, int width, int height) {
  std::vector<std::uint8_t> out(std::size_t(width) * height, 0);
  const std::vector<std::uint8_t>& px = fb.pixels();
  for (int y = 0; y < height; ++y) {
    const int y0 = int(std::int64_t(y) * shownRows / height);
    const int y1 = std::max(y0 + 1, int(std::int64_t(y + 1) * shownRows / height));
    for (int x = 0; x < width; ++x) {
      const int x0 = int(std::int64_t(x) * fb.width() / width);
      const int x1 = std::max(x0 + 1, int(std::int64_t(x + 1) * fb.width() / width));
      std::array<int, 16> count{};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) ++count[px[std::size_t(sy) * fb.width() + sx] & 0x0F];
      int best = 0;
      for (int c = 1; c < 16; ++c)
        if (count[c] > 0 && (best == 0 || count[c] > count[best])) best = c;
      out[std::size_t(y) * width + x] = std::uint8_t(best);
    }
  }
  return out;
}

BandText readStatusBand(const Framebuffer& fb, const Font8x8& font) {
  // The status text's glyph row: 2 pixel rows below the band's top.
  const int top = fb.height() - kStatusBandRows + 2;
  const int columns = fb.width() / 8;
  BandText band{std::string(std::size_t(columns), ' '), std::vector<std::uint8_t>(std::size_t(columns), 0)};
  // Text written off the 8-pixel grid (a prompt's answer, the coordinates) is found
  // where its glyphs begin and shown in the column each begins in; lit pixels that no
  // glyph explains make their column '?'.
  std::vector<bool> read(std::size_t(fb.width()), false);
  for (int x = 0; x + 8 <= fb.width();) {
    const BandGlyph g = bandGlyphAt(fb, x, top);
    const int code = g.rows == std::array<std::uint8_t, 8>{} ? 0 : glyphCode(font, g.rows);
    if (code == 0) {
      ++x;
      continue;
    }
    band.text[std::size_t(x / 8)] = static_cast<char>(code);
    band.colours[std::size_t(x / 8)] = g.colour;
    std::fill_n(read.begin() + x, 8, true);
    x += 8;
  }
  for (int x = 0; x < columns * 8; ++x) {
    const std::size_t column = std::size_t(x / 8);
    if (read[std::size_t(x)] || band.text[column] != ' ') continue;
    for (int r = 0; r < 8; ++r)
      if (const std::uint8_t p = fb.pixel(x, top + r); p != 0) {
        band.text[column] = '?';
        band.colours[column] = p;
        break;
      }
  }
  return band;
}

struct TerminalPicture::Chafa {
  ChafaTermInfo* info = nullptr;
  ChafaSymbolMap* symbols = nullptr;
  ChafaCanvasConfig* config = nullptr;
  ChafaCanvas* canvas = nullptr;
  ~Chafa() {
    if (canvas) chafa_canvas_unref(canvas);
    if (config) chafa_canvas_config_unref(config);
    if (symbols) chafa_symbol_map_unref(symbols);
    if (info) chafa_term_info_unref(info);
  }
};

TerminalPicture::TerminalPicture(TerminalCaps caps, const Font8x8& font)
    : caps_(caps), font_(font), chafa_(std::make_unique<Chafa>()) {
  // The sequences of a terminal the database knows to speak the protocol.
  gchar* env[] = {const_cast<gchar*>(caps.mode == PictureMode::kKitty ? "TERM=xterm-kitty" : "TERM=mlterm"), nullptr};
  chafa_->info = chafa_term_db_detect(chafa_term_db_get_default(), env);
  chafa_->symbols = chafa_symbol_map_new();
  chafa_symbol_map_add_by_tags(chafa_->symbols, ChafaSymbolTags(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID));
  if (caps.symbols == SymbolSet::kBraille) {
    chafa_symbol_map_add_by_tags(chafa_->symbols, CHAFA_SYMBOL_TAG_BRAILLE);
    addBrailleGlyphs(chafa_->symbols);
  } else {
    chafa_symbol_map_add_by_tags(chafa_->symbols, CHAFA_SYMBOL_TAG_HALF);
  }
}

TerminalPicture::~TerminalPicture() = default;

void TerminalPicture::reset() {
  size_ = {0, 0, 0, 0};
  shown_.clear();
  shownStatus_ = {};
}

// A new canvas when the terminal's size changed.
void TerminalPicture::prepare(const Framebuffer& fb, const TerminalSize& size) {
  if (size == size_ && chafa_->canvas) return;
  size_ = size;
  layout_ = layoutTerminalPicture(size, fb.width(), fb.height(), caps_);
  if (chafa_->canvas) chafa_canvas_unref(chafa_->canvas);
  if (chafa_->config) chafa_canvas_config_unref(chafa_->config);
  ChafaCanvasConfig* c = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(c, layout_.cols, layout_.rows);
  chafa_canvas_config_set_cell_geometry(c, size.cellWidth, size.cellHeight);
  chafa_canvas_config_set_preprocessing_enabled(c, FALSE);
  chafa_canvas_config_set_dither_mode(c, CHAFA_DITHER_MODE_NONE);
  switch (caps_.mode) {
    case PictureMode::kSymbols:
      chafa_canvas_config_set_pixel_mode(c, CHAFA_PIXEL_MODE_SYMBOLS);
      chafa_canvas_config_set_canvas_mode(c, canvasMode(caps_.colours));
      chafa_canvas_config_set_symbol_map(c, chafa_->symbols);
      break;
    case PictureMode::kSixel:
      chafa_canvas_config_set_pixel_mode(c, CHAFA_PIXEL_MODE_SIXELS);
      chafa_canvas_config_set_canvas_mode(c, CHAFA_CANVAS_MODE_TRUECOLOR);
      break;
    case PictureMode::kKitty:
      chafa_canvas_config_set_pixel_mode(c, CHAFA_PIXEL_MODE_KITTY);
      chafa_canvas_config_set_canvas_mode(c, CHAFA_CANVAS_MODE_TRUECOLOR);
      break;
  }
  chafa_->config = c;
  chafa_->canvas = chafa_canvas_new(c);
  shown_.assign(std::size_t(layout_.cols) * layout_.rows, SymbolCell{0xFFFFFFFF, 0, 0});
  shownStatus_ = {};
}

// The picture in RGBA, in the whole box of its cells; what the picture does not cover
// is the background colour. Symbols are matched in 8 x 8 pixels a cell: each dot is
// handed over as its block of those, so that no scaling blurs it into its neighbours.
std::vector<std::uint8_t> TerminalPicture::rgbaBox(const Framebuffer& fb, const Palette& palette, int& boxWidth,
                                                   int& boxHeight) const {
  const bool symbols = caps_.mode == PictureMode::kSymbols;
  const int blockX = symbols ? kSymbolCellPixels / layout_.unitsX : 1;
  const int blockY = symbols ? kSymbolCellPixels / layout_.unitsY : 1;
  boxWidth = layout_.cols * layout_.unitsX * blockX;
  boxHeight = layout_.rows * layout_.unitsY * blockY;
  const std::vector<std::uint8_t> reduced = reduceFramebuffer(fb, layout_.shownRows, layout_.width, layout_.height);
  std::vector<std::uint8_t> rgba(std::size_t(boxWidth) * boxHeight * 4);
  for (int y = 0; y < boxHeight; ++y)
    for (int x = 0; x < boxWidth; ++x) {
      const int ux = x / blockX, uy = y / blockY;
      const bool inside = ux < layout_.width && uy < layout_.height;
      const Rgb c = palette[inside ? reduced[std::size_t(uy) * layout_.width + ux] : 0];
      std::uint8_t* p = &rgba[(std::size_t(y) * boxWidth + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 0xFF;
    }
  return rgba;
}

std::string TerminalPicture::render(const Framebuffer& fb, const Palette& palette, const TerminalSize& size) {
  prepare(fb, size);
  int boxWidth = 0, boxHeight = 0;
  const std::vector<std::uint8_t> rgba = rgbaBox(fb, palette, boxWidth, boxHeight);
  chafa_canvas_draw_all_pixels(chafa_->canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), boxWidth, boxHeight,
                               boxWidth * 4);
  std::string out;
  if (caps_.mode == PictureMode::kSymbols) {
    renderSymbols(out, palette[0]);
    if (layout_.statusRow != 0) renderStatus(out, fb);
  } else {
    renderPixels(out);
  }
  if (!out.empty()) out += "\x1b[0m";
  return out;
}

void TerminalPicture::renderSymbols(std::string& out, const Rgb& background) {
  int atCol = 0, atRow = 0;  // where the terminal's cursor stands after the last cell
  std::string colours;       // the SGR in force
  for (int y = 0; y < layout_.rows; ++y)
    for (int x = 0; x < layout_.cols; ++x) {
      SymbolCell cell;
      cell.ch = chafa_canvas_get_char_at(chafa_->canvas, x, y);
      int fg = 0, bg = 0;
      chafa_canvas_get_raw_colors_at(chafa_->canvas, x, y, &fg, &bg);
      cell.fg = std::uint32_t(fg);
      cell.bg = std::uint32_t(bg);
      // A symbol and its complement in swapped colours look alike; the one that draws
      // the ink as its symbol (the background behind) is the one a reader of the
      // terminal's cells finds.
      int fgRgb = 0, bgRgb = 0;
      chafa_canvas_get_colors_at(chafa_->canvas, x, y, &fgRgb, &bgRgb);
      const int fgAway = distance(fgRgb, background), bgAway = distance(bgRgb, background);
      const bool inkBehind = bgAway > fgAway || (cell.ch == ' ' && bgAway > 0);
      if (const std::uint32_t other = complement(cell.ch); other != 0 && inkBehind) {
        cell.ch = other;
        std::swap(cell.fg, cell.bg);
      }
      if (cell.ch == 0x2800) cell.ch = ' ';  // braille without dots
      SymbolCell& old = shown_[std::size_t(y) * layout_.cols + x];
      if (cell == old) continue;
      old = cell;
      const int col = layout_.left + x, row = layout_.top + y;
      if (col != atCol || row != atRow) moveTo(out, col, row);
      const std::string sgr = "\x1b[" + colourParameters(caps_.colours, cell.fg, false) + ";" +
                              colourParameters(caps_.colours, cell.bg, true) + "m";
      if (sgr != colours) out += sgr;
      colours = sgr;
      appendUtf8(out, cell.ch);
      atCol = col + 1;
      atRow = row;
    }
}

void TerminalPicture::renderStatus(std::string& out, const Framebuffer& fb) {
  const BandText band = readStatusBand(fb, font_);
  const std::size_t n = std::min(band.text.size(), std::size_t(std::max(size_.cols, 0)));
  if (shownStatus_.text.size() != n) shownStatus_ = BandText{std::string(n, '\0'), std::vector<std::uint8_t>(n, 0xFF)};
  int atCol = 0;
  std::string colours;
  for (std::size_t i = 0; i < n; ++i) {
    if (band.text[i] == shownStatus_.text[i] && band.colours[i] == shownStatus_.colours[i]) continue;
    shownStatus_.text[i] = band.text[i];
    shownStatus_.colours[i] = band.colours[i];
    const int col = int(i) + 1;
    if (col != atCol) moveTo(out, col, layout_.statusRow);
    const std::string sgr = "\x1b[0;" + pcForeground(band.colours[i] == 0 ? 7 : band.colours[i]) + ";40m";
    if (sgr != colours) out += sgr;
    colours = sgr;
    appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(band.text[i])));
    atCol = col + 1;
  }
}

void TerminalPicture::renderPixels(std::string& out) {
  GString* s = chafa_canvas_print(chafa_->canvas, chafa_->info);
  if (caps_.mode == PictureMode::kKitty) out += "\x1b_Ga=d\x1b\\";  // the last image goes
  moveTo(out, layout_.left, layout_.top);
  out.append(s->str, s->len);
  g_string_free(s, TRUE);
}

}  // namespace pc
