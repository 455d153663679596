// The graphics screen drawn in the terminal that shows the text screen (libchafa): sixel
// or kitty images where the terminal shows them, else Unicode symbols with colours.
//
// The picture keeps the adapter's aspect ratio in the terminal's cells (of the pixel size
// the terminal reports, else 8 x 16) and is drawn from the top row, centred across. In
// symbols the bottom band of the screen (kStatusBandRows pixel rows, where the status
// line stands in the 8 x 8 font on its 8-pixel grid) is read back as text and shown as a
// text row under the picture, where 8 x 8 glyphs would not be legible. Thin lines stay
// visible: a reduced picture shows a pixel in a colour wherever its area holds any.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/font8x8.h"
#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"
#include "platform/text/textbackend.h"

namespace pc {

enum class PictureMode { kSymbols, kSixel, kKitty };
// The colours of symbols: the terminal's 16, its 256, or direct RGB.
enum class SymbolColours { kSixteen, k256, kDirect };
// Braille dots (2 x 4 a cell) or half blocks (1 x 2, for the Linux console's font).
enum class SymbolSet { kBraille, kHalfBlocks };

// What the terminal can show, from its identity and environment and what it answered.
struct TerminalCaps {
  PictureMode mode = PictureMode::kSymbols;
  SymbolColours colours = SymbolColours::kSixteen;
  SymbolSet symbols = SymbolSet::kBraille;
  bool pixelMouse = false;            // SGR mouse reports in pixels (mode 1016)
  int cellWidth = 0, cellHeight = 0;  // pixels; 0 where the terminal did not say
};

// What the terminal answered to the queries of kTerminalQueries.
struct TerminalAnswers {
  bool answered = false;  // the primary device attributes came (the last reply)
  bool sixel = false;
  bool pixelMouse = false;
  int cellWidth = 0, cellHeight = 0;
};

// Pixel mouse mode, cell size in pixels, and the primary device attributes, which every
// terminal answers, last.
inline constexpr std::string_view kTerminalQueries = "\x1b[?1016$p\x1b[16t\x1b[c";
TerminalAnswers parseTerminalAnswers(std::string_view bytes);

// Caps from an environment (name=value strings, as environ) and the terminal's answers:
// kitty or sixel as the terminal database knows the terminal, or sixel when the device
// attributes name it; symbols otherwise.
TerminalCaps detectTerminalCaps(const std::vector<std::string>& environment, const TerminalAnswers& answers);

// The terminal's size in cells and the pixels of a cell.
struct TerminalSize {
  int cols = 80, rows = 25;
  int cellWidth = 8, cellHeight = 16;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

inline constexpr int kStatusBandRows = 13;

// Where the picture stands: its first cell (1-based) and its cells; the picture's size in
// units (symbol dots or pixels) inside that box, `unitsX` x `unitsY` to a cell; how many
// framebuffer rows it shows; and the text row of the status band (0 for none).
struct TerminalLayout {
  int left = 1, top = 1, cols = 1, rows = 1;
  int width = 1, height = 1;
  int unitsX = 1, unitsY = 1;
  int shownRows = 1;
  int statusRow = 0;
  friend bool operator==(const TerminalLayout&, const TerminalLayout&) = default;
};
TerminalLayout layoutTerminalPicture(const TerminalSize& size, int fbWidth, int fbHeight, const TerminalCaps& caps);

// The framebuffer pixel under a mouse report of the terminal (a cell's centre, or a
// pixel), clamped to the screen.
PointerReport pointerFromTerminal(const TerminalLayout& layout, const TerminalSize& size, const TerminalPointer& p,
                                  int fbWidth, int fbHeight, std::uint8_t buttons);

// The first `shownRows` rows of the framebuffer in width x height pixels: each pixel the
// colour that covers most of its area other than 0, or 0 where there is none.
std::vector<std::uint8_t> reduceFramebuffer(const Framebuffer& fb, int shownRows, int width, int height);

// The status band as text: one code page 437 character and colour for each 8 pixels
// across, the glyph of the font that begins in those pixels ('?' for lit pixels that no
// glyph of the font explains).
struct BandText {
  std::string text;
  std::vector<std::uint8_t> colours;
};
BandText readStatusBand(const Framebuffer& fb, const Font8x8& font);

// The encoder: the bytes that bring the terminal from the last picture to this one; in
// symbols only the cells that changed, in pixels the whole image. `reset` forgets what
// the terminal shows (after a clear or a resize).
class TerminalPicture {
 public:
  TerminalPicture(TerminalCaps caps, const Font8x8& font);
  ~TerminalPicture();
  TerminalPicture(const TerminalPicture&) = delete;
  TerminalPicture& operator=(const TerminalPicture&) = delete;

  std::string render(const Framebuffer& fb, const Palette& palette, const TerminalSize& size);
  void reset();
  const TerminalLayout& layout() const { return layout_; }
  const TerminalCaps& caps() const { return caps_; }

 private:
  struct Chafa;
  struct SymbolCell {
    std::uint32_t ch = 0;
    std::uint32_t fg = 0, bg = 0;
    friend bool operator==(const SymbolCell&, const SymbolCell&) = default;
  };
  void prepare(const Framebuffer& fb, const TerminalSize& size);
  std::vector<std::uint8_t> rgbaBox(const Framebuffer& fb, const Palette& palette, int& boxWidth, int& boxHeight) const;
  void renderSymbols(std::string& out, const Rgb& background);
  void renderStatus(std::string& out, const Framebuffer& fb);
  void renderPixels(std::string& out);

  TerminalCaps caps_;
  Font8x8 font_;
  std::unique_ptr<Chafa> chafa_;
  TerminalSize size_{0, 0, 0, 0};
  TerminalLayout layout_;
  std::vector<SymbolCell> shown_;
  BandText shownStatus_;
};

}  // namespace pc
