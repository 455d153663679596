// The save-as dialog.
#include "platform/core/cp437.h"
#include "platform/core/directory.h"
#include "platform/core/dosfile.h"
#include "toolbox/box.h"
#include "toolbox/dialog_detail.h"
#include "toolbox/filedialog.h"
#include "toolbox/filelist_detail.h"
#include "toolbox/help.h"

namespace toolbox {

namespace {

constexpr int kWidth = 64, kHeight = 7;
// Screen places, for the window centred at columns 9-72, rows 10-16.
constexpr int kLeft = 10;
// These places are fixed numbers, so a new kWidth or kHeight means changing them by hand. The
// field ends at column 69, inside the frame at 72.
constexpr int kNameRow = 12, kFieldCol = 19, kFieldWidth = 51;
constexpr int kButtonRow = 14;

}  // namespace

// `name` is changed just before kDialogChosen is returned; after a cancel or a failure the caller
// still has the old one.
DialogResult SaveAsDialog(Kit& kit, std::string& name, const WrittenName& written) {
  const Look& look = kit.look();
  const CursorKeeper cursor;
  Window window = DialogWindow(look, kWidth, kHeight, "Speichern unter");
  window.Activate();
  const ButtonRow buttons = DialogButtons(kLeft, kWidth - 2, kButtonRow);
  // Taken once from the name passed in, so names typed later do not move it. Without a name it is
  // the current directory.
  const std::string directory = name.empty() ? pc::absolutePath(".") : ParentOf(pc::absolutePath(name));
  LineEdit line;
  const std::string shown = pc::utf8ToCp437(name);
  line.Set(shown);
  line.SelectAll();
  ClickTracker clicks;
  for (;;) {
    WriteText(kLeft + 2, kNameRow, "Name:", look.box);
    buttons.Draw(look, 0);
    line.Draw(kFieldCol, kNameRow, kFieldWidth, look.field, true, look.selected);
    const Input in = NextInput(clicks);
    const Answer answer = AnswerOf(in, buttons);
    if (answer == Answer::kNone && in.kind == Input::Kind::Key && !line.Key(in.key)) WarningBeep(kit);
    if (answer == Answer::kCancel) return kDialogCancelled;
    if (answer == Answer::kHelp) ShowHelpTopic(kit, "SPEICHERN");
    if (answer != Answer::kOk) continue;
    // An unchanged name keeps its bytes, also those the screen cannot show; a typed one
    // is taken in the dialog's directory unless it is absolute.
    const bool unchanged = line.text == shown;
    const std::string typed = pc::dosPath(unchanged ? name : pc::cp437ToUtf8(line.text));
    // An unchanged name already includes its directory. With "docs/a.txt" and the current
    // directory /w, `directory` is /w/docs, and joining would give /w/docs/docs/a.txt; a typed
    // "b.txt" becomes /w/docs/b.txt.
    const bool relative = !unchanged && !typed.empty() && typed.front() != '/';
    const std::string path = typed.empty() ? typed : pc::absolutePath(relative ? JoinPath(directory, typed) : typed);
    if (typed.empty() || HasWildcard(typed) || pc::isDirectory(path)) {
      WarningBeep(kit);
      continue;
    }
    // A missing parent directory ends the dialog, while the refusals above beep and let the user
    // correct the name.
    if (!pc::isDirectory(ParentOf(path))) return kDialogFailed;
    // `written` may be empty; when set, the question is about the name it gives for the path, but
    // `name` still gets the path itself.
    if (!MayReplace(written ? written(path) : path, name, look)) continue;
    name = path;
    return kDialogChosen;
  }
}

}  // namespace toolbox
