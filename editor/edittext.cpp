// The key loop of one editing pass and its dispatch, with the ^Q and ^K menus.
#include "editor/pass.h"
#include "platform/text/console.h"

namespace editor {

namespace {

// A second key as its letter: R, r and ^R alike.
std::uint8_t menuLetter(std::uint8_t key) {
  // Capitals lie 32 below small letters and 64 above control codes: r is 114 and ^R is 18, and
  // both come out as 82.
  if (key >= 'a' && key <= 'z') return std::uint8_t(key - 32);
  if (key >= 1 && key <= 26) return std::uint8_t(key + 64);
  return key;
}

void showMenuMark(Pass& p, std::string_view mark) {
  if (p.status) WriteAt(1, 1, mark);
}

void insertControlChar(Pass& p) {
  showMenuMark(p, "^P");
  // The low five bits make A, a and ^A all 1. The key stays in a local, so ^P followed by Esc
  // types code 27 and the pass goes on.
  const std::uint8_t key = GetKey(p.unit), ch = key & 0x1F;
  if (p.status) {
    WriteAt(1, 1, "  ");
    PlaceCursor(p);
  }
  // 0 is a key without a command, which inserts nothing either.
  if (key != 0 && ch != 10 && ch != 13 && ch != 26) TypeChar(p, ch);
  p.key = 0;
}

void blockMenu(Pass& p) {
  showMenuMark(p, "^K");
  p.key = GetKey(p.unit);
  switch (menuLetter(p.key)) {
    case 'D':
    case 'M':
    case 'Q':
    case 'S':
    // These letters end the pass through EditText's loop condition. unit.lastKey still holds the
    // real key, and RunVaskpad picks by its low five bits: S saves and edits on, X quits once
    // saved, M only starts a new pass, D and Q quit without saving.
    case 'X': p.key = pc::kKeyEsc; break;
    case 'Y': DeleteBlockCommand(p); break;
    case 'C': CopyBlockCommand(p); break;
    case 'V': MoveBlockCommand(p); break;
    case 'W': WriteBlockCommand(p); break;
    case 'R': ReadFileCommand(p); break;
    default: break;
  }
  showMenuMark(p, "  ");
}

void dispatch(Pass& p) {
  const std::uint8_t k = p.key;
  if (k >= 32) {
    TypeChar(p, k);
    return;
  }
  if (MoveCursor(p, k)) return;
  switch (k) {
    case pc::kKeyEnter: NewLine(p); break;
    case pc::kKeyBackspace: DeleteLeft(p); break;
    case 7: DeleteCharAtCursor(p); break;
    case 20: DeleteWordRight(p); break;
    case 25: DeleteLine(p); break;
    case pc::kKeyTab: Tab(p); break;
    case 14:
      p.unit.repeatKey = 14;
      SplitLine(p);
      break;
    case 22: ToggleInsertMode(p); break;
    case 16: insertControlChar(p); break;
    case 17: QuickMenu(p); break;
    case 12: RepeatLastSearch(p); break;
    case 11: blockMenu(p); break;
    default: break;
  }
}

}  // namespace

void QuickMenu(Pass& p) {
  showMenuMark(p, "^Q");
  // Home arrives here as two keys: GetKey delivers 17 and queues 19, which this call takes at once
  // as S.
  p.key = GetKey(p.unit);
  const bool find = p.unit.findAllowed;
  switch (menuLetter(p.key)) {
    case 'R': GotoTopOfFile(p); break;
    case 'C': GotoEndOfFile(p); break;
    case 'E': GotoTopOfScreen(p); break;
    case 'X': GotoBottomOfScreen(p); break;
    case 'S': LineStart(p); break;
    case 'D': LineEnd(p); break;
    case 'Y':
      if (find) DeleteToLineEnd(p);
      break;
    case 'L':
      if (find) RestoreLine(p);
      break;
    case 'F':
      if (find) {
        // Set before the command runs, so ^L repeats the right kind even after a search that found
        // nothing.
        p.unit.search.lastSearchKind = 0;
        FindCommand(p, true);
      }
      break;
    case 'A':
      if (find) {
        p.unit.search.lastSearchKind = 1;
        ReplaceCommand(p, true);
      }
      break;
    default: break;
  }
  showMenuMark(p, "  ");
}

void EditText(EditorUnit& unit, LineList& doc, int& col, int& row, int& line, int width, int height, bool status) {
  Pass p{unit, doc, col, row, line, width, height, status, 0, 0, 0, 0, 0, doc.end(), {}};
  InitEditView(p);
  do {
    if (p.status) ShowLineColumn(p);
    if (MemoryLow(p)) WriteAt(1, 1, "\aSpeicherVoll!");
    const bool message = ShowMessage(p);
    // Columns scroll + 1 to scroll + width are visible: with width 77 and scroll 0, column 78 is
    // the first to scroll.
    if (p.col > p.scroll + p.width || p.col <= p.scroll) {
      StoreCurrentLine(p);
      ScrollSideways(p);
    }
    PlaceCursor(p);
    p.key = GetKey(unit);
    // A message stays up until a key arrives, then gives its place back.
    if (message) DrawStatusLine(p);
    dispatch(p);
  } while (p.key != pc::kKeyEsc);
  // The last edits may still be only in p.buf, and the caller saves from doc.
  StoreCurrentLine(p);
}

}  // namespace editor
