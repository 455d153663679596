// The key loop of one editing pass and its dispatch, with the ^Q and ^K menus.
#include "editor/pass.h"
#include "platform/text/console.h"

namespace editor {

namespace {

// A second key as its letter: R, r and ^R alike.
std::uint8_t menuLetter(std::uint8_t key) {
  if (key >= 'a' && key <= 'z') return std::uint8_t(key - 32);
  if (key >= 1 && key <= 26) return std::uint8_t(key + 64);
  return key;
}

void showMenuMark(Pass& p, std::string_view mark) {
  if (p.status) writeAt(1, 1, mark);
}

void insertControlChar(Pass& p) {
  showMenuMark(p, "^P");
  const std::uint8_t key = getKey(p.unit), ch = key & 0x1F;
  if (p.status) {
    writeAt(1, 1, "  ");
    placeCursor(p);
  }
  // 0 is a key without a command, which inserts nothing either.
  if (key != 0 && ch != 10 && ch != 13 && ch != 26) typeChar(p, ch);
  p.key = 0;
}

void blockMenu(Pass& p) {
  showMenuMark(p, "^K");
  p.key = getKey(p.unit);
  switch (menuLetter(p.key)) {
    case 'D': case 'M': case 'Q': case 'S': case 'X': p.key = pc::kKeyEsc; break;
    case 'Y': deleteBlockCommand(p); break;
    case 'C': copyBlockCommand(p); break;
    case 'V': moveBlockCommand(p); break;
    case 'W': writeBlockCommand(p); break;
    case 'R': readFileCommand(p); break;
    default: break;
  }
  showMenuMark(p, "  ");
}

void dispatch(Pass& p) {
  const std::uint8_t k = p.key;
  if (k >= 32) {
    typeChar(p, k);
    return;
  }
  if (moveCursor(p, k)) return;
  switch (k) {
    case pc::kKeyEnter: newLine(p); break;
    case pc::kKeyBackspace: deleteLeft(p); break;
    case 7: deleteCharAtCursor(p); break;
    case 20: deleteWordRight(p); break;
    case 25: deleteLine(p); break;
    case pc::kKeyTab: tab(p); break;
    case 14:
      p.unit.repeatKey = 14;
      splitLine(p);
      break;
    case 22: toggleInsertMode(p); break;
    case 16: insertControlChar(p); break;
    case 17: quickMenu(p); break;
    case 12: repeatLastSearch(p); break;
    case 11: blockMenu(p); break;
    default: break;
  }
}

}  // namespace

void quickMenu(Pass& p) {
  showMenuMark(p, "^Q");
  p.key = getKey(p.unit);
  const bool find = p.unit.findAllowed;
  switch (menuLetter(p.key)) {
    case 'R': gotoTopOfFile(p); break;
    case 'C': gotoEndOfFile(p); break;
    case 'E': gotoTopOfScreen(p); break;
    case 'X': gotoBottomOfScreen(p); break;
    case 'S': lineStart(p); break;
    case 'D': lineEnd(p); break;
    case 'Y': if (find) deleteToLineEnd(p); break;
    case 'L': if (find) restoreLine(p); break;
    case 'F':
      if (find) {
        p.unit.search.lastSearchKind = 0;
        findCommand(p, true);
      }
      break;
    case 'A':
      if (find) {
        p.unit.search.lastSearchKind = 1;
        replaceCommand(p, true);
      }
      break;
    default: break;
  }
  showMenuMark(p, "  ");
}

void editText(EditorUnit& unit, LineList& doc, int& col, int& row, int& line, int width, int height,
              bool status) {
  Pass p{unit, doc, col, row, line, width, height, status, 0, 0, 0, 0, 0, doc.end(), {}};
  initEditView(p);
  do {
    if (p.status) showLineColumn(p);
    if (memoryLow(p)) writeAt(1, 1, "\aSpeicherVoll!");
    const bool message = showMessage(p);
    if (p.col > p.scroll + p.width || p.col <= p.scroll) {
      storeCurrentLine(p);
      scrollSideways(p);
    }
    placeCursor(p);
    p.key = getKey(unit);
    if (message) drawStatusLine(p);
    dispatch(p);
  } while (p.key != pc::kKeyEsc);
  storeCurrentLine(p);
}

}  // namespace editor
