// The menu and dialog kit: the menu bar and its pull-downs with the event reader, windows
// with frames and shadows, the message and yes/no boxes, the error box, the beep, and the
// screen services the shell calls. It draws into the text screen (platform/core/textscreen.h)
// and reads the platform's keys, mouse and clock; nothing else.
//
// Its state lives in objects the caller owns: a MenuBar (its menus, look and help hook),
// a Window (the cells it covers), the boxes' loops. Including this header brings all of it:
//   toolbox/menu.h    MenuBar, MenuRecord, Event and the event reader
//   toolbox/window.h  Window, WindowLayout, KitError, CentredCorner
//   toolbox/box.h     MessageBox, YesNoBox
//   toolbox/screen.h  Look (colours, shadow, frames), clipped text and fills, the status
//                     row, text and mouse cursor on and off, mouse cursor masks, UpperCase
//   toolbox/frame.h   DrawFrame, DrawShadow, DrawSeparator, for windows and plain areas
//   toolbox/input.h   KeyCode, and the keys-and-clicks input of the kit's modal loops
//   toolbox/kit.h     Kit (the menu bar, the settings' values, the help source), WarningBeep
//   toolbox/filedialog.h  FileDialog, SaveAsDialog
//   toolbox/optiondialogs.h  PaletteDialog, GetPalette, SetPalette, MouseSpeedDialog,
//                     SoundDialog, CommandShellDialog
//   toolbox/help.h    ShowHelpTopic, ShowHelpIndex, SetHelpBaseName, SetHelpVariable
//   toolbox/toolboxrecord.h  ToolboxConfigRecord, ReadToolboxConfig, WriteToolboxConfig
//   toolbox/helpfile.h  the help database and index files: FindHelpFiles, ReadHelpTopic,
//                     ReadHelpIndex
//
// The error box is drawn into the text screen: a double frame, white on red, centred on
// the screen, one text line per row. It waits for one whole key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolbox/box.h"
#include "toolbox/filedialog.h"
#include "toolbox/frame.h"
#include "toolbox/help.h"
#include "toolbox/helpfile.h"
#include "toolbox/input.h"
#include "toolbox/kit.h"
#include "toolbox/menu.h"
#include "toolbox/optiondialogs.h"
#include "toolbox/screen.h"
#include "toolbox/toolboxrecord.h"
#include "toolbox/window.h"

namespace toolbox {

// A speaker tone of hz for ms milliseconds.
void Beep(int hz, int ms);

// The run time's name for an error number: "Invalid numeric format" for 106; numbers
// without a name give "Unknown error".
std::string RunErrorText(int code);

// The rows of the box for run-time error `code`, with the row of `place` (the file, and
// the line in it) when that is not empty.
std::vector<std::string> RunErrorLines(int code, std::string_view place = {});

// Shows the box with `lines` (each cut to the screen's width less the frame), waits for
// a key, and restores the cells below.
void ErrorBox(const std::vector<std::string>& lines);

// From now on a run-time error (pc::runError) shows the error box with its number, name
// and place, and waits for a key, before the exit chain restores the terminal; the box stays
// on the screen and the exit code stays the error number.
// Call it after the text session has opened, so that the box comes before the session
// closes.
void InstallErrorBox();

}  // namespace toolbox
