// The field editor's routines on the edit buffer.
#include <algorithm>
#include <string>
#include <string_view>

#include "forms/sayget_visit.h"
#include "forms/textconv.h"

namespace forms {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upperCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// SayGetLoadBuffer uses this so that a string that really consists of asterisks is not taken for a
// number too wide to show.
bool isNumericType(SayGetType t) {
  switch (t) {
    case SayGetType::Byte:
    case SayGetType::Word:
    case SayGetType::Integer:
    case SayGetType::ShortInt:
    case SayGetType::LongInt:
    case SayGetType::Real: return true;
    default: return false;
  }
}

// Whether a GET of this type takes the typed character at all.
bool typeAccepts(SayGetType t, char c) {
  // This is the first filter on a typed character, and the picture may narrow it further. Byte and
  // Word take no minus sign.
  switch (t) {
    case SayGetType::Boolean: return std::string_view("FNTYfnty").find(c) != std::string_view::npos;
    case SayGetType::Byte:
    case SayGetType::Word: return isDigit(c) || c == ' ';
    case SayGetType::Real: return isDigit(c) || c == ' ' || c == '-' || c == '.';
    case SayGetType::Integer:
    case SayGetType::ShortInt:
    case SayGetType::LongInt: return isDigit(c) || c == ' ' || c == '-';
    default: return true;
  }
}

// The picture character at a column, 0 where the picture does not reach.
char pictureAt(const SayGetField& get, int column) {
  int p = column - get.inputStart;
  // Zero also covers columns behind a short picture. Callers treat it as no restriction, so such
  // columns are free input and not literals.
  return p >= 0 && p < int(get.picture.size()) ? get.picture.at(std::size_t(p)) : 0;
}

// The last column of the run that starts at `column`: up to the next literal to its
// right, or input end.
int runEnd(const SayGetField& get, int column) {
  // Inserting and deleting shift characters only within this run, so literals stay in place: under
  // "99/99", a run from the first column ends at the second.
  int end = column;
  while (end < get.inputEnd && !SayGetIsLiteral(get, end + 1)) ++end;
  return end;
}

void drawFrom(const SayGetVisit& v, int column) {
  VideoWriteText(v.buffer.substr(std::size_t(v.pos(column))), v.get.row, column, SayGetActiveAttr(v.form, v.get));
}

// Deletes at the cursor without drawing; false when nothing could change.
bool deleteAt(SayGetVisit& v) {
  // The result also ends the loops in SayGetDeleteWord: once only blanks remain in the run, a
  // deletion changes nothing and returns false.
  if (v.cursor < v.get.inputStart || v.cursor > v.get.inputEnd || SayGetIsLiteral(v.get, v.cursor)) return false;
  int end = runEnd(v.get, v.cursor);
  std::string& b = v.buffer;
  std::string before = b;
  // Each character moves one left and a blank fills the end of the run: deleting the 2 in "1234"
  // gives "134 ".
  for (int c = v.cursor; c < end; ++c) b.at(std::size_t(v.pos(c))) = b.at(std::size_t(v.pos(c + 1)));
  b.at(std::size_t(v.pos(end))) = ' ';
  return b != before;
}

// The cursor has to be inside the input area, since at() throws outside the buffer.
char charAtCursor(const SayGetVisit& v) { return v.buffer.at(std::size_t(v.pos(v.cursor))); }

}  // namespace

std::uint8_t SayGetActiveAttr(const SayGetForm& form, const SayGetField& get) {
  std::uint8_t active = form.activeColor;
  return active != 0 ? active : get.getColor;
}

bool SayGetIsLiteral(const SayGetField& get, int column) {
  char p = pictureAt(get, column);
  return p != 0 && !IsPictureChar(p);
}

void SayGetDrawBuffer(const SayGetVisit& v) {
  VideoWriteText(v.buffer, v.get.row, v.get.inputStart, SayGetActiveAttr(v.form, v.get));
}

// Needed whenever the buffer was replaced as a whole, as after a hook or number formatting: the
// length may differ and the literals may be overwritten.
void SayGetFitBuffer(SayGetVisit& v) {
  v.buffer.resize(std::size_t(v.inputWidth()), ' ');
  PutPictureLiterals(v.buffer, v.get.picture);
}

void SayGetLoadBuffer(SayGetVisit& v) {
  const SayGetField& get = v.get;
  const int width = v.inputWidth();
  v.buffer = SayGetValueText(v.form, get, width);
  // Boolean and character values give a single character, so the rest of the width is filled with
  // blanks.
  v.buffer.resize(std::size_t(width), ' ');
  // Tested before the point is put in, because afterwards the buffer is no longer all asterisks.
  const bool tooWide = isNumericType(get.type) && v.buffer == RepeatChar('*', width);
  // The point has a fixed place: with width 8 and 2 decimals it goes to index 5, as in "   12.34".
  if (get.type == SayGetType::Real && get.decimals > 0 && get.decimals < width)
    v.buffer.at(std::size_t(width - get.decimals - 1)) = '.';
  // The copy is taken after the point is placed, so it equals the untouched buffer, "*****.**" for
  // instance. While they are equal, the editor does not store. The reset matters because Ctrl-U
  // loads again during the same visit.
  v.overflow.reset();
  if (tooWide) v.overflow = v.buffer;
  SayGetDrawBuffer(v);
}

void SayGetPutChar(SayGetVisit& v, char c) {
  const SayGetField& get = v.get;
  const char picture = pictureAt(get, v.cursor);
  // An input area of no columns (a string GET added with width 0 on an empty string, a
  // real GET of width 0) takes nothing.
  const bool inArea = v.cursor >= get.inputStart && v.cursor <= get.inputEnd;
  if (!inArea || !typeAccepts(get.type, c) || (picture != 0 && !PictureAccepts(picture, c))) {
    SayGetErrorSignal();
    // The key loop moves the cursor right after this call, so stepping back here leaves it where
    // it was.
    --v.cursor;
    return;
  }
  v.edited = true;
  // Upper case comes after the acceptance test, so a typed 'y' passes a 'Y' position and is kept
  // as 'Y'.
  if (picture == '!' || picture == 'A' || picture == 'Y' || get.functionLetter == '!') c = upperCase(c);
  if (v.form.SayGetOverwrite) {
    v.buffer.at(std::size_t(v.pos(v.cursor))) = c;
    VideoWriteText(std::string(1, c), get.row, v.cursor, SayGetActiveAttr(v.form, get));
  } else {
    // Copying from the right end keeps each character from being overwritten before it has moved.
    // The last one in the run is lost: x typed at the b of "abcd" gives "axbc".
    for (int col = runEnd(get, v.cursor); col > v.cursor; --col)
      v.buffer.at(std::size_t(v.pos(col))) = v.buffer.at(std::size_t(v.pos(col - 1)));
    v.buffer.at(std::size_t(v.pos(v.cursor))) = c;
    drawFrom(v, v.cursor);
  }
  // Without autoSkip the cursor stays on the last column, and the signal tells the user that the
  // area is full.
  if (v.cursor == get.inputEnd && !v.form.autoSkip) SayGetErrorSignal();
}

void SayGetDeleteChar(SayGetVisit& v) {
  deleteAt(v);
  SayGetDrawBuffer(v);
}

void SayGetDeleteWord(SayGetVisit& v) {
  if (v.cursor < v.get.inputStart || v.cursor > v.get.inputEnd) return;
  // The cursor stands still while text moves in from the right. On a blank, the blanks up to the
  // next text go. Otherwise the first character goes, whatever it is, then letters and digits: "ab
  // cd" becomes " cd".
  if (charAtCursor(v) == ' ') {
    while (charAtCursor(v) == ' ' && deleteAt(v)) {}
  } else if (deleteAt(v)) {
    while ((isLetter(charAtCursor(v)) || isDigit(charAtCursor(v))) && deleteAt(v)) {}
  }
  SayGetDrawBuffer(v);
}

void SayGetClearToEnd(SayGetVisit& v) {
  // Unlike a deletion, this runs across literals to the end of the input, so they are blanked too
  // and must be put back afterwards.
  for (int col = std::max(v.cursor, v.get.inputStart); col <= v.get.inputEnd; ++col)
    v.buffer.at(std::size_t(v.pos(col))) = ' ';
  PutPictureLiterals(v.buffer, v.get.picture);
  SayGetDrawBuffer(v);
}

void SayGetToggleInsert(SayGetForm& s) {
  // The mode flips before SetEditCursor is called with the form, so that call gets the new state.
  s.SayGetOverwrite = !s.SayGetOverwrite;
  SetEditCursor(s);
}

}  // namespace forms
