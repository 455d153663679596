// The menu and dialog kit. So far it offers what the tools KELB and DUNO use: the kit's
// beep and its error box, which also shows a run-time error before the program ends.
//
// The error box is drawn into the text screen (platform/textscreen.h): a double frame,
// white on red, centred on the screen, one text line per row. It waits for one whole key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
