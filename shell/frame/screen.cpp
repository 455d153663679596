// The frame's screen: rows 2-25 drawn from the state, the FileIndicator, the colour sets
// of the palettes, the enabling of the menu commands.
#include "platform/text/mouse.h"
#include "shell/datawindows/formoptions.h"
#include "shell/frame/frame.h"
#include "shell/handover/handover.h"
#include "shell/frame/menutable.h"

namespace shell {

namespace {

// In code page 437 this is the full block, so a desktop cell shows the foreground colour of its
// attribute.
constexpr std::uint8_t kDesktopChar = 219;
// Row 25: the hint takes columns 2-28; the FileIndicator ends at column 79 and starts
// no further left than column 30.
constexpr int kIndicatorEnd = 79;
constexpr int kIndicatorFirst = 30;
// 79 - 30 + 1 = 50 characters, both end columns counted.
constexpr std::size_t kIndicatorRoom = kIndicatorEnd - kIndicatorFirst + 1;
constexpr std::string_view kIndicatorHead = "File:  ";
constexpr std::string_view kClipMark = "...";

void setOptions(Shell& shell, std::initializer_list<int> ids, bool on) {
  for (int id : ids) shell.kit.menus.Option(id, on ? toolbox::Switch::On : toolbox::Switch::Off);
}

}  // namespace

void EnableCommands(Shell& shell) {
  setOptions(shell,
             {kCmdClose, kCmdSave, kCmdSaveAs, kCmdPrint, kCmdActiveWindow, kCmdMainParameters, kCmdFrequencies,
              kCmdDipoleCouplings, kCmdSpectrumConfiguration, kCmdMolecularSymmetry, kCmdPermutationOperators,
              kCmdOutputParameters},
             shell.datasetOpen);
  // Kept apart from the dataset's items, since a spectrum may be there without a dataset and the
  // other way round.
  setOptions(shell, {kCmdDisplay, kCmdTable}, shell.spectrumLoaded);
}

void ShowCheckMarks(Shell& shell) {
  const auto mark = [&shell](int id, bool on) {
    shell.kit.menus.Marker(id, on ? toolbox::Switch::On : toolbox::Switch::Off);
  };
  // Only the value 1 counts as on, and for the frame only 15, the same values the toggle commands
  // store.
  mark(kCmdShadow, shell.settings.windowShadow == 1);
  mark(kCmdDoubleFrame, shell.settings.doubleFrame == 15);
}

// Changes the state and the mouse cursor only; what is already on the screen keeps its old colours
// until RedrawDesktop.
void ApplyPaletteColours(Shell& shell) {
  const PaletteColourSet& set = PaletteColourSetOf(toolbox::GetPalette(shell.kit));
  shell.windows.colours = set.colours;
  pc::setMouseTextCursor(set.mouseCursor.screenMask, set.mouseCursor.cursorMask);
}

void ClearStatusLine(const Shell& shell) { toolbox::ClearStatusRow(shell.kit.look().status); }

std::string FileIndicatorOf(const std::string& fileName, bool upper) {
  if (!upper) return std::string(kIndicatorHead) + fileName;
  const std::string directory = DirectoryOfPath(fileName);
  // The directory must be a leading part of the name, as its length marks the cut: "data/test.orv"
  // becomes "File:  data/TEST.ORV".
  return std::string(kIndicatorHead) + directory + toolbox::UpperCase(fileName.substr(directory.size()));
}

std::string ClippedFileIndicator(const std::string& indicator) {
  if (indicator.size() <= kIndicatorRoom) return indicator;
  // 50 - 7 - 3 = 40 characters of the path's end remain, so a clipped text fills the room exactly.
  // The text is longer than 50 here, so the subtraction in the next line cannot wrap.
  const std::size_t tail = kIndicatorRoom - kIndicatorHead.size() - kClipMark.size();
  return std::string(kIndicatorHead) + std::string(kClipMark) + indicator.substr(indicator.size() - tail);
}

namespace {

void FillDesktop(const Shell& shell) {
  // The fourth argument is a number of rows: 25 - 2 = 23 from row 2 on, ending at row 24 and
  // sparing the status line.
  toolbox::FillArea(1, 2, pc::kScreenCols, pc::kScreenRows - 2, kDesktopChar, shell.windows.colours.sayAttr());
}

void ShowFileIndicator(const Shell& shell) {
  const std::string shown = ClippedFileIndicator(shell.FileIndicator);
  // Right-aligned: 20 characters start at column 60, the full 50 at column 30, just clear of the
  // hint.
  toolbox::WriteText(kIndicatorEnd + 1 - int(shown.size()), pc::kScreenRows, shown, shell.kit.look().status);
}

}  // namespace

// The order matters: the fill would wipe out a data window drawn earlier, and row 25 has to be
// blank before the hint and the indicator, which do not cover all of it.
void RedrawDesktop(Shell& shell) {
  FillDesktop(shell);
  if (shell.desktop.dataWindow) ShowDataWindow(shell.windows, shell.document.data);
  ClearStatusLine(shell);
  if (shell.desktop.menuHint) ShowStatusHint(kMenuHint);
  if (shell.desktop.fileIndicator) ShowFileIndicator(shell);
}

}  // namespace shell
