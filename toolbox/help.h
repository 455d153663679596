// The kit's help: a topic of the help database in the help window, and the help index.
//
// The help files are <base>.HLP and <base>.IDX (toolbox/helpfile.h), looked for the first
// time help is asked for: in the current directory, then along the ';'-separated search
// path in the environment variable (Kit::help). A missing file shows the kit's message
// "Die Hilfedatei <name> wurde nicht gefunden."; a file that cannot be read or is not a
// help database shows the reader's message; the shell goes on either way.
//
// ShowHelpTopic: while the topic is decoded, the small window "Ich suche in der Hilfe
// Datenbank..."; a key that the database does not hold beeps (WarningBeep) and shows
// the topic "H.NOTFOUND" instead (when that is missing too, only the beep). The help
// window covers columns 4-77, rows 3-23: the page's title centred on row 4 over a line
// of character 196, the page's lines (15 a page, their first 66 characters) from row 5,
// column 8, and on row 22 the click targets "Nächste Seite" (columns 7-19), "Vorige
// Seite" (23-35), "Schließen" (41-51) and "F1=Hilfe" (55-62). Keys:
//   Enter, Esc                   close the window
//   N, n, Alt+N, PgDn            the next page (a beep on the last)
//   V, v, Alt+V, PgUp            the previous page (a beep on the first)
//   F1                           the kit's short help on these keys, in a message box
//   any other key                a beep
// A click on a target acts as its key.
//
// ShowHelpIndex: reads the whole index and shows the window "Index of help information"
// (columns 11-66, rows 7-20) with 8 of its texts at a time. Up and Down move (scrolling
// at the ends), Enter shows the highlighted text's topic, F1 the topic "DLGINDEX", Esc
// closes; a click on a text highlights it, a click on the highlighted one shows it.
//
// Both put back every cell and the text cursor as they were.
#pragma once

#include <string>
#include <string_view>

#include "toolbox/kit.h"

namespace toolbox {

// SetHelpBaseName and SetHelpEnvVar: at most 8 characters are kept; the files are
// looked for again the next time help is asked for.
void SetHelpBaseName(Kit& kit, std::string_view name);
void SetHelpVariable(Kit& kit, std::string_view name);

void ShowHelpTopic(Kit& kit, const std::string& key);
void ShowHelpIndex(Kit& kit);

// The message box text that F1 shows in the help window.
extern const char* const kHelpWindowKeys;

}  // namespace toolbox
