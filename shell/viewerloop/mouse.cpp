// The viewer's mouse loops: the coordinate display, the zoom window's corners, the point
// of the x shift and the marks of the y shift. The mouse x is turned into a data x with
// MirrorX before it is shown or used; marks are drawn at that data x, under the mouse.
#include "platform/text/keyboard.h"
#include "platform/core/textio.h"
#include "plot/graph.h"
#include "shell/viewerloop/viewerloop.h"
#include "shell/viewerloop/viewerloop_detail.h"

namespace shell {

namespace detail {

namespace {

constexpr std::int16_t kLeftAlone = 1, kRightAlone = 2;
constexpr char kMarker = '+';

// The picked point's or mark's colour, red on the background; the cross is taken off
// first so that the mark is not XORed with it.
void markPoint(const ViewerState& state, const MouseReading& m) {
  plot::CPCOLOR(kIntegralColour, state.colours.background);
  plot::CPINVCROSS();
  plot::CPMARK(m.x, m.y, kMarker, state.xInvert);
}

}  // namespace

MouseReading MouseTracker::read() {
  MouseReading m;
  pc::Real48 worldX, y;
  plot::CPMOUSECROSS(m.buttons, worldX, y, false);
  m.worldX = worldX;
  m.y = y;
  m.x = MirrorX(state_, m.worldX);
  if (!shown_ || m.x != x_ || m.y != y_) plot::CPCOORDS(m.x, m.y);
  shown_ = true;
  x_ = m.x;
  y_ = m.y;
  return m;
}

bool MouseReady() {
  if (plot::CPMOUSEINIT() > 0) return true;
  ShowAndWait(kMouseNotResponding);
  return false;
}

bool EscapeTyped() { return pc::keyPressed() && pc::readPcKey() == pc::charKey(pc::kKeyEsc); }

bool ZoomByMouse(ViewerState& state) {
  plot::CPSTATLIN("Use mouse to mark first corner...");
  plot::CPINVCROSS();
  std::int16_t buttons = 0;
  pc::Real48 x1, y1;
  do {
    plot::CPMOUSECROSS(buttons, x1, y1, false);
    if (EscapeTyped()) {
      plot::CPINVCROSS();
      return false;
    }
  } while (buttons != kLeftAlone);
  plot::CPSTATLIN("Use mouse to mark second corner...");
  pc::Real48 x2, y2;
  plot::CPBOX(x1, y1, x2, y2);
  ZoomWindow(state, x1, y1, x2, y2);
  plot::CPSTATLIN(" ");
  return true;
}

void PickXShift(ViewerState& state) {
  plot::CPSTATLIN("X-shift: Pick a point...  [Esc]=Quit");
  plot::CPINVCROSS();
  MouseTracker mouse(state);
  bool escaped = false;
  MouseReading m;
  do {
    m = mouse.read();
    if (m.buttons == kLeftAlone) {
      markPoint(state, m);
      pc::Real48 value = 0;
      const std::string prompt = "Value for X-Shift [" + pc::formatFixed(m.x, 12, 7) + "]: ";
      if (plot::CPASKREAL(prompt, value)) ShiftXCommand(state, value - m.x);
    }
    escaped = EscapeTyped();
  } while (m.buttons != kLeftAlone && !escaped);
  if (escaped) plot::CPINVCROSS();
}

void MarkYShift(ViewerState& state) {
  plot::CPSTATLIN("Y-SHIFT: LM=Mark ; RM=End...  [Esc]=Quit");
  plot::CPINVCROSS();
  MouseTracker mouse(state);
  int count = 0;
  long double sum = 0;
  bool escaped = false;
  // A mark counts on the press of the left button, however long it is held.
  bool leftHeld = false;
  MouseReading m;
  do {
    m = mouse.read();
    const bool left = m.buttons == kLeftAlone;
    if (left && !leftHeld) {
      markPoint(state, m);
      plot::CPMOVETO(m.worldX, m.y, false);
      plot::CPINVCROSS();
      ++count;
      sum += m.y;
    }
    leftHeld = left;
    escaped = EscapeTyped();
  } while (m.buttons != kRightAlone && !escaped);
  plot::CPINVCROSS();
  if (!escaped && count > 0) ShiftYCommand(state, sum / count);
}

}  // namespace detail

void TrackCoordinates(ViewerState& state) {
  plot::CPSTATLIN("COORDINATES: Use mouse to move... [Esc]=Quit");
  plot::CPINVCROSS();
  detail::MouseTracker mouse(state);
  do { mouse.read(); } while (!detail::EscapeTyped());
  plot::CPINVCROSS();
}

}  // namespace shell
