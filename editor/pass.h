// The state of one editing pass, shared by the editor's command sources.
#pragma once

#include <string>

#include "editor/editor.h"
#include "platform/text/keyboard.h"

namespace editor {

struct Pass {
  EditorUnit& unit;
  LineList& doc;
  int& col;
  int& row;
  int& line;
  int width = 77;
  int height = 22;
  bool status = true;
  int textRows = 20;
  int firstTextRow = 1;
  int scroll = 0;
  int statusShift = 0;  // columns the status fields moved right for a line number of more than 5 digits
  std::uint8_t key = 0;
  LineNode cur;
  std::string buf;  // LineBuffer: the cursor's line while it is edited
};

bool isWordChar(std::uint8_t ch);
// Bounds-safe pieces of a line, columns from 1: from `from` to `to`, from `from` on,
// and the first `n` characters.
std::string columns(std::string_view text, int from, int to);
std::string fromColumn(std::string_view text, int from);
std::string firstChars(std::string_view text, int n);

// View (view.cpp)
void initEditView(Pass& p);
void drawTextRow(Pass& p, std::string_view text, int first, int textRow);
void putEditCell(int windowCol, int windowRow, std::uint8_t ch);
void redrawRowsFrom(Pass& p, LineNode node, int textRow);
void redrawAll(Pass& p);
LineNode topOfScreenLine(Pass& p);
void storeCurrentLine(Pass& p);
void loadCurrentLine(Pass& p);
void scrollSideways(Pass& p);
void placeCursor(Pass& p);
void drawStatusLine(Pass& p);
void showLineColumn(Pass& p);
void toggleInsertMode(Pass& p);
void refreshPromptRow(Pass& p);
// The unit's message in place of the status line; true when there was one.
bool showMessage(Pass& p);
void writeAt(int x, int y, std::string_view text);
void beep();
bool memoryLow(const Pass& p);
// Puts text longer than 255 characters on new lines after `node`, 255 to a line; returns
// the number of lines it added.
int spillOverflow(Pass& p, LineNode node, std::string& text);

// Cursor and editing commands (commands.cpp)
void columnLeft(Pass& p);
void columnRight(Pass& p);
void tab(Pass& p);
void lineStart(Pass& p);
void lineEnd(Pass& p);
void cursorDown(Pass& p);
void cursorUp(Pass& p);
void scrollForward(Pass& p);
void scrollBackward(Pass& p);
void pageDown(Pass& p);
void pageUp(Pass& p);
void wordRight(Pass& p);
void wordLeft(Pass& p);
void gotoTopOfFile(Pass& p);
void gotoEndOfFile(Pass& p);
void gotoTopOfScreen(Pass& p);
void gotoBottomOfScreen(Pass& p);
void typeChar(Pass& p, std::uint8_t ch);
void deleteLeft(Pass& p);
void deleteCharAtCursor(Pass& p);
void joinNextLine(Pass& p);
void deleteWordRight(Pass& p);
void deleteToLineEnd(Pass& p);
void deleteLine(Pass& p);
void restoreLine(Pass& p);
void splitLine(Pass& p);
void newLine(Pass& p);
// The movement keys (^S ^D ^E ^X ^R ^C ^W ^Z ^A ^F); false for any other key.
bool moveCursor(Pass& p, std::uint8_t key);
void trimTrailingBlanks(std::string& text);
void padLineToCursor(Pass& p);

// Menus (edittext.cpp)
void quickMenu(Pass& p);

// Find and replace (search.cpp)
void findCommand(Pass& p, bool prompt);
void replaceCommand(Pass& p, bool prompt);
void repeatLastSearch(Pass& p);
int posFrom(std::string_view pattern, std::string_view text, int start, bool ignoreCase);
int findLastBefore(std::string_view pattern, std::string_view text, int limit, bool ignoreCase);

// Blocks (blocks.cpp)
void deleteBlockCommand(Pass& p);
void copyBlockCommand(Pass& p);
void moveBlockCommand(Pass& p);
void writeBlockCommand(Pass& p);
void readFileCommand(Pass& p);

}  // namespace editor
