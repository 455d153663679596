// The ^K block commands: delete, copy, move and write a block, read a file in.
#include "editor/pass.h"
#include "platform/text/console.h"
#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"

namespace editor {

namespace {

constexpr std::uint8_t kCtrlU = 21;

// The node is a list iterator: it survives insertions and splices elsewhere in the document, but
// not the erasing of its own line. The numbers count from 1.
struct EditMark {
  LineNode node;
  int column = 1, row = 1, line = 1;
};

// The end column is exclusive: marks at columns 3 and 7 of one line enclose columns 3 to 6.
// newPosition is set only when three marks are asked for.
struct Block {
  EditMark start, end, newPosition;
  bool cancelled = false;
  bool oneLine() const { return start.node == end.node; }
};

EditMark markPosition(Pass& p, std::string_view prompt, bool& cancelled) {
  pc::Console& con = pc::console();
  con.highVideo();
  WriteAt(1, 1, "  ");
  con.write(prompt);
  con.write(" <RETURN>");
  con.clrEol();
  con.lowVideo();
  for (;;) {
    ScrollSideways(p);
    PlaceCursor(p);
    const std::uint8_t k = GetKey(p.unit);
    p.key = k;
    if (k == pc::kKeyEnter || k == kCtrlU) {
      cancelled = k == kCtrlU;
      break;
    }
    if (k == 17) QuickMenu(p);
    else MoveCursor(p, k);  // every other key, Esc included, is ignored
  }
  return {p.cur, p.col, p.row, p.line};
}

Block markBlock(Pass& p, int marks) {
  Block b;
  StoreCurrentLine(p);
  p.unit.findAllowed = false;
  b.start = markPosition(p, "Blockanfang", b.cancelled);
  if (!b.cancelled) b.end = markPosition(p, "Blockende", b.cancelled);
  if (!b.cancelled && marks == 3) b.newPosition = markPosition(p, "Neue Position", b.cancelled);
  p.unit.findAllowed = true;
  return b;
}

// The end must lie strictly behind the start, so two marks at the same place count as no block.
bool markOrderValid(const Block& b) {
  return b.start.line < b.end.line || (b.start.line == b.end.line && b.start.column < b.end.column);
}

bool usable(const Block& b) { return !b.cancelled && markOrderValid(b); }

// The block's text as lines; false when memory ran short before the middle lines were all
// taken (the copy is then incomplete).
bool copyBlockLines(Pass& p, const Block& b, LineList& out) {
  const EditMark &s = b.start, &e = b.end;
  if (b.oneLine()) {
    out.push_back(Columns(*s.node, s.column, e.column - 1));
    return true;
  }
  out.push_back(FromColumn(*s.node, s.column));
  std::size_t inUse = ListBytes(p.doc) + ListBytes(out);
  for (LineNode n = std::next(s.node); n != e.node; ++n) {
    if (FreeMemoryClipped(p.unit.heap, inUse) <= kLowMemoryLimit) return false;
    out.push_back(*n);
    inUse += LineBytes(*n);
  }
  out.push_back(FirstChars(*e.node, e.column - 1));
  return true;
}

void insertLinesAtCursor(Pass& p, LineList& lines) {
  PadLineToCursor(p);
  if (lines.size() == 1) {
    p.buf.insert(std::size_t(p.col - 1), lines.front());
    const bool spilled = p.buf.size() > kMaxLineLength;
    SpillOverflow(p, p.cur, p.buf);
    DrawTextRow(p, p.buf, p.col, p.row);
    if (spilled) RedrawRowsFrom(p, std::next(p.cur), p.row + 1);
    return;
  }
  const std::string rest = FromColumn(p.buf, p.col);
  p.buf = FirstChars(p.buf, p.col - 1) + std::string(lines.front());
  std::string lastText = std::string(lines.back()) + rest;
  lines.pop_front();
  const LineNode last = std::prev(lines.end());
  const LineNode after = std::next(p.cur);
  p.doc.splice(after, lines);
  SpillOverflow(p, last, lastText);
  *last = lastText;
  SpillOverflow(p, p.cur, p.buf);
  if (p.unit.insertRedraw) {
    StoreCurrentLine(p);
    RedrawRowsFrom(p, p.cur, p.row);
  }
}

void deleteBlockLines(Pass& p, const Block& b) {
  const EditMark &s = b.start, &e = b.end;
  if (b.oneLine()) {
    p.buf = FirstChars(p.buf, s.column - 1) + FromColumn(p.buf, e.column);
    p.col = s.column;
    DrawTextRow(p, p.buf, p.col, p.row);
    return;
  }
  std::string joined = FirstChars(*s.node, s.column - 1) + FromColumn(*e.node, e.column);
  p.doc.erase(std::next(s.node), std::next(e.node));
  SpillOverflow(p, s.node, joined);
  *s.node = joined;
  p.line = s.line, p.col = s.column, p.row = s.row;
  InitEditView(p);
}

// Asks for a file name after `prompt` and takes it whole; a name longer than any path
// the system takes is refused with a beep, and the prompt comes again.
std::string readFileNamePrompt(Pass& p, std::string_view prompt) {
  for (;;) {
    WriteAt(1, 1, prompt);
    pc::console().clrEol();
    std::string name = pc::console().readLn(pc::kMaxPathLength + 1);
    if (pc::console().whereY() > 2) {
      StoreCurrentLine(p);
      RedrawAll(p);
    }
    if (name.size() <= pc::kMaxPathLength) return name;
    Beep();
  }
}

std::string blockFileText(const Block& b, std::string_view lineEnd) {
  if (b.oneLine()) return Columns(*b.start.node, b.start.column, b.end.column - 1);
  std::string text = FromColumn(*b.start.node, b.start.column);
  for (LineNode n = std::next(b.start.node); n != b.end.node; ++n) {
    text += lineEnd;
    text += n->view();
  }
  text += lineEnd;
  return text + FirstChars(*b.end.node, b.end.column - 1);
}

}  // namespace

void DeleteBlockCommand(Pass& p) {
  const Block b = markBlock(p, 2);
  if (usable(b)) deleteBlockLines(p, b);
  RefreshPromptRow(p);
}

void CopyBlockCommand(Pass& p) {
  const Block b = markBlock(p, 3);
  if (usable(b)) {
    LineList copy;
    if (copyBlockLines(p, b, copy)) insertLinesAtCursor(p, copy);
    else Beep();  // an incomplete copy is refused rather than inserted
  }
  RefreshPromptRow(p);
}

void MoveBlockCommand(Pass& p) {
  Block b = markBlock(p, 3);
  EditMark& s = b.start;
  EditMark& e = b.end;
  EditMark& n = b.newPosition;
  // A move into the block itself changes nothing: into its lines, or for a block within
  // one line, to a column from its start to its end mark.
  const bool inside = b.oneLine() ? n.node == s.node && n.column >= s.column && n.column <= e.column
                                  : n.line >= s.line && n.line <= e.line;
  if (!usable(b) || inside) {
    RefreshPromptRow(p);
    return;
  }
  LineList moved;
  int spilled = 0;  // lines the joined start and end line took beyond 255 characters
  const std::string startText = *s.node;
  if (b.oneLine()) {
    moved.push_back(Columns(startText, s.column, e.column - 1));
    *s.node = FirstChars(startText, s.column - 1) + FromColumn(startText, e.column);
    if (n.node == s.node && n.column > e.column) n.column -= e.column - s.column;
  } else {
    const std::string endText = *e.node;
    moved.push_back(FromColumn(startText, s.column));
    std::string joined = FirstChars(startText, s.column - 1) + FromColumn(endText, e.column);
    *e.node = FirstChars(endText, e.column - 1);
    moved.splice(moved.end(), p.doc, std::next(s.node), std::next(e.node));
    spilled = SpillOverflow(p, s.node, joined);
    *s.node = joined;
  }
  p.cur = n.node;
  p.col = n.column, p.row = n.row, p.line = n.line;
  LoadCurrentLine(p);
  p.unit.insertRedraw = false;
  insertLinesAtCursor(p, moved);
  p.unit.insertRedraw = true;
  StoreCurrentLine(p);
  if (n.line > e.line) {
    const int removed = e.line - s.line - spilled;
    p.line -= removed;
    p.row = p.row > removed ? p.row - removed : 1;
  }
  InitEditView(p);
  RefreshPromptRow(p);
}

void WriteBlockCommand(Pass& p) {
  const Block b = markBlock(p, 2);
  if (usable(b)) {
    const std::string name = readFileNamePrompt(p, "Datei zum Schreiben: ");
    // The target is replaced only when the whole block was written; a failure says so
    // and leaves the editor running with its text.
    if (!name.empty() && pc::writeFileSafely(name, blockFileText(b, p.unit.lineEnd)) != 0) {
      Beep();
      p.unit.message = WriteFailedMessage(name);
    }
  }
  RefreshPromptRow(p);
}

void ReadFileCommand(Pass& p) {
  StoreCurrentLine(p);
  for (;;) {
    const std::string name = readFileNamePrompt(p, "Datei zum Lesen: ");
    if (name.empty()) break;
    LineList lines;
    // A file that cannot be opened or read asks for the name again.
    if (LoadTextFile(name, lines, p.unit.heap, ListBytes(p.doc)).error != 0) continue;
    if (!lines.empty()) insertLinesAtCursor(p, lines);
    break;
  }
  RefreshPromptRow(p);
}

}  // namespace editor
