// VASKPAD: reads the name of the file to edit from VASKPAD.INI, loads it, and runs
// editing passes until the user quits, saving on request.
#include "editor/editor.h"
#include "editor/pass.h"
#include "platform/console.h"
#include "platform/dosfile.h"
#include "platform/runerror.h"

namespace editor {

namespace {

constexpr int kTextWidth = 77, kTextHeight = 22;

struct Program {
  EditorUnit unit;
  WindowStack& windows;
  std::string fileName;
  LineList doc;
  bool complete = true;  // false: the load stopped at the memory limit
  int col = 1, row = 1, line = 1;
};

void runEditSession(Program& pr) {
  pr.windows.selectWindow(1);
  pc::console().clrScr();
  editText(pr.unit, pr.doc, pr.col, pr.row, pr.line, kTextWidth, kTextHeight, true);
}

}  // namespace

// A failed save keeps the editor running with the text; the old file stays whole.
bool saveDocument(const std::string& path, const LineList& doc, bool complete) {
  if (!complete || saveTextFile(path, doc) != 0) {
    beep();
    return false;
  }
  return true;
}

void runVaskpad() {
  WindowStack windows;
  installWindows(windows);
  installCriticalErrorHandler(windows);
  Program pr{{}, windows, {}, {}, true, 1, 1, 1};
  initKeyInput(pr.unit);
  pc::Console& con = pc::console();
  if (!readIniFileName(pr.fileName)) {
    con.write("File <VASKPAD.INI> could not be read.        ");
    pc::halt(0);
  }
  con.clrScr();
  con.gotoXY(2, 25);
  con.write("Reading: " + pr.fileName + " . . . ");
  pc::DosFile probe;
  if (probe.open(pr.fileName, pc::FileMode::Read) == 0) {
    probe.close();
    const LoadResult loaded = loadTextFile(pr.fileName, pr.doc, pr.unit.heap, 0);
    if (loaded.error != 0) pc::runError(loaded.error);
    pr.complete = loaded.complete;
  }
  con.gotoXY(2, 25);
  con.clrEol();
  con.write("[Esc] = Quit");
  windows.openWindow(1, 1, 80, 24, 0x07, 0x07, kDoubleFrame, " Report:    " + pr.fileName + " ");
  for (bool editing = true; editing;) {
    runEditSession(pr);
    switch (pr.unit.lastKey & 0x1F) {
      case 19: saveDocument(pr.fileName, pr.doc, pr.complete); break;
      case 24: editing = !saveDocument(pr.fileName, pr.doc, pr.complete); break;
      case 13: break;
      default: editing = false; break;
    }
  }
  pr.doc.clear();
  pc::halt(0);  // the exit chain takes the dialog out and closes the windows
}

}  // namespace editor
