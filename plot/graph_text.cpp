// Texts on the graphics screen: the text settings rule, number texts, the coordinate
// display, the title and the status line.
#include <array>
#include <charconv>
#include <cmath>

#include "plot/graph_detail.h"

namespace plot {

namespace {

constexpr std::size_t kTitleLimit = 80;
constexpr int kCoordsColour = 4;
constexpr int kStatusColour = 15;
// CoordsText gives 33 characters while both exponents have two digits, 264 pixels at 8 per
// character, so the display ends just inside the right edge.
constexpr int kCoordsFromRight = 272;
constexpr std::string_view kEllipsis = "...";

}  // namespace

// Keeps the current text settings in a single slot of the state, so a second call before
// RestoreText would overwrite the caller's settings with the defaults set here.
void DefaultText() {
  pc::Graphics& g = graphics();
  CurrentGraphState().SavedTextSettings = g.getTextSettings();
  g.setTextStyle(pc::kDefaultFont, pc::kHorizDir, 1);
  g.setTextJustify(pc::kLeftText, pc::kTopText);
}

void RestoreText() {
  pc::Graphics& g = graphics();
  const pc::TextSettingsType& t = CurrentGraphState().SavedTextSettings;
  g.setTextStyle(t.font, t.direction, t.charSize);
  g.setTextJustify(t.horiz, t.vert);
}

// The sign place is filled even for positive values, so texts with equal decimals and exponent
// digits have equal length: -1234.5 with one decimal gives "-1.2E+03", and 1234.5 gives "
// 1.2E+03".
std::string ScientificText(long double v, int decimals) {
  std::array<char, 64> buf{};
  const long double magnitude = std::fabs(v);
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, decimals);
  std::string digits(buf.data(), r.ptr);
  const std::size_t e = digits.find('e');
  std::string exponent = digits.substr(e + 2);
  if (exponent.size() < 2) exponent.insert(0, 2 - exponent.size(), '0');
  return std::string(v < 0 ? "-" : " ") + digits.substr(0, e) + 'E' + digits.at(e + 1) + exponent;
}

std::string CoordsText(long double x, long double y) {
  return "X:" + ScientificText(x, 7) + " Y:" + ScientificText(y, 7);
}

// Erases the old display by writing the same text again in colour 0. ShownX and ShownY must
// therefore hold exactly what was last drawn, and change only between the two outputs.
void ShowCoords(long double x, long double y) {
  GraphState& s = CurrentGraphState();
  pc::Graphics& g = graphics();
  const int savedColour = g.getColor();
  const int savedBackground = g.getBkColor();
  const std::int64_t cursorX = g.getX(), cursorY = g.getY();
  DefaultText();
  const std::int64_t left = g.getMaxX() - kCoordsFromRight, top = g.getMaxY() - 10;
  SetDrawColors(0, 0);
  g.setViewPort(0, 0, g.getMaxX(), g.getMaxY(), true);
  g.outTextXY(left, top, CoordsText(s.ShownX, s.ShownY));
  s.ShownX = x;
  s.ShownY = y;
  SetDrawColors(kCoordsColour, savedBackground);
  g.outTextXY(left, top, CoordsText(s.ShownX, s.ShownY));
  // The mask viewport must be back before moveTo, as the saved cursor position counts from the
  // viewport's corner.
  SetMaskViewport(true);
  SetDrawColors(savedColour, savedBackground);
  RestoreText();
  g.moveTo(cursorX, cursorY);
}

void CPCOORDS(pc::Real48 x, pc::Real48 y) {
  GraphEnter("CPCOORDS");
  ShowCoords(x, y);
}

// The length is checked before the open screen, so an overlong title halts with kStringTooLong
// even when GRAPH is not initialised.
void CPTITLE(std::string_view text) {
  GraphStatement("CPTITLE");
  GraphRequireLength(text, kTitleLimit);
  GraphRequireOpen();
  SetMaskViewport(false);
  DefaultText();
  const std::int64_t w = PageToMaskPixel(9999, 0, false).x;
  // A title wider than the mask loses its beginning, not its end. With w = 400, 50 characters fit:
  // a title of 60 keeps its last 50 and starts at x = 0, while one of 20 starts at (400 - 160) / 2
  // = 120.
  const auto fit = static_cast<std::size_t>(w / 8);
  if (text.size() > fit) text = text.substr(text.size() - fit);
  const long double x = std::nearbyint((static_cast<long double>(w) - 8.0L * text.size()) / 2);
  graphics().outTextXY(static_cast<std::int64_t>(x), -10, text);
  RestoreText();
  SetMaskViewport(true);
}

// Shortens the front of the first path in the text, so that the file name and the words after it
// survive. "File /data/plots/run1.plt saved" has 31 characters; for width 25 the excess is 6, so 9
// characters go and 3 dots come in: "File ...ts/run1.plt saved".
std::string FitStatusText(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  const std::size_t excess = text.size() - width;
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    // The path starts at its word's first character that can begin a path.
    std::size_t start = text.find_last_of(" <(\"':=", slash);
    start = start == std::string_view::npos ? 0 : start + 1;
    std::size_t end = text.find_first_of(" >)\"'", slash);
    if (end == std::string_view::npos) end = text.size();
    const std::size_t cut = excess + kEllipsis.size();
    // The cut must leave at least one character of the path; a shorter path, or a text without a
    // slash, is simply cut off at the right.
    if (end - start > cut)
      return std::string(text.substr(0, start)) + std::string(kEllipsis) + std::string(text.substr(start + cut));
  }
  return std::string(text.substr(0, width));
}

// The narrow viewport limits clearing to the bottom 13 pixel rows. The full screen is left as
// viewport because WriteStatusText uses screen coordinates.
void ClearStatusLine() {
  pc::Graphics& g = graphics();
  g.setViewPort(0, g.getMaxY() - 12, g.getMaxX(), g.getMaxY(), true);
  g.clearViewPort();
  g.setViewPort(0, 0, g.getMaxX(), g.getMaxY(), true);
}

void WriteStatusText(std::int64_t x, std::string_view text) {
  graphics().outTextXY(x, graphics().getMaxY() - 10, text);
}

// Leaves the full-screen viewport and default text style in force, so more status text can follow.
// The returned colour must go to EndStatusLine, which also restores the text settings and mask
// viewport.
int BeginStatusLine(std::string_view text) {
  ClearStatusLine();
  DefaultText();
  const int saved = graphics().getColor();
  SetDrawColors(kStatusColour, 0);
  WriteStatusText(0, text);
  return saved;
}

void EndStatusLine(int savedColour) {
  SetDrawColors(savedColour, 0);
  RestoreText();
  SetMaskViewport(true);
}

void CPSTATLIN(std::string_view text) {
  GraphEnter("CPSTATLIN");
  EndStatusLine(BeginStatusLine(FitStatusText(text)));
}

}  // namespace plot
