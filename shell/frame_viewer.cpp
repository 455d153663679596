// The frame's ways into the spectrum viewer and back to the menus.
#include "shell/frame.h"
#include "shell/menutable.h"

namespace shell {

// The two callbacks hold the shell by reference, so a frame must not outlive it. Colours and look
// are taken when the frame is built, which is why callers build one for each use.
ViewerFrame ViewerFrameOf(Shell& shell) {
  ViewerFrame frame;
  frame.desktopAttr = shell.windows.colours.sayAttr();
  frame.look = shell.bar.look();
  frame.leaveMenus = [&shell] {
    shell.bar.SetOn(false);
    shell.bar.Deactivate();
  };
  frame.returnToMenus = [&shell] {
    shell.bar.SetOn(true);
    shell.bar.Show();
    // Applied before the dataset window is redrawn below, so that it appears in the palette's
    // colours.
    ApplyPaletteColours(shell);
    // Both marks are set from the settings rather than toggled, so running this repeatedly cannot
    // turn them round.
    shell.bar.Marker(kCmdShadow, shell.settings.windowShadow == 1 ? toolbox::Switch::On : toolbox::Switch::Off);
    shell.bar.Marker(kCmdDoubleFrame, shell.settings.doubleFrame == 15 ? toolbox::Switch::On : toolbox::Switch::Off);
    if (DatasetOpen(shell)) {
      ShowFileIndicator(shell);
      ShowDataWindow(shell.windows, shell.document.data);
    }
  };
  return frame;
}

void DisplaySpectrum(Shell& shell) { ShowSpectrumViewer(shell.viewer, shell.settings, ViewerFrameOf(shell)); }

void LoadSpectrum(Shell& shell) {
  shell.FileDialogMask = shell.settings.dataDirectory + kSpectrumMask;
  const FileDialogChoice choice = shell.dialogs.chooseFile(shell.FileDialogMask, kLoadSpectrumTitle);
  const ViewerFrame frame = ViewerFrameOf(shell);
  const bool read = LoadSpectrumDialog(choice.result, choice.path, shell.viewer, shell.settings, frame);
  // The commands are set before the viewer opens, so they already match the result when it closes.
  EnableSpectrumCommands(shell, read);
  if (read) ShowSpectrumViewer(shell.viewer, shell.settings, frame);
}

void EditSpectrumTable(Shell& shell) {
  shell.bar.SetOn(false);
  EditXyTable(shell.viewer, ViewerFrameOf(shell));
  // The table's end leaves only the hint on row 25; the open dataset's name comes back
  // with its window.
  if (DatasetOpen(shell)) {
    ShowFileIndicator(shell);
    ShowDataWindow(shell.windows, shell.document.data);
  }
  shell.bar.SetOn(true);
}

void ResumeViewer(Shell& shell) {
  // The resume runs first, as the argument of the call, and its result alone decides whether the
  // spectrum commands are on.
  EnableSpectrumCommands(shell, ResumeSpectrumViewer(shell.viewer, shell.settings, shell.document,
                                                     ViewerFrameOf(shell)));
}

}  // namespace shell
