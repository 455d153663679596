// ShellMain: the start-up in its order, the logo, and the event loop.
#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/core/runerror.h"
#include "shell/datawindows/formoptions.h"
#include "shell/frame/frame.h"
#include "shell/frame/menutable.h"

namespace shell {

namespace {

constexpr std::uint8_t kLogoAttr = 112;
constexpr int kLogoTextWidth = 63;

// The logo's lines by interior row; the version line's blanks as they stand.
void writeLogo(toolbox::Window& logo) {
  const auto centred = [](std::string_view text) {
    const std::size_t left = (kLogoTextWidth - text.size()) / 2;
    return std::string(left, ' ') + std::string(text);
  };
  logo.Text(2, 1, std::string(21, ' ') + std::string(kVersionLine) + std::string(20, ' '));
  logo.Text(2, 2, centred("Simulation of NMR spectra of coupled spin systems"));
  logo.Text(2, 3, centred("2 to 8 nuclei, scalar and dipolar couplings, molecular symmetry"));
  logo.Text(2, 5, centred("Shell with data windows, spectrum viewer and HP-GL plots"));
  logo.Text(2, 6, centred("Engine ORVA, tools KELB, DUNO, RAVO, JOVK, ZOLT, editor VASKPAD"));
  logo.Text(2, 8, centred("For 80 x 25 text terminals"));
  logo.Text(2, 9, centred("Its data and results are files of the working directory"));
}

void showLogo(Shell& shell) {
  shell.LogoWindow =
      toolbox::Window(toolbox::WindowLayout{7, 8, 67, 11, true, toolbox::FrameStyle::Single, kLogoAttr, kLogoAttr, ""});
  shell.LogoWindow.Activate();
  writeLogo(shell.LogoWindow);
}

void showMessage(const Shell& shell, const FileResult& result) {
  if (!result.ok) toolbox::MessageBox(result.message, shell.kit.look());
}

// The settings file and the dataset it names. A dataset that cannot be read is reported
// once the screen stands, and is not the open file then (a save would overwrite it).
FileResult loadSettings(Shell& shell, const std::string& programDirectory) {
  SetProgramDefaults(shell.settings, programDirectory);
  shell.document.fileName = shell.settings.datasetFileName;
  const FileResult result = LoadShellSettings(shell.settings, shell.document);
  if (!result.ok && shell.document.fileName == shell.settings.datasetFileName)
    shell.document.fileName = shell.settings.dataDirectory + kUntitledDataset;
  return result;
}

// Step 6: the kit's look, the seven menus, F1 in the open menus showing the item's help
// page, and where the help files are.
void buildMenus(Shell& shell) {
  toolbox::Kit& kit = shell.kit;
  toolbox::Look& look = kit.menus.look();
  look.shadow = shell.settings.windowShadow == 1;
  look.menuFrame = shell.settings.doubleFrame == 15 ? toolbox::FrameStyle::Double : toolbox::FrameStyle::Single;
  kit.menus.SetOn(true);
  // The table is fixed: a menu the kit refuses does not fit the bar.
  if (!AddShellMenus(kit.menus)) pc::runError(pc::kRangeCheck);
  kit.menus.SetHelpHook([&kit](const std::string& key) { toolbox::ShowHelpTopic(kit, key); });
  toolbox::SetHelpVariable(kit, toolbox::kHelpPathVariable);
  toolbox::SetHelpBaseName(kit, toolbox::kHelpBaseName);
}

// Step 10: one event dropped; with the logo, events until one comes or its time is up,
// each read waiting at most until the tick after the deadline.
void waitForLogo(Shell& shell, bool logo) {
  const std::int64_t deadline = pc::biosTicks() + kLogoTicks;
  shell.kit.menus.ReadEvent();
  if (logo) {
    toolbox::Event e;
    do e = shell.kit.menus.ReadEvent(int(pc::millisecondsUntilTick(deadline + 1)));
    while (e.type == toolbox::kEventNone && std::int64_t(e.ticks) <= deadline);
    shell.LogoWindow.Remove();
  }
  shell.event = toolbox::Event{};
}

}  // namespace

std::string GetProgramDirectory(const char* argv0) { return pc::ownProgramDirectory(argv0 ? argv0 : ""); }

void StartShell(Shell& shell, const std::string& programDirectory) {
  const FileResult loaded = loadSettings(shell, programDirectory);
  shell.windows.CurrentDataWindow = 1;
  shell.document.modified = false;
  toolbox::TextCursorOff();
  const bool logo = shell.settings.resumeFlag == 0;
  if (logo) showLogo(shell);
  shell.monochrome = pc::screen().monochrome();
  const toolbox::FileResult kitReadResult = toolbox::ReadToolboxConfig(shell.kit.settings, shell.monochrome);
  const FileResult kitRead{kitReadResult.ok, kitReadResult.message};
  buildMenus(shell);
  if (shell.monochrome) {
    shell.windows.colours = kMonochromeColourSet.colours;
    pc::setMouseTextCursor(kMonochromeColourSet.mouseCursor.screenMask, kMonochromeColourSet.mouseCursor.cursorMask);
  } else {
    ApplyPaletteColours(shell);
  }
  shell.kit.menus.Show();
  // The empty desktop and a blank row 25 under the logo until the dataset is shown.
  shell.desktop = DesktopView{.dataWindow = false, .menuHint = false, .fileIndicator = false};
  if (logo) shell.LogoWindow.Hide();
  RedrawDesktop(shell);
  if (logo) shell.LogoWindow.Activate();
  toolbox::MouseCursorOn();
  toolbox::SetMouseCell(1, 1);
  ShowCheckMarks(shell);
  waitForLogo(shell, logo);
  showMessage(shell, kitRead);
  showMessage(shell, loaded);
  ShowOpenedDataset(shell, FileIndicatorOf(shell.document.fileName, true));
  ResumeViewer(shell);
}

void ShellEventLoop(Shell& shell) {
  for (;;) {
    shell.event = shell.kit.menus.ReadEvent(pc::kWaitForInput);
    if (shell.event.type == toolbox::kEventMenu) DispatchCommand(shell, shell.event.command);
    else if (shell.event.type == toolbox::kEventKey) HandleHotKey(shell, shell.event.key);
  }
}

void ShellMain(Shell& shell, const std::string& programDirectory) {
  StartShell(shell, programDirectory);
  ShellEventLoop(shell);
}

}  // namespace shell
