// The message box and the yes/no box.
//
// Both show a text, a carriage return (13) in it breaking the line, in a box with a
// frame (Look::boxFrame) and, when Look::shadow is set, the kit's shadow, centred on
// the screen: one blank column on either side of the longest line (lines too long for
// the screen are wrapped, see BoxLines), the text rows, a blank row, the button row.
// They wait for the answer with the text cursor off and then put back every cell,
// attribute and the cursor as they were. The focused button (the one Enter takes) is
// in Look::focusButton, the others in Look::button.
#pragma once

#include <string_view>
#include <vector>
#include <string>

#include "toolbox/screen.h"

namespace toolbox {

// The text's lines, broken at each carriage return. A line wider than the screen allows
// (76 characters) is wrapped at its blanks; a path in it (a word with '/' or '\')
// stands on a line of its own, and a word too long for a line keeps its end, cut at
// its front with "...".
std::vector<std::string> BoxLines(std::string_view text);

// The message box with one button, " OK " (the shell's button style 1). Enter, Esc, or a
// click on the button closes it.
void MessageBox(std::string_view text, const Look& look = {});

// The yes/no box: buttons " Yes " and " No ", Yes focused. Y or y answers yes, N or n
// and Esc no, Enter the focused button; Tab, Left and Right move the focus; a click on a
// button answers it.
enum YesNoAnswer : int { kNo = 0, kYes = 1 };
YesNoAnswer YesNoBox(std::string_view text, const Look& look = {});

// Whether the file `path` may be written: true when it names nothing to replace (no
// entry, or a directory, where a write fails), the same file as `own` (empty: none),
// or when the user answers yes in the yes/no box "<NAME> exists. Replace it? (Y/N)",
// NAME the file's own name (names looked up as DOS would, platform/core/dosfile.h).
bool MayReplace(std::string_view path, std::string_view own, const Look& look = {});

}  // namespace toolbox
