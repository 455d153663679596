// The kit's Options dialogs: the palette, the mouse speed and the warning sound, which
// edit the values of the settings record (Kit::settings), and the command-shell dialog.
//
// Each is a window centred on the screen in the kit's look, with the buttons OK,
// Abbruch and Hilfe (the sound dialog also Test); Enter or OK takes what was chosen, Esc
// or Abbruch leaves everything as it was, F1 or Hilfe shows the dialog's help topic
// ("FARBPALETTE", "MAUSTEMPO", "WARNTON", "DOSSHELL"). Every cell and the text cursor
// come back as they were. Refused keys and values beep (WarningBeep).
//
// Palette: the kit palette 0..4 (what the shell's colour sets are chosen by; 4 is the
// one of a monochrome screen). PaletteDialog lists the five with the current one
// highlighted: Up, Down, Home, End and the digits 0-4 move, a click highlights and a
// click on the highlighted one chooses. It returns the palette chosen, or the current
// one when cancelled; it does not set it (SetPalette does).
//
// Mouse speed and warning sound: forms of number fields and, for the sound, an on/off
// switch. Up, Down, Tab and Shift-Tab go from field to field (a click goes there); a
// number field takes digits, Backspace, Del, Left, Right, Home and End; Space (or a
// click) turns the switch. Enter takes the values when each lies in its range (else it
// beeps and goes to the first that does not) and writes them into Kit::settings. Test
// sounds the frequency and duration typed, whatever the switch says.
//
// Command shell: says which interpreter starts (the user's $SHELL, or /bin/sh) and how
// to come back; OK gives it the terminal until it ends, then the screen is drawn again as
// it was. When it cannot be started a message box says so.
#pragma once

#include "toolbox/kit.h"

namespace toolbox {

int GetPalette(const Kit& kit);
// A palette outside 0..4 is refused: nothing changes.
void SetPalette(Kit& kit, int palette);
int PaletteDialog(Kit& kit);

// 1 when the values were taken, 0 when cancelled.
int MouseSpeedDialog(Kit& kit);
int SoundDialog(Kit& kit);

// 1 when the interpreter ran, 0 when cancelled, 2 when it could not be started.
int CommandShellDialog(Kit& kit);

}  // namespace toolbox
