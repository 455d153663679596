// The frame's ways into the spectrum viewer and back to the menus.
#include "shell/frame/frame.h"
#include "shell/frame/menutable.h"

namespace shell {

ViewerFrame ViewerFrameOf(Shell& shell) {
  ViewerFrame frame;
  frame.desktopAttr = shell.windows.colours.sayAttr();
  frame.look = shell.kit.look();
  frame.leaveMenus = [&shell] {
    shell.kit.menus.SetOn(false);
    shell.kit.menus.Deactivate();
  };
  frame.returnToMenus = [&shell] {
    shell.kit.menus.SetOn(true);
    shell.kit.menus.Show();
    ApplyPaletteColours(shell);
    ShowCheckMarks(shell);
    if (DatasetOpen(shell)) {
      ShowFileIndicator(shell);
      ShowDataWindow(shell.windows, shell.document.data);
    }
  };
  return frame;
}

void DisplaySpectrum(Shell& shell) { ShowSpectrumViewer(shell.viewer, shell.settings, ViewerFrameOf(shell)); }

void LoadSpectrum(Shell& shell) {
  const FileDialogChoice choice = ChooseFile(shell, shell.settings.dataDirectory + kSpectrumMask, kLoadSpectrumTitle,
                                             toolbox::FileChoice::kExisting);
  const ViewerFrame frame = ViewerFrameOf(shell);
  const bool read = LoadSpectrumDialog(choice, shell.viewer, shell.settings, frame);
  EnableSpectrumCommands(shell, read);
  if (read) ShowSpectrumViewer(shell.viewer, shell.settings, frame);
}

void EditSpectrumTable(Shell& shell) {
  shell.kit.menus.SetOn(false);
  EditXyTable(shell.viewer, ViewerFrameOf(shell));
  // The table's end leaves only the hint on row 25; the open dataset's name comes back
  // with its window.
  if (DatasetOpen(shell)) {
    ShowFileIndicator(shell);
    ShowDataWindow(shell.windows, shell.document.data);
  }
  shell.kit.menus.SetOn(true);
}

void ResumeViewer(Shell& shell) {
  EnableSpectrumCommands(shell, ResumeSpectrumViewer(shell.viewer, shell.settings, shell.document,
                                                     ViewerFrameOf(shell)));
}

}  // namespace shell
