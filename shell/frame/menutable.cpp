// The shell's seven menus as the kit's records.
#include "shell/frame/menutable.h"

namespace shell {

namespace {

using toolbox::kMenuEnd;
using toolbox::kMenuSeparator;
using toolbox::MenuRecord;

// The first record is the menu's title, the last its end mark; separators carry empty texts. A key
// named in a label, such as F4, is only text: HandleHotKey gives the key its effect, so a change
// of key has to be made in both places. Close, Save, Save As and Print are switched by
// EnableCommands; the other items here are not.
constexpr MenuRecord kFileRecords[] = {
    {kFileMenu, "#File", " File Functions, Printer Setup, DOS-Shell and Program Information."},
    {kCmdNew, "#New", " Create a new file."},
    {kCmdOpen, "#Open...", " Open existing file."},
    {kCmdClose, "#Close", " Close all windows of current file."},
    {kCmdSave, "#Save          F4", " Save current file."},
    {kCmdSaveAs, "Save #As...", " Save current file under new name."},
    {kMenuSeparator, "", ""},
    {kCmdPrint, "#Print...", " Print current file."},
    {kCmdPrinterSetup, "Printer Se#tup...", " Change options for printer/plotter."},
    {kMenuSeparator, "", ""},
    {kCmdInfo, "#Info...", " Display Program Information, Version and Copyright."},
    {kCmdDosShell, "#DOS-Shell...", " Shell to operating system."},
    {kCmdExit, "E#xit      Alt+F4", " Exit program and return to Operating System."},
    {kMenuEnd, "", ""},
};

// The single item and F5 both end in editActiveWindow, which switches the menus off during the
// edit. The item is disabled without a dataset, and the hot key tests datasetOpen itself.
constexpr MenuRecord kEditRecords[] = {
    {kEditMenu, "#Edit", " Edit data in the active window."},
    {kCmdActiveWindow, "#Active Window...    F5", " Change parameters in the active window."},
    {kMenuEnd, "", ""},
};

// DispatchCommand turns an id into a window number by subtracting kWindowMenu: Molecular Symmetry
// gives 305 - 300 = window 5. The ids must therefore stay consecutive and in the order of the
// windows; the separators have no part in the numbering.
constexpr MenuRecord kWindowRecords[] = {
    {kWindowMenu, "#Window", " Select window for viewing/editing.  <PageUp/PageDown> for previous/next"},
    {kCmdMainParameters, "#Main Parameters", " Activate main parameter window for data entry."},
    {kCmdFrequencies, "#Iso Val./Freq./Coupling Const.", " Iso values, frequencies and coupling constants in a group."},
    {kMenuSeparator, "", ""},
    {kCmdDipoleCouplings, "#Dipole-Dipole Coupling Constants", " Activate Window 3 for NMR-parameter entry."},
    {kMenuSeparator, "", ""},
    {kCmdSpectrumConfiguration, "Spectrum #Configuration", " Activate spectrum configuration window."},
    {kMenuSeparator, "", ""},
    {kCmdMolecularSymmetry, "Molecular #Symmetry", " Activate window for input of molecular symmetry."},
    {kCmdPermutationOperators, "#Permutation Operators", " Activate window for input of permutation operators."},
    {kMenuSeparator, "", ""},
    {kCmdOutputParameters, "#Output Parameters", " Activate output parameter configuration window."},
    {kMenuEnd, "", ""},
};

// Display and Table follow spectrumLoaded, not datasetOpen. Load and the two plot items are left
// alone by EnableCommands, so a spectrum can be loaded with no dataset open.
constexpr MenuRecord kGraphicsRecords[] = {
    {kGraphicsMenu, "#Graphics", " Graphics Utilities."},
    {kCmdDisplay, "#Display", " Display simulated spectrum."},
    {kCmdLoadSpectrum, "#Load...", " Load and display previously saved NMR spectra."},
    {kCmdPlotLayout, "#Plot Layout...", " Define Figure Title, Axes labels and Border layout."},
    {kMenuSeparator, "", ""},
    {kCmdTable, "#Table...", " View/Edit current data in XY-plotfile."},
    {kMenuSeparator, "", ""},
    {kCmdPlotOutput, "#Output Parameters...", " Define plot parameters and HPGL File."},
    {kMenuEnd, "", ""},
};

// Except for Print Report, these commands first ask about unsaved changes. Mixing and Intensity
// subtraction share one start routine, called with mode 0 and mode 1. EnableCommands touches none
// of them.
constexpr MenuRecord kNmrRecords[] = {
    {kNmrMenu, "#NMR", " Show/Print NMR Simulation, Lorentz Spectrum and Report Generation."},
    {kCmdSimulation, "#Simulation...", " Start ORVA generator."},
    {kCmdLineSpectrumAddition, "Line Spectrum #Addition", " Mix two frequency data files."},
    {kMenuSeparator, "", ""},
    {kCmdBandspecificLorentz, "#Bandspecific Lorentz Spectrum", " Start Bandspecific Lorentz generator."},
    {kCmdNormalLorentz, "Normal #Lorentz Spectrum", " Start Simple Lorentz generator."},
    {kCmdLorentzMixing, "Lorentz Spectrum #Mixing", " Add/Subtract Lorentz Spectra. (Spectra MUST have same limits)"},
    {kCmdIntensitySubtraction, "#Intensity subtraction", " Subtract intensities of two Lorentz Spectra."},
    {kMenuSeparator, "", ""},
    {kCmdConverter, "Nubaron File #Converter", " Convert Nubaron data to XY-data."},
    {kMenuSeparator, "", ""},
    {kCmdViewReport, "#View Report...", " View report of a simulated spectrum."},
    {kCmdPrintReport, "#Print Report...", " Print Report of a simulated spectrum."},
    {kMenuEnd, "", ""},
};

// The "ON" in the last two labels is fixed text; the check mark tells the state. ShowCheckMarks
// sets it from the settings, and the toggle commands change it together with the setting.
constexpr MenuRecord kOptionsRecords[] = {
    {kOptionsMenu, "#Options", " Configure program environment."},
    {kCmdMouse, "#Mouse...", " Set mouse sensitivity."},
    {kCmdSound, "#Sound...", " Configure warning beep."},
    {kCmdPalette, "#Palette", " Select color pallette."},
    {kMenuSeparator, "", ""},
    {kCmdShadow, "S#hadow ON", " Window shadow On/Off."},
    {kCmdDoubleFrame, "#Double frame ON", " Double border on/off on menu windows."},
    {kMenuEnd, "", ""},
};

// The title's id comes from the kit's kHelpMenuId, unlike the other titles, which the shell
// numbers itself.
constexpr MenuRecord kHelpRecords[] = {
    {kHelpMenu, "F1=#Help", " Obtain context-sensitive help."},
    {kCmdKeyboardHelp, "#Keyboard        F9", " Help on Hot-keys."},
    {kCmdHelpIndex, "Help #Index  Alt+F1", " List of Help Topics."},
    {kMenuEnd, "", ""},
};

}  // namespace

// The spans only refer to the arrays above, which last for the whole run. A further menu needs the
// size raised here and in the header; a size larger than the list would leave empty spans at the
// end.
const std::array<std::span<const MenuRecord>, 7> kShellMenus = {
    kFileRecords, kEditRecords, kWindowRecords, kGraphicsRecords, kNmrRecords, kOptionsRecords, kHelpRecords};

// Stops at the first refusal; menus added before it stay in the bar.
bool AddShellMenus(toolbox::MenuBar& bar) {
  for (std::span<const MenuRecord> menu : kShellMenus)
    if (!bar.AddMenu(menu)) return false;
  return true;
}

}  // namespace shell
