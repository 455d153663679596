// DispatchCommand and HandleHotKey: what each menu command and hot key does.
#include "forms/filenames.h"
#include "platform/text/mouse.h"
#include "platform/core/runerror.h"
#include "shell/datawindows/formoptions.h"
#include "shell/frame/frame.h"
#include "shell/handover/handover.h"
#include "shell/launch/launch.h"
#include "shell/frame/menutable.h"

namespace shell {

namespace {

constexpr int kKeyF1 = toolbox::KeyCode(pc::fKey(1)), kKeyF4 = toolbox::KeyCode(pc::fKey(4));
constexpr int kKeyF5 = toolbox::KeyCode(pc::fKey(5)), kKeyF9 = toolbox::KeyCode(pc::fKey(9));
constexpr int kKeyPgUp = toolbox::KeyCode(pc::extKey(pc::kScanPgUp));
constexpr int kKeyPgDn = toolbox::KeyCode(pc::extKey(pc::kScanPgDn));
constexpr int kKeyAltF1 = toolbox::KeyCode(pc::fKey(1, pc::kAltHeld));
constexpr int kKeyAltF4 = toolbox::KeyCode(pc::fKey(4, pc::kAltHeld));

void showDataWindow(Shell& shell, int window) {
  shell.windows.CurrentDataWindow = window;
  shell.desktop.dataWindow = true;
  RedrawDesktop(shell);
}

// The dialog of window 5 over the symmetry-group files beside the program; afterwards
// the mask is the datasets' again.
FileDialogChoice chooseGroupFile(Shell& shell) {
  const std::string directory = SymmetryGroupDirectories(shell.settings.programDirectory).front();
  const FileDialogChoice choice =
      ChooseFile(shell, directory + std::string(kSymmetryGroupPattern), kSymmetryGroupDialogTitle);
  shell.FileDialogMask = shell.settings.dataDirectory + "*.ORV";
  return choice;
}

// The CurrentDataWindow edited; it stands on the desktop afterwards, and its form's end
// wrote the menu hint (the group dialog of window 5 leaves row 25 as it was).
void editWindow(Shell& shell) {
  EditActiveWindow(shell.windows, shell.document, [&shell] { return chooseGroupFile(shell); });
  shell.desktop.dataWindow = true;
  if (shell.windows.CurrentDataWindow != kSymmetryWindow) shell.desktop.menuHint = true;
}

void editActiveWindow(Shell& shell) {
  shell.kit.menus.SetOn(false);
  editWindow(shell);
  shell.kit.menus.SetOn(true);
}

void newDataset(Shell& shell) {
  if (!ConfirmDiscardChanges(shell)) return;
  toolbox::MouseCursorOff();
  SetNewDatasetDefaults(shell.document.data);
  shell.document.fileName = shell.settings.dataDirectory + kUntitledDataset;
  shell.document.modified = true;
  ShowOpenedDataset(shell, FileIndicatorOf(shell.document.fileName, false));
  editWindow(shell);
  toolbox::MouseCursorOn();
}

void openDataset(Shell& shell) {
  if (!ConfirmDiscardChanges(shell)) return;
  const FileDialogChoice choice = ChooseFile(shell, shell.settings.dataDirectory + "*.ORV", kOpenDatasetTitle);
  if (choice.result == toolbox::kDialogFailed) ShowDialogError(choice.failedDirectory, choice.failure);
  if (choice.result != 1) return;
  // The old name is off row 25 while the file is read.
  shell.desktop.menuHint = true;
  shell.desktop.fileIndicator = false;
  DatasetDocument read{shell.document.data, choice.path, false};
  if (!ReadDatasetShown(shell, read)) {
    shell.desktop.fileIndicator = shell.datasetOpen;
    RedrawDesktop(shell);
    return;
  }
  shell.settings.dataDirectory = DirectoryOfPath(choice.path);
  shell.document = read;
  ShowOpenedDataset(shell, FileIndicatorOf(shell.document.fileName, true));
  shell.FileDialogMask = shell.settings.dataDirectory + "*.ORV";
}

// Save As: the new name is kept only when the dataset was written there. The dialog asks
// before the file written would replace another one than the dataset's own.
void saveDatasetAs(Shell& shell) {
  std::string name = shell.document.fileName;
  const int result = toolbox::SaveAsDialog(shell.kit, name, DatasetFileOf);
  if (result == toolbox::kDialogFailed) ShowDialogError();
  if (result != toolbox::kDialogChosen) return;
  const std::string previous = shell.document.fileName;
  shell.document.fileName = name;
  if (!WriteDatasetShown(shell, false)) {
    shell.document.fileName = previous;
    return;
  }
  shell.FileIndicator = FileIndicatorOf(shell.document.fileName, true);
  RedrawDesktop(shell);
}

// The commands' view of the frame.
CommandContext commandContext(Shell& shell) {
  return CommandContext{
      .settings = shell.settings,
      .document = shell.document,
      .sayGet = shell.windows.sayGet,
      .datasetOpen = shell.datasetOpen,
      .colours = shell.windows.colours,
      .look = shell.kit.look(),
      // Every file the commands choose is the input of a tool or of the printer.
      .chooseFile =
          [&shell](const std::string& mask, std::string_view title) {
            return ChooseFile(shell, mask, title, toolbox::FileChoice::kExisting);
          },
      .shutdownScreen = [&shell] { ShutdownScreen(shell); },
      .desktop = shell.desktop,
      .redrawDesktop = [&shell] { RedrawDesktop(shell); },
  };
}

// A command of the launch unit on the shell.
void run(Shell& shell, void (*command)(CommandContext&)) {
  CommandContext context = commandContext(shell);
  command(context);
}

// The NMR start commands: the changes dropped first, when the user agrees.
void start(Shell& shell, void (*command)(CommandContext&)) {
  if (ConfirmDiscardChanges(shell)) run(shell, command);
}

void startLorentzMixing(Shell& shell, std::uint8_t mode) {
  if (!ConfirmDiscardChanges(shell)) return;
  CommandContext context = commandContext(shell);
  StartLorentzMixing(context, mode);
}

void choosePalette(Shell& shell) {
  toolbox::SetPalette(shell.kit, toolbox::PaletteDialog(shell.kit));
  toolbox::MouseCursorOff();
  ApplyPaletteColours(shell);
  SetDataWindowFormOptions(shell.windows.sayGet, 1, shell.windows.colours);
  shell.desktop = MenuDesktop(shell.datasetOpen);
  RedrawDesktop(shell);
  toolbox::MouseCursorOn();
}

void toggleShadow(Shell& shell) {
  const bool on = shell.kit.menus.Marker(kCmdShadow, toolbox::Switch::Toggle);
  shell.settings.windowShadow = on ? 1 : 0;
  shell.kit.menus.look().shadow = on;
}

void toggleDoubleFrame(Shell& shell) {
  shell.settings.doubleFrame = shell.settings.doubleFrame == 15 ? 0 : 15;
  const bool on = shell.settings.doubleFrame == 15;
  shell.kit.menus.look().menuFrame = on ? toolbox::FrameStyle::Double : toolbox::FrameStyle::Single;
  shell.kit.menus.Marker(kCmdDoubleFrame, on ? toolbox::Switch::On : toolbox::Switch::Off);
}

}  // namespace

void ShowOpenedDataset(Shell& shell, const std::string& indicator) {
  SetDataWindowFormOptions(shell.windows.sayGet, 1, shell.windows.colours);
  shell.datasetOpen = true;
  EnableCommands(shell);
  shell.windows.CurrentDataWindow = 1;
  shell.FileIndicator = indicator;
  shell.desktop = MenuDesktop(true);
  RedrawDesktop(shell);
}

FileDialogChoice ChooseFile(Shell& shell, const std::string& mask, std::string_view title, toolbox::FileChoice names) {
  shell.FileDialogMask = mask;
  FileDialogChoice choice;
  choice.result = toolbox::FileDialog(shell.kit, shell.FileDialogMask, title, names);
  if (choice.result == toolbox::kDialogChosen) choice.path = shell.FileDialogMask;
  if (choice.result == toolbox::kDialogFailed) {
    const toolbox::DialogFailure failure = toolbox::FileDialogFailure(mask);
    if (failure.error != 0) {
      choice.failedDirectory = failure.directory;
      choice.failure = forms::ListFailure(failure.error);
    }
  }
  return choice;
}

// The user asked to leave: ORVA-PC.INI or CONTROL.INI that could not be written is said
// in one box while the screen still stands, and the shell ends all the same.
void LeaveShell(Shell& shell, std::uint8_t code, bool resume) {
  const FileResult saved = SaveHandOverSettings(shell.settings, shell.document.fileName, code, resume);
  const FileResult launch = WriteLaunchCodeFile(code);
  std::string said = saved.ok ? "" : saved.message + "\rThe settings have not been saved.";
  if (!launch.ok) said += (said.empty() ? "" : "\r") + launch.message;
  if (!said.empty()) toolbox::MessageBox(said, shell.kit.look());
  ShutdownScreen(shell);
  pc::halt(0);
}

void DispatchCommand(Shell& shell, int id) {
  switch (id) {
    case kCmdNew: return newDataset(shell);
    case kCmdOpen: return openDataset(shell);
    case kCmdClose:
      if (ConfirmDiscardChanges(shell)) CloseDataset(shell);
      return;
    case kCmdSave: WriteDatasetShown(shell, true); return;
    case kCmdSaveAs: return saveDatasetAs(shell);
    case kCmdPrint: return run(shell, PrintDatasetCommand);
    case kCmdPrinterSetup: return run(shell, EditPrinterSetup);
    case kCmdInfo: return toolbox::ShowHelpTopic(shell.kit, kAboutHelpKey);
    case kCmdDosShell: toolbox::CommandShellDialog(shell.kit); return;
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
    case kCmdOutputParameters: return showDataWindow(shell, id - kWindowMenu);
    case kCmdDisplay: return DisplaySpectrum(shell);
    case kCmdLoadSpectrum: return LoadSpectrum(shell);
    case kCmdTable: return EditSpectrumTable(shell);
    case kCmdPlotLayout: return run(shell, EditPlotLayout);
    case kCmdPlotOutput: return run(shell, EditPlotOutput);
    case kCmdSimulation: return start(shell, StartSimulation);
    case kCmdLineSpectrumAddition: return start(shell, StartLineSpectrumAddition);
    case kCmdBandspecificLorentz: return start(shell, StartBandspecificLorentz);
    case kCmdNormalLorentz: return start(shell, StartNormalLorentz);
    case kCmdLorentzMixing: return startLorentzMixing(shell, 0);
    case kCmdIntensitySubtraction: return startLorentzMixing(shell, 1);
    case kCmdConverter: return start(shell, StartConverter);
    case kCmdViewReport: return start(shell, StartReportEditor);
    case kCmdPrintReport: return run(shell, PrintReportCommand);
    case kCmdMouse: toolbox::MouseSpeedDialog(shell.kit); return;
    case kCmdSound: toolbox::SoundDialog(shell.kit); return;
    case kCmdPalette: return choosePalette(shell);
    case kCmdShadow: return toggleShadow(shell);
    case kCmdDoubleFrame: return toggleDoubleFrame(shell);
    case kCmdKeyboardHelp: return toolbox::ShowHelpTopic(shell.kit, kKeyboardHelpKey);
    case kCmdHelpIndex: return toolbox::ShowHelpIndex(shell.kit);
    // The menu titles do nothing.
    default: return;
  }
}

void HandleHotKey(Shell& shell, int key) {
  switch (key) {
    case kKeyF4:
      if (shell.datasetOpen) WriteDatasetShown(shell, true);
      return;
    case kKeyF5:
      if (shell.datasetOpen) editActiveWindow(shell);
      return;
    case kKeyPgUp:
      if (shell.datasetOpen)
        showDataWindow(shell,
                       shell.windows.CurrentDataWindow == 1 ? kDataWindowCount : shell.windows.CurrentDataWindow - 1);
      return;
    case kKeyPgDn:
      if (shell.datasetOpen)
        showDataWindow(shell,
                       shell.windows.CurrentDataWindow == kDataWindowCount ? 1 : shell.windows.CurrentDataWindow + 1);
      return;
    case kKeyAltF4: return DispatchCommand(shell, kCmdExit);
    // The event reader takes F1 itself to open the help menu, which the shell always
    // has; an F1 that comes here all the same shows the page on the shell's screen.
    case kKeyF1: return toolbox::ShowHelpTopic(shell.kit, kShellHelpKey);
    case kKeyF9: return toolbox::ShowHelpTopic(shell.kit, kKeyboardHelpKey);
    case kKeyAltF1: return toolbox::ShowHelpIndex(shell.kit);
    default: return;
  }
}

}  // namespace shell
