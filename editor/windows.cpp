// The overlapping windows: each saves the cells it covers, so closing it restores them.
#include <algorithm>

#include "editor/editor.h"
#include "platform/text/console.h"
#include "platform/core/runerror.h"

namespace editor {

namespace {

// Keeps a stack of overlapping text windows above the bare screen, which is window 0. Swapping a
// window's saved cells with a screen image takes the window off or puts it back, and selectWindow
// rearranges the picture by such swaps. Numbers follow the order of opening and stay the same when
// a window is selected. Opening and closing first make sure the highest-numbered window is
// selected, so that its saved cells are the ones it covers on the screen.
std::size_t cellIndex(int col, int row) { return std::size_t((row - 1) * pc::kScreenCols + (col - 1)); }

void putCell(int col, int row, std::uint8_t ch, std::uint8_t attr) { pc::screen().setCell(col, row, {ch, attr}); }

}  // namespace

void UseNormalAttr() { pc::console().setTextAttr(0x07); }
void UseBrightAttr() { pc::console().setTextAttr(0x0F); }
void UseTextAttr() { pc::console().setTextAttr(0x07); }

// Bytes below 32 are colour codes in a title and take up no cell.
int VisibleLength(std::string_view s) {
  return int(std::count_if(s.begin(), s.end(), [](char c) { return std::uint8_t(c) >= 32; }));
}

std::vector<pc::Cell> SaveScreenRect(int left, int top, int right, int bottom, const std::vector<pc::Cell>& image) {
  std::vector<pc::Cell> buffer;
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) buffer.push_back(image.at(cellIndex(c, r)));
  return buffer;
}

void RestoreScreenRect(int left, int top, int right, int bottom, std::vector<pc::Cell>& image,
                       const std::vector<pc::Cell>& buffer) {
  std::size_t i = 0;
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) image.at(cellIndex(c, r)) = buffer.at(i++);
}

void DrawWindowFrame(const WindowRecord& w) {
  if (w.frameAttr == 0) return;
  const int v = VisibleLength(w.title);
  // The title fills columns s + 1 to s + v. With left 10, right 30 and four visible characters, s
  // is 18 and the title stands in 19 to 22.
  const int s = w.left + (w.right - w.left - v) / 2;
  std::uint8_t attr = w.frameAttr;
  putCell(w.left, w.top, w.frame[0], attr);
  for (int c = w.left + 1; c <= s; ++c) putCell(c, w.top, w.frame[4], attr);
  for (int c = s + v + 1; c <= w.right - 1; ++c) putCell(c, w.top, w.frame[4], attr);
  putCell(w.right, w.top, w.frame[1], attr);
  for (int r = w.top + 1; r <= w.bottom - 1; ++r) {
    putCell(w.left, r, w.frame[6], attr);
    putCell(w.right, r, w.frame[7], attr);
  }
  putCell(w.left, w.bottom, w.frame[2], attr);
  for (int c = w.left + 1; c <= w.right - 1; ++c) putCell(c, w.bottom, w.frame[5], attr);
  putCell(w.right, w.bottom, w.frame[3], attr);
  int col = s + 1;
  for (char ch : w.title) {
    const auto b = std::uint8_t(ch);
    // A code replaces the whole attribute for the rest of the title: 4 gives foreground 4 on
    // background 0, while 20 gives 64, foreground 0 on background 4.
    if (b >= 32) putCell(col++, w.top, b, attr);
    else if (b < 16) attr = b;
    else attr = std::uint8_t((b - 16) * 16);
  }
}

WindowStack::WindowStack() {
  UseNormalAttr();
  WindowRecord zero;
  zero.cursorCol = pc::console().whereX();
  zero.cursorRow = pc::console().whereY();
  windows_.push_back(zero);
}

void WindowStack::saveWindowCursor(int w) {
  WindowRecord& r = windows_.at(std::size_t(w));
  r.cursorCol = pc::console().whereX();
  r.cursorRow = pc::console().whereY();
  r.textAttr = pc::console().textAttr();
}

void WindowStack::activateWindow(int w) {
  const WindowRecord& r = windows_.at(std::size_t(w));
  pc::Console& con = pc::console();
  con.setTextAttr(r.textAttr);
  if (r.frameAttr != 0) con.window(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
  else con.window(r.left, r.top, r.right, r.bottom);
  con.gotoXY(r.cursorCol, r.cursorRow);
}

// A second call on the same picture undoes the first. Where windows overlap, they must come off
// from the top down and go back from the bottom up, or saved cells end up in the wrong window.
void WindowStack::swapWindowRect(std::vector<pc::Cell>& image, int w) {
  WindowRecord& r = windows_.at(std::size_t(w));
  std::vector<pc::Cell> below = SaveScreenRect(r.left, r.top, r.right, r.bottom, image);
  RestoreScreenRect(r.left, r.top, r.right, r.bottom, image, r.saved);
  r.saved = std::move(below);
}

void WindowStack::openWindow(int left, int top, int right, int bottom, std::uint8_t textAttr, std::uint8_t frameAttr,
                             const FrameChars& frame, std::string_view title) {
  if (count_ >= kMaxWindows) return;  // the table holds windows 0 to 255
  const int f = frameAttr != 0 ? 2 : 0;
  // With a frame, right and bottom end up at least 2 beyond left and top, so at least one inner
  // cell remains.
  left = std::min(std::max(left, 1), pc::kScreenCols - f);
  top = std::min(std::max(top, 1), pc::kScreenRows - f);
  right = std::max(std::min(right, pc::kScreenCols), left + f);
  bottom = std::max(std::min(bottom, pc::kScreenRows), top + f);
  std::string shown;
  if (f != 0)
    shown =
        VisibleLength(title) > right - left - 1 ? std::string(std::size_t(right - left - 1), '*') : std::string(title);
  if (active_ != count_) selectWindow(count_);
  saveWindowCursor(active_);
  WindowRecord r;
  r.left = left, r.top = top, r.right = right, r.bottom = bottom;
  r.textAttr = textAttr;
  r.frameAttr = frameAttr;
  r.frame = frame;
  r.title = shown;
  // Must be taken before the frame is drawn and the inside cleared, or closing would bring the
  // window itself back.
  r.saved = pc::screen().saveRect(left, top, right, bottom).cells;
  windows_.push_back(std::move(r));
  const int number = active_ + 1;
  DrawWindowFrame(windows_.back());
  activateWindow(number);
  pc::console().clrScr();
  active_ = count_ = number;
}

void WindowStack::openDefaultWindow(int left, int top, int right, int bottom) {
  openWindow(left, top, right, bottom, kDefaultTextAttr, kDefaultFrameAttr, kDoubleFrame, "");
}

void WindowStack::selectWindow(int a) {
  if (a < 0 || a > count_) return;
  saveWindowCursor(active_);
  std::vector<pc::Cell> image = pc::screen().saveAll();
  // The previous selection is undone first, so that the windows lie in numeric order. With 1 of 3
  // on top, 1 comes off, then 3 and 2, and 1, 2, 3 go back.
  const int k = active_;
  if (k == 0) {
    for (int w = 1; w <= count_; ++w) swapWindowRect(image, w);
  } else if (k != count_) {
    swapWindowRect(image, k);
    for (int w = count_; w >= k + 1; --w) swapWindowRect(image, w);
    for (int w = k; w <= count_; ++w) swapWindowRect(image, w);
  }
  // Selecting 0 takes every window off; their contents wait in saved until another selection puts
  // them back.
  if (a == 0) {
    for (int w = count_; w >= 1; --w) swapWindowRect(image, w);
  } else if (a != count_) {
    // To raise 1 of 3, windows 3, 2 and 1 come off, 2 and 3 go back, and 1 goes on last.
    for (int w = count_; w >= a; --w) swapWindowRect(image, w);
    for (int w = a + 1; w <= count_; ++w) swapWindowRect(image, w);
    swapWindowRect(image, a);
  }
  active_ = a;
  pc::screen().restoreAll(image);
  activateWindow(a);
}

// Closes the highest-numbered window, whichever is selected: with 1 of 3 selected, 3 goes and 2
// becomes active.
void WindowStack::closeWindow() {
  if (count_ == 0) return;
  if (active_ != count_) selectWindow(count_);
  const WindowRecord& top = windows_.back();
  pc::screen().restoreRect({top.left, top.top, top.right, top.bottom, top.saved});
  windows_.pop_back();
  active_ = count_ - 1;
  activateWindow(active_);
  count_ = active_;
}

void WindowStack::closeAllWindows() {
  while (count_ > 0) closeWindow();
}

int InstallWindows(WindowStack& stack) {
  // The handler holds a reference, so the stack must still exist when the exit procedures run.
  return pc::addExitProc([&stack] { stack.closeAllWindows(); });
}

}  // namespace editor
