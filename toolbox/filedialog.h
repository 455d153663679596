// The file selection dialog and the save-as dialog.
//
// Both return 0 when cancelled (Esc, or the Abbruch button), 1 when a name was chosen,
// and 2 on an error; they put back every cell and the text cursor as they were. Names go
// in and out as the file system holds them (UTF-8 bytes on Linux), whole, of any length;
// the dialogs show them in code page 437, a long one by its tail. F1 and the Hilfe button
// show the dialog's help topic ("LADEN", "SPEICHERN"). Refused keys beep (WarningBeep).
//
// FileDialog: a window of 64 x 21 centred on the screen (columns 9-72, rows 3-23), the
// title in its frame; the input line "Name:", the directory, and a list of the files
// that match the mask's pattern without regard to case (sorted alike), then ".." and the
// directories (shown with a '/'). `mask` is a directory and a pattern ("/data/*.ORV";
// with no directory: the current one) or a concrete file name, which is pre-selected and
// lists the files of its extension. Keys:
//   in the list (where the dialog starts): Up, Down, PgUp, PgDn, Home, End move; a
//     letter or digit moves to the next entry that begins with it; Enter chooses the
//     highlighted file, or opens the directory;
//   in the input line: typing edits it (Left, Right, Home, End, Backspace, Del); Up and
//     Down move in the list; Enter takes what is typed: a pattern or a path with one
//     ("*.TXT", "../*") lists it, a directory opens it, anything else is the chosen
//     file (an existing file's name matched without regard to case);
//   Tab and Shift-Tab go between list and input line; Esc cancels; F1 helps.
// Mouse: a click on an entry highlights it, a click on the highlighted entry chooses it
// as Enter does; a click on the list's top or bottom frame line pages up or down; a
// click on the input line goes there; the buttons OK (as Enter), Abbruch and Hilfe.
// Result 1 puts the chosen file's absolute path into `mask`; result 2 (an unreadable or
// missing directory in the mask) comes at once, with nothing shown. A directory opened
// from inside the dialog that cannot be read beeps and the list stays.
//
// SaveAsDialog: a window of 64 x 7 centred on the screen with the title
// "Speichern unter" and the input line "Name:" holding `name`; Enter takes the typed
// name (an empty one, one with wildcards or one that names a directory beeps), Esc
// cancels, F1 helps; the buttons OK, Abbruch and Hilfe. Result 1 puts the name, made
// absolute, into `name`; result 2 when its directory does not exist (`name` unchanged).
#pragma once

#include <string>
#include <string_view>

#include "toolbox/kit.h"

namespace toolbox {

inline constexpr int kDialogCancelled = 0;
inline constexpr int kDialogChosen = 1;
inline constexpr int kDialogFailed = 2;

int FileDialog(Kit& kit, std::string& mask, std::string_view title);
int SaveAsDialog(Kit& kit, std::string& name);

}  // namespace toolbox
