// The command-shell dialog.
#include "platform/text/commandshell.h"
#include "platform/core/cp437.h"
#include "toolbox/box.h"
#include "toolbox/dialog_detail.h"
#include "toolbox/help.h"
#include "toolbox/optiondialogs.h"

namespace toolbox {

namespace {

constexpr int kWidth = 60, kHeight = 9;
// "Mit exit kommen Sie zu ORVA-PC zurück." in code page 437.
constexpr const char* kComeBack =
    "Mit exit kommen Sie zu ORVA-PC zur\x81"
    "ck.";

// OK (true) or Abbruch (false), with help on F1 and Hilfe.
bool confirm(Kit& kit, const std::string& shell) {
  const Look& look = kit.look();
  // Made before the cursor goes off, so that it keeps the visible shape and puts it back on either
  // return.
  const CursorKeeper cursor;
  TextCursorOff();
  Window window = DialogWindow(look, kWidth, kHeight, "Befehlsinterpreter");
  window.Activate();
  const int left = window.interiorLeft(), top = window.interiorTop();
  WriteText(left + 2, top + 1, "Gestartet wird:", look.box);
  // Keeps the path's end, where the program's name is. The interior is 58 cells wide, and two
  // blanks on either side leave 54.
  WriteText(left + 2, top + 2, TailText(pc::utf8ToCp437(shell), kWidth - 6), look.box);
  WriteText(left + 2, top + 3, kComeBack, look.box);
  const ButtonRow buttons = DialogButtons(left, kWidth - 2, top + 5);
  ClickTracker clicks;
  for (;;) {
    // The focus stays on OK, since Enter means OK here whatever was pressed before.
    buttons.Draw(look, 0);
    const Input in = NextInput(clicks);
    const Answer answer = AnswerOf(in, buttons);
    if (answer == Answer::kOk) return true;
    if (answer == Answer::kCancel) return false;
    if (answer == Answer::kHelp) ShowHelpTopic(kit, "DOSSHELL");
    // Only a key without a meaning beeps; a click beside the buttons is passed over silently.
    if (answer == Answer::kNone && in.kind == Input::Kind::Key) WarningBeep(kit);
  }
}

}  // namespace

// Returns 0 when the user cancels, 1 when the shell was started and 2 when it could not be, after
// the message.
int CommandShellDialog(Kit& kit) {
  const std::string shell = pc::commandShellPath();
  if (!confirm(kit, shell)) return 0;
  const pc::ProgramRun run = pc::runCommandShell(shell, kComeBack);
  if (run.dosError == 0) return 1;
  // At 40 cells the path keeps this line to 63 characters, below the box's limit of 76, so it is
  // not wrapped.
  MessageBox("Der Befehlsinterpreter " + TailText(pc::utf8ToCp437(shell), 40) + "\rkonnte nicht gestartet werden.",
             kit.look());
  return 2;
}

}  // namespace toolbox
