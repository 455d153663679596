// The field editor's working state for one visit of a GET, and the editing routines
// on its edit buffer. Used inside the forms library only.
#pragma once

#include <optional>
#include <string>

#include "forms/sayget.h"

namespace forms {

struct SayGetVisit {
  SayGetVisit(SayGetForm& f, SayGetField& g) : form(f), get(g) {}
  SayGetForm& form;
  SayGetField& get;
  std::string buffer;  // the input width's characters, picture literals included
  int cursor = 0;      // a column from input start - 1 to input end + 1
  int entry = 0;       // the GET's index
  int next = 0;        // the GET to visit next
  bool leave = false;
  bool edited = false;        // a character was accepted
  bool firstKey = true;       // no key handled yet
  bool stoppedAtEnd = false;  // auto-skip off: a character was typed on the last position
  int previousKey = 26;
  bool valid = true;  // the date or time text is valid
  // The asterisks of a value too wide for its GET, as loaded; the variable keeps its
  // value while the buffer still holds them.
  std::optional<std::string> overflow;

  int inputWidth() const { return get.inputEnd - get.inputStart + 1; }
  // The buffer position (0-based) of a column.
  int pos(int column) const { return column - get.inputStart; }
};

// The colour of the GET being edited: the unit's active colour when set, else the GET's.
std::uint8_t SayGetActiveAttr(const SayGetForm& form, const SayGetField& get);
// Whether input column `column` holds a picture literal.
bool SayGetIsLiteral(const SayGetField& get, int column);
// Draws the whole buffer at input start in the active colour.
void SayGetDrawBuffer(const SayGetVisit& v);
// The buffer fitted to the input width (cut, or padded with blanks), literals put back.
void SayGetFitBuffer(SayGetVisit& v);

// buffer := the variable's value as text in the input width (a real's decimal point
// put back over asterisks); drawn.
void SayGetLoadBuffer(SayGetVisit& v);
// The typed character at the cursor: refused (cursor - 1) when the type or the picture
// position does not take it, or the cursor is outside the input area; overwrites or (insert mode) shifts the characters up to
// the next literal right.
void SayGetPutChar(SayGetVisit& v, char c);
// Deletes the character at the cursor: the rest up to the next literal moves left.
void SayGetDeleteChar(SayGetVisit& v);
// Deletes the blanks at the cursor, or the character there and the letters and digits
// that follow it.
void SayGetDeleteWord(SayGetVisit& v);
// Blanks from the cursor to input end.
void SayGetClearToEnd(SayGetVisit& v);
// Overwrite <-> insert, with its cursor shape.
void SayGetToggleInsert(SayGetForm& form);

// Whether a text may be stored on Ctrl-Q: a whole number within its type, in
// the GET's range, a valid date or time.
bool SayGetPassesChecks(const SayGetField& get, const std::string& buffer);

}  // namespace forms
