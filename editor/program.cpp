// VASKPAD: reads the name of the file to edit from VASKPAD.INI, loads it, and runs
// editing passes until the user quits, saving on request.
#include "editor/editor.h"
#include "editor/pass.h"
#include "platform/text/console.h"
#include "platform/core/dosfile.h"
#include "platform/text/keyboard.h"
#include "platform/core/runerror.h"

namespace editor {

namespace {

constexpr int kTextWidth = 77, kTextHeight = 22;

struct Program {
  EditorUnit unit;
  WindowStack& windows;
  std::string fileName;
  LineList doc;
  // false: the document lacks part of its file (the load stopped at the memory limit, a
  // read was skipped, or the file could not be read at all), so it is never saved over it
  bool complete = true;
  int col = 1, row = 1, line = 1;
};

void runEditSession(Program& pr) {
  pr.windows.selectWindow(1);
  pc::console().clrScr();
  EditText(pr.unit, pr.doc, pr.col, pr.row, pr.line, kTextWidth, kTextHeight, true);
}

std::string fileMessage(const std::string& name, std::string_view what) {
  return "File <" + name + "> " + std::string(what);
}

// Only a name that names nothing makes a new document; a file that is there but cannot
// be read (a device, a FIFO, no permission, a device error) is never saved over.
void loadDocument(Program& pr) {
  pc::DosFile probe;
  const int err = probe.open(pr.fileName, pc::FileMode::Read);
  if (err == pc::kFileNotFound || err == pc::kPathNotFound) return;
  if (err != 0) {
    pr.complete = false;
    pr.unit.message = fileMessage(pr.fileName, "could not be read.");
    return;
  }
  probe.close();
  const LoadResult loaded = LoadTextFile(pr.fileName, pr.doc, pr.unit.heap, 0);
  if (loaded.error != 0) pc::runError(loaded.error);
  pr.complete = loaded.complete;
  pr.unit.lineEnd = loaded.lineEnd;
  if (loaded.skipped) pr.unit.message = fileMessage(pr.fileName, "was not read whole.");
  else if (loaded.split) pr.unit.message = "Lines longer than 255 characters were split.";
}

}  // namespace

std::string WriteFailedMessage(const std::string& name) { return fileMessage(name, "could not be written."); }

// A failed save keeps the editor running with the text; the old file stays whole.
bool SaveDocument(EditorUnit& unit, const std::string& path, const LineList& doc, bool complete) {
  if (!complete) {
    unit.message = "Not saved: " + fileMessage(path, "was not read whole.");
  } else if (const int err = SaveTextFile(path, doc, unit.lineEnd); err == pc::kCannotMakeDirectoryEntry) {
    unit.message = "Not saved: " + pc::inPlaceRefusal(path) + ".";
  } else if (err != 0) {
    unit.message = WriteFailedMessage(path);
  } else {
    return true;
  }
  Beep();
  return false;
}

void RunVaskpad() {
  WindowStack windows;
  InstallWindows(windows);
  InstallCriticalErrorHandler(windows);
  Program pr{{}, windows, {}, {}, true, 1, 1, 1};
  InitKeyInput(pr.unit);
  pc::Console& con = pc::console();
  if (!ReadIniFileName(pr.fileName)) {
    // Shown until a key is pressed: the screen is restored when the program ends.
    con.write("File <VASKPAD.INI> could not be read.        ");
    pc::readPcKey();
    pc::halt(0);
  }
  con.clrScr();
  con.gotoXY(2, 25);
  con.write("Reading: " + pr.fileName + " . . . ");
  loadDocument(pr);
  con.gotoXY(2, 25);
  con.clrEol();
  con.write("[Esc] = Quit");
  windows.openWindow(1, 1, 80, 24, 0x07, 0x07, kDoubleFrame, " Report:    " + pr.fileName + " ");
  for (bool editing = true; editing;) {
    runEditSession(pr);
    switch (pr.unit.lastKey & 0x1F) {
      case 19: SaveDocument(pr.unit, pr.fileName, pr.doc, pr.complete); break;
      case 24: editing = !SaveDocument(pr.unit, pr.fileName, pr.doc, pr.complete); break;
      case pc::kKeyEnter: break;
      default: editing = false; break;
    }
  }
  pr.doc.clear();
  pc::halt(0);  // the exit chain takes the dialog out and closes the windows
}

}  // namespace editor
