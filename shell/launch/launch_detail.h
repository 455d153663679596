// Pieces shared by the command sources; not part of the unit's interface.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/launch/launch.h"

namespace shell::detail {

// A window's area in screen columns and rows, its frame on the border.
struct WindowArea {
  int left, top, width, height;
};

// Clears the area in the SAY colours (`clearedRows` of it, all when 0), writes `editing`
// on row 25 (over the menu hint), draws a double frame and a shadow around it and the
// title at (titleCol, top) in the active GET colours; forms' options 1, no GETs left,
// the mouse cursor off.
void OpenWindow(const CommandContext& context, const WindowArea& area, std::string_view editing, std::string_view title,
                int titleCol, int clearedRows = 0);

// Text at (col, row) in the SAY colours, as SayGet positions its texts.
void Say(const CommandContext& context, int col, int row, std::string_view text);

// A path in at most `room` characters: whole when it fits, else "..." and its tail.
std::string FittedPath(const std::string& path, std::size_t room);

// Defines the form with `define` and READs it until it ends with Esc (false) or with
// every text of `yesNo` "Y" or "N" and `accept` (when given) true (true); a form left
// with another letter there is shown again after a message, one that `accept` refuses
// again at once.
bool ReadLaunchForm(forms::SayGetForm& form, const std::function<void()>& define,
                    const std::vector<const std::string*>& yesNo, const std::function<bool()>& accept = {});

// Whether the tool may write its output named `name` in the window (the path
// OutputPathFromName gives with `extension`): the file is not there yet, or the user lets
// it be replaced ("AB.XYP exists. Replace it? (Y/N)").
bool MayWriteOutput(const CommandContext& context, const std::string& name, const std::string& extension);

// Back to the menus: the frame's rows 2-25 as `view`, the mouse cursor on.
void ShowMenus(CommandContext& context, const DesktopView& view);
// After Esc in a launch window, or a hand-over that could not go on: forms' options 0,
// the empty desktop, the menu hint on row 25 (the FileIndicator stays as it was), the
// mouse cursor on.
void CloseLaunchWindow(CommandContext& context);

// The result of the dialog; a failure (2) is shown in the kit's error box.
FileDialogChoice ChooseFile(const CommandContext& context, const std::string& mask, std::string_view title);

// The hand-over with `code` once the parameter file was `written`; returns only when
// that file or ORVA-PC.INI could not be written, after a message box saying so.
void HandOverOrSay(CommandContext& context, const FileResult& written, std::uint8_t code);

// A message box with the shell's look.
void Tell(const CommandContext& context, const std::string& text);

// Without leading and trailing blanks.
std::string Trimmed(const std::string& text);

}  // namespace shell::detail
