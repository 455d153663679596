// Windows: frame, shadow, interior text, and the cells beneath saved and put back.
#include "toolbox/window.h"

#include <algorithm>
#include <utility>

#include "toolbox/screen.h"

namespace toolbox {

Window::Window(WindowLayout layout) : layout_(std::move(layout)), exists_(true) {
  layout_.width = std::max(layout_.width, 3);
  layout_.height = std::max(layout_.height, 3);
}

Window::~Window() {
  if (shown_) pc::screen().restoreRect(beneath_);
}

Window::Window(Window&& other) noexcept
    : layout_(std::move(other.layout_)),
      exists_(std::exchange(other.exists_, false)),
      shown_(std::exchange(other.shown_, false)),
      drawn_(other.drawn_),
      error_(other.error_),
      beneath_(std::move(other.beneath_)),
      face_(std::move(other.face_)) {}

Window& Window::operator=(Window&& other) noexcept {
  if (this != &other) {
    if (shown_) pc::screen().restoreRect(beneath_);
    layout_ = std::move(other.layout_);
    exists_ = std::exchange(other.exists_, false);
    shown_ = std::exchange(other.shown_, false);
    drawn_ = other.drawn_;
    error_ = other.error_;
    beneath_ = std::move(other.beneath_);
    face_ = std::move(other.face_);
  }
  return *this;
}

bool Window::check() {
  error_ = exists_ ? KitError::None : KitError::NoWindow;
  return exists_;
}

pc::CellRect Window::saveArea() const {
  return pc::screen().saveRect(layout_.col, layout_.row, layout_.col + layout_.width - 1,
                               layout_.row + layout_.height - 1);
}

void Window::drawFace() {
  const WindowLayout& w = layout_;
  FillArea(w.col + 1, w.row + 1, w.width - 2, w.height - 2, ' ', w.textAttr);
  DrawFrame(w.col, w.row, w.width, w.height, w.frame, w.frameAttr);
  if (!w.title.empty()) {
    const std::string_view title = std::string_view(w.title).substr(0, std::size_t(w.width - 2));
    WriteText(w.col + (w.width - int(title.size())) / 2, w.row, title, w.frameAttr);
  }
}

void Window::keepFace() {
  if (drawn_) return;
  // Drawn on the screen and taken off again at once: the cells the first Activate shows.
  const pc::CellRect under = saveArea();
  drawFace();
  face_ = saveArea();
  pc::screen().restoreRect(under);
  drawn_ = true;
}

void Window::Activate() {
  if (!check() || shown_) return;
  const WindowLayout& w = layout_;
  keepFace();
  beneath_ = w.shadow ? ShadowArea(w.col, w.row, w.width, w.height) : saveArea();
  pc::screen().restoreRect(face_);
  if (w.shadow) DrawShadow(w.col, w.row, w.width, w.height);
  shown_ = true;
}

void Window::Hide() {
  if (!check() || !shown_) return;
  face_ = saveArea();
  pc::screen().restoreRect(beneath_);
  shown_ = false;
}

void Window::Remove() {
  if (!check()) return;
  if (shown_) pc::screen().restoreRect(beneath_);
  layout_ = WindowLayout();
  exists_ = shown_ = drawn_ = false;
  beneath_ = face_ = pc::CellRect();
}

void Window::putText(int col, int row, std::string_view text, std::uint8_t attr) {
  if (row < 1 || row > interiorHeight() || col > interiorWidth()) return;
  if (col < 1) {
    if (std::size_t(1 - col) >= text.size()) return;
    text.remove_prefix(std::size_t(1 - col));
    col = 1;
  }
  text = text.substr(0, std::size_t(interiorWidth() - col + 1));
  const int screenCol = interiorLeft() + col - 1, screenRow = interiorTop() + row - 1;
  if (shown_) {
    WriteText(screenCol, screenRow, text, attr);
    return;
  }
  keepFace();
  const int keptWidth = face_.right - face_.left + 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = screenCol + int(i);
    if (c < face_.left || c > face_.right || screenRow < face_.top || screenRow > face_.bottom) continue;
    face_.cells.at(std::size_t((screenRow - face_.top) * keptWidth + (c - face_.left))) =
        pc::Cell{std::uint8_t(text[i]), attr};
  }
}

void Window::Text(int col, int row, std::string_view text) { Text(col, row, text, layout_.textAttr); }

void Window::Text(int col, int row, std::string_view text, std::uint8_t attr) {
  if (!check()) return;
  putText(col, row, text, attr);
}

void Window::Clear() {
  if (!check()) return;
  const std::string blank(std::size_t(interiorWidth()), ' ');
  for (int row = 1; row <= interiorHeight(); ++row) putText(1, row, blank, layout_.textAttr);
}

CellPos CentredCorner(int width, int height) {
  return {std::max(1, (pc::kScreenCols - width) / 2 + 1), std::max(1, (pc::kScreenRows - height) / 2 + 1)};
}

}  // namespace toolbox
