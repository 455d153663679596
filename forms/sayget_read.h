// The SayGet READ: the user edits the GETs of the current level one after another.
//
// Each GET is visited with the field editor. Keys are mapped to codes (kept in
// SayGetLastKey): the character's own code for a typed key (Tab 26), and for extended
// keys Home 1, Ctrl-Right 2, Right 4, Up 5, Del 7, PgUp 18, Left 19, Ins 22, Ctrl-End
// 23, Down 24, Ctrl-Left 26, End 240, PgDn 241, the function keys 128..167 (F1 128,
// Shift-F1 138, Ctrl-F1 148, Alt-F1 158), every other extended key 26. Only an extended
// key acts as End, PgDn or a function key; a typed character of such a code is data.
//
// Leaving a GET checks its range (the range message on the message row, which waits for
// a key), its date or time and its valid hook, then stores the value into the variable.
// The READ ends past the last GET (SayGetExitState 0), before the first (254), with
// Ctrl-End, Ctrl-W or PgDn (255), Ctrl-Q (1), or Esc while Esc ends READ (2). Ctrl-Q
// stores the current GET only when its text passes its type, range and date or time
// checks; Esc leaves the current GET's variable as it was when the cursor entered the
// GET (GETs already left keep what they got). A value too wide for its GET (asterisks)
// is kept unless it was edited.
//
// Hooks run one level higher, with SayGetCurrentGet and SayGetEditBuffer set; afterwards
// the GETs they left at that level are freed, and the edit buffer is fitted to the
// input width again. Hooks are called only from a READ at level 1, so that a hook's own
// READ calls none, and SayGetExitState and SayGetLastKey are kept across a hook.
#pragma once

#include <string>

#include "forms/sayget.h"

namespace forms {

// Reads the form of the current level and frees its GETs.
void SayGetRead(SayGetForm& form);
// Edits GET i (1-based) of the current level; the index of the GET to visit next, or
// -1 when the READ ends.
int SayGetEditField(SayGetForm& form, int i);

// A date in the GET's text form MM/DD/YY or MM/DD/YYYY: true when empty (blanks and
// the '/'); false, without a signal, when a part is blank; otherwise the month, the
// day and the month's days (February 29 days in a year whose last two digits divide by
// 4) are checked as two-character texts.
bool ValidDate(const std::string& buffer);
// HH:MM:SS: turns every blank of the first eight characters into '0'; false when the
// minutes or seconds are above 59. Hours are not checked.
bool ValidTime(std::string& buffer);

// A message on the message row, as the range message is shown: the row is saved and
// blanked, `text` written from column 19 in the SAY colour with the cursor behind it;
// after a key (and every key typed ahead) the row comes back.
void SayGetMessage(const SayGetForm& form, const std::string& text);

// Whether a GET's text lies in its range (always true without one): whole numbers and
// reals as numbers, dates as year, month, day, times as hours, minutes, seconds, a char
// when it occurs in the low text.
bool SayGetInRange(const SayGetField& get, const std::string& buffer);
// Stores a GET's text into its variable, by type: whole numbers limited to the type, a
// boolean from its first character (blank, F, N false; T, Y true; else unchanged), a
// string (trimmed when the GET's decimals are not 0), date and time as they stand.
void SayGetStore(const SayGetField& get, const std::string& buffer);

}  // namespace forms
