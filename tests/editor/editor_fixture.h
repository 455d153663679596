// Runs one editing pass on a document in the report window on a headless screen.
#pragma once

#include <string>
#include <vector>

#include "../forms/screentest.h"
#include "editor/editor.h"
#include "platform/text/console.h"

namespace editortest {

inline editor::LineList lines(std::vector<std::string> texts) { return {texts.begin(), texts.end()}; }

inline std::vector<std::string> texts(const editor::LineList& doc) { return {doc.begin(), doc.end()}; }

using testsupport::textAt;

class EditorTest : public formstest::ScreenTest {
 protected:
  // Types `script` (which must end the pass) into one editing pass over `doc` in the
  // report window: inside (2,2)-(79,23), 77 text columns, 22 rows, status line on.
  void edit(const std::string& script) {
    open(script);
    editor::WindowStack windows;
    windows.openWindow(1, 1, 80, 24, 0x07, 0x07, editor::kDoubleFrame, " Report:    T.LST ");
    editor::EditText(unit, doc, col, row, line, 77, 22, true);
    cursorCol = pc::screen().cursorCol();
    cursorRow = pc::screen().cursorRow();
    windowsLeft = windows.count();
  }

  // A pass over `d` from a given cursor, with a fresh editor unit; `keys` then Esc.
  void editFrom(const std::vector<std::string>& d, int c, int r, int l, const std::string& keys) {
    doc = lines(d);
    col = c, row = r, line = l;
    unit = {};
    edit(keys + "<Esc>");
  }

  // The 77 text columns of text row r (screen row r + 2), trailing blanks cut.
  static std::string shown(int r) {
    std::string s = formstest::screenText(2, r + 2, 77);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  editor::EditorUnit unit;
  editor::LineList doc;
  int col = 1, row = 1, line = 1;
  int cursorCol = 0, cursorRow = 0, windowsLeft = 0;
};

}  // namespace editortest
