// Drawing in world coordinates and the XOR crosshair.
#include <algorithm>
#include <string>

#include "plot/graph_detail.h"

namespace plot {

namespace {

// The pixel is relative to the current mask's viewport, so that viewport must be in force when it
// is used. A NaN coordinate ends the program in WorldToPage.
pc::PixelPoint worldPixel(long double x, long double y, bool mirror) {
  const PagePoint p = WorldToPage(x, y);
  return PageToMaskPixel(p.x, p.y, mirror);
}

void setCurrentPoint(pc::Real48 x, pc::Real48 y) {
  CurrentGraphState().CurrentX = x;
  CurrentGraphState().CurrentY = y;
}

// The crosshair at a world point, unmirrored: a horizontal line of 31 and a vertical line
// of 25 pixels in XOR mode, so that drawing it twice removes it.
void drawCross(long double x, long double y) {
  pc::Graphics& g = graphics();
  const pc::PixelPoint c = worldPixel(x, y, false);
  // The colour is put back afterwards, but the write mode goes to copy whatever it was before.
  const int saved = g.getColor();
  g.setWriteMode(pc::kXorPut);
  g.setColor(std::min<int>(CurrentGraphState().CrossColour, g.getMaxColor()));
  g.line(c.x - 14, c.y, c.x + 16, c.y);
  g.line(c.x, c.y - 11, c.x, c.y + 13);
  g.setColor(saved);
  g.setWriteMode(pc::kCopyPut);
}

}  // namespace

void MoveToWorld(long double x, long double y, bool mirror) {
  const pc::PixelPoint p = worldPixel(x, y, mirror);
  graphics().moveTo(p.x, p.y);
}

void CPMOVETO(pc::Real48 x, pc::Real48 y, bool mirror) {
  GraphEnter("CPMOVETO");
  setCurrentPoint(x, y);
  MoveToWorld(x, y, mirror);
}

void CPDRAWTO(pc::Real48 x, pc::Real48 y, bool mirror) {
  GraphEnter("CPDRAWTO");
  const pc::PixelPoint p = worldPixel(x, y, mirror);
  // The line starts at the graphics cursor, which can differ from CurrentX and CurrentY: CPDRAW
  // records a current point without calling moveTo.
  graphics().lineTo(p.x, p.y);
  setCurrentPoint(x, y);
}

void CPDRAW(pc::Real48 x, pc::Real48 y, bool mirror) {
  GraphEnter("CPDRAW");
  setCurrentPoint(x, y);
  const pc::PixelPoint p = worldPixel(x, y, mirror);
  graphics().putPixel(p.x, p.y, graphics().getColor());
}

void CPMARK(pc::Real48 x, pc::Real48 y, char ch, bool mirror) {
  GraphEnter("CPMARK");
  const GraphState& s = CurrentGraphState();
  setCurrentPoint(x, y);
  // The point is recorded even when no mark appears. The comparisons are strict, so a point
  // exactly on the range's border gets none.
  if (!(x > s.XMin && x < s.XMax && y > s.YMin && y < s.YMax)) return;
  const pc::PixelPoint p = worldPixel(x, y, mirror);
  DefaultText();
  // Shifting the 8 x 8 character cell by 3 puts the point near its middle: x = 100 covers columns
  // 97 to 104.
  graphics().outTextXY(p.x - 3, p.y - 3, std::string(1, ch));
  RestoreText();
}

void CPRECTANGLE(pc::Real48 x1, pc::Real48 y1, pc::Real48 x2, pc::Real48 y2) {
  GraphEnter("CPRECTANGLE");
  setCurrentPoint(x1, y1);
  const pc::PixelPoint a = worldPixel(x1, y1, false);
  const pc::PixelPoint b = worldPixel(x2, y2, false);
  graphics().rectangle(a.x, a.y, b.x, b.y);
}

void CPSETCROSS(pc::Real48 x, pc::Real48 y) {
  GraphEnter("CPSETCROSS");
  const GraphState& s = CurrentGraphState();
  x = std::clamp<long double>(x, s.XMin, s.XMax);
  y = std::clamp<long double>(y, s.YMin, s.YMax);
  // The held point is stored, not the one passed in, so that CPINVCROSS later hits the same pixels
  // and removes the cross.
  setCurrentPoint(x, y);
  drawCross(x, y);
}

void CPINVCROSS() {
  GraphEnter("CPINVCROSS");
  drawCross(CurrentGraphState().CurrentX, CurrentGraphState().CurrentY);
}

void CPMOVECROSSTO(pc::Real48 x, pc::Real48 y) {
  GraphEnter("CPMOVECROSSTO");
  // Must run first, while the current point is still that of the old cross. If no cross shows
  // there, this draws one instead of removing it.
  CPINVCROSS();
  CPSETCROSS(x, y);
}

}  // namespace plot
