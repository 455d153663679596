// The mouse: reset and ranges, reading into world coordinates, the rubber-band box.
#include <algorithm>

#include "platform/text/mouse.h"
#include "plot/graph_detail.h"

namespace plot {

namespace {

// The mouse space: x 0..999, y 0..699 downwards; one step is 10 page units.
constexpr int kMouseMaxX = 999, kMouseMaxY = 699;

// The range and position wrappers hold their values where the driver calls allow them.
void mouseRangeX(int min, int max) { pc::setMouseRangeX(std::max(min, 0), std::min(max, 9999)); }
void mouseRangeY(int min, int max) { pc::setMouseRangeY(std::max(min, 0), std::min(max, 6999)); }
void mouseTo(int x, int y) { pc::setMousePosition(std::min(x, kMouseMaxX), std::min(y, kMouseMaxY)); }

struct MouseReading {
  int buttons, x, y;
};

// Held at 999 and 699, so CPMOUSE gets page x up to 9990 and page y down to 9 before it holds them
// to the mask.
MouseReading readMouse() {
  const pc::MouseState m = pc::mouseState();
  return {m.buttons, std::min(m.x, kMouseMaxX), std::min(m.y, kMouseMaxY)};
}

// A page position as a fraction of the mask's extent (0 for a mask without extent).
long double maskFraction(std::int64_t offset, std::int64_t extent, long double pageMax) {
  // Undoes the mask step of PageToMaskPixel: offset 2500 in an extent of 5000 with pageMax 9999
  // gives 4999.5.
  return extent == 0 ? 0.0L : pageMax * static_cast<long double>(offset) / static_cast<long double>(extent);
}

}  // namespace

std::int16_t CPMOUSEINIT() {
  // GraphStatement leaves out the open check, so the mouse can be reset while GRAPH is closed.
  GraphStatement("CPMOUSEINIT");
  const int buttons = pc::mouseReset();
  if (buttons == 0) return 0;
  mouseRangeY(0, kMouseMaxY);
  mouseRangeX(0, kMouseMaxX);
  return static_cast<std::int16_t>(buttons);
}

void CPMOUSE(std::int16_t& buttons, pc::Real48& x, pc::Real48& y, bool showCoords, bool moveCross) {
  GraphEnter("CPMOUSE");
  GraphState& s = CurrentGraphState();
  if (!s.Active) return;
  const MouseReading m = readMouse();
  buttons = static_cast<std::int16_t>(m.buttons);
  const GraphMask& mask = s.Masks.at(static_cast<std::size_t>(s.CurrentMask - 1));
  const std::int64_t rawX = 10 * m.x, rawY = 6999 - 10 * m.y;
  const std::int64_t px = std::clamp<std::int64_t>(rawX, mask.x1, mask.x2);
  const std::int64_t py = std::clamp<std::int64_t>(rawY, mask.y1, mask.y2);
  // Pushes the pointer back to the mask's edge. Its steps are coarse: a left edge at 1234 puts it
  // at 123, which reads as 1230 and is held at 1234 again.
  if (px != rawX || py != rawY) mouseTo(static_cast<int>(px / 10), static_cast<int>(699 - py / 10));
  x = (maskFraction(px - mask.x1, s.MaskWidth, 9999) - s.XOffset) / s.XScale;
  y = (maskFraction(py - mask.y1, s.MaskHeight, 6999) - s.YOffset) / s.YScale;
  // The buttons, x and y are already set here; a pointer at rest skips the redrawing.
  if (px == s.MousePageX && py == s.MousePageY) return;
  // Must come before CurrentX and CurrentY change, since CPMOVECROSSTO finds the old cross through
  // them.
  if (moveCross) CPMOVECROSSTO(x, y);
  if (showCoords) ShowCoords(x, y);
  s.CurrentX = x;
  s.CurrentY = y;
  s.MousePageX = static_cast<std::int16_t>(px);
  s.MousePageY = static_cast<std::int16_t>(py);
}

void CPMOUSECROSS(std::int16_t& buttons, pc::Real48& x, pc::Real48& y, bool showCoords) {
  GraphStatement("CPMOUSE");
  CPMOUSE(buttons, x, y, showCoords, true);
}

void CPBOX(pc::Real48 x0, pc::Real48 y0, pc::Real48& x, pc::Real48& y) {
  GraphEnter("CPBOX");
  const GraphState& s = CurrentGraphState();
  if (!s.Active) return;
  x0 = std::clamp<long double>(x0, s.XMin, s.XMax);
  y0 = std::clamp<long double>(y0, s.YMin, s.YMax);
  pc::Graphics& g = graphics();
  const std::int64_t cursorX = g.getX(), cursorY = g.getY();
  std::int16_t buttons = 0;
  // Waits for release, so that a button still held from before the call does not end the box at
  // once.
  do { CPMOUSE(buttons, x, y, false, false); } while (buttons != 0);
  pc::Real48 prevX = x0, prevY = y0;
  const int savedColour = g.getColor();
  g.setColor(std::min<int>(s.CrossColour, g.getMaxColor()));
  do {
    CPMOUSE(buttons, x, y, false, false);
    if (x != prevX || y != prevY) {
      g.setWriteMode(pc::kXorPut);
      // Drawing the previous box again in XOR mode removes it; the next call then draws the box to
      // the new corner.
      CPRECTANGLE(x0, y0, prevX, prevY);
      CPRECTANGLE(x0, y0, x, y);
      prevX = x;
      prevY = y;
    }
  } while (buttons == 0);
  // The last box drawn stays on the screen, and x and y return its free corner.
  g.setColor(savedColour);
  g.setWriteMode(pc::kCopyPut);
  g.moveTo(cursorX, cursorY);
}

}  // namespace plot
