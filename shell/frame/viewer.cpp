// The frame's ways into the spectrum viewer and back to the menus.
#include "shell/frame/frame.h"
#include "shell/frame/menutable.h"

namespace shell {

namespace {

// The menus' rows 2-25 again: with a dataset open its window and FileIndicator.
void showMenuDesktop(Shell& shell) {
  shell.desktop = MenuDesktop(shell.datasetOpen);
  RedrawDesktop(shell);
}

}  // namespace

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
    showMenuDesktop(shell);
  };
  return frame;
}

void DisplaySpectrum(Shell& shell) { ShowSpectrumViewer(shell.viewer, shell.settings, ViewerFrameOf(shell)); }

void LoadSpectrum(Shell& shell) {
  const FileDialogChoice choice = ChooseFile(shell, shell.settings.dataDirectory + kSpectrumMask, kLoadSpectrumTitle,
                                             toolbox::FileChoice::kExisting);
  const ViewerFrame frame = ViewerFrameOf(shell);
  shell.spectrumLoaded = LoadSpectrumDialog(choice, shell.viewer, shell.settings, shell.spectrumLoaded, frame);
  EnableCommands(shell);
  if (shell.spectrumLoaded) ShowSpectrumViewer(shell.viewer, shell.settings, frame);
  else RedrawDesktop(shell);  // over the texts of a file read
}

void EditSpectrumTable(Shell& shell) {
  shell.kit.menus.SetOn(false);
  EditXyTable(shell.viewer, ViewerFrameOf(shell));
  showMenuDesktop(shell);
  shell.kit.menus.SetOn(true);
}

void ResumeViewer(Shell& shell) {
  shell.spectrumLoaded = ResumeSpectrumViewer(shell.viewer, shell.settings, shell.document, ViewerFrameOf(shell));
  EnableCommands(shell);
  if (!shell.spectrumLoaded) RedrawDesktop(shell);  // over the texts of a file read
}

}  // namespace shell
