// The seven data windows that show and edit the Dataset, one at a time in rows 3 to 23:
// 1 main parameters, 2 iso-values, resonance frequencies and scalar couplings (with the
// equivalence marks, Alt+F2), 3 dipole-dipole couplings, 4 the spectrum configuration,
// 5 the molecular symmetry (chosen as a symmetry-group file), 6 the permutation
// operators (a small form per class and operator), 7 the output flags.
//
// The GETs of a shown window edit a copy of the Dataset held in the caller's
// DataWindowState, never the Dataset itself: EditActiveWindow takes each value from that
// copy into the Dataset only when it lies within its limits, and says so on the status
// line when one stays out (SayGet already refuses a value out of its range when the user
// leaves its GET; Esc and Ctrl-Q skip a GET's valid hook).
//
// What the shell's frame calls, and when (with the options of shell/datawindows/formoptions.h):
// - ShowDataWindow(state, document.data) whenever it redraws its desktop with the data
//   window on it: the CurrentDataWindow changed (start, Window menu 301..307, PgUp, PgDn,
//   File Open) or the menus' screen comes back (Palette, the settings windows, the
//   viewer and the XY table); only while the dataset is open.
// - EditActiveWindow(state, document, chooseGroup) for Edit, Active Window and F5, with
//   the menu bar off around it. File, New sets the defaults, CurrentDataWindow := 1 and
//   calls it too: it reads window 1 and resets the operators when the spin count changed.
// - The frame never reads the GETs that ShowDataWindow defines itself.
// `chooseGroup` runs the kit's file dialog titled kSymmetryGroupDialogTitle over the files
// kSymmetryGroupPattern in SymmetryGroupDirectories(ProgramDirectory), in that order, and
// returns its result with the whole chosen path.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/sayget.h"
#include "toolbox/filedialog.h"
#include "shell/dataset/dataset.h"
#include "shell/datawindows/formoptions.h"

namespace shell {

inline constexpr int kDataWindowCount = 7;
inline constexpr int kMainParametersWindow = 1;
inline constexpr int kCouplingWindow = 2;
inline constexpr int kDipolarWindow = 3;
inline constexpr int kSpectrumWindow = 4;
inline constexpr int kSymmetryWindow = 5;
inline constexpr int kOperatorWindow = 6;
inline constexpr int kOutputWindow = 7;

// Window 6 lists the operators on rows 8 to 22, inside the frame; more scroll while they
// are edited and are cut off in the display.
inline constexpr int kOperatorListTop = 8;
inline constexpr int kOperatorListRows = 15;

// The values the shown window's GETs edit: the Dataset as it was when the window was
// shown, and window 7's flags as the one-character texts its GETs take.
struct DataWindowForm {
  Dataset values;
  std::array<std::string, 8> flags;
};

// The frame's data-window state, with the SayGet form of the data windows (the launch
// and settings windows read theirs on it too, so that SayGet's options and insert mode
// carry over as one). The GETs of the shown window point into `form`, so the state
// stays where it is (no copies).
struct DataWindowState {
  DataWindowState() = default;
  DataWindowState(const DataWindowState&) = delete;
  DataWindowState& operator=(const DataWindowState&) = delete;

  int CurrentDataWindow = 1;  // 1..7
  ShellColours colours;
  std::string DataWindowTitle;
  DataWindowForm form;
  forms::SayGetForm sayGet;
};

// The title of the CurrentDataWindow (" MAIN PARAMETERS ", ...).
void SetDataWindowTitle(DataWindowState& state);

// Draws the CurrentDataWindow for `dataset`: rows 3 to 23 blank in the SAY colours, a
// double frame on their border, the title at (3, 3) in the active GET colours, the
// window's texts and values; for windows 1, 2, 3, 4 and 7 it defines the GETs at SayGet
// level 1 (the previous window's freed first) without reading them.
void ShowDataWindow(DataWindowState& state, const Dataset& dataset);

// What the kit's file dialog returns.
struct FileDialogChoice {
  toolbox::DialogResult result = toolbox::kDialogCancelled;
  std::string path;  // the chosen file, whole
  // kDialogFailed: the directory that could not be read and why (empty when not known).
  std::string failedDirectory;
  std::string failure;
};
using SymmetryGroupDialog = std::function<FileDialogChoice()>;

// Edits the CurrentDataWindow: sets the forms' options (SetDataWindowFormOptions(1)) and
// marks the document modified (also when nothing changes); window 5 chooses a group,
// window 6 runs EditPermutationOperators, the others read their form and take the
// values that pass their checks. Afterwards ApplySpinCountChange with the spin count
// from before.
void EditActiveWindow(DataWindowState& state, DatasetDocument& document, const SymmetryGroupDialog& chooseGroup);

inline constexpr std::string_view kSymmetryGroupDialogTitle = "Select symmetry group";
inline constexpr std::string_view kSymmetryGroupPattern = "*.SYM";
// Where symmetry-group files are looked for: the program's directory (the build puts the
// example groups there), then the working directory ("./"); each ends in '/'.
std::vector<std::string> SymmetryGroupDirectories(const std::string& programDirectory);

// Window 5's editor, with the dialog's result: a chosen file is read by ReadGroupFile
// (a file that does not exist gives C1; one that cannot be opened or read changes
// nothing and is reported in the kit's error box), a failed dialog shows the dialog
// error box. Then the window is shown again.
void SelectSymmetryGroup(DataWindowState& state, Dataset& dataset, const FileDialogChoice& choice);

// Window 6's editor: class by class, N1 and N2 once per class (N1 x N2 at most 30, else
// asked again), then the elements of each operator of the class, on the operator's row.
// The operators go into the Dataset when every form has been passed.
void EditPermutationOperators(DataWindowState& state, Dataset& dataset);

// The key hook of Alt+F2 while window 2 is read: toggles the mark of the frequency or
// the pair whose GET is current (nothing on an iso-value) in `values`, and shows '*' or
// a blank beside it in `sayAttr`.
void ToggleEquivalenceMark(const forms::SayGetForm& form, Dataset& values, std::uint8_t sayAttr);

// The valid hook of the Y/N fields: the form's SayGetValidResult := its edit text occurs
// in "Y~N~".
void ValidateYesNo(forms::SayGetForm& form);

// After the spin count changed from `previousSpins`: all 24 operators become the
// identity on the new count; when it grew, the marks of the added spins and of every
// pair with an added spin are cleared.
void ApplySpinCountChange(Dataset& dataset, int previousSpins);

}  // namespace shell
