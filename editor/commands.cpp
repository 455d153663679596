// Cursor movement and text changes of the line editor.
#include <algorithm>

#include "editor/pass.h"

namespace editor {

namespace {

// p.buf is the working copy of the current line. Its node may hold older text until
// storeCurrentLine, so lengths are taken from the buffer.
int length(const Pass& p) { return int(p.buf.size()); }
bool hasNext(const Pass& p) { return std::next(p.cur) != p.doc.end(); }
bool hasPrev(const Pass& p) { return p.cur != p.doc.begin(); }

// The end of a repeatable command: a redraw cut short by the repeat key is made good.
void endRepeat(Pass& p, std::uint8_t repeatKey) {
  // The repeat key is cleared first, so that it can't cut short the redraw below.
  p.unit.repeatKey = 0;
  loadCurrentLine(p);
  if (p.key == repeatKey) redrawAll(p);
}

}  // namespace

void padLineToCursor(Pass& p) {
  // The cursor may stand right of the line's end. With "ab" and column 6 the buffer grows to five
  // characters, so that an insertion at index 5 is in range.
  if (length(p) < p.col - 1) p.buf.resize(std::size_t(p.col - 1), ' ');
}

void columnLeft(Pass& p) {
  if (p.col > 1) --p.col;
}

void columnRight(Pass& p) {
  if (p.col < 255) ++p.col;
}

void tab(Pass& p) {
  // Goes to the next multiple of 8: 1 to 8, 8 to 16, 245 to 248. From 246 on the cursor stays.
  if (p.col < 246) p.col = (p.col / 8 + 1) * 8;
}

void lineStart(Pass& p) { p.col = 1; }

void lineEnd(Pass& p) {
  // Trailing blanks don't count as text. A full line puts the cursor at column 256, where typeChar
  // refuses input.
  trimTrailingBlanks(p.buf);
  p.col = length(p) + 1;
}

void cursorDown(Pass& p) {
  if (!hasNext(p)) return;
  p.unit.repeatKey = 24;
  // The buffer goes back to its node before p.cur leaves it; endRepeat loads the line arrived at.
  storeCurrentLine(p);
  do {
    ++p.cur;
    ++p.line;
    // On the last row the text scrolls, which takes a full redraw, and the key found in p.key
    // after it decides whether to go on. Elsewhere only the row changes and clearing the key ends
    // the loop.
    if (p.row == p.textRows) {
      redrawAll(p);
    } else {
      ++p.row;
      p.key = 0;
    }
  } while (p.key == 24 && hasNext(p));
  endRepeat(p, 24);
}

void cursorUp(Pass& p) {
  if (!hasPrev(p)) return;
  p.unit.repeatKey = 5;
  storeCurrentLine(p);
  do {
    --p.cur;
    --p.line;
    if (p.row == 1) {
      redrawAll(p);
    } else {
      --p.row;
      p.key = 0;
    }
  } while (p.key == 5 && hasPrev(p));
  endRepeat(p, 5);
}

void scrollForward(Pass& p) {
  storeCurrentLine(p);
  if (!hasNext(p)) return;
  p.unit.repeatKey = 26;
  do {
    // The cursor keeps its line and rises with the text; only from row 1 does it pass to the next
    // line.
    if (p.row > 1) {
      --p.row;
    } else {
      ++p.cur;
      ++p.line;
    }
    redrawAll(p);
  } while (p.key == 26 && hasNext(p));
  endRepeat(p, 26);
}

void scrollBackward(Pass& p) {
  storeCurrentLine(p);
  // With the document's first line already on top there is nothing to scroll in. Otherwise this
  // mirrors scrollForward, the cursor sinking with its line down to the last row.
  if (topOfScreenLine(p) == p.doc.begin()) return;
  p.unit.repeatKey = 23;
  do {
    if (p.row < p.textRows) {
      ++p.row;
    } else {
      --p.cur;
      --p.line;
    }
    redrawAll(p);
  } while (p.key == 23 && topOfScreenLine(p) != p.doc.begin());
  endRepeat(p, 23);
}

void pageDown(Pass& p) {
  if (!hasNext(p)) return;
  p.unit.repeatKey = 3;
  storeCurrentLine(p);
  do {
    // One line less than a screen, so with 20 rows it goes 19 lines on. If that reaches the last
    // line, it is shown at the top.
    for (int i = 0; i < p.textRows - 1 && hasNext(p); ++i) ++p.cur, ++p.line;
    if (!hasNext(p)) p.row = 1;
    redrawAll(p);
  } while (p.key == 3);
  endRepeat(p, 3);
}

void pageUp(Pass& p) {
  if (p.line == 1) return;
  p.unit.repeatKey = 18;
  storeCurrentLine(p);
  do {
    const int n = std::min(p.textRows, p.line);
    for (int i = 0; i < n - 1 && hasPrev(p); ++i) --p.cur, --p.line;
    // A row greater than the line number would need lines before the first one.
    if (p.row > p.line) p.row = p.line;
    redrawAll(p);
  } while (p.key == 18);
  endRepeat(p, 18);
}

void wordRight(Pass& p) {
  auto word = [&p](int c) { return isWordChar(std::uint8_t(p.buf[std::size_t(c - 1)])); };
  if (p.col > length(p)) {
    if (!hasNext(p)) return;
    cursorDown(p);
    p.col = 1;
    // Stops here when the new line begins with a word, otherwise the loops below skip to the first
    // one. The length is tested first because word(1) reads the buffer.
    if (length(p) > 0 && word(1)) return;
  }
  while (p.col <= length(p) && word(p.col)) ++p.col;
  while (p.col <= length(p) && !word(p.col)) ++p.col;
}

void wordLeft(Pass& p) {
  auto word = [&p](int c) { return isWordChar(std::uint8_t(p.buf[std::size_t(c - 1)])); };
  if (p.col > length(p) + 1) p.col = length(p) + 1;
  // Column 0 serves as the mark for "nothing further left", and the final increment turns it into
  // a valid column. In "ab cd" from column 4 the search passes the blank, runs over "ab" to 0 and
  // ends at 1.
  --p.col;
  while (p.col > 0 && !word(p.col)) --p.col;
  if (p.col == 0) {
    if (hasPrev(p)) {
      cursorUp(p);
      p.col = length(p);
    }
  } else {
    while (p.col > 0 && word(p.col)) --p.col;
  }
  ++p.col;
}

void gotoTopOfFile(Pass& p) {
  storeCurrentLine(p);
  p.cur = p.doc.begin();
  loadCurrentLine(p);
  p.col = p.row = p.line = 1;
  p.scroll = 0;
  redrawAll(p);
}

void gotoEndOfFile(Pass& p) {
  storeCurrentLine(p);
  while (hasNext(p)) {
    ++p.cur;
    ++p.line;
    if (p.row < p.textRows) ++p.row;
  }
  loadCurrentLine(p);
  trimTrailingBlanks(p.buf);
  p.col = length(p) + 1;
  // Scrolls just far enough to make the cursor column the last visible one: column 100 in a width
  // of 80 gives a scroll of 20.
  if (p.col > p.scroll + p.width) p.scroll = p.col - p.width;
  redrawAll(p);
}

void gotoTopOfScreen(Pass& p) {
  storeCurrentLine(p);
  p.cur = topOfScreenLine(p);
  loadCurrentLine(p);
  p.line = p.line + 1 - p.row;
  p.row = 1;
}

void gotoBottomOfScreen(Pass& p) {
  storeCurrentLine(p);
  // Stays within the rows shown, so nothing has to be redrawn.
  while (hasNext(p) && p.row < p.textRows) {
    ++p.cur;
    ++p.row;
    ++p.line;
  }
  loadCurrentLine(p);
}

void typeChar(Pass& p, std::uint8_t ch) {
  // A full line gives up a trailing blank to make room for the new character; without one the key
  // is refused with a beep.
  if (length(p) == 255 && p.buf.back() == ' ') p.buf.pop_back();
  if (length(p) == 255 || p.col > 255) {
    beep();
    return;
  }
  padLineToCursor(p);
  if (!p.unit.overstrikeMode) {
    p.buf.insert(std::size_t(p.col - 1), 1, char(ch));
    drawTextRow(p, p.buf, p.col, p.row);
  } else {
    if (p.col <= length(p)) p.buf[std::size_t(p.col - 1)] = char(ch);
    else p.buf.push_back(char(ch));
    // Overwriting shifts nothing, so one cell is drawn instead of the rest of the row.
    putEditCell(p.col - p.scroll, p.firstTextRow + p.row, ch);
  }
  ++p.col;
}

void deleteLeft(Pass& p) {
  if (p.col > 1) {
    --p.col;
    if (length(p) >= p.col) {
      p.buf.erase(std::size_t(p.col - 1), 1);
      drawTextRow(p, p.buf, p.col, p.row);
    }
  } else if (hasPrev(p)) {
    // At column 1 the line is joined to the one above. cursorUp stores the buffer first, so
    // joinNextLine finds the current text in the node.
    cursorUp(p);
    p.col = length(p) + 1;
    joinNextLine(p);
  }
}

void deleteCharAtCursor(Pass& p) {
  if (length(p) >= p.col) {
    p.buf.erase(std::size_t(p.col - 1), 1);
    drawTextRow(p, p.buf, p.col, p.row);
  } else {
    // Padding first makes the next line's text begin exactly at the cursor, even beyond the line's
    // end.
    padLineToCursor(p);
    joinNextLine(p);
  }
}

void joinNextLine(Pass& p) {
  if (!hasNext(p)) return;
  const LineNode next = std::next(p.cur);
  // Joined whole or not at all: 200 and 60 characters would exceed 255, so both lines stay as they
  // are.
  if (p.buf.size() + next->size() > kMaxLineLength) {
    beep();
    return;
  }
  p.buf += *next;
  drawTextRow(p, p.buf, p.col, p.row);
  p.doc.erase(next);
  redrawRowsFrom(p, std::next(p.cur), p.row + 1);
}

void deleteWordRight(Pass& p) {
  if (p.col > length(p)) {
    padLineToCursor(p);
    joinNextLine(p);
    return;
  }
  // `end` becomes the first column kept. It passes a run of word characters or one other
  // character, then the blanks: in "foo  bar" from column 1 it reaches 6, and five characters go.
  int end = p.col;
  if (isWordChar(std::uint8_t(p.buf[std::size_t(end - 1)]))) {
    while (end <= length(p) && isWordChar(std::uint8_t(p.buf[std::size_t(end - 1)]))) ++end;
  } else {
    ++end;
  }
  while (end <= length(p) && p.buf[std::size_t(end - 1)] == ' ') ++end;
  p.buf.erase(std::size_t(p.col - 1), std::size_t(end - p.col));
  drawTextRow(p, p.buf, p.col, p.row);
}

void deleteToLineEnd(Pass& p) {
  if (length(p) >= p.col) {
    p.buf.resize(std::size_t(p.col - 1));
    drawTextRow(p, p.buf, p.col, p.row);
  }
}

void deleteLine(Pass& p) {
  if (hasNext(p)) {
    p.unit.repeatKey = 25;
    do {
      // The following node becomes current while line and row keep their numbers. p.buf still
      // holds the deleted line and is replaced only by the load at the end.
      p.cur = p.doc.erase(p.cur);
      redrawRowsFrom(p, p.cur, p.row);
    } while (p.key == 25 && hasNext(p));
    p.unit.repeatKey = 0;
    if (p.key == 25) redrawAll(p);
  } else {
    // The last line is emptied rather than erased, so p.cur keeps a valid node.
    p.buf.clear();
    storeCurrentLine(p);
    drawTextRow(p, p.buf, p.scroll + 1, p.row);
  }
  loadCurrentLine(p);
  p.col = 1;
}

void restoreLine(Pass& p) {
  // Drops the changes made in p.buf since the line was last stored.
  loadCurrentLine(p);
  trimTrailingBlanks(p.buf);
  drawTextRow(p, p.buf, p.scroll + 1, p.row);
  if (p.col > length(p) + 1) p.col = length(p) + 1;
}

void splitLine(Pass& p) {
  do {
    std::string rest = fromColumn(p.buf, p.col);
    p.buf = firstChars(p.buf, p.col - 1);
    p.doc.insert(std::next(p.cur), std::move(rest));
    storeCurrentLine(p);
    // Another empty split follows as long as the redraw leaves a key in p.key, so the loop ends
    // only when that is 0. The cursor stays on the first half.
    redrawRowsFrom(p, p.cur, p.row);
  } while (p.key != 0);
  p.unit.repeatKey = 0;
}

// Returns false, with nothing done, for a key that is no movement. dispatch relies on that to try
// its other commands.
bool moveCursor(Pass& p, std::uint8_t key) {
  switch (key) {
    case 19: columnLeft(p); break;
    case 4: columnRight(p); break;
    case 24: cursorDown(p); break;
    case 5: cursorUp(p); break;
    case 18: pageUp(p); break;
    case 3: pageDown(p); break;
    case 6: wordRight(p); break;
    case 1: wordLeft(p); break;
    case 23: scrollBackward(p); break;
    case 26: scrollForward(p); break;
    default: return false;
  }
  return true;
}

void newLine(Pass& p) {
  // In overstrike mode Enter only moves to the start of the next line and leaves the text unsplit.
  if (!p.unit.overstrikeMode) splitLine(p);
  p.col = 1;
  cursorDown(p);
}

}  // namespace editor
