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

bool IsWordChar(std::uint8_t ch);
// Bounds-safe pieces of a line, columns from 1: from `from` to `to`, from `from` on,
// and the first `n` characters.
std::string Columns(std::string_view text, int from, int to);
std::string FromColumn(std::string_view text, int from);
std::string FirstChars(std::string_view text, int n);

// View (view.cpp)
void InitEditView(Pass& p);
void DrawTextRow(Pass& p, std::string_view text, int first, int textRow);
void PutEditCell(int windowCol, int windowRow, std::uint8_t ch);
void RedrawRowsFrom(Pass& p, LineNode node, int textRow);
void RedrawAll(Pass& p);
LineNode TopOfScreenLine(Pass& p);
void StoreCurrentLine(Pass& p);
void LoadCurrentLine(Pass& p);
void ScrollSideways(Pass& p);
void PlaceCursor(Pass& p);
void DrawStatusLine(Pass& p);
void ShowLineColumn(Pass& p);
void ToggleInsertMode(Pass& p);
void RefreshPromptRow(Pass& p);
// The unit's message in place of the status line; true when there was one.
bool ShowMessage(Pass& p);
void WriteAt(int x, int y, std::string_view text);
void Beep();
bool MemoryLow(const Pass& p);
// Puts text longer than 255 characters on new lines after `node`, 255 to a line; returns
// the number of lines it added.
int SpillOverflow(Pass& p, LineNode node, std::string& text);

// Cursor and editing commands (commands.cpp)
void ColumnLeft(Pass& p);
void ColumnRight(Pass& p);
void Tab(Pass& p);
void LineStart(Pass& p);
void LineEnd(Pass& p);
void CursorDown(Pass& p);
void CursorUp(Pass& p);
void ScrollForward(Pass& p);
void ScrollBackward(Pass& p);
void PageDown(Pass& p);
void PageUp(Pass& p);
void WordRight(Pass& p);
void WordLeft(Pass& p);
void GotoTopOfFile(Pass& p);
void GotoEndOfFile(Pass& p);
void GotoTopOfScreen(Pass& p);
void GotoBottomOfScreen(Pass& p);
void TypeChar(Pass& p, std::uint8_t ch);
void DeleteLeft(Pass& p);
void DeleteCharAtCursor(Pass& p);
void JoinNextLine(Pass& p);
void DeleteWordRight(Pass& p);
void DeleteToLineEnd(Pass& p);
void DeleteLine(Pass& p);
void RestoreLine(Pass& p);
void SplitLine(Pass& p);
void NewLine(Pass& p);
// The movement keys (^S ^D ^E ^X ^R ^C ^W ^Z ^A ^F); false for any other key.
bool MoveCursor(Pass& p, std::uint8_t key);
void TrimTrailingBlanks(std::string& text);
void PadLineToCursor(Pass& p);

// Menus (edittext.cpp)
void QuickMenu(Pass& p);

// Find and replace (search.cpp)
void FindCommand(Pass& p, bool prompt);
void ReplaceCommand(Pass& p, bool prompt);
void RepeatLastSearch(Pass& p);
int PosFrom(std::string_view pattern, std::string_view text, int start, bool ignoreCase);
int FindLastBefore(std::string_view pattern, std::string_view text, int limit, bool ignoreCase);

// Blocks (blocks.cpp)
void DeleteBlockCommand(Pass& p);
void CopyBlockCommand(Pass& p);
void MoveBlockCommand(Pass& p);
void WriteBlockCommand(Pass& p);
void ReadFileCommand(Pass& p);

}  // namespace editor
