// The save-as dialog.
#include "platform/cp437.h"
#include "platform/directory.h"
#include "platform/dosfile.h"
#include "toolbox/dialog_detail.h"
#include "toolbox/filedialog.h"
#include "toolbox/filelist_detail.h"
#include "toolbox/help.h"

namespace toolbox {

namespace {

constexpr int kWidth = 64, kHeight = 7;
// Screen places, for the window centred at columns 9-72, rows 10-16.
constexpr int kLeft = 10;
constexpr int kNameRow = 12, kFieldCol = 19, kFieldWidth = 51;
constexpr int kButtonRow = 14;

}  // namespace

int SaveAsDialog(Kit& kit, std::string& name) {
  const Look& look = kit.look();
  const CursorKeeper cursor;
  Window window = DialogWindow(look, kWidth, kHeight, "Speichern unter");
  window.Activate();
  const ButtonRow buttons = DialogButtons(kLeft, kWidth - 2, kButtonRow);
  LineEdit line;
  const std::string shown = pc::utf8ToCp437(name);
  line.Set(shown);
  ClickTracker clicks;
  for (;;) {
    WriteText(kLeft + 2, kNameRow, "Name:", look.box);
    buttons.Draw(look, 0);
    line.Draw(kFieldCol, kNameRow, kFieldWidth, look.field, true);
    const Input in = NextInput(clicks);
    const Answer answer = AnswerOf(in, buttons);
    if (answer == Answer::None && in.kind == Input::Kind::Key && !line.Key(in.key)) WarningBeep(kit);
    if (answer == Answer::Cancel) return kDialogCancelled;
    if (answer == Answer::Help) ShowHelpTopic(kit, "SPEICHERN");
    if (answer != Answer::Ok) continue;
    // An unchanged name keeps its bytes, also those the screen cannot show.
    const std::string typed = line.text == shown ? name : pc::dosPath(pc::cp437ToUtf8(line.text));
    const std::string path = typed.empty() ? typed : pc::absolutePath(typed);
    if (typed.empty() || HasWildcard(typed) || pc::isDirectory(path)) {
      WarningBeep(kit);
      continue;
    }
    if (!pc::isDirectory(ParentOf(path))) return kDialogFailed;
    name = path;
    return kDialogChosen;
  }
}

}  // namespace toolbox
