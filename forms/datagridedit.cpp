// The DataGrid view and its keyboard editor.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "forms/datagrid.h"
#include "forms/textconv.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/speaker.h"
#include "platform/core/textio.h"

namespace forms {

namespace {

constexpr std::uint8_t kCellAttr = 0x07;
constexpr std::uint8_t kCurrentAttr = 0x70;
constexpr std::uint8_t kHeaderAttr = 0x0F;
constexpr int kCellPitch = kGridCellWidth + 1;
constexpr int kInputClearWidth = 15;  // blanks written over the input line at the least

// One direction of the editor's position: the current table row (or column) and where
// it stands in the view; the view's first row is cur - view + 1.
struct Axis {
  int cur = 1;
  int view = 1;
  int first() const { return cur - view + 1; }
};

struct GridView {
  Axis row, col;
  int lastRow = 0;
};

// What a move asks to redraw.
enum class Redraw { kNothing, kCell, kView };

Redraw step(Axis& a, int delta, int visible, int last) {
  if (delta < 0 ? a.cur <= 1 : a.cur >= last) return Redraw::kNothing;
  a.cur += delta;
  if (delta < 0 ? a.view > 1 : a.view < visible) {
    a.view += delta;
    return Redraw::kCell;
  }
  return Redraw::kView;
}

Redraw pageBack(Axis& a, int visible) {
  if (a.first() > visible) {
    a.cur -= visible;
  } else {
    a.cur = 1;
    a.view = 1;
  }
  return Redraw::kView;
}

Redraw pageForward(Axis& a, int visible, int last) {
  if (a.first() + 2 * visible <= last) {
    a.cur += visible;
  } else {
    a.cur = last;
    a.view = std::min(visible, last);
  }
  return Redraw::kView;
}

Redraw moveBy(const DataGrid& g, GridView& v, std::uint8_t scan) {
  switch (scan) {
    case pc::kScanHome:
      v.row = Axis{};
      v.col = Axis{};
      return Redraw::kView;
    case pc::kScanEnd:
      v.row = Axis{v.lastRow, std::min(g.visibleRows, v.lastRow)};
      v.col = Axis{g.cols, g.visibleCols};
      return Redraw::kView;
    case pc::kScanUp: return step(v.row, -1, g.visibleRows, v.lastRow);
    case pc::kScanDown: return step(v.row, +1, g.visibleRows, v.lastRow);
    case pc::kScanLeft: return step(v.col, -1, g.visibleCols, g.cols);
    case pc::kScanRight: return step(v.col, +1, g.visibleCols, g.cols);
    case pc::kScanPgUp: return pageBack(v.row, g.visibleRows);
    case pc::kScanPgDn: return pageForward(v.row, g.visibleRows, v.lastRow);
    case pc::kScanCtrlLeft: return pageBack(v.col, g.visibleCols);
    case pc::kScanCtrlRight: return pageForward(v.col, g.visibleCols, g.cols);
    default: return Redraw::kNothing;
  }
}

void writeAt(int x, int y, const std::string& text, std::uint8_t attr) {
  pc::Console& con = pc::console();
  con.gotoXY(x, y);
  con.setTextAttr(attr);
  con.write(text);
  con.setTextAttr(kCellAttr);
}

// Writes table cell (row, col) at its place in the view, in its column's format.
void GridDrawCell(const DataGrid& g, const GridView& v, int row, int col, std::uint8_t attr) {
  writeAt(g.left + (col - v.col.first()) * kCellPitch, g.top + row - v.row.first(),
          GridCellText(GridGetCell(g, row, col), g.columnTypes.at(std::size_t(col - 1))), attr);
}

void showCurrent(const DataGrid& g, const GridView& v) { GridDrawCell(g, v, v.row.cur, v.col.cur, kCurrentAttr); }

// Headers and the numbers of all view rows; cells only of table rows up to lastRow.
void drawView(const DataGrid& g, const GridView& v) {
  if (g.headersShown) {
    for (int c = 0; c < g.visibleCols; ++c)
      writeAt(g.left + c * kCellPitch, g.top - 1, g.headers.at(std::size_t(v.col.first() + c - 1)), kHeaderAttr);
    for (int r = 0; r < g.visibleRows; ++r)
      writeAt(g.left - 5, g.top + r, IntegerToText(v.row.first() + r, 4), kHeaderAttr);
  }
  int lastShown = std::min(v.lastRow, v.row.first() + g.visibleRows - 1);
  for (int row = v.row.first(); row <= lastShown; ++row)
    for (int c = 0; c < g.visibleCols; ++c) GridDrawCell(g, v, row, v.col.first() + c, kCellAttr);
}

// The number of the input line: leading blanks, then the number syntax of parseReal;
// none when it does not convert or lies beyond the 6-byte real.
std::optional<long double> inputNumber(const std::string& text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  long double value = 0;
  if (pc::parseReal(std::string_view(text).substr(start), value) != 0) return std::nullopt;
  if (std::fabs(value) > pc::kReal48Max) return std::nullopt;
  return value;
}

// The grid's refusal: two tones on the speaker.
void errorTones() {
  pc::tone(1000, 200);
  pc::delay(100);
  pc::tone(1000, 350);
  pc::delay(500);
}

// The input line: the typed text and how many of its cells were written since the
// line was last cleared.
class InputLine {
 public:
  explicit InputLine(const DataGrid& g) {
    x_ = g.inputX;
    y_ = std::max(1, g.inputY - 2);
  }
  const std::string& text() const { return text_; }
  // Shows the text with the cursor right behind it.
  void show() { writeAt(x_, y_, text_, kCellAttr); }
  void add(char ch) {
    if (int(text_.size()) >= kGridInputMax) return;
    text_ += ch;
    echoed_ = std::max(echoed_, int(text_.size()));
  }
  void removeLast() {
    if (text_.empty()) return;
    text_.pop_back();
    writeAt(x_, y_, text_ + ' ', kCellAttr);
  }
  // Empties the text and blanks all of what was echoed.
  void clear() {
    text_.clear();
    writeAt(x_, y_, std::string(std::size_t(std::max(kInputClearWidth, echoed_)), ' '), kCellAttr);
    echoed_ = 0;
  }

 private:
  int x_ = 1, y_ = 1;
  std::string text_;
  int echoed_ = 0;
};

}  // namespace

void GridEdit(DataGrid& g, bool entry, int lastRow) {
  if (!g.exists) return;
  GridView v;
  v.lastRow = std::clamp(lastRow, 0, g.rows);
  // Without a row or a column to stand on, the editor only shows the frame of the view.
  const bool cells = v.lastRow >= 1 && g.visibleRows >= 1 && g.visibleCols >= 1;
  drawView(g, v);
  if (cells) showCurrent(g, v);
  bool done = false;
  while (!done) {
    InputLine input(g);
    for (;;) {
      input.show();
      pc::PcKey key = pc::readPcKey();
      if (key.ch == pc::kKeyEsc || key.extended()) {
        input.clear();
        if (key.ch == pc::kKeyEsc || key.scan == pc::kScanCtrlEnd) {
          done = true;
          break;
        }
        if (!cells) continue;
        GridView before = v;
        Redraw r = moveBy(g, v, key.scan);
        if (r == Redraw::kCell) GridDrawCell(g, v, before.row.cur, before.col.cur, kCellAttr);
        if (r == Redraw::kView) drawView(g, v);
        if (r != Redraw::kNothing) showCurrent(g, v);
        continue;
      }
      if (key.ch == pc::kKeyEnter) break;
      if (!entry || !cells) continue;
      if (key.ch == pc::kKeyBackspace) {
        input.removeLast();
      } else if (key.ch >= 32) {
        input.add(char(key.ch));
      }
    }
    std::string typed = input.text();
    input.clear();
    if (done || !entry || !cells) continue;
    if (std::optional<long double> value = inputNumber(typed)) {
      GridSetCell(g, v.row.cur, v.col.cur, *value);
      showCurrent(g, v);
    } else {
      errorTones();
    }
  }
  pc::console().setTextAttr(kCellAttr);
}

}  // namespace forms
