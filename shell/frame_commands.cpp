// DispatchCommand and HandleHotKey: what each menu command and hot key does.
#include "platform/mouse.h"
#include "platform/runerror.h"
#include "shell/formoptions.h"
#include "shell/frame.h"
#include "shell/handover.h"
#include "shell/menutable.h"
#include "shell/printing.h"

namespace shell {

namespace {

constexpr std::string_view kPrintingReportTitle = "Printing report file:";
constexpr std::string_view kPrintingFile = "Printing file on printer . . .";

// Codes for the keys HandleHotKey tests. They are compared with Event key values, so they must
// stay in the numbering the toolbox delivers.
constexpr int kKeyF1 = 315, kKeyF4 = 318, kKeyF5 = 319, kKeyF9 = 323;
constexpr int kKeyPgUp = 329, kKeyPgDn = 337, kKeyAltF1 = 360, kKeyAltF4 = 363;

// Hot keys do not pass through the menus, and DispatchCommand tests nothing itself, so this query
// is what keeps F4, F5, PgUp and PgDn from acting while their command is switched off.
bool enabled(Shell& shell, int id) { return shell.bar.Option(id, toolbox::Switch::Query); }

// ShowDataWindow gets no window number, so the current window has to be set before the call. The
// number counts from 1 and is not checked here; callers pass 1 to kDataWindowCount.
void showDataWindow(Shell& shell, int window) {
  shell.windows.CurrentDataWindow = window;
  ShowDataWindow(shell.windows, shell.document.data);
}

// The dialog of window 5 over the symmetry-group files beside the program.
FileDialogChoice chooseGroupFile(Shell& shell) {
  const std::string directory = SymmetryGroupDirectories(shell.settings.programDirectory).front();
  return shell.dialogs.chooseFile(directory + std::string(kSymmetryGroupPattern), kSymmetryGroupDialogTitle);
}

// The menu bar is off for as long as the edit runs and comes back on afterwards. The group-file
// dialog goes in as a callback, so it opens only if the editor asks for it.
void editActiveWindow(Shell& shell) {
  shell.bar.SetOn(false);
  EditActiveWindow(shell.windows, shell.document, [&shell] { return chooseGroupFile(shell); });
  shell.bar.SetOn(true);
}

// Nothing is touched until the user has agreed to give up unsaved changes. The defaults and the
// new name are then set before the indicator and the window are drawn, as both show them.
void newDataset(Shell& shell) {
  if (!ConfirmDiscardChanges(shell)) return;
  EnableDatasetCommands(shell, true);
  EnableWindowCommands(shell, true);
  SetDataWindowFormOptions(1, shell.windows.colours);
  toolbox::MouseCursorOff();
  SetNewDatasetDefaults(shell.document.data);
  ShowStatusHint(kEditingHint);
  shell.document.fileName = shell.settings.dataDirectory + kUntitledDataset;
  shell.FileIndicator = FileIndicatorOf(shell.document.fileName, false);
  ShowFileIndicator(shell);
  // Set before the edit starts, so a new dataset begins as changed even if no field is filled in.
  shell.document.modified = true;
  showDataWindow(shell, 1);
  EditActiveWindow(shell.windows, shell.document, [&shell] { return chooseGroupFile(shell); });
  ShowStatusHint(kMenuHint);
  toolbox::MouseCursorOn();
}

void openDataset(Shell& shell) {
  if (!ConfirmDiscardChanges(shell)) return;
  shell.FileDialogMask = shell.settings.dataDirectory + "*.ORV";
  const FileDialogChoice choice = shell.dialogs.chooseFile(shell.FileDialogMask, kOpenDatasetTitle);
  // Result 1 carries a chosen path and 2 is reported as an error; both 2 and any other value then
  // leave through the next line with the open dataset unchanged.
  if (choice.result == 2) ShowDialogError();
  if (choice.result != 1) return;
  BlankFileIndicator(shell);
  // The file is read into a copy that replaces shell.document only after success, so a failed read
  // costs the user nothing of the dataset already open.
  DatasetDocument read{shell.document.data, choice.path, false};
  if (!ReadDatasetShown(shell, read)) {
    // The indicator was blanked before the read; after a failure the old dataset is still the open
    // one, so its name has to come back.
    if (DatasetOpen(shell)) ShowFileIndicator(shell);
    return;
  }
  shell.settings.dataDirectory = DirectoryOfPath(choice.path);
  shell.document = read;
  SetDataWindowFormOptions(1, shell.windows.colours);
  EnableDatasetCommands(shell, true);
  EnableWindowCommands(shell, true);
  showDataWindow(shell, 1);
  shell.FileIndicator = FileIndicatorOf(shell.document.fileName, true);
  ShowFileIndicator(shell);
  // Built again because the data directory may have changed since the mask was set for the dialog.
  shell.FileDialogMask = shell.settings.dataDirectory + "*.ORV";
}

// Save As: the new name is kept only when the dataset was written there.
void saveDatasetAs(Shell& shell) {
  const FileDialogChoice choice = shell.dialogs.saveAs(shell.document.fileName);
  if (choice.result == 2) ShowDialogError();
  if (choice.result != 1) return;
  const std::string previous = shell.document.fileName;
  // WriteDatasetShown takes its target from the document, so the new name goes in first and the
  // previous one is put back if the write fails.
  shell.document.fileName = choice.path;
  if (!WriteDatasetShown(shell)) {
    shell.document.fileName = previous;
    return;
  }
  // Blanks columns 25 to 78 (25 + 54 - 1) of the last row, so a shorter file name leaves no tail
  // of the longer one before it.
  toolbox::WriteText(25, pc::kScreenRows, std::string(54, ' '), shell.bar.look().status);
  shell.FileIndicator = FileIndicatorOf(shell.document.fileName, true);
  ShowFileIndicator(shell);
}

void printerNotResponding(Shell& shell) { toolbox::MessageBox(kPrinterNotResponding, shell.bar.look()); }

// The printing texts on row 25 around `print`; a printer that fails on the way is
// reported as not responding.
template <class Print>
void printShown(Shell& shell, Print print) {
  ClearStatusLine(shell);
  ShowStatusHint(kPrintingFile);
  // The result is held until the status row is restored; the message box for a failed printer then
  // opens over the normal screen.
  const bool printed = print();
  ClearStatusLine(shell);
  ShowStatusHint(kMenuHint);
  if (DatasetOpen(shell)) ShowFileIndicator(shell);
  if (!printed) printerNotResponding(shell);
}

void printDataset(Shell& shell) {
  // Asked before anything is shown, so a printer that is not ready gives only the message and no
  // printing text.
  if (!PrinterReady(shell.settings.printerPort)) return printerNotResponding(shell);
  printShown(shell, [&shell] { return PrintDatasetReport(shell.document, shell.settings); });
}

void printReport(Shell& shell) {
  shell.FileDialogMask = shell.settings.dataDirectory + "*.LST";
  const FileDialogChoice choice = shell.dialogs.chooseFile(shell.FileDialogMask, kPrintingReportTitle);
  if (choice.result != 1) return;
  // The printer is asked only once a report is chosen, so leaving the dialog never brings up a
  // printer message.
  if (!PrinterReady(shell.settings.printerPort)) return printerNotResponding(shell);
  // A report that cannot be opened prints nothing and says nothing.
  printShown(shell, [&] { return PrintTextFile(choice.path, shell.settings) != pc::kDeviceFault; });
}

void choosePalette(Shell& shell) {
  const int palette = shell.dialogs.choosePalette(shell.kit.palette);
  // The range test must come before the cast: -1 would turn into 65535 as a std::uint16_t and be
  // stored as a palette.
  if (palette < 0 || palette > toolbox::kMonochromePalette) return;
  shell.kit.palette = std::uint16_t(palette);
  toolbox::MouseCursorOff();
  // The colours come first because the form options and the drawing below use them. Filling the
  // desktop wipes the screen area, so the status row and the open dataset's window are drawn again
  // after it.
  ApplyPaletteColours(shell);
  SetDataWindowFormOptions(1, shell.windows.colours);
  FillDesktop(shell);
  ClearStatusLine(shell);
  ShowStatusHint(kMenuHint);
  if (DatasetOpen(shell)) {
    ShowFileIndicator(shell);
    ShowDataWindow(shell.windows, shell.document.data);
  }
  toolbox::MouseCursorOn();
}

void toggleShadow(Shell& shell) {
  // Here the menu mark is the source: toggling it returns the new state, which the setting and the
  // look then follow.
  const bool on = shell.bar.Marker(kCmdShadow, toolbox::Switch::Toggle);
  shell.settings.windowShadow = on ? 1 : 0;
  shell.bar.look().shadow = on;
}

void toggleDoubleFrame(Shell& shell) {
  // Here the setting is the source and the mark follows it. Only 15 means a double frame: 15
  // becomes 0, and 0 or any other value becomes 15.
  shell.settings.doubleFrame = shell.settings.doubleFrame == 15 ? 0 : 15;
  const bool on = shell.settings.doubleFrame == 15;
  shell.bar.look().menuFrame = on ? toolbox::FrameStyle::Double : toolbox::FrameStyle::Single;
  shell.bar.Marker(kCmdDoubleFrame, on ? toolbox::Switch::On : toolbox::Switch::Off);
}

}  // namespace

// The dataset name must be in the settings before HandOver, which saves them and does not return.
// Callers ask about unsaved changes beforehand, as nothing here does.
void LeaveShell(Shell& shell, std::uint8_t code, bool resume) {
  ShutdownScreen(shell);
  shell.settings.datasetFileName = shell.document.fileName;
  HandOver(shell.settings, code, resume);
}

void DispatchCommand(Shell& shell, int id) {
  switch (id) {
    case kCmdNew: return newDataset(shell);
    case kCmdOpen: return openDataset(shell);
    case kCmdClose:
      if (ConfirmDiscardChanges(shell)) CloseDataset(shell);
      return;
    case kCmdSave: WriteDatasetShown(shell); return;
    case kCmdSaveAs: return saveDatasetAs(shell);
    case kCmdPrint: return printDataset(shell);
    case kCmdExit:
      if (ConfirmDiscardChanges(shell)) LeaveShell(shell, kLaunchExit, false);
      return;
    case kCmdActiveWindow: return editActiveWindow(shell);
    case kCmdMainParameters:
    case kCmdFrequencies:
    case kCmdDipoleCouplings:
    case kCmdSpectrumConfiguration:
    case kCmdMolecularSymmetry:
    case kCmdPermutationOperators:
    // Relies on each of these ids being kWindowMenu plus the window's number; renumbering the
    // commands would open the wrong windows.
    case kCmdOutputParameters: return showDataWindow(shell, id - kWindowMenu);
    case kCmdDisplay: return DisplaySpectrum(shell);
    case kCmdLoadSpectrum: return LoadSpectrum(shell);
    case kCmdTable: return EditSpectrumTable(shell);
    case kCmdPrintReport: return printReport(shell);
    case kCmdPalette: return choosePalette(shell);
    case kCmdShadow: return toggleShadow(shell);
    case kCmdDoubleFrame: return toggleDoubleFrame(shell);
    // Printer Setup, Plot Layout, Output Parameters, Info, DOS-Shell, the NMR launch
    // commands, Mouse, Sound and the help commands join with their windows and the kit's
    // dialogs; until then they do nothing. The menu titles do nothing.
    default: return;
  }
}

void HandleHotKey(Shell& shell, int key) {
  switch (key) {
    case kKeyF4:
      if (enabled(shell, kCmdSave)) WriteDatasetShown(shell);
      return;
    case kKeyF5:
      if (enabled(shell, kCmdActiveWindow)) editActiveWindow(shell);
      return;
    case kKeyPgUp:
      // Steps back one window and wraps round, from window 1 to kDataWindowCount.
      if (enabled(shell, kCmdActiveWindow))
        showDataWindow(shell, shell.windows.CurrentDataWindow == 1 ? kDataWindowCount
                                                                   : shell.windows.CurrentDataWindow - 1);
      return;
    case kKeyPgDn:
      // Steps forward and wraps the other way, from kDataWindowCount to 1, so the number stays in
      // range.
      if (enabled(shell, kCmdActiveWindow))
        showDataWindow(shell, shell.windows.CurrentDataWindow == kDataWindowCount
                                  ? 1
                                  : shell.windows.CurrentDataWindow + 1);
      return;
    // Goes through the menu command, so Alt+F4 asks about unsaved changes just as Exit does.
    case kKeyAltF4: return DispatchCommand(shell, kCmdExit);
    // F1, F9 and Alt+F1 show help, which comes with the kit's help viewer.
    case kKeyF1:
    case kKeyF9:
    case kKeyAltF1:
    default: return;
  }
}

}  // namespace shell
