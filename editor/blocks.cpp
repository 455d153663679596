// The ^K block commands: delete, copy, move and write a block, read a file in.
#include "editor/pass.h"
#include "platform/text/console.h"
#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"

namespace editor {

namespace {

constexpr std::uint8_t kCtrlU = 21;

struct EditMark {
  LineNode node;
  int column = 1, row = 1, line = 1;
};

struct Block {
  EditMark start, end, newPosition;
  bool cancelled = false;
  bool oneLine() const { return start.node == end.node; }
};

EditMark markPosition(Pass& p, std::string_view prompt, bool& cancelled) {
  pc::Console& con = pc::console();
  con.highVideo();
  writeAt(1, 1, "  ");
  con.write(prompt);
  con.write(" <RETURN>");
  con.clrEol();
  con.lowVideo();
  for (;;) {
    scrollSideways(p);
    placeCursor(p);
    const std::uint8_t k = getKey(p.unit);
    p.key = k;
    if (k == pc::kKeyEnter || k == kCtrlU) {
      cancelled = k == kCtrlU;
      break;
    }
    if (k == 17) quickMenu(p);
    else moveCursor(p, k);  // every other key, Esc included, is ignored
  }
  return {p.cur, p.col, p.row, p.line};
}

Block markBlock(Pass& p, int marks) {
  Block b;
  storeCurrentLine(p);
  p.unit.findAllowed = false;
  b.start = markPosition(p, "Blockanfang", b.cancelled);
  if (!b.cancelled) b.end = markPosition(p, "Blockende", b.cancelled);
  if (!b.cancelled && marks == 3) b.newPosition = markPosition(p, "Neue Position", b.cancelled);
  p.unit.findAllowed = true;
  return b;
}

bool markOrderValid(const Block& b) {
  return b.start.line < b.end.line || (b.start.line == b.end.line && b.start.column < b.end.column);
}

bool usable(const Block& b) { return !b.cancelled && markOrderValid(b); }

// The block's text as lines; false when memory ran short before the middle lines were all
// taken (the copy is then incomplete).
bool copyBlockLines(Pass& p, const Block& b, LineList& out) {
  const EditMark &s = b.start, &e = b.end;
  if (b.oneLine()) {
    out.push_back(columns(*s.node, s.column, e.column - 1));
    return true;
  }
  out.push_back(fromColumn(*s.node, s.column));
  std::size_t inUse = listBytes(p.doc) + listBytes(out);
  for (LineNode n = std::next(s.node); n != e.node; ++n) {
    if (freeMemoryClipped(p.unit.heap, inUse) <= kLowMemoryLimit) return false;
    out.push_back(*n);
    inUse += lineBytes(*n);
  }
  out.push_back(firstChars(*e.node, e.column - 1));
  return true;
}

void insertLinesAtCursor(Pass& p, LineList& lines) {
  padLineToCursor(p);
  if (lines.size() == 1) {
    p.buf.insert(std::size_t(p.col - 1), lines.front());
    const bool spilled = p.buf.size() > kMaxLineLength;
    spillOverflow(p, p.cur, p.buf);
    drawTextRow(p, p.buf, p.col, p.row);
    if (spilled) redrawRowsFrom(p, std::next(p.cur), p.row + 1);
    return;
  }
  const std::string rest = fromColumn(p.buf, p.col);
  p.buf = firstChars(p.buf, p.col - 1) + std::string(lines.front());
  std::string lastText = std::string(lines.back()) + rest;
  lines.pop_front();
  const LineNode last = std::prev(lines.end());
  const LineNode after = std::next(p.cur);
  p.doc.splice(after, lines);
  spillOverflow(p, last, lastText);
  *last = lastText;
  spillOverflow(p, p.cur, p.buf);
  if (p.unit.insertRedraw) {
    storeCurrentLine(p);
    redrawRowsFrom(p, p.cur, p.row);
  }
}

void deleteBlockLines(Pass& p, const Block& b) {
  const EditMark &s = b.start, &e = b.end;
  if (b.oneLine()) {
    p.buf = firstChars(p.buf, s.column - 1) + fromColumn(p.buf, e.column);
    p.col = s.column;
    drawTextRow(p, p.buf, p.col, p.row);
    return;
  }
  std::string joined = firstChars(*s.node, s.column - 1) + fromColumn(*e.node, e.column);
  p.doc.erase(std::next(s.node), std::next(e.node));
  spillOverflow(p, s.node, joined);
  *s.node = joined;
  p.line = s.line, p.col = s.column, p.row = s.row;
  initEditView(p);
}

// Asks for a file name after `prompt` and takes it whole; a name longer than any path
// the system takes is refused with a beep, and the prompt comes again.
std::string readFileNamePrompt(Pass& p, std::string_view prompt) {
  for (;;) {
    writeAt(1, 1, prompt);
    pc::console().clrEol();
    std::string name = pc::console().readLn(pc::kMaxPathLength + 1);
    if (pc::console().whereY() > 2) {
      storeCurrentLine(p);
      redrawAll(p);
    }
    if (name.size() <= pc::kMaxPathLength) return name;
    beep();
  }
}

std::string blockFileText(const Block& b, std::string_view lineEnd) {
  if (b.oneLine()) return columns(*b.start.node, b.start.column, b.end.column - 1);
  std::string text = fromColumn(*b.start.node, b.start.column);
  for (LineNode n = std::next(b.start.node); n != b.end.node; ++n) {
    text += lineEnd;
    text += n->view();
  }
  text += lineEnd;
  return text + firstChars(*b.end.node, b.end.column - 1);
}

}  // namespace

void deleteBlockCommand(Pass& p) {
  const Block b = markBlock(p, 2);
  if (usable(b)) deleteBlockLines(p, b);
  refreshPromptRow(p);
}

void copyBlockCommand(Pass& p) {
  const Block b = markBlock(p, 3);
  if (usable(b)) {
    LineList copy;
    if (copyBlockLines(p, b, copy)) insertLinesAtCursor(p, copy);
    else beep();  // an incomplete copy is refused rather than inserted
  }
  refreshPromptRow(p);
}

void moveBlockCommand(Pass& p) {
  Block b = markBlock(p, 3);
  EditMark& s = b.start;
  EditMark& e = b.end;
  EditMark& n = b.newPosition;
  // A move into the block itself changes nothing: into its lines, or for a block within
  // one line, to a column from its start to its end mark.
  const bool inside = b.oneLine() ? n.node == s.node && n.column >= s.column && n.column <= e.column
                                  : n.line >= s.line && n.line <= e.line;
  if (!usable(b) || inside) {
    refreshPromptRow(p);
    return;
  }
  LineList moved;
  int spilled = 0;  // lines the joined start and end line took beyond 255 characters
  const std::string startText = *s.node;
  if (b.oneLine()) {
    moved.push_back(columns(startText, s.column, e.column - 1));
    *s.node = firstChars(startText, s.column - 1) + fromColumn(startText, e.column);
    if (n.node == s.node && n.column > e.column) n.column -= e.column - s.column;
  } else {
    const std::string endText = *e.node;
    moved.push_back(fromColumn(startText, s.column));
    std::string joined = firstChars(startText, s.column - 1) + fromColumn(endText, e.column);
    *e.node = firstChars(endText, e.column - 1);
    moved.splice(moved.end(), p.doc, std::next(s.node), std::next(e.node));
    spilled = spillOverflow(p, s.node, joined);
    *s.node = joined;
  }
  p.cur = n.node;
  p.col = n.column, p.row = n.row, p.line = n.line;
  loadCurrentLine(p);
  p.unit.insertRedraw = false;
  insertLinesAtCursor(p, moved);
  p.unit.insertRedraw = true;
  storeCurrentLine(p);
  if (n.line > e.line) {
    const int removed = e.line - s.line - spilled;
    p.line -= removed;
    p.row = p.row > removed ? p.row - removed : 1;
  }
  initEditView(p);
  refreshPromptRow(p);
}

void writeBlockCommand(Pass& p) {
  const Block b = markBlock(p, 2);
  if (usable(b)) {
    const std::string name = readFileNamePrompt(p, "Datei zum Schreiben: ");
    // The target is replaced only when the whole block was written; a failure says so
    // and leaves the editor running with its text.
    if (!name.empty() && pc::writeFileSafely(name, blockFileText(b, p.unit.lineEnd)) != 0) {
      beep();
      p.unit.message = writeFailedMessage(name);
    }
  }
  refreshPromptRow(p);
}

void readFileCommand(Pass& p) {
  storeCurrentLine(p);
  for (;;) {
    const std::string name = readFileNamePrompt(p, "Datei zum Lesen: ");
    if (name.empty()) break;
    LineList lines;
    // A file that cannot be opened or read asks for the name again.
    if (loadTextFile(name, lines, p.unit.heap, listBytes(p.doc)).error != 0) continue;
    if (!lines.empty()) insertLinesAtCursor(p, lines);
    break;
  }
  refreshPromptRow(p);
}

}  // namespace editor
