// HARDCOPY: the graphics screen as 8-dot bit-image strips on a dot-matrix printer.
#include <array>
#include <string>

#include "platform/text/keyboard.h"
#include "plot/graph_detail.h"

namespace plot {

namespace {

constexpr char kEsc = 27;
constexpr int kLeftMargin = 75;  // blank columns before the picture
// mask[i]: pixel i of a video byte (0 the leftmost) and row i of a strip (0 the top).
constexpr std::array<std::uint8_t, 8> kMask{128, 64, 32, 16, 8, 4, 2, 1};

using RowBytes = std::array<std::uint8_t, 8>;

// The video byte of screen row y for the columns 8 * xByte .. 8 * xByte + 7: on EGA and
// VGA the OR of the bit planes that the background colour lacks, on Hercules its one
// plane.
std::uint8_t videoByte(const pc::Framebuffer& fb, std::int64_t y, std::int64_t xByte) {
  const GraphState& s = CurrentGraphState();
  if (s.Device == 0) return fb.planeByte(0, y, xByte);
  std::uint8_t byte = 0;
  for (int p = 0; p < 4; ++p)
    if (((s.BackgroundColour >> p) & 1) == 0) byte |= fb.planeByte(p, y, xByte);
  return byte;
}

// The eight row bytes of strip `strip` for one video byte column; rows below the screen
// are blank.
RowBytes stripRows(const pc::Framebuffer& fb, int maxY, int strip, std::int64_t xByte) {
  RowBytes rows{};
  for (int i = 0; i < 8; ++i) {
    const int y = 8 * strip + i;
    if (y <= maxY) rows.at(static_cast<std::size_t>(i)) = videoByte(fb, y, xByte);
  }
  return rows;
}

// One bit-image line: ESC 'L' n (low, high), the margin, a column byte for each pixel
// column (bit mask[i] for row i), CR LF.
std::string stripLine(const pc::Framebuffer& fb, int maxX, int maxY, int strip, bool positive) {
  const int n = maxX + 1 + kLeftMargin;
  std::string line{kEsc, 'L', static_cast<char>(n % 256), static_cast<char>(n / 256)};
  line.append(kLeftMargin, '\0');
  RowBytes rows{};
  for (int x = 0; x <= maxX; ++x) {
    if (x % 8 == 0) rows = stripRows(fb, maxY, strip, x / 8);
    const std::uint8_t pixel = kMask.at(static_cast<std::size_t>(x % 8));
    std::uint8_t b = 0;
    for (std::size_t i = 0; i < 8; ++i)
      if (rows.at(i) & pixel) b |= kMask.at(i);
    if (!positive) b = static_cast<std::uint8_t>(~b);
    line.push_back(static_cast<char>(b));
  }
  line += "\r\n";
  return line;
}

// Reads a waiting key; true when it was Esc.
bool escTyped() {
  if (!pc::keyPressed()) return false;
  return pc::readPcKey() == pc::charKey(pc::kKeyEsc);
}

}  // namespace

// CPINIT leaves the BIOS video-mode byte as it found it on Hercules too, so there is no
// saved value to put back for the time of the dump.
bool HARDCOPY(bool positive) {
  GraphStatement("HARDCOPY");
  if (!CurrentGraphState().Active || !graphics().isOpen()) return false;
  const pc::Graphics& g = graphics();
  const pc::Framebuffer& fb = g.framebuffer();
  const int maxX = g.getMaxX(), maxY = g.getMaxY();

  // 24/216 inch line spacing: the 8-dot strips touch.
  if (!PrintToPortA(std::string{'\n', kEsc, '3', 24})) return false;
  bool ended = false;
  for (int strip = 0; strip <= maxY / 8 && !ended; ++strip) {
    if (!PrintToPortA(stripLine(fb, maxX, maxY, strip, positive))) return false;
    ended = escTyped();
  }
  // Back to 1/6 inch.
  return PrintToPortA(std::string{kEsc, '2', '\r', '\n'});
}

}  // namespace plot
