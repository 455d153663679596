// Cursor movement and text changes of the line editor.
#include <algorithm>

#include "editor/pass.h"

namespace editor {

namespace {

int length(const Pass& p) { return int(p.buf.size()); }
// The last line still has a list node after it in name only: end() is no line, so commands test
// this before stepping or joining.
bool hasNext(const Pass& p) { return std::next(p.cur) != p.doc.end(); }
bool hasPrev(const Pass& p) { return p.cur != p.doc.begin(); }

// The end of a repeatable command: a redraw cut short by the repeat key is made good.
void endRepeat(Pass& p, std::uint8_t repeatKey) {
  // Clearing the repeat key first keeps the repairing redraw from being cut short in its turn. The
  // key is still pending here when a loop stopped because the text ran out.
  p.unit.repeatKey = 0;
  LoadCurrentLine(p);
  if (p.key == repeatKey) RedrawAll(p);
}

}  // namespace

void PadLineToCursor(Pass& p) {
  // Fills with blanks up to the column before the cursor, so an insert or append lands at the
  // cursor: length 3 and column 6 give two blanks. A longer line is left alone.
  if (length(p) < p.col - 1) p.buf.resize(std::size_t(p.col - 1), ' ');
}

void ColumnLeft(Pass& p) {
  if (p.col > 1) --p.col;
}

void ColumnRight(Pass& p) {
  if (p.col < 255) ++p.col;
}

void Tab(Pass& p) {
  // Stops lie at columns 8, 16 and so on to 248: column 1 goes to 8, 8 to 16, 245 to 248. From 246
  // on the cursor stays.
  if (p.col < 246) p.col = (p.col / 8 + 1) * 8;
}

void LineStart(Pass& p) { p.col = 1; }

void LineEnd(Pass& p) {
  TrimTrailingBlanks(p.buf);
  // A full line puts the cursor at 256, one past what ColumnRight reaches; TypeChar tests for that
  // column.
  p.col = length(p) + 1;
}

void CursorDown(Pass& p) {
  if (!hasNext(p)) return;
  p.unit.repeatKey = 24;
  // The buffer must go back to its node before the cursor leaves it, since endRepeat loads the
  // buffer afresh from the new node.
  StoreCurrentLine(p);
  do {
    ++p.cur;
    ++p.line;
    if (p.row == p.textRows) {
      RedrawAll(p);
    } else {
      ++p.row;
      // Without scrolling the command takes one step; zeroing the key ends the loop.
      p.key = 0;
    }
  } while (p.key == 24 && hasNext(p));
  endRepeat(p, 24);
}

void CursorUp(Pass& p) {
  if (!hasPrev(p)) return;
  p.unit.repeatKey = 5;
  StoreCurrentLine(p);
  do {
    --p.cur;
    --p.line;
    if (p.row == 1) {
      RedrawAll(p);
    } else {
      --p.row;
      p.key = 0;
    }
  } while (p.key == 5 && hasPrev(p));
  endRepeat(p, 5);
}

void ScrollForward(Pass& p) {
  StoreCurrentLine(p);
  if (!hasNext(p)) return;
  p.unit.repeatKey = 26;
  do {
    // The cursor keeps its line while the text moves up beneath it; only from the top row does it
    // pass to the next line.
    if (p.row > 1) {
      --p.row;
    } else {
      ++p.cur;
      ++p.line;
    }
    RedrawAll(p);
  } while (p.key == 26 && hasNext(p));
  endRepeat(p, 26);
}

void ScrollBackward(Pass& p) {
  StoreCurrentLine(p);
  if (TopOfScreenLine(p) == p.doc.begin()) return;
  p.unit.repeatKey = 23;
  do {
    if (p.row < p.textRows) {
      ++p.row;
    } else {
      --p.cur;
      --p.line;
    }
    RedrawAll(p);
  } while (p.key == 23 && TopOfScreenLine(p) != p.doc.begin());
  endRepeat(p, 23);
}

void PageDown(Pass& p) {
  if (!hasNext(p)) return;
  p.unit.repeatKey = 3;
  StoreCurrentLine(p);
  do {
    // One line less than a screenful, so successive pages share a line. On reaching the last line,
    // the cursor goes to the top row.
    for (int i = 0; i < p.textRows - 1 && hasNext(p); ++i) ++p.cur, ++p.line;
    if (!hasNext(p)) p.row = 1;
    RedrawAll(p);
  } while (p.key == 3);
  endRepeat(p, 3);
}

void PageUp(Pass& p) {
  if (p.line == 1) return;
  p.unit.repeatKey = 18;
  StoreCurrentLine(p);
  do {
    const int n = std::min(p.textRows, p.line);
    for (int i = 0; i < n - 1 && hasPrev(p); ++i) --p.cur, --p.line;
    if (p.row > p.line) p.row = p.line;
    RedrawAll(p);
  } while (p.key == 18);
  endRepeat(p, 18);
}

void WordRight(Pass& p) {
  auto word = [&p](int c) { return IsWordChar(std::uint8_t(p.buf[std::size_t(c - 1)])); };
  if (p.col > length(p)) {
    if (!hasNext(p)) return;
    // CursorDown also loads the new line into the buffer, which the tests below read.
    CursorDown(p);
    p.col = 1;
    if (length(p) > 0 && word(1)) return;
  }
  while (p.col <= length(p) && word(p.col)) ++p.col;
  while (p.col <= length(p) && !word(p.col)) ++p.col;
}

void WordLeft(Pass& p) {
  auto word = [&p](int c) { return IsWordChar(std::uint8_t(p.buf[std::size_t(c - 1)])); };
  if (p.col > length(p) + 1) p.col = length(p) + 1;
  --p.col;
  while (p.col > 0 && !word(p.col)) --p.col;
  if (p.col == 0) {
    if (hasPrev(p)) {
      CursorUp(p);
      p.col = length(p);
    }
  } else {
    while (p.col > 0 && word(p.col)) --p.col;
  }
  // The scans stop one column before their target. Column 0 without a previous line becomes 1;
  // after CursorUp this gives the column just past the previous line's end.
  ++p.col;
}

void GotoTopOfFile(Pass& p) {
  StoreCurrentLine(p);
  p.cur = p.doc.begin();
  LoadCurrentLine(p);
  p.col = p.row = p.line = 1;
  p.scroll = 0;
  RedrawAll(p);
}

void GotoEndOfFile(Pass& p) {
  StoreCurrentLine(p);
  while (hasNext(p)) {
    ++p.cur;
    ++p.line;
    if (p.row < p.textRows) ++p.row;
  }
  LoadCurrentLine(p);
  TrimTrailingBlanks(p.buf);
  p.col = length(p) + 1;
  // Scrolls just far enough to show the cursor in the last visible column: width 80 and column 101
  // give a scroll of 21.
  if (p.col > p.scroll + p.width) p.scroll = p.col - p.width;
  RedrawAll(p);
}

void GotoTopOfScreen(Pass& p) {
  StoreCurrentLine(p);
  p.cur = TopOfScreenLine(p);
  LoadCurrentLine(p);
  p.line = p.line + 1 - p.row;
  p.row = 1;
}

void GotoBottomOfScreen(Pass& p) {
  StoreCurrentLine(p);
  while (hasNext(p) && p.row < p.textRows) {
    ++p.cur;
    ++p.row;
    ++p.line;
  }
  LoadCurrentLine(p);
}

void TypeChar(Pass& p, std::uint8_t ch) {
  // A full line gives up a trailing blank to make room; otherwise the key is refused, as a line's
  // text may not exceed 255 characters.
  if (length(p) == 255 && p.buf.back() == ' ') p.buf.pop_back();
  if (length(p) == 255 || p.col > 255) {
    Beep();
    return;
  }
  PadLineToCursor(p);
  if (!p.unit.overstrikeMode) {
    p.buf.insert(std::size_t(p.col - 1), 1, char(ch));
    DrawTextRow(p, p.buf, p.col, p.row);
  } else {
    if (p.col <= length(p)) p.buf[std::size_t(p.col - 1)] = char(ch);
    else p.buf.push_back(char(ch));
    PutEditCell(p.col - p.scroll, p.firstTextRow + p.row, ch);
  }
  ++p.col;
}

void DeleteLeft(Pass& p) {
  if (p.col > 1) {
    --p.col;
    if (length(p) >= p.col) {
      p.buf.erase(std::size_t(p.col - 1), 1);
      DrawTextRow(p, p.buf, p.col, p.row);
    }
  } else if (hasPrev(p)) {
    CursorUp(p);
    // The column is set to the seam before joining, so the redraw starts there. If the join is
    // refused, the cursor stays at the end of the previous line.
    p.col = length(p) + 1;
    JoinNextLine(p);
  }
}

void DeleteCharAtCursor(Pass& p) {
  if (length(p) >= p.col) {
    p.buf.erase(std::size_t(p.col - 1), 1);
    DrawTextRow(p, p.buf, p.col, p.row);
  } else {
    PadLineToCursor(p);
    JoinNextLine(p);
  }
}

void JoinNextLine(Pass& p) {
  if (!hasNext(p)) return;
  const LineNode next = std::next(p.cur);
  // A join that would exceed the limit is refused whole, with both lines kept.
  if (p.buf.size() + next->size() > kMaxLineLength) {
    Beep();
    return;
  }
  p.buf += *next;
  DrawTextRow(p, p.buf, p.col, p.row);
  p.doc.erase(next);
  RedrawRowsFrom(p, std::next(p.cur), p.row + 1);
}

void DeleteWordRight(Pass& p) {
  if (p.col > length(p)) {
    PadLineToCursor(p);
    JoinNextLine(p);
    return;
  }
  // Takes a whole word, or a single other character, and the blanks after it: at column 1 of "ab
  // cd", `end` reaches 5 and four characters go.
  int end = p.col;
  if (IsWordChar(std::uint8_t(p.buf[std::size_t(end - 1)]))) {
    while (end <= length(p) && IsWordChar(std::uint8_t(p.buf[std::size_t(end - 1)]))) ++end;
  } else {
    ++end;
  }
  while (end <= length(p) && p.buf[std::size_t(end - 1)] == ' ') ++end;
  p.buf.erase(std::size_t(p.col - 1), std::size_t(end - p.col));
  DrawTextRow(p, p.buf, p.col, p.row);
}

void DeleteToLineEnd(Pass& p) {
  if (length(p) >= p.col) {
    p.buf.resize(std::size_t(p.col - 1));
    DrawTextRow(p, p.buf, p.col, p.row);
  }
}

void DeleteLine(Pass& p) {
  if (hasNext(p)) {
    p.unit.repeatKey = 25;
    do {
      p.cur = p.doc.erase(p.cur);
      RedrawRowsFrom(p, p.cur, p.row);
    } while (p.key == 25 && hasNext(p));
    p.unit.repeatKey = 0;
    if (p.key == 25) RedrawAll(p);
  } else {
    // The last line is emptied rather than erased, so the list keeps a node for the cursor.
    p.buf.clear();
    StoreCurrentLine(p);
    DrawTextRow(p, p.buf, p.scroll + 1, p.row);
  }
  LoadCurrentLine(p);
  p.col = 1;
}

void RestoreLine(Pass& p) {
  // Drops the changes made in the buffer since the line was last stored; what a command has
  // already stored stays.
  LoadCurrentLine(p);
  TrimTrailingBlanks(p.buf);
  DrawTextRow(p, p.buf, p.scroll + 1, p.row);
  if (p.col > length(p) + 1) p.col = length(p) + 1;
}

void SplitLine(Pass& p) {
  do {
    std::string rest = FromColumn(p.buf, p.col);
    p.buf = FirstChars(p.buf, p.col - 1);
    // The cursor stays on the first part. A further pass cuts the shortened buffer at the same
    // column, so it adds an empty line.
    p.doc.insert(std::next(p.cur), std::move(rest));
    StoreCurrentLine(p);
    RedrawRowsFrom(p, p.cur, p.row);
  } while (p.key != 0);
  p.unit.repeatKey = 0;
}

// Block marking runs this while its marks hold list nodes and line numbers, so a command added
// here must not erase, insert or split lines. False means the key is no movement.
bool MoveCursor(Pass& p, std::uint8_t key) {
  switch (key) {
    case 19: ColumnLeft(p); break;
    case 4: ColumnRight(p); break;
    case 24: CursorDown(p); break;
    case 5: CursorUp(p); break;
    case 18: PageUp(p); break;
    case 3: PageDown(p); break;
    case 6: WordRight(p); break;
    case 1: WordLeft(p); break;
    case 23: ScrollBackward(p); break;
    case 26: ScrollForward(p); break;
    default: return false;
  }
  return true;
}

void NewLine(Pass& p) {
  if (!p.unit.overstrikeMode) SplitLine(p);
  // The column is reset only after SplitLine has used it. In overstrike mode the text is not
  // split, and on the last line only the column changes.
  p.col = 1;
  CursorDown(p);
}

}  // namespace editor
