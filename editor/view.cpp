// The view of one editing pass: text rows drawn from the lines, the status line, and
// the line buffer's store and load.
#include <algorithm>

#include "editor/pass.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"

namespace editor {

namespace {

// Draws the edited document into the console window and moves the current line between the
// document and the buffer buf. InitEditView must run first, since drawing and cursor placement
// rely on its scroll, textRows and firstTextRow. Text rows come from the document's lines, so
// edits in buf reach a redrawn row only after StoreCurrentLine. The status functions share
// p.statusShift, which records where the fields stood when the labels were last drawn.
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

bool IsWordChar(std::uint8_t ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == 0x81 || ch == 0x84 ||
         ch == 0x8E || ch == 0x94 || ch == 0x99 || ch == 0x9A || ch == 0xE1;
}

// Columns count from 1 and both ends are included: 2 to 4 of "abcdef" gives "bcd". A start below 1
// becomes 1 before the length is taken.
std::string Columns(std::string_view text, int from, int to) {
  from = std::max(from, 1);
  if (to < from || std::size_t(from) > text.size()) return {};
  return std::string(text.substr(std::size_t(from - 1), std::size_t(to - from + 1)));
}

std::string FromColumn(std::string_view text, int from) { return Columns(text, from, int(kMaxLineLength) * 2); }

std::string FirstChars(std::string_view text, int n) { return Columns(text, 1, n); }

void WriteAt(int x, int y, std::string_view text) {
  pc::console().gotoXY(x, y);
  pc::console().write(text);
}

void Beep() { pc::console().write("\a"); }

bool MemoryLow(const Pass& p) {
  return FreeMemoryClipped(p.unit.heap, ListBytes(p.doc) + kMaxLineLength + 1) < kLowMemoryLimit;
}

// The one place where a line's character becomes a cell.
void PutEditCell(int windowCol, int windowRow, std::uint8_t ch) {
  const pc::Console& con = pc::console();
  const pc::Cell cell = ch >= 32 ? pc::Cell{ch, kTextAttr} : pc::Cell{std::uint8_t(ch + 0x40), kControlAttr};
  pc::screen().setCell(con.windowLeft() + windowCol - 1, con.windowTop() + windowRow - 1, cell);
}

// Here first is a text column: with scroll 10 and width 80 the row shows columns 11 to 90. Blanks
// past the text wipe what stood there.
void DrawTextRow(Pass& p, std::string_view text, int first, int textRow) {
  const int last = p.scroll + p.width;
  if (first > last) first = last;
  else if (first <= p.scroll) first = p.scroll + 1;
  for (int c = first; c <= last; ++c) {
    const std::uint8_t ch = std::size_t(c) <= text.size() ? std::uint8_t(text[std::size_t(c - 1)]) : ' ';
    PutEditCell(c - p.scroll, p.firstTextRow + textRow, ch);
  }
}

void RedrawRowsFrom(Pass& p, LineNode node, int textRow) {
  EditorUnit& u = p.unit;
  bool held = false;
  // textRows is one less than the rows on show, hence the extra pass: height 25 with a status line
  // gives 23, and rows 1 to 24 land on window rows 2 to 25.
  for (int r = textRow; r <= p.textRows + 1; ++r) {
    // At most one other key is held back per redraw. If the repeat key is waiting, the redraw
    // stops with it in p.key and the lower rows stay undrawn; a completed redraw leaves p.key 0.
    if (u.repeatKey != 0 && !held && (!u.pendingKeys.empty() || pc::keyPressed())) {
      const std::uint8_t before = u.lastKey;
      p.key = GetKey(u);
      if (p.key == u.repeatKey) return;
      HoldBackKey(u, p.key, before);  // another key is kept for the key loop, not lost
      held = true;
    }
    DrawTextRow(p, node != p.doc.end() ? node->view() : std::string_view(), p.scroll + 1, r);
    if (node != p.doc.end()) ++node;
  }
  p.key = 0;
}

LineNode TopOfScreenLine(Pass& p) {
  LineNode node = p.cur;
  for (int i = 1; i < p.row && node != p.doc.begin(); ++i) --node;
  return node;
}

void RedrawAll(Pass& p) { RedrawRowsFrom(p, TopOfScreenLine(p), 1); }

void TrimTrailingBlanks(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

void StoreCurrentLine(Pass& p) {
  TrimTrailingBlanks(p.buf);
  if (p.cur->view() != p.buf) *p.cur = p.buf;
}

void LoadCurrentLine(Pass& p) { p.buf = *p.cur; }

// Each piece goes in behind the previous one, which keeps the order. With a limit of L, a text of
// 2L + 5 characters keeps L and adds lines of L and 5.
int SpillOverflow(Pass& p, LineNode node, std::string& text) {
  if (text.size() <= kMaxLineLength) return 0;
  const std::string rest = text.substr(kMaxLineLength);
  text.resize(kMaxLineLength);
  int added = 0;
  for (std::size_t i = 0; i < rest.size(); i += kMaxLineLength, ++added)
    node = p.doc.insert(std::next(node), rest.substr(i, kMaxLineLength));
  return added;
}

void ScrollSideways(Pass& p) {
  if (p.col > p.scroll + p.width) {
    p.scroll = p.col - p.width;
    RedrawAll(p);
  } else if (p.col <= p.scroll) {
    p.scroll = p.col - 1;
    RedrawAll(p);
  }
}

void PlaceCursor(Pass& p) { pc::console().gotoXY(p.col - p.scroll, p.firstTextRow + p.row); }

void InitEditView(Pass& p) {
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
    // Leaves one column free right of the cursor: width 80 and column 80 give scroll 1, so the
    // cursor stands at window column 79.
    if (p.col >= p.width) p.scroll = p.col - p.width + 1;
    p.cur = p.doc.begin();
    int n = 1;
    while (n < p.line && std::next(p.cur) != p.doc.end()) ++p.cur, ++n;
    p.line = n;
    // A row greater than the line number would need more lines above the cursor than exist.
    p.row = std::min({p.row, p.line, p.textRows});
    RedrawAll(p);
  }
  LoadCurrentLine(p);
  if (p.status) DrawStatusLine(p);
}

void DrawStatusLine(Pass& p) {
  pc::Console& con = pc::console();
  p.statusShift = statusShift(p.line);
  // These 25 characters leave columns 10 to 14 for the line number, 22 to 24 for the column and 26
  // onwards for the mode; a six-digit line moves the last two by 1.
  std::string labels = "   Line       Column     ";
  labels.insert(7, std::size_t(p.statusShift), ' ');
  con.highVideo();
  WriteAt(1, 1, labels);
  con.write(p.unit.overstrikeMode ? "Overstrike" : "Insert");
  con.clrEol();
  con.lowVideo();
}

void ShowLineColumn(Pass& p) {
  if (statusShift(p.line) != p.statusShift) DrawStatusLine(p);
  pc::console().lowVideo();
  WriteAt(10, 1, padded(p.line, 5));
  WriteAt(22 + p.statusShift, 1, padded(p.col, 3));
}

void ToggleInsertMode(Pass& p) {
  p.unit.overstrikeMode = !p.unit.overstrikeMode;
  if (!p.status) return;
  pc::Console& con = pc::console();
  con.highVideo();
  WriteAt(26 + p.statusShift, 1, p.unit.overstrikeMode ? "Overstrike" : "Insert");
  con.clrEol();
  con.lowVideo();
}

// A message is cleared even when there is no status line to show it. True means that it has
// replaced the status labels.
bool ShowMessage(Pass& p) {
  std::string& message = p.unit.message;
  if (!p.status || message.empty()) {
    message.clear();
    return false;
  }
  pc::Console& con = pc::console();
  // Cut so that it never runs onto the row below.
  const std::size_t room = std::size_t(con.windowRight() - con.windowLeft());
  con.highVideo();
  WriteAt(1, 1, message.substr(0, room));
  con.clrEol();
  con.lowVideo();
  message.clear();
  return true;
}

void RefreshPromptRow(Pass& p) {
  if (p.status) {
    DrawStatusLine(p);
  } else {
    // Row 1 may be the current line, whose latest text is still in buf.
    StoreCurrentLine(p);
    DrawTextRow(p, *TopOfScreenLine(p), p.scroll + 1, 1);
  }
}

}  // namespace editor
