// The shell's frame: the program orva-pc from its start to its hand-over. The start-up
// with its logo, the menu bar of seven menus (shell/frame/menutable.h), the event loop, the
// command dispatcher and the hot keys, the status line on row 25 with its hints and the
// FileIndicator, the colour sets of the kit's palettes, and the screen shutdown before
// every end.
//
// Screen: row 1 the menu bar; rows 2-24 the desktop (character 219 in the SAY colours);
// rows 3-23 the data window while a dataset is open; row 25 the status line, its hint
// from column 2 and the FileIndicator ending at column 79. A FileIndicator too long for
// the space right of the hint shows the tail of the path behind "...". The commands
// change the Shell's state (the dataset open, the spectrum loaded, the DesktopView) and
// then redraw rows 2-25 from it in RedrawDesktop; texts that stand on row 25 only while
// a command works (reading, saving, printing, editing) are written by the command.
//
// Settings: ShellSettings is the one record of the settings; the viewer, the plot and the
// printing read it themselves (the viewer hands its ports to GRAPH when it opens it). The
// DataDirectory starts as the current directory (""), where the suite's programs work;
// the ProgramDirectory is that of the program file, where the symmetry-group files lie.
//
// The commands beside the data windows (the NMR menu, the settings windows, printing)
// are the launch unit's (shell/launch/launch.h); DispatchCommand hands them a CommandContext.
//
// The kit: the shell owns one toolbox::Kit, whose menu bar is the shell's and whose
// settings record (palette, mouse speed, warning sound) is read at start and written back
// at every shutdown. The commands run the kit's dialogs on it (file, save-as, palette,
// mouse speed, sound, command shell) and its help: File, Info the topic "h.about",
// Help, Keyboard and F9 "KEYBOARD", Help, Help Index and Alt+F1 the index, F1 that
// reaches the shell "QuellCodeWindow", F1 in the open menus the item's page.
//
// The menu's enabling follows the state (EnableCommands): the dataset's and the windows'
// commands while a dataset is open; Graphics, Display and Table only while a spectrum
// has been read (at start only by the resume into the viewer), so that the viewer never
// opens on an empty table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/dataset/dataset.h"
#include "shell/datawindows/datawindows.h"
#include "shell/settings/settings.h"
#include "shell/viewer/viewer.h"
#include "shell/viewerloop/viewerloop.h"
#include "toolbox/toolbox.h"

namespace shell {

inline constexpr std::string_view kVersionLine = "ORVA-PC, V1.0E  940708";
inline constexpr std::string_view kOpenDatasetTitle = "Select ORVA-File to load";
inline constexpr std::string_view kIgnoreChanges = "Ignore all changes ?";
inline constexpr const char* kUntitledDataset = "untitled.orv";
inline constexpr std::string_view kReadingData = "Reading data . . .           ";
inline constexpr std::string_view kSavingData = "Saving data . . .             ";
// The logo stays this many BIOS ticks (about 5.5 s) unless an event comes first.
inline constexpr std::int64_t kLogoTicks = 100;

inline constexpr const char* kAboutHelpKey = "h.about";
inline constexpr const char* kKeyboardHelpKey = "KEYBOARD";
inline constexpr const char* kShellHelpKey = "QuellCodeWindow";

// The frame's state: one for the program's run.
struct Shell {
  Shell() = default;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  toolbox::Kit kit;  // the menu bar, the kit's record, the help files
  ShellSettings settings;
  DatasetDocument document;  // DatasetFileName, DatasetModified
  DataWindowState windows;   // CurrentDataWindow, ShellColours
  ViewerState viewer;        // the spectrum and the viewer's state
  bool monochrome = false;   // video mode 7
  std::string FileIndicator;
  std::string FileDialogMask = "*.ORV";
  toolbox::Window LogoWindow;
  toolbox::Event event;
  bool datasetOpen = false;     // items 103-106, 201 and 301-307 enabled
  bool spectrumLoaded = false;  // items 401 and 404 enabled
  DesktopView desktop;          // rows 2-25 as RedrawDesktop draws them
};

// The program: the start-up, then the event loop; it ends only through a hand-over.
[[noreturn]] void ShellMain(Shell& shell, const std::string& programDirectory);

// The start-up in its order: settings and dataset, logo, kit record, menus, colours,
// desktop, check marks, the logo's time, command enabling, data window 1, row 25 and the
// resume step.
void StartShell(Shell& shell, const std::string& programDirectory);
// Reads events for ever: menu commands to DispatchCommand, keys to HandleHotKey.
[[noreturn]] void ShellEventLoop(Shell& shell);

void DispatchCommand(Shell& shell, int id);
void HandleHotKey(Shell& shell, int key);

// True when the dataset is unmodified, or the user answers yes to "Ignore all changes ?";
// either way DatasetModified is then clear.
bool ConfirmDiscardChanges(Shell& shell);
// A dataset open from now on (start-up, New, Open): its commands on, the forms' options
// of mode 1, data window 1 on the desktop and `indicator` as the FileIndicator.
void ShowOpenedDataset(Shell& shell, const std::string& indicator);
// No dataset open: its commands off, the empty desktop, the menu hint on row 25.
void CloseDataset(Shell& shell);
// Before every end: menus removed, the screen blank, the kit's record
// written, the text cursor back.
void ShutdownScreen(Shell& shell);

// File, Exit and Alt+F4: the open dataset's name and the settings saved, ShutdownScreen,
// CONTROL.INI with `code` (0, resume false), exit code 0. A settings file or CONTROL.INI
// that cannot be written is said in one message box first, before the screen is shut
// down; the shell ends all the same. (The NMR start commands hand over through
// shell/launch/launch.h, which starts nothing when the settings cannot be saved.)
[[noreturn]] void LeaveShell(Shell& shell, std::uint8_t code, bool resume);

// The viewer's ways in: Graphics, Display, Load... and Table..., and start-up step 13
// (the resume into the viewer after the engine ran), the last two keeping whether a
// spectrum was read; afterwards rows 2-25 are the menus' again.
void DisplaySpectrum(Shell& shell);
void LoadSpectrum(Shell& shell);
void EditSpectrumTable(Shell& shell);
void ResumeViewer(Shell& shell);
// What the frame lends the viewer: the desktop colours, the kit's look, and the steps
// that leave the menus and come back to them (the bar, the colours, the check marks and
// the menus' rows 2-25).
ViewerFrame ViewerFrameOf(Shell& shell);

// The kit's file dialog titled `title` on FileDialogMask := `mask`, taking `names`; a
// chosen path comes back in FileDialogMask and in the choice, a failure with the
// directory that could not be read and why.
FileDialogChoice ChooseFile(Shell& shell, const std::string& mask, std::string_view title,
                            toolbox::FileChoice names = toolbox::FileChoice::kAnyName);

// MnuOption on 103-106, 201 and 301-307 by datasetOpen, on 401 and 404 by spectrumLoaded.
void EnableCommands(Shell& shell);
// The check marks of 604 and 605 from the shadow flag and the double-frame value.
void ShowCheckMarks(Shell& shell);

// ShellColours and the mouse text cursor from the kit's palette.
void ApplyPaletteColours(Shell& shell);

// Rows 2-25 from the DesktopView: rows 2-24 filled with the desktop, the CurrentDataWindow
// on it (ShowDataWindow, which defines its GETs); row 25 cleared, the menu hint and the
// FileIndicator at its right end, ending at column 79.
void RedrawDesktop(Shell& shell);
// Row 25 blank in the kit's status colour.
void ClearStatusLine(const Shell& shell);
// "File:  " + the name; `upper`: the name's last component upper-cased, as the file is
// written.
std::string FileIndicatorOf(const std::string& fileName, bool upper);
// The FileIndicator as row 25 shows it: whole when it fits right of the hint, else
// "File:  ..." and the tail of the path.
std::string ClippedFileIndicator(const std::string& indicator);

// ReadDataset and WriteDataset with their row-25 texts: "Reading data . . .", then rows
// 2-25 as the DesktopView has them and the message box of a file that cannot be read;
// "Saving data . . ." with the message box of a save that fails, then rows 2-25 with
// the FileIndicator alone on row 25. True on success. `ask`: when the file written
// would replace another one than the dataset's own (File, New's untitled.orv or a name
// without the ".ORV" the writer gives it), the user is asked first, and "no" writes
// nothing (false).
bool ReadDatasetShown(Shell& shell, DatasetDocument& document);
bool WriteDatasetShown(Shell& shell, bool ask);

// The directory of the program file, ending in '/' (empty when unknown).
std::string GetProgramDirectory(const char* argv0);

}  // namespace shell
