// The file selection dialog.
#include "toolbox/filedialog.h"

#include <algorithm>
#include <optional>

#include "platform/core/cp437.h"
#include "platform/core/directory.h"
#include "platform/core/dosfile.h"
#include "toolbox/dialog_detail.h"
#include "toolbox/filelist_detail.h"
#include "toolbox/help.h"

namespace toolbox {

namespace {

// Runs the file dialog as a loop of drawing, waiting for one input and acting on it, until a file
// is chosen or the dialog is cancelled. FileDialogRun holds the state: the loaded list, its
// highlight and scroll position, the focus and the input line. Moving the highlight also fills the
// input line, and nameFrom_ remembers which entry the text came from until the line is edited.
// Opening a directory or a pattern replaces the list only after it has loaded.
constexpr int kWidth = 64, kHeight = 21;
constexpr int kListRows = 10;
// Screen places, for the window centred at columns 9-72, rows 3-23.
constexpr int kLeft = 10;  // first interior column
constexpr int kNameRow = 5, kFieldCol = 19, kFieldWidth = 51;
constexpr int kRefusalRow = kNameRow + 1;
constexpr std::string_view kNotFound = "Datei nicht gefunden: ";
constexpr int kDirectoryRow = 7, kDirectoryCol = 25, kDirectoryWidth = 45;
constexpr int kListTop = 8, kListLeft = 11, kListWidth = 60;  // the list's frame
constexpr int kBarCol = kListLeft + 1, kBarWidth = kListWidth - 2;
constexpr int kButtonRow = 21;

std::string shownName(const pc::DirectoryEntry& e) { return pc::utf8ToCp437(e.name) + (e.directory ? "/" : ""); }

// Folds ASCII letters only; other code page 437 characters compare as they are.
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// What a key or click came to.
struct Outcome {
  enum class Kind { kNone, kChosen, kCancelled } kind = Kind::kNone;
  std::string path;  // Chosen
};

class FileDialogRun {
 public:
  FileDialogRun(Kit& kit, FileList list, const std::string& preselect, FileChoice choice)
      : kit_(kit), choice_(choice), buttons_(DialogButtons(kLeft, kWidth - 2, kButtonRow)) {
    show(std::move(list), preselect);
  }

  // Repaints the whole inside each time. The text cursor is switched off first and the input line
  // drawn last, since its Draw places the cursor and turns it on again when it has the focus.
  void draw() {
    const Look& look = kit_.look();
    TextCursorOff();
    WriteText(kLeft + 2, kNameRow, "Name:", look.box);
    std::string refusal = refusal_;
    // Padded to the full width so that the blanks wipe out an earlier message; the directory below
    // is padded for the same reason.
    refusal.resize(std::size_t(kFieldWidth), ' ');
    WriteText(kFieldCol, kRefusalRow, refusal, look.box);
    WriteText(kLeft + 2, kDirectoryRow, "Verzeichnis:", look.box);
    std::string directory = TailText(pc::utf8ToCp437(list_.directory), kDirectoryWidth);
    directory.resize(kDirectoryWidth, ' ');
    WriteText(kDirectoryCol, kDirectoryRow, directory, look.box);

    DrawFrame(kListLeft, kListTop, kListWidth, kListRows + 2, FrameStyle::Single, look.box);
    const std::string pattern = " " + TailText(pc::utf8ToCp437(list_.pattern), kListWidth - 8) + " ";
    WriteText(kListLeft + 2, kListTop, pattern, look.box);
    const int count = int(list_.entries.size());
    if (top_ > 0) WriteText(kListLeft + kListWidth - 3, kListTop, "\x18", look.box);
    if (top_ + kListRows < count) WriteText(kListLeft + kListWidth - 3, kListTop + kListRows + 1, "\x19", look.box);
    for (int r = 0; r < kListRows; ++r) {
      const int i = top_ + r;
      std::string text = i < count ? " " + shownName(list_.entries[std::size_t(i)]) : "";
      if (text.size() > std::size_t(kBarWidth)) text.resize(std::size_t(kBarWidth));
      text.resize(std::size_t(kBarWidth), ' ');
      // The highlight stays visible without the focus, but in the input field's colour.
      const std::uint8_t attr = i != selected_ ? look.box : listFocus_ ? look.selected : look.field;
      WriteText(kBarCol, kListTop + 1 + r, text, attr);
    }
    buttons_.Draw(look, 0);
    name_.Draw(kFieldCol, kNameRow, kFieldWidth, look.field, !listFocus_, look.selected);
  }

  Outcome on(const Input& in) {
    // A refusal lasts until the next input, whatever that is.
    refusal_.clear();
    // Enter, Esc, F1 and the buttons are settled here first, so the handlers below don't see them.
    switch (AnswerOf(in, buttons_)) {
      case Answer::kOk: return enter();
      case Answer::kCancel: return {Outcome::Kind::kCancelled, {}};
      case Answer::kHelp: ShowHelpTopic(kit_, "LADEN"); return {};
      default: break;
    }
    return in.kind == Input::Kind::Key ? onKey(in.key) : onClick(in.col, in.row);
  }

 private:
  Outcome onKey(pc::PcKey key) {
    if (key == pc::charKey(pc::kKeyTab) || key == pc::extKey(pc::kScanShiftTab)) {
      // Passing the current state switches the focus over: from the list to the line, or back.
      focusLine(listFocus_);
      return {};
    }
    // Comes before the input line, so Up and Down move the highlight under either focus. Home and
    // End are claimed only while the list has the focus and otherwise reach the line.
    if (move(key)) return {};
    if (!listFocus_ && name_.Key(key)) {
      // Any key the line takes cuts the tie to the entry, even a mere cursor movement; Enter then
      // reads the text instead.
      nameFrom_ = -1;
      return {};
    }
    if (listFocus_ && !key.extended() && key.ch > ' ' && jumpTo(char(key.ch))) return {};
    WarningBeep(kit_);
    return {};
  }

  Outcome onClick(int col, int row) {
    if (row == kNameRow && col >= kFieldCol && col < kFieldCol + kFieldWidth) {
      if (listFocus_) focusLine(true);
    } else if (col >= kListLeft && col < kListLeft + kListWidth) {
      if (row == kListTop) select(selected_ - kListRows, true);
      else if (row == kListTop + kListRows + 1) select(selected_ + kListRows, true);
      else if (const int i = top_ + row - kListTop - 1;
               row > kListTop && row <= kListTop + kListRows && i < int(list_.entries.size())) {
        // Only a click on the highlight of a focused list chooses; coming from the input line, the
        // first click just moves the focus.
        if (listFocus_ && i == selected_) return activate(i);
        listFocus_ = true;
        select(i, false);
      }
    }
    return {};
  }

  // The input line (`line`, its name selected) or the list gets the focus.
  void focusLine(bool line) {
    listFocus_ = !line;
    if (line) name_.SelectAll();
  }

  // A name that does not exist, where only existing files are taken: said below the
  // input line, which holds the name selected for the next try.
  void refuse(const std::string& name) {
    // The message takes 22 of the 51 columns, which leaves 29 for the tail of the name.
    refusal_ = std::string(kNotFound) + TailText(pc::utf8ToCp437(name), std::size_t(kFieldWidth) - kNotFound.size());
    name_.SelectAll();
    WarningBeep(kit_);
  }

  // The file chosen, when it may be.
  Outcome choose(const std::string& path, const std::string& shown) {
    if (choice_ == FileChoice::kExisting && !pc::fileExists(path)) {
      refuse(shown);
      return {};
    }
    return {Outcome::Kind::kChosen, path};
  }

  // The list shown, the pre-selected name highlighted (the first entry when none).
  void show(FileList list, const std::string& preselect) {
    list_ = std::move(list);
    top_ = 0;
    selected_ = list_.entries.empty() ? -1 : 0;
    // The loop runs to the end, so of several names that differ only in case the last one is
    // highlighted. An empty preselect leaves the first entry.
    for (std::size_t i = 0; i < list_.entries.size(); ++i)
      if (!list_.entries[i].directory && pc::sameIgnoringCase(list_.entries[i].name, preselect)) selected_ = int(i);
    select(selected_, false);
  }

  // Highlights entry i (kept inside the list), scrolled into view, its name in the input
  // line when it is a file, else the pattern. `page`: the list scrolls by whole pages.
  void select(int i, bool page) {
    const int count = int(list_.entries.size());
    if (count == 0) {
      selected_ = -1;
      name_.Set(pc::utf8ToCp437(list_.pattern));
      name_.SelectAll();
      nameFrom_ = -1;
      return;
    }
    const int old = selected_;
    selected_ = std::clamp(i, 0, count - 1);
    // The list scrolls by the distance the highlight really moved after clamping. Of 35 entries
    // with top_ 10 and 12 highlighted, a page down gives 22 and top_ 20; the limit of 25 keeps the
    // last page full.
    if (page) top_ = std::clamp(top_ + selected_ - old, 0, std::max(0, count - kListRows));
    // Needed after paging too, and for single steps this is the only scrolling.
    if (selected_ < top_) top_ = selected_;
    if (selected_ >= top_ + kListRows) top_ = selected_ - kListRows + 1;
    const pc::DirectoryEntry& e = list_.entries[std::size_t(selected_)];
    name_.Set(pc::utf8ToCp437(e.directory ? list_.pattern : e.name));
    name_.SelectAll();
    nameFrom_ = e.directory ? -1 : selected_;
  }

  bool move(pc::PcKey key) {
    if (!key.extended()) return false;
    switch (key.scan) {
      case pc::kScanUp: select(selected_ - 1, false); return true;
      case pc::kScanDown: select(selected_ + 1, false); return true;
      default: break;
    }
    if (!listFocus_) return false;
    switch (key.scan) {
      case pc::kScanPgUp: select(selected_ - kListRows, true); return true;
      case pc::kScanPgDn: select(selected_ + kListRows, true); return true;
      case pc::kScanHome: select(0, false); return true;
      case pc::kScanEnd: select(int(list_.entries.size()) - 1, false); return true;
      default: return false;
    }
  }

  // The next entry after the highlighted one whose name begins with `letter`.
  bool jumpTo(char letter) {
    const int count = int(list_.entries.size());
    // Starts behind the highlight, wraps round and tries the highlighted entry last: with 5
    // entries and 3 highlighted the order is 4, 0, 1, 2, 3. An empty list skips the loop, so the
    // remainder is never taken by zero.
    for (int step = 1; step <= count; ++step) {
      const int i = (selected_ + step) % count;
      if (upper(shownName(list_.entries[std::size_t(i)]).front()) == upper(letter)) {
        select(i, false);
        return true;
      }
    }
    return false;
  }

  Outcome enter() { return listFocus_ ? activate(selected_) : takeLine(); }

  // Chooses entry i, or opens it when it is a directory.
  Outcome activate(int i) {
    // An empty list has -1 highlighted, and Enter on it ends here.
    if (i < 0 || i >= int(list_.entries.size())) {
      WarningBeep(kit_);
      return {};
    }
    const pc::DirectoryEntry& e = list_.entries[std::size_t(i)];
    if (!e.directory) return choose(JoinPath(list_.directory, e.name), e.name);
    open(e.name == ".." ? ParentOf(list_.directory) : JoinPath(list_.directory, e.name), list_.pattern);
    return {};
  }

  // What the input line holds: a pattern, a directory, or the chosen file.
  Outcome takeLine() {
    // An untouched name goes by its entry, which keeps the exact file name without a trip through
    // code page 437 and back.
    if (nameFrom_ >= 0) return activate(nameFrom_);
    const std::string typed = pc::dosPath(pc::cp437ToUtf8(name_.text));
    if (typed.empty()) {
      WarningBeep(kit_);
      return {};
    }
    const std::string path = pc::resolvePath(typed.front() == '/' ? typed : JoinPath(list_.directory, typed));
    // Tests what was typed rather than the joined path, so a wildcard character in the current
    // directory's own name does not count as a pattern.
    if (HasWildcard(typed)) {
      const MaskParts parts = SplitMask(path);
      open(parts.directory, parts.pattern);
    } else if (pc::isDirectory(path)) {
      open(pc::absolutePath(path), list_.pattern);
    } else {
      return choose(pc::absolutePath(path), typed);
    }
    return {};
  }

  // The pattern may refer to list_.pattern itself, so it must be used up before show replaces
  // list_. Loading into a local list keeps the old one when the directory cannot be read.
  void open(const std::string& directory, const std::string& pattern) {
    FileList list;
    if (LoadFileList(directory, pattern, list) != 0) {
      WarningBeep(kit_);
      return;
    }
    show(std::move(list), "");
  }

  Kit& kit_;
  FileChoice choice_;
  std::string refusal_;  // why the last name was refused, in code page 437
  FileList list_;
  int selected_ = -1, top_ = 0;
  bool listFocus_ = true;
  LineEdit name_;
  int nameFrom_ = -1;  // the entry whose name the input line holds unchanged
  ButtonRow buttons_;
};

}  // namespace

DialogResult FileDialog(Kit& kit, std::string& mask, std::string_view title, FileChoice choice) {
  const MaskParts parts = SplitMask(mask);
  FileList list;
  // Loaded before anything is drawn, so a failure leaves screen and mask untouched.
  if (LoadFileList(parts.directory, parts.pattern, list) != 0) return kDialogFailed;

  // Declared before the window so that it is destroyed after it, and the cursor goes back last.
  const CursorKeeper cursor;
  Window window = DialogWindow(kit.look(), kWidth, kHeight, title);
  window.Activate();
  FileDialogRun run(kit, std::move(list), parts.preselect, choice);
  ClickTracker clicks;
  Outcome outcome;
  while (outcome.kind == Outcome::Kind::kNone) {
    run.draw();
    const Input in = NextInput(clicks);
    outcome = run.on(in);
  }
  window.Remove();
  if (outcome.kind == Outcome::Kind::kCancelled) return kDialogCancelled;
  mask = outcome.path;
  return kDialogChosen;
}

DialogFailure FileDialogFailure(std::string_view mask) {
  const MaskParts parts = SplitMask(mask);
  FileList list;
  return {parts.directory, LoadFileList(parts.directory, parts.pattern, list)};
}

}  // namespace toolbox
