// The file selection dialog and the save-as dialog.
//
// Both return kDialogCancelled (0) when cancelled (Esc, or the Abbruch button),
// kDialogChosen (1) when a name was chosen, and kDialogFailed (2) on an error; they put back every cell and the text cursor as they were. Names go
// in and out as the file system holds them (UTF-8 bytes on Linux), whole, of any length;
// the dialogs show them in code page 437, a long one by its tail. F1 and the Hilfe button
// show the dialog's help topic ("LADEN", "SPEICHERN"). Refused keys beep (WarningBeep).
//
// The input line "Name:" shows its proposed name selected: the first character typed
// replaces it, Del removes it, Backspace and the cursor keys (Left, Right, Home, End) keep
// it for editing. A typed name is taken in the dialog's directory unless it is absolute.
//
// FileDialog: a window of 64 x 21 centred on the screen (columns 9-72, rows 3-23), the
// title in its frame; the input line "Name:", the directory, and a list of the files
// that match the mask's pattern without regard to case (sorted alike), then ".." and the
// directories (shown with a '/'). `mask` is a directory and a pattern ("/data/*.ORV";
// with no directory: the current one) or a concrete file name, which is pre-selected and
// lists the files of its extension. Keys:
//   in the list (where the dialog starts): Up, Down, PgUp, PgDn, Home, End move; a
//     letter or digit moves to the next entry that begins with it; Enter chooses the
//     highlighted file, or opens the directory; the input line shows the highlighted
//     file's name (else the pattern);
//   in the input line: typing edits it (above; Left, Right, Home, End, Backspace, Del);
//     Up and Down move in the list; Enter takes what is typed: a pattern or a path with
//     one ("*.TXT", "../*") lists it, a directory opens it, anything else is the chosen
//     file (an existing file's name matched without regard to case);
//   Tab and Shift-Tab go between list and input line (which then shows its name
//     selected again); Esc cancels; F1 helps.
// With FileChoice::kExisting only an existing file can be chosen: a name that does not
// exist is refused with "Datei nicht gefunden: " and the name on the row below the input
// line (until the next key), and the dialog stays with the name selected. With kAnyName
// such a name is the chosen file.
// Mouse: a click on an entry highlights it, a click on the highlighted entry chooses it
// as Enter does; a click on the list's top or bottom frame line pages up or down; a
// click on the input line goes there; the buttons OK (as Enter), Abbruch and Hilfe.
// kDialogChosen puts the chosen file's absolute path into `mask`; kDialogFailed (an unreadable or
// missing directory in the mask) comes at once, with nothing shown, and
// FileDialogFailure tells which directory and why. A directory opened from inside the
// dialog that cannot be read beeps and the list stays.
//
// SaveAsDialog: a window of 64 x 7 centred on the screen with the title
// "Speichern unter" and the input line "Name:" holding `name`, whose directory is the
// dialog's; Enter takes the typed name (an empty one, one with wildcards or one that
// names a directory beeps), Esc cancels, F1 helps; the buttons OK, Abbruch and Hilfe.
// `written` gives the file the caller writes for a chosen path (its extension rule; none:
// the path itself). When that file exists and is not the file `name` names, the yes/no
// box asks "<NAME> exists. Replace it? (Y/N)" (MayReplace, toolbox/box.h): yes chooses,
// no goes back to the input line.
// kDialogChosen puts the name, made absolute, into `name`; kDialogFailed when its
// directory does not exist (`name` unchanged).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "toolbox/kit.h"

namespace toolbox {

// How a file dialog ended, with the numbers its callers know it by.
enum DialogResult : int {
  kDialogCancelled = 0,
  kDialogChosen = 1,
  kDialogFailed = 2,
};

// Which names a file dialog takes.
enum class FileChoice {
  kAnyName,   // an existing file, or a name that is not there yet
  kExisting,  // an existing file only
};

DialogResult FileDialog(Kit& kit, std::string& mask, std::string_view title, FileChoice choice = FileChoice::kAnyName);

// Why FileDialog gave kDialogFailed on `mask`: the directory it could not list, and the DOS error
// number of the listing (0 when it can be listed by now).
struct DialogFailure {
  std::string directory;
  int error = 0;
};
DialogFailure FileDialogFailure(std::string_view mask);

// The file a caller writes for a chosen path.
using WrittenName = std::function<std::string(const std::string& path)>;
DialogResult SaveAsDialog(Kit& kit, std::string& name, const WrittenName& written = {});

}  // namespace toolbox
