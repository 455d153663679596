// The view of one editing pass: text rows drawn from the lines, the status line, and
// the line buffer's store and load.
#include <algorithm>

#include "editor/pass.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"

namespace editor {

namespace {

constexpr std::uint8_t kTextAttr = 0x0B;     // light cyan on black
constexpr std::uint8_t kControlAttr = 0x04;  // red on black

std::string padded(int value, std::size_t width) {
  std::string s = std::to_string(value);
  if (s.size() < width) s.resize(width, ' ');
  return s;
}

// The status fields keep 5 columns for the line number; a longer one moves them right.
int statusShift(int line) { return std::max(0, int(std::to_string(line).size()) - 5); }

}  // namespace

bool isWordChar(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == 0x81 ||
         ch == 0x84 || ch == 0x8E || ch == 0x94 || ch == 0x99 || ch == 0x9A || ch == 0xE1;
}

std::string columns(std::string_view text, int from, int to) {
  from = std::max(from, 1);
  if (to < from || std::size_t(from) > text.size()) return {};
  return std::string(text.substr(std::size_t(from - 1), std::size_t(to - from + 1)));
}

std::string fromColumn(std::string_view text, int from) { return columns(text, from, int(kMaxLineLength) * 2); }

std::string firstChars(std::string_view text, int n) { return columns(text, 1, n); }

void writeAt(int x, int y, std::string_view text) {
  pc::console().gotoXY(x, y);
  pc::console().write(text);
}

void beep() { pc::console().write("\a"); }

bool memoryLow(const Pass& p) {
  return freeMemoryClipped(p.unit.heap, listBytes(p.doc) + kMaxLineLength + 1) < kLowMemoryLimit;
}

// The one place where a line's character becomes a cell.
void putEditCell(int windowCol, int windowRow, std::uint8_t ch) {
  const pc::Console& con = pc::console();
  const pc::Cell cell = ch >= 32 ? pc::Cell{ch, kTextAttr} : pc::Cell{std::uint8_t(ch + 0x40), kControlAttr};
  pc::screen().setCell(con.windowLeft() + windowCol - 1, con.windowTop() + windowRow - 1, cell);
}

void drawTextRow(Pass& p, std::string_view text, int first, int textRow) {
  const int last = p.scroll + p.width;
  if (first > last) first = last;
  else if (first <= p.scroll) first = p.scroll + 1;
  for (int c = first; c <= last; ++c) {
    const std::uint8_t ch = std::size_t(c) <= text.size() ? std::uint8_t(text[std::size_t(c - 1)]) : ' ';
    putEditCell(c - p.scroll, p.firstTextRow + textRow, ch);
  }
}

void redrawRowsFrom(Pass& p, LineNode node, int textRow) {
  EditorUnit& u = p.unit;
  bool held = false;
  for (int r = textRow; r <= p.textRows + 1; ++r) {
    if (u.repeatKey != 0 && !held && (!u.pendingKeys.empty() || pc::keyPressed())) {
      const std::uint8_t before = u.lastKey;
      p.key = getKey(u);
      if (p.key == u.repeatKey) return;
      holdBackKey(u, p.key, before);  // another key is kept for the key loop, not lost
      held = true;
    }
    drawTextRow(p, node != p.doc.end() ? node->view() : std::string_view(), p.scroll + 1, r);
    if (node != p.doc.end()) ++node;
  }
  p.key = 0;
}

LineNode topOfScreenLine(Pass& p) {
  LineNode node = p.cur;
  for (int i = 1; i < p.row && node != p.doc.begin(); ++i) --node;
  return node;
}

void redrawAll(Pass& p) { redrawRowsFrom(p, topOfScreenLine(p), 1); }

void trimTrailingBlanks(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

void storeCurrentLine(Pass& p) {
  trimTrailingBlanks(p.buf);
  if (p.cur->view() != p.buf) *p.cur = p.buf;
}

void loadCurrentLine(Pass& p) { p.buf = *p.cur; }

int spillOverflow(Pass& p, LineNode node, std::string& text) {
  if (text.size() <= kMaxLineLength) return 0;
  const std::string rest = text.substr(kMaxLineLength);
  text.resize(kMaxLineLength);
  int added = 0;
  for (std::size_t i = 0; i < rest.size(); i += kMaxLineLength, ++added)
    node = p.doc.insert(std::next(node), rest.substr(i, kMaxLineLength));
  return added;
}

void scrollSideways(Pass& p) {
  if (p.col > p.scroll + p.width) {
    p.scroll = p.col - p.width;
    redrawAll(p);
  } else if (p.col <= p.scroll) {
    p.scroll = p.col - 1;
    redrawAll(p);
  }
}

void placeCursor(Pass& p) { pc::console().gotoXY(p.col - p.scroll, p.firstTextRow + p.row); }

void initEditView(Pass& p) {
  p.scroll = 0;
  pc::console().lowVideo();
  p.textRows = p.status ? p.height - 2 : p.height - 1;
  p.firstTextRow = p.status ? 1 : 0;
  if (p.doc.empty()) {
    p.doc.push_back({});
    p.cur = p.doc.begin();
    p.col = p.row = p.line = 1;
    pc::console().clrScr();
  } else {
    if (p.col >= p.width) p.scroll = p.col - p.width + 1;
    p.cur = p.doc.begin();
    int n = 1;
    while (n < p.line && std::next(p.cur) != p.doc.end()) ++p.cur, ++n;
    p.line = n;
    p.row = std::min({p.row, p.line, p.textRows});
    redrawAll(p);
  }
  loadCurrentLine(p);
  if (p.status) drawStatusLine(p);
}

void drawStatusLine(Pass& p) {
  pc::Console& con = pc::console();
  p.statusShift = statusShift(p.line);
  std::string labels = "   Line       Column     ";
  labels.insert(7, std::size_t(p.statusShift), ' ');
  con.highVideo();
  writeAt(1, 1, labels);
  con.write(p.unit.overstrikeMode ? "Overstrike" : "Insert");
  con.clrEol();
  con.lowVideo();
}

void showLineColumn(Pass& p) {
  if (statusShift(p.line) != p.statusShift) drawStatusLine(p);
  pc::console().lowVideo();
  writeAt(10, 1, padded(p.line, 5));
  writeAt(22 + p.statusShift, 1, padded(p.col, 3));
}

void toggleInsertMode(Pass& p) {
  p.unit.overstrikeMode = !p.unit.overstrikeMode;
  if (!p.status) return;
  pc::Console& con = pc::console();
  con.highVideo();
  writeAt(26 + p.statusShift, 1, p.unit.overstrikeMode ? "Overstrike" : "Insert");
  con.clrEol();
  con.lowVideo();
}

bool showMessage(Pass& p) {
  std::string& message = p.unit.message;
  if (!p.status || message.empty()) {
    message.clear();
    return false;
  }
  pc::Console& con = pc::console();
  // Cut so that it never runs onto the row below.
  const std::size_t room = std::size_t(con.windowRight() - con.windowLeft());
  con.highVideo();
  writeAt(1, 1, message.substr(0, room));
  con.clrEol();
  con.lowVideo();
  message.clear();
  return true;
}

void refreshPromptRow(Pass& p) {
  if (p.status) {
    drawStatusLine(p);
  } else {
    storeCurrentLine(p);
    drawTextRow(p, *topOfScreenLine(p), p.scroll + 1, 1);
  }
}

}  // namespace editor
