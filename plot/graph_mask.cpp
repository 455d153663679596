// The page, the masks and the mappings world -> page -> pixel; CPRANGE, SETUPMASK,
// CPMASK and CPCLRMASK.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "plot/graph_detail.h"

namespace plot {

namespace {

constexpr std::int64_t kPageMaxX = 9999;
constexpr std::int64_t kPageMaxY = 6999;

// CPCLRMASK's margins around the mask, in page units: axes, labels and title.
constexpr int kClearLeft = 1150, kClearBelow = 370, kClearRight = 150, kClearAbove = 250;

// CurrentMask counts from 1, the array from 0; a CurrentMask of 0 would make at() throw.
GraphMask& currentMask() {
  GraphState& s = CurrentGraphState();
  return s.Masks.at(static_cast<std::size_t>(s.CurrentMask - 1));
}

// Other numbers are not refused: 0 selects mask 1 and 7 selects mask 2.
int clampMaskNumber(int n) { return std::clamp(n, 1, 2); }

// A page coordinate: rounded to the nearest integer (ties to even), held at the limit.
std::int64_t pageCoordinate(long double f) {
  // The limits are tested before the cast, since casting a value beyond the 64-bit range is
  // undefined; infinities are held here too. A NaN would pass both tests, so WorldToPage halts on
  // it first.
  if (f >= static_cast<long double>(kPageLimit)) return kPageLimit;
  if (f <= -static_cast<long double>(kPageLimit)) return -kPageLimit;
  const long double stored = pc::Real48(f);  // the page value is held as a real
  return static_cast<std::int64_t>(std::nearbyint(stored));
}

}  // namespace

int DeviceWidth() { return CurrentGraphState().Device == 0 ? 719 : 639; }

int DeviceHeight() {
  switch (CurrentGraphState().Device) {
    case 0: return 347;
    case 2: return 349;
    default: return 479;
  }
}

// With the range -1..1 CPRANGE gives a scale and an offset of 4999.5, so x = -1 maps to 0, x = 1
// to 9999, and x = 0 to the tie 4999.5, which rounds to 5000.
PagePoint WorldToPage(long double x, long double y) {
  const GraphState& s = CurrentGraphState();
  const long double fx = static_cast<long double>(s.XOffset) + s.XScale * x;
  const long double fy = static_cast<long double>(s.YOffset) + s.YScale * y;
  if (std::isnan(fx)) GraphHalt(kXBeyondRange);
  if (std::isnan(fy)) GraphHalt(kYBeyondRange);
  return {pageCoordinate(fx), pageCoordinate(fy)};
}

// Scales from the page to the mask, then to the device, and each division truncates. With a mask
// 5000 wide on a 640-column screen, px = 9999 becomes 5000 and then 5000 * 639 / 9999 = 319. y is
// flipped, as pixel rows count downwards.
pc::PixelPoint PageToMaskPixel(std::int64_t px, std::int64_t py, bool mirror) {
  const GraphState& s = CurrentGraphState();
  const std::int64_t u = mirror ? kPageMaxX - px : px;
  // A page value held at 1e14 times a mask width of at most 9999 stays near 1e18, which fits 64
  // bits.
  return {(u * s.MaskWidth / kPageMaxX) * DeviceWidth() / kPageMaxX,
          ((kPageMaxY - py) * s.MaskHeight / kPageMaxY) * DeviceHeight() / kPageMaxY};
}

pc::PixelPoint PageToScreenPixel(std::int64_t px, std::int64_t py) {
  return {px * DeviceWidth() / kPageMaxX, DeviceHeight() - (py * DeviceHeight() / kPageMaxY)};
}

// A mask of zero width or height still gets a viewport of one pixel column or row.
void SetMaskViewport(bool clip) {
  if (!CurrentGraphState().Active) return;
  const GraphMask& m = currentMask();
  const pc::PixelPoint a = PageToScreenPixel(m.x1, m.y1);
  const pc::PixelPoint b = PageToScreenPixel(m.x2, m.y2);
  // Page y counts upwards, so the larger y2 gives the top row. A mask of the whole page on a 640 x
  // 480 screen gives 0, 0, 638, 478.
  const int left = static_cast<int>(a.x), top = static_cast<int>(b.y);
  graphics().setViewPort(left, top, std::max(left, static_cast<int>(b.x) - 1), std::max(top, static_cast<int>(a.y) - 1),
                         clip);
}

void CPRANGE(pc::Real48 xmin, pc::Real48 ymin, pc::Real48 xmax, pc::Real48 ymax) {
  GraphEnter("CPRANGE");
  if (xmin > xmax) std::swap(xmin, xmax);
  if (ymin > ymax) std::swap(ymin, ymax);
  // Tested before anything is stored, so that an empty range neither replaces the old one nor
  // leads to a division by zero below.
  if (xmin == xmax) GraphHalt(kAbscissaNoExtent);
  if (ymin == ymax) GraphHalt(kOrdinateNoExtent);
  GraphState& s = CurrentGraphState();
  s.XMin = xmin;
  s.YMin = ymin;
  s.XMax = xmax;
  s.YMax = ymax;
  // The limits are also kept under the mask's number, from where CPMASK applies them again.
  const auto i = static_cast<std::size_t>(s.CurrentMask - 1);
  s.MaskXMin.at(i) = xmin;
  s.MaskYMin.at(i) = ymin;
  s.MaskXMax.at(i) = xmax;
  s.MaskYMax.at(i) = ymax;
  const long double dx = static_cast<long double>(xmax) - xmin;
  const long double dy = static_cast<long double>(ymax) - ymin;
  s.YScale = 6999.0L / dy;
  s.XScale = 9999.0L / dx;
  s.XOffset = 9999.0L * -static_cast<long double>(xmin) / dx;
  s.YOffset = 6999.0L * -static_cast<long double>(ymin) / dy;
}

void SETUPMASK(int n, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  GraphEnter("SETUPMASK");
  n = clampMaskNumber(n);
  auto clampX = [](std::int16_t v) { return std::clamp<std::int16_t>(v, 0, kPageMaxX); };
  auto clampY = [](std::int16_t v) { return std::clamp<std::int16_t>(v, 0, kPageMaxY); };
  x1 = clampX(x1);
  x2 = clampX(x2);
  y1 = clampY(y1);
  y2 = clampY(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The corners must be stored before CPMASK runs, since it works out the mask's size from them.
  CurrentGraphState().Masks.at(static_cast<std::size_t>(n - 1)) = {x1, y1, x2, y2};
  CPMASK(n);
}

void CPMASK(int n) {
  GraphEnter("CPMASK");
  GraphState& s = CurrentGraphState();
  n = clampMaskNumber(n);
  // Set first, because currentMask, CPRANGE and SetMaskViewport all go by CurrentMask.
  s.CurrentMask = static_cast<std::uint8_t>(n);
  const GraphMask& m = currentMask();
  s.MaskWidth = static_cast<std::int16_t>(m.x2 - m.x1);
  s.MaskHeight = static_cast<std::int16_t>(m.y2 - m.y1);
  const auto i = static_cast<std::size_t>(n - 1);
  CPRANGE(s.MaskXMin.at(i), s.MaskYMin.at(i), s.MaskXMax.at(i), s.MaskYMax.at(i));
  SetMaskViewport(true);
}

void CPCLRMASK() {
  GraphEnter("CPCLRMASK");
  if (!CurrentGraphState().Active) return;
  pc::Graphics& g = graphics();
  const pc::ViewPortType saved = g.getViewSettings();
  // The corners below are whole-screen pixels and the margins lie outside the mask, so the mask's
  // own viewport would shift and clip them.
  g.setViewPort(0, 0, g.getMaxX(), g.getMaxY(), true);
  const GraphMask& m = currentMask();
  const std::int64_t x1 = std::max<std::int64_t>(m.x1 - kClearLeft, 0);
  const std::int64_t y1 = std::max<std::int64_t>(m.y1 - kClearBelow, 0);
  const std::int64_t x2 = std::min<std::int64_t>(m.x2 + kClearRight, kPageMaxX);
  const std::int64_t y2 = std::min<std::int64_t>(m.y2 + kClearAbove, kPageMaxY);
  const std::array<pc::PointType, 4> corners = {PageToScreenPixel(x1, y1), PageToScreenPixel(x2, y1),
                                                PageToScreenPixel(x2, y2), PageToScreenPixel(x1, y2)};
  g.fillPoly(corners);
  g.setViewPort(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
}

}  // namespace plot
