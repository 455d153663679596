/*
 * Keeps the position, buttons, ranges and text cursor of the mouse in the one driver record of
 * textMachine(), shared by programs and backends. A backend reports through setMouseState; a
 * program reads through mouseState, which first runs the installed poll. Setting a position or a
 * range ends in clampPosition, so the pointer stays inside the ranges.
 */
#include "platform/text/mouse.h"

#include <algorithm>

#include "platform/text/textmachine_detail.h"

namespace pc {

namespace {

MouseHooks& hooks() { return textMachine().mouseHooks; }

MouseDriver& mouse() { return textMachine().mouse; }

void clampPosition(MouseDriver& m) {
  // std::clamp needs ordered bounds; the inner max ensures them, and minX wins if maxX lies below
  // it.
  m.state.x = std::clamp(m.state.x, m.minX, std::max(m.minX, m.maxX));
  m.state.y = std::clamp(m.state.y, m.minY, std::max(m.minY, m.maxY));
}

void setRange(int& lo, int& hi, int a, int b) {
  lo = std::min(a, b);
  hi = std::max(a, b);
}

}  // namespace

int mouseReset() {
  MouseDriver& m = mouse();
  bool present = m.present;
  int buttons = m.buttonCount;
  // A fresh record drops ranges, masks and hide count at once, so the hardware facts are saved
  // before and put back after.
  m = MouseDriver{};
  m.present = present;
  m.buttonCount = buttons;
  m.state.x = 8 * kScreenCols / 2;
  m.state.y = 8 * kScreenRows / 2;
  return present ? buttons : 0;
}

void showMouseCursor() {
  MouseDriver& m = mouse();
  // Hides nest: after two hides (-2) it takes two shows to reach 0, and further shows leave it
  // there.
  if (m.shown < 0) ++m.shown;
}

bool hideMouseCursor() {
  MouseDriver& m = mouse();
  bool was = m.shown == 0;
  --m.shown;
  return was;
}

MouseState mouseState() {
  if (hooks().poll) hooks().poll();
  return mouse().state;
}

void setMousePosition(int x, int y) {
  MouseDriver& m = mouse();
  m.state.x = x;
  m.state.y = y;
  clampPosition(m);
  if (hooks().mover) hooks().mover(m.state.x, m.state.y);
}

void setMouseRangeX(int min, int max) {
  MouseDriver& m = mouse();
  setRange(m.minX, m.maxX, min, max);
  clampPosition(m);
}

void setMouseRangeY(int min, int max) {
  MouseDriver& m = mouse();
  setRange(m.minY, m.maxY, min, max);
  clampPosition(m);
}

void setMouseTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask) {
  mouse().screenMask = screenMask;
  mouse().cursorMask = cursorMask;
}

// Pixels 0..7 give column 1, and 639 gives 80.
int mouseColumn() { return mouse().state.x / 8 + 1; }
int mouseRow() { return mouse().state.y / 8 + 1; }

void setMouseHardware(bool present, int buttons) {
  mouse().present = present;
  mouse().buttonCount = present ? buttons : 0;
}

MouseHardware mouseHardware() { return {mouse().present, mouse().buttonCount}; }

void setMouseState(int x, int y, int buttons) {
  MouseDriver& m = mouse();
  if (!m.present) return;
  m.state = MouseState{x, y, buttons & (kLeftButton | kRightButton)};
  clampPosition(m);
}

MouseRange mouseRange() {
  const MouseDriver& m = mouse();
  return {m.minX, m.maxX, m.minY, m.maxY};
}

void setMousePoll(std::function<void()> poll) { hooks().poll = std::move(poll); }

std::function<void()> mousePoll() { return hooks().poll; }

void setMouseMover(std::function<void(int, int)> mover) { hooks().mover = std::move(mover); }

Cell displayedCell(const TextScreen& s, int col, int row) {
  const MouseDriver& m = mouse();
  Cell c = s.cell(col, row);
  if (!m.present || m.shown != 0 || col != mouseColumn() || row != mouseRow()) return c;
  auto word = std::uint16_t((c.attr << 8) | c.ch);
  // With masks 77FFh and 7700h, a cell 0741h becomes 7041h: same character, colours swapped.
  word = std::uint16_t((word & m.screenMask) ^ m.cursorMask);
  return Cell{std::uint8_t(word & 0xFF), std::uint8_t(word >> 8)};
}

}  // namespace pc
