// The frame's dataset routines: reading and writing with their row-25 texts, the
// question before changes are dropped, closing, and the screen's end.
#include "shell/datawindows/formoptions.h"
#include "shell/frame/frame.h"

namespace shell {

// The caller's document is filled, not the shell's, so openDataset can drop a failed read and keep
// the open dataset.
bool ReadDatasetShown(Shell& shell, DatasetDocument& document) {
  ClearStatusLine(shell);
  ShowStatusHint(kReadingData);
  const FileResult result = ReadDataset(document);
  // The desktop is restored before the box opens, so the reading text is gone when the error
  // shows.
  RedrawDesktop(shell);
  if (!result.ok) toolbox::MessageBox(result.message, shell.kit.look());
  return result.ok;
}

bool WriteDatasetShown(Shell& shell, bool ask) {
  const std::string& name = shell.document.fileName;
  // Save As passes `ask` false because its own dialog has already put this question; a "no" here
  // leaves row 25 and the file untouched.
  if (ask && !toolbox::MayReplace(DatasetFileOf(name), name, shell.kit.look())) return false;
  ClearStatusLine(shell);
  ShowStatusHint(kSavingData);
  const FileResult result = WriteDataset(shell.document);
  if (!result.ok) toolbox::MessageBox(result.message, shell.kit.look());
  shell.desktop.menuHint = false;
  shell.desktop.fileIndicator = true;
  RedrawDesktop(shell);
  return result.ok;
}

bool ConfirmDiscardChanges(Shell& shell) {
  if (shell.document.modified) {
    const std::string text = std::string(kIgnoreChanges) + shell.document.fileName + "\r" + std::string(19, ' ');
    if (toolbox::YesNoBox(text, shell.kit.look()) != toolbox::kYes) return false;
  }
  // A "no" has returned above with the flag still set, so the changes stay marked as unsaved.
  shell.document.modified = false;
  return true;
}

void CloseDataset(Shell& shell) {
  // Cleared first, because EnableCommands reads this flag.
  shell.datasetOpen = false;
  EnableCommands(shell);
  SetDataWindowFormOptions(shell.windows.sayGet, 0, shell.windows.colours);
  toolbox::MouseCursorOff();
  shell.desktop = MenuDesktop(false);
  RedrawDesktop(shell);
  shell.document.modified = false;
  toolbox::MouseCursorOn();
}

void ShutdownScreen(Shell& shell) {
  shell.kit.menus.Remove();
  toolbox::MouseCursorOff();
  toolbox::FillArea(1, 1, pc::kScreenCols, pc::kScreenRows, ' ', 7);
  pc::screen().setCursor(1, 1);
  // Written after the blanking, so a failure box stands on the empty screen.
  const toolbox::FileResult kept = toolbox::WriteToolboxConfig(shell.kit.settings, shell.monochrome);
  if (!kept.ok) toolbox::MessageBox(kept.message, shell.kit.look());
  toolbox::TextCursorOn();
}

}  // namespace shell
