// The spectrum viewer on the screen: the way from the shell's menus onto the graphics
// screen and back, the key loop there with the commands of both function-key pages, the
// table editor on the text screen, the loading of a spectrum file with its status texts,
// and the resume into the viewer after the engine ran.
//
// What the shell calls, and when (each takes the shell's viewer state, settings and
// frame by reference; the frame lends the viewer its colours and its menu steps):
//   Graphics, Display (401)   ShowSpectrumViewer.
//   Graphics, Load... (402)   the kit's file dialog with the mask DataDirectory + "*.XYP"
//                             and the title kLoadSpectrumTitle, then LoadSpectrumDialog
//                             with the dialog's choice; when it returns true (Display and
//                             Table on) ShowSpectrumViewer, otherwise (both off) the
//                             menus' rows 2-25 again.
//   Graphics, Table... (404)  menu bar off; EditXyTable; the menus' rows 2-25 again; menu
//                             bar on.
//   Start-up, after step 12   ResumeSpectrumViewer, its result switching Display and
//                             Table; it opens the viewer itself when there is a spectrum.
// ShowSpectrumViewer runs frame.leaveMenus before it takes the screen (switch the menu bar
// off and deactivate it) and frame.returnToMenus when it is done with it (menu bar on,
// MnuAktivieren(0), ApplyPaletteColours, the check marks of 604 and 605, and the frame's
// rows 2-25: the desktop with the data window and the FileIndicator while a dataset is
// open, the menu hint).
//
// The plot layout and the viewer colours live in ShellSettings (the settings file and the
// layout forms edit them there); the viewer takes them at every entry and gives back what
// it changed (colours, the X-axis text) when it ends, and a spectrum read here gives its
// title to the settings' plot title.
//
// A viewer that cannot have a graphics screen (no display, a terminal only, an adapter
// GRAPH does not draw on) says so in the kit's message box and the shell stays in its
// menus.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "shell/dataset/dataset.h"
#include "shell/datawindows/formoptions.h"
#include "shell/settings/settings.h"
#include "shell/viewer/viewer.h"
#include "shell/datawindows/datawindows.h"
#include "toolbox/screen.h"

namespace shell {

// What the shell's frame lends the viewer.
struct ViewerFrame {
  std::uint8_t desktopAttr = ShellColours{}.sayAttr();  // the desktop: ShellColours' SAY pair
  toolbox::Look look;                                   // the kit's look: row 25's status colour, the message boxes
  std::function<void()> leaveMenus;
  std::function<void()> returnToMenus;
};

inline constexpr const char* kLoadSpectrumTitle = "Select Lorentz spectrum to load";
inline constexpr const char* kSpectrumMask = "*.XYP";

// The function-key pages and the two sub-pages, 80 characters each.
inline constexpr std::array<const char*, 2> kViewerPageTexts = {
    "F1=Zoom F2=Plot  F3=Print   F4=Coord   F5=IntZ F6=X-Scale      F9=Quit  F10=More",
    "F1=Type F2=Color F3=X-Shift F4=Y-Shift F5=Save F6=XInvert      F9=Quit  F10=More",
};
inline constexpr const char* kColourEditorText =
    "F1=Set  F2=Spectrum F3=Axes F4=BkGround                        F9=Quit          ";
inline constexpr const char* kLineTypeText =
    "        F2=Lines F3=Dots                                       F9=Quit          ";
inline constexpr const char* kViewerWindowHint =
    " The spectrum is shown in its own window. F9 there returns to the menus.";
inline constexpr const char* kMouseNotResponding = "Mouse is not responding!  Press any key to continue...";

// --- Entry and exit (text screen) ---

// The viewer from the menus and back: mouse cursor off, the menus left, the settings
// taken, RunSpectrumViewer (while its screen is a window of its own, row 25 says so with
// kViewerWindowHint), the changes given back; without a graphics screen a message
// box says why. Then the text cursor off, the text-mode mouse back at (1, 1) and its
// cursor on, and the menus resumed. False when there was no graphics screen.
bool ShowSpectrumViewer(ViewerState& state, ShellSettings& settings, const ViewerFrame& frame);

// ReadXyFile with its status texts on row 25: "Reading in data for graphics . . ." while
// it reads, the menu hint afterwards; a file that cannot be opened changes nothing, row
// 25 included. A spectrum read gives its title to the settings' plot title.
XyFileResult ReadXyFile(const std::string& path, ViewerState& state, ShellSettings& settings, const ViewerFrame& frame);

// Graphics, Load... after the kit's file dialog, whose choice it takes: on an error
// ShowDialogError; with a path the DataDirectory becomes the path's directory and the
// file is read (a file that cannot be read says why in a message box; the spectrum in
// memory stays). X invert is switched on in every case. Returns whether a spectrum is
// loaded now: one was read, or a file that could not be opened at all left
// `spectrumLoaded` (whether one was loaded before) as it was, and the spectrum shown
// before can still be shown.
bool LoadSpectrumDialog(const FileDialogChoice& choice, ViewerState& state, ShellSettings& settings,
                        bool spectrumLoaded, const ViewerFrame& frame);

// Graphics, Table...: the grid editor on rows 1..PointCount in its box at column 45, row
// 5 (32 x 18, single frame and shadow, " Data for Lorentz spectrum "), "Editing data...
// Esc = Exit" on row 25; afterwards the ranges follow the edited values (a zoom is lost),
// the box is gone and row 25 is blank.
void EditXyTable(ViewerState& state, const ViewerFrame& frame);

// The spectrum file the engine wrote for a dataset: its base name with ".XYP".
std::string SpectrumFileOfDataset(const std::string& datasetFileName);
// Start-up step 13: when the last hand-over started the engine and the dataset asks for
// the Lorentzian plot, the stored launch code in ORVA-PC.INI is cleared first (so that a
// viewer that cannot open never brings the shell back into it), the dataset's spectrum
// file is read and, when it was read, the viewer opens. Returns whether a spectrum was
// read (whether Display and Table are on).
bool ResumeSpectrumViewer(ViewerState& state, ShellSettings& settings, const DatasetDocument& document,
                          const ViewerFrame& frame);

// The plot layout and colours from the settings into the viewer, and back.
void ApplyViewerSettings(const ShellSettings& settings, ViewerState& state);
void KeepViewerSettings(const ViewerState& state, ShellSettings& settings);

// --- The graphics screen ---

// CPINIT(7), `opened`, mask 2 := the ViewerMask, the picture; then the key loop: the
// page's text on the status line, a function key read, command (page - 1) x 10 + key run,
// until F9; CPEXIT. False, with GRAPH closed and the reason, when no graphics screen can
// be had.
bool RunSpectrumViewer(ViewerState& state, ShellSettings& settings, std::string& reason,
                       const std::function<void()>& opened = {});

// The commands, with GRAPH open (inside RunSpectrumViewer). The one-letter prompts read
// whole keys, upper-cased; a function or cursor key is "any other key". A message that
// ends in "Press any key..." or "Continue..." waits for a key and leaves it unread, to be
// the next command.
void Zoom(ViewerState& state);
void AskXScale(ViewerState& state);
void AskXShift(ViewerState& state);
void AskYShift(ViewerState& state);
// ShiftY with its status texts: "Y-shift value entered is not valid.   Continue..." for a
// baseline at the largest y (or results beyond the 6-byte real).
void ShiftYCommand(ViewerState& state, long double baseline);
void TrackCoordinates(ViewerState& state);
void EditColours(ViewerState& state);
void SelectLineType(ViewerState& state);
void ToggleIntegral(ViewerState& state);
void HardcopyCommand(const ShellSettings& settings);
// The Save command: the name asked on the status line, the table written there.
void WriteXyFile(const ViewerState& state, const ShellSettings& settings);
// The Plot command: file, plotter or LaserJet; the file way asks for the name.
void PlotCommand(ViewerState& state, ShellSettings& settings);
// Reads whole keys, upper-cased, until one of `allowed` comes; returns it.
char ReadKeyInSet(std::string_view allowed);

}  // namespace shell
