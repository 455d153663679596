// What the launch and settings windows share: opening a window, reading its form, the way
// back to the menus, the dialog's result and the hand-over with its messages.
#include "forms/sayget.h"
#include "forms/sayget_read.h"
#include "forms/textconv.h"
#include "shell/handover/handover.h"
#include "shell/launch/launch_detail.h"

namespace shell::detail {

namespace {

// Carries a launch window from its opening to the hand-over or back to the menus. A command
// chooses its file, opens the window, loops in ReadLaunchForm until the answers are accepted or
// Esc is pressed, and passes the result of writing its parameter file to HandOverOrSay. These
// steps share the form, settings and desktop state in the CommandContext, which CloseLaunchWindow
// puts back for the menus.
constexpr std::string_view kYesNoMessage = "Answer Y or N  Press any key...";

// Row 25's text from column 2, over the whole of the menu hint.
void statusText(std::string_view text) {
  std::string shown(text);
  // A shorter text is padded to the hint's length, or the hint's tail would stay visible behind
  // it; a longer one is shown uncut.
  if (shown.size() < kMenuHint.size()) shown.resize(kMenuHint.size(), ' ');
  ShowStatusHint(shown);
}

}  // namespace

void OpenWindow(const CommandContext& context, const WindowArea& area, std::string_view editing, std::string_view title,
                int titleCol, int clearedRows) {
  toolbox::MouseCursorOff();
  forms::SayGetClear(context.sayGet);
  const std::uint8_t say = context.colours.sayAttr();
  const int rows = clearedRows > 0 ? clearedRows : area.height;
  pc::screen().fillRect(area.left, area.top, area.left + area.width - 1, area.top + rows - 1, {' ', say});
  statusText(editing);
  toolbox::DrawFrame(area.left, area.top, area.width, area.height, toolbox::FrameStyle::Double, say);
  toolbox::DrawShadow(area.left, area.top, area.width, area.height);
  // The title lies on the frame's top row, so it is written after DrawFrame, which would otherwise
  // draw over it.
  forms::VideoWriteText(title, area.top, titleCol, context.colours.activeAttr());
  SetDataWindowFormOptions(context.sayGet, 1, context.colours);
}

std::string FittedPath(const std::string& path, std::size_t room) {
  if (path.size() <= room) return path;
  // With no room for more than the dots, the bare tail is shown; this also keeps room - 3 below
  // from wrapping round. With room 10, C:\DATA\AB.EXP becomes ...\AB.EXP.
  if (room <= 3) return path.substr(path.size() - room);
  return "..." + path.substr(path.size() - (room - 3));
}

bool ReadLaunchForm(forms::SayGetForm& form, const std::function<void()>& define,
                    const std::vector<const std::string*>& yesNo, const std::function<bool()>& accept) {
  for (;;) {
    // The form is defined anew on each pass. What was typed survives a refusal as long as `define`
    // binds the fields to the caller's variables and does not reset them.
    define();
    forms::SayGetRead(form);
    // Esc is tested before the answers, so leaving the window needs no valid Y or N and never
    // calls `accept`.
    if (form.SayGetLastKey == pc::kKeyEsc) return false;
    bool answered = true;
    for (const std::string* flag : yesNo) answered = answered && (*flag == "Y" || *flag == "N");
    if (!answered) {
      forms::SayGetMessage(form, std::string(kYesNoMessage));
    } else if (!accept || accept()) {
      return true;
    }
  }
}

bool MayWriteOutput(const CommandContext& context, const std::string& name, const std::string& extension) {
  return toolbox::MayReplace(OutputPathFromName(name, extension, context.settings.dataDirectory), "", context.look);
}

void ShowMenus(CommandContext& context, const DesktopView& view) {
  context.desktop = view;
  // The redraw reads context.desktop, so the new view has to be stored first.
  if (context.redrawDesktop) context.redrawDesktop();
  toolbox::MouseCursorOn();
}

void CloseLaunchWindow(CommandContext& context) {
  SetDataWindowFormOptions(context.sayGet, 0, context.colours);
  // Row 25 keeps the FileIndicator it had.
  ShowMenus(context, {.dataWindow = false, .menuHint = true, .fileIndicator = context.desktop.fileIndicator});
}

FileDialogChoice ChooseFile(const CommandContext& context, const std::string& mask, std::string_view title) {
  const FileDialogChoice choice = context.chooseFile ? context.chooseFile(mask, title) : FileDialogChoice{};
  if (choice.result == toolbox::kDialogFailed) ShowDialogError(choice.failedDirectory, choice.failure);
  return choice;
}

void Tell(const CommandContext& context, const std::string& text) { toolbox::MessageBox(text, context.look); }

void HandOverOrSay(CommandContext& context, const FileResult& written, std::uint8_t code) {
  // A successful HandOver ends the program, so the message below is reached only on failure. When
  // the parameter file failed, HandOver is skipped and the settings stay unchanged.
  const FileResult handedOver =
      written.ok ? HandOver(context.settings, context.document.fileName, code, true, context.shutdownScreen) : written;
  Tell(context, handedOver.message + "\rNothing has been started.");
}

std::string Trimmed(const std::string& text) { return forms::TrimLeft(forms::TrimRight(text)); }

}  // namespace shell::detail
