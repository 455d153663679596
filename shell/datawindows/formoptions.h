// The options and colours of the shell's forms, shared by the data windows and the shell's
// frame: the six ShellColours, the colour set of each kit palette, the SayGet options of
// the data-window forms, the status-line hints and the error box of a failed dialog.
//
// What the frame calls, and when:
// - at start: ShellColours := kMonochromeColourSet on a monochrome screen (video mode 7),
//   otherwise PaletteColourSetOf(kit palette) (ApplyPaletteColours: the colours, and the
//   mouse text cursor through pc::setMouseTextCursor with the set's masks); then
//   SetDataWindowFormOptions(1, colours) before the first data window is shown;
// - on Options, Palette: the same with the new palette, then SetDataWindowFormOptions(1);
// - on File, New and File, Open: SetDataWindowFormOptions(1); on File, Close:
//   SetDataWindowFormOptions(0). (EditActiveWindow sets mode 1 itself before its forms.)
// - ShowStatusHint for the texts on row 25 while a command works (kEditingHint and the
//   launch windows' texts while a form is read, kMenuHint after a data window's form);
//   ShowDialogError() for a file dialog's result 2.
// - The rest of rows 2-25 the frame draws from its DesktopView, which the launch
//   commands set when they come back to the menus.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/sayget.h"
#include "platform/core/textscreen.h"

namespace shell {

// Foreground and background of the SAY texts (also the desktop's), of the GETs, and of
// the GET being edited (also the data windows' titles).
struct ShellColours {
  std::uint8_t sayFg = 1, sayBg = 7;
  std::uint8_t getFg = 0, getBg = 7;
  std::uint8_t activeFg = 15, activeBg = 4;

  std::uint8_t sayAttr() const { return pc::makeAttr(sayFg, sayBg); }
  std::uint8_t activeAttr() const { return pc::makeAttr(activeFg, activeBg); }
};

// The mouse text cursor: the cell below the pointer shows as (cell & screenMask) ^ cursorMask.
struct MouseCursorMasks {
  std::uint16_t screenMask = 0;
  std::uint16_t cursorMask = 0;
};
inline constexpr MouseCursorMasks kColourMouseCursor{0x0000, 0x04DB};  // a red full block
inline constexpr MouseCursorMasks kMonochromeMouseCursor{0x77FF, 0x7700};

struct PaletteColourSet {
  ShellColours colours;
  MouseCursorMasks mouseCursor;
};

// The colour sets of the kit palettes 0..4.
inline constexpr std::array<PaletteColourSet, 5> kPaletteColourSets{{
    {{1, 7, 0, 7, 15, 4}, kColourMouseCursor},
    {{1, 7, 0, 7, 15, 0}, kColourMouseCursor},
    {{1, 7, 0, 7, 15, 1}, kColourMouseCursor},
    {{0, 7, 0, 7, 15, 0}, kMonochromeMouseCursor},
    {{0, 7, 0, 7, 7, 0}, kMonochromeMouseCursor},
}};
// On a monochrome screen, at start, in place of the palette's.
inline constexpr PaletteColourSet kMonochromeColourSet{{0, 7, 0, 7, 7, 0}, kMonochromeMouseCursor};

// The set of a kit palette; a number outside 0..4 gives palette 0's.
const PaletteColourSet& PaletteColourSetOf(int palette);

// Mode 1: the options of the shell's forms: no repaint after a READ, no auto-skip (a full
// GET keeps the cursor on its last position), Esc ends the READ, range messages on row
// 25, SAY, GET and active GET colours from `colours`. Mode 0: the active GET colour (0, 0)
// (each GET's own GET colour), repaint and auto-skip on, Esc ignored; the SAY and GET
// colours and the message row stay. Other modes: nothing.
void SetDataWindowFormOptions(forms::SayGetForm& form, int mode, const ShellColours& colours);

// The hints at column 2 of the status line (row 25); both are 27 characters, so each
// covers the other.
inline constexpr std::string_view kEditingHint = "Editing data...  Esc = Exit";
inline constexpr std::string_view kMenuHint = " Press Alt or F10 for Menu.";
// Writes a hint at (2, 25) in the status line's colour (that of the cell at (1, 25)).
void ShowStatusHint(std::string_view hint);

// What the frame shows on rows 2-25 around the menus: rows 2-24 the desktop with the
// CurrentDataWindow on it or empty, row 25 cleared with the menu hint and the
// FileIndicator or without them.
struct DesktopView {
  bool dataWindow = false;
  bool menuHint = true;
  bool fileIndicator = false;

  bool operator==(const DesktopView&) const = default;
};
// The menus' screen: with a dataset open its window and FileIndicator, else the empty
// desktop; the menu hint either way.
constexpr DesktopView MenuDesktop(bool datasetOpen) { return {datasetOpen, true, datasetOpen}; }

// The text of the error box that a file dialog's result 2 shows; with a directory, the
// lines that say it could not be read and why follow.
std::vector<std::string> DialogErrorLines(std::string_view directory = {}, std::string_view why = {});
// Shows that box and waits for a key.
void ShowDialogError(std::string_view directory = {}, std::string_view why = {});

}  // namespace shell
