// The ways into the viewer: Graphics, Display and Load..., the resume after the engine,
// and the settings the viewer takes and gives back.
#include "platform/text/mouse.h"
#include "shell/handover/handover.h"
#include "shell/viewerloop/viewerloop.h"
#include "shell/viewerloop/viewerloop_detail.h"
#include "plot/graph.h"
#include "toolbox/box.h"

namespace shell {

namespace {

char flagOf(const std::string& text) { return text.empty() ? 'N' : text.front(); }

// The text-mode mouse after the graphics screen: its ranges over the 80 x 25 cells, its
// cursor shown, at column 1, row 1.
void resumeTextMouse() {
  pc::setMouseRangeX(0, 8 * pc::kScreenCols - 1);
  pc::setMouseRangeY(0, 8 * pc::kScreenRows - 1);
  toolbox::MouseCursorOn();
  toolbox::SetMouseCell(1, 1);
}

}  // namespace

void ApplyViewerSettings(const ShellSettings& settings, ViewerState& state) {
  state.colours = {settings.spectrumColour, settings.axesColour, settings.backgroundColour};
  state.drawXAxis = flagOf(settings.drawXAxis);
  state.drawYAxis = flagOf(settings.drawYAxis);
  state.drawBorder = flagOf(settings.drawBorder);
  state.plotTitle = settings.plotTitle.substr(0, kPlotTitleLength);
  state.xAxisText = settings.xAxisText;
  state.yAxisText = settings.yAxisText;
}

void KeepViewerSettings(const ViewerState& state, ShellSettings& settings) {
  settings.spectrumColour = state.colours.spectrum;
  settings.axesColour = state.colours.axes;
  settings.backgroundColour = state.colours.background;
  settings.drawXAxis = std::string(1, state.drawXAxis);
  settings.drawYAxis = std::string(1, state.drawYAxis);
  settings.drawBorder = std::string(1, state.drawBorder);
  settings.plotTitle = state.plotTitle;
  settings.xAxisText = state.xAxisText;
  settings.yAxisText = state.yAxisText;
}

bool ShowSpectrumViewer(ViewerState& state, ShellSettings& settings, const ViewerFrame& frame) {
  toolbox::MouseCursorOff();
  if (frame.leaveMenus) frame.leaveMenus();
  ApplyViewerSettings(settings, state);
  std::string reason;
  const bool shown = RunSpectrumViewer(state, settings, reason, [&frame] {
    if (plot::graphics().inOwnWindow()) detail::ShowStatusRow(frame, kViewerWindowHint);
  });
  KeepViewerSettings(state, settings);
  if (!shown) toolbox::MessageBox("The spectrum cannot be shown:\rno graphics screen.\r" + reason, frame.look);
  toolbox::TextCursorOff();
  resumeTextMouse();
  if (frame.returnToMenus) frame.returnToMenus();
  return shown;
}

XyFileResult ReadXyFile(const std::string& path, ViewerState& state, ShellSettings& settings,
                        const ViewerFrame& frame) {
  const pc::CellRect row25 = pc::screen().saveRect(1, pc::kScreenRows, pc::kScreenCols, pc::kScreenRows);
  detail::ShowStatusRow(frame, "Reading in data for graphics . . .");
  const XyFileResult read = ReadXyFile(path, state);
  if (!read.opened) {
    pc::screen().restoreRect(row25);
    return read;
  }
  if (read.ok) settings.plotTitle = state.plotTitle;
  detail::ShowStatusRow(frame, kMenuHint);
  return read;
}

bool LoadSpectrumDialog(const FileDialogChoice& choice, ViewerState& state, ShellSettings& settings,
                        bool spectrumLoaded, const ViewerFrame& frame) {
  bool loaded = false;
  if (choice.result == toolbox::kDialogFailed) {
    ShowDialogError(choice.failedDirectory, choice.failure);
  } else if (choice.result == toolbox::kDialogChosen) {
    settings.dataDirectory = DirectoryOfPath(choice.path);
    const XyFileResult read = ReadXyFile(choice.path, state, settings, frame);
    // A file not opened changed nothing: the spectrum read before stays to be shown.
    loaded = read.ok || (!read.opened && spectrumLoaded);
    if (!read.ok) toolbox::MessageBox("The spectrum was not loaded:\r" + read.message, frame.look);
  }
  state.xInvert = true;
  return loaded;
}

std::string SpectrumFileOfDataset(const std::string& datasetFileName) {
  return EngineFileBase(datasetFileName) + ".XYP";
}

bool ResumeSpectrumViewer(ViewerState& state, ShellSettings& settings, const DatasetDocument& document,
                          const ViewerFrame& frame) {
  const bool plotWritten = document.data.outputOptions.flags.at(kLorentzianPlotFlag - 1) == 'Y';
  if (settings.launchCode != kLaunchEngine || !plotWritten) return false;
  // Cleared before the viewer opens; a settings file that cannot be written is no reason
  // to keep the spectrum from the user.
  settings.launchCode = kLaunchExit;
  SaveShellSettings(settings, settings.launchCode);
  // A run that wrote no spectrum (job 0, no plot, the NORM3 stop) leaves an older one.
  const std::string spectrum = SpectrumFileOfDataset(document.fileName);
  if (!SpectrumFromLastRun(spectrum) || !ReadXyFile(spectrum, state, settings, frame).ok) return false;
  ShowSpectrumViewer(state, settings, frame);
  return true;
}

}  // namespace shell
