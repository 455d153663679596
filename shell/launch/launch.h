// The shell's commands beside the data windows: the seven start commands of the NMR
// menu, which ask for the input files and parameters in the kit's file dialog and a
// launch window, write the next program's parameter file and hand the shell over to the
// launcher; the three settings windows; and the two printing commands.
//
// What the frame (DispatchCommand) calls for each item, with a CommandContext on the
// shell (ConfirmDiscardChanges first for 501-508, as the frame asks it):
//   File, Print... (106)                       PrintDatasetCommand
//   File, Printer Setup... (107)               EditPrinterSetup
//   Graphics, Plot Layout... (403)             EditPlotLayout
//   Graphics, Output Parameters... (405)       EditPlotOutput
//   NMR, Simulation (501)                      StartSimulation
//   NMR, Line Spectrum Addition (502)          StartLineSpectrumAddition
//   NMR, Bandspecific Lorentz Spectrum (503)   StartBandspecificLorentz
//   NMR, Normal Lorentz Spectrum (504)         StartNormalLorentz
//   NMR, Lorentz Spectrum Mixing (505)         StartLorentzMixing(context, 0)
//   NMR, Intensity subtraction (506)           StartLorentzMixing(context, 1)
//   NMR, Nubaron File Converter (507)          StartConverter
//   NMR, View Report (508)                     StartReportEditor
//   NMR, Print Report... (509)                 PrintReportCommand
//
// A start command either hands over, and the program ends with exit code 0 (CONTROL.INI
// names the next program), or returns to the menus: when the dialog is cancelled or
// fails, when the launch window is left with Esc (nothing is written), or when a file
// cannot be read or written, which a message box says. No tool is handed over without
// its input file. The launch windows' values start from their defaults at every call.
//
// The windows clear their area in the SAY colours, show their text on row 25, draw a
// double frame and a shadow, write their title in the active GET colours and read their
// form with the forms' options of mode 1 (SetDataWindowFormOptions), the mouse cursor off.
// A Y/N field left with Ctrl-Q or Esc skips its own check: a launch window then asks
// again, a settings window keeps the setting it had.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/sayget.h"
#include "shell/dataset/dataset.h"
#include "shell/datawindows/datawindows.h"
#include "shell/datawindows/formoptions.h"
#include "shell/settings/settings.h"
#include "toolbox/toolbox.h"

namespace shell {

// The kit's file dialog: the mask (a directory and a wildcard, or a file name that is
// then chosen first) and the title; the choice with the whole path.
using FileDialog = std::function<FileDialogChoice(const std::string& mask, std::string_view title)>;

// What the commands take from the shell's frame.
struct CommandContext {
  ShellSettings& settings;
  DatasetDocument& document;  // DatasetFileName; the listing of File, Print
  forms::SayGetForm& sayGet;  // the SayGet form the windows are read on
  bool datasetOpen = false;   // item 201 enabled
  ShellColours colours;
  toolbox::Look look;  // the message boxes; `status` is row 25's colour
  FileDialog chooseFile;
  std::function<void()> shutdownScreen;  // ShutdownScreen, before the hand-over
  DesktopView& desktop;                  // what the frame shows on rows 2-25
  std::function<void()> redrawDesktop;   // rows 2-25 drawn from `desktop`
};

// ---- Start commands ----

inline constexpr std::string_view kSimulationDialogTitle = "Select dataset for the simulation:";
inline constexpr std::string_view kKelbDialogTitle = "Select frequency data file for Kelbo:";
inline constexpr std::string_view kDunoDialogTitle = "Select frequency data file for Dunora:";
inline constexpr std::string_view kConverterDialogTitle = "Select Nubaron file for conversion:";
inline constexpr std::string_view kReportDialogTitle = "Select report file to view/edit:";
// "Select spectrum number " + i in width 2 + " to connect :".
std::string ConnectDialogTitle(int i);

// The engine (code 2): the dialog on the open dataset (item 201 enabled) or on
// DataDirectory + "*.ORV"; ORVA.CON names the chosen dataset's files, the DataDirectory
// becomes its directory. The dataset in memory is not written: the engine reads the file.
// When that file's frequency window is empty or holds none of its resonance frequencies,
// a yes/no box says so and names the fields that set it; no returns to the menus.
void StartSimulation(CommandContext& context);
// KELB (3) and DUNO (4): the dialog on DataDirectory + "*.FRE", the chosen line list's
// summary into the window's defaults, the window, KELB.INI or DUNO.INI.
void StartBandspecificLorentz(CommandContext& context);
void StartNormalLorentz(CommandContext& context);
// ZOLT (8) and RAVO (5): up to 10 files (RAVO's mode 1, Intensity subtraction: 2), one
// dialog each until one is cancelled from the third on (before it: nothing starts) or
// fails; the window with a weight and a number of spins per file (none in mode 1).
void StartLineSpectrumAddition(CommandContext& context);
void StartLorentzMixing(CommandContext& context, std::uint8_t mode);
// JOVK (6): the dialog on DataDirectory + "*.EXP", the window, JOVK.INI.
void StartConverter(CommandContext& context);
// VASKPAD (7): the dialog on DataDirectory + "*.LST", VASKPAD.INI with the chosen path.
void StartReportEditor(CommandContext& context);

// ---- Settings windows ----
// Each edits the settings in place and then shows the menus' screen again
// (MenuDesktop): with the FileIndicator and the data window when a dataset is open,
// else the empty desktop.

// The printer and plotter ports, the printer's left margin and initialisation string.
void EditPrinterSetup(CommandContext& context);
// The plot title, the axis texts (all three trimmed) and the axis and border switches.
void EditPlotLayout(CommandContext& context);
// Colour, pen speed, paper, axis lengths, margins, character size and set, and the plot
// file name (PlotFileNameFromInput).
void EditPlotOutput(CommandContext& context);

// ---- Printing ----

inline constexpr std::string_view kPrinterNotResponding = "Printer is not responding!";
inline constexpr std::string_view kPrintReportDialogTitle = "Printing report file:";

// File, Print: the printer tested (a message box when it is not ready), the listing of
// the open Dataset with "Printing file on printer . . ." on row 25, then the menus' row
// 25 (the hint, and the FileIndicator while a dataset is open); a printer that stops on
// the way is said in a message box.
void PrintDatasetCommand(CommandContext& context);
// NMR, Print Report: the dialog on DataDirectory + "*.LST", the printer tested, the
// report with "Print file:" + name + " on printer . . . " on row 25; a report that
// cannot be opened, and a printer that stops on the way, are said in a message box.
void PrintReportCommand(CommandContext& context);

}  // namespace shell
