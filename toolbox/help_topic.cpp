// The help window: a topic's pages, paged by keys and clicks.
#include <algorithm>
#include <optional>

#include "platform/text/keyboard.h"
#include "toolbox/box.h"
#include "toolbox/dialog_detail.h"
#include "toolbox/help.h"
#include "toolbox/help_detail.h"

namespace toolbox {

namespace {

// Looks up a topic and lets the user page through it in a window. ShowHelpTopic finds the
// database, reads the topic behind a small waiting window and passes its pages to runHelpWindow.
// There keys and clicks are both turned into a Target, so that one switch carries out either;
// drawPage repaints the page before each input.
constexpr int kLeft = 4, kTop = 3, kWidth = 74, kHeight = 21;
constexpr int kTitleRow = 4, kTextRow = 5, kTextCol = 8, kTextWidth = 66;
constexpr int kTargetRow = 22;

enum class Target { kNext, kPrevious, kClose, kKeys };

// Both columns belong to the target, so 7 to 19 is 13 characters wide, the length of its label.
struct ClickTarget {
  int left, right;
  const char* label;  // code page 437, as wide as the target
  Target target;
};

constexpr ClickTarget kTargets[] = {
    {7, 19,
     "N\x84"
     "chste Seite",
     Target::kNext},
    {23, 35, "Vorige Seite ", Target::kPrevious},
    {41, 51,
     " Schlie\xE1"
     "en ",
     Target::kClose},
    {55, 62, "F1=Hilfe", Target::kKeys},
};

constexpr const char* kSearching = "Ich suche in der Hilfe Datenbank...";

void drawPage(const HelpPage& page, const Look& look) {
  // The line is drawn over the whole inner row first, which also removes the previous page's
  // title.
  FillArea(kLeft + 1, kTitleRow, kWidth - 2, 1, 196, look.box);
  if (!page.title.empty()) {
    // At most 68 characters and two blanks, 70 in all, fit the 72 columns inside the frame.
    const std::string title = " " + page.title.substr(0, std::size_t(kWidth - 6)) + " ";
    WriteText(kLeft + 1 + (kWidth - 2 - int(title.size())) / 2, kTitleRow, title, look.box);
  }
  for (int i = 0; i < int(kHelpPageLines); ++i) {
    // Rows past the page's last line are written as blanks, so that a short page leaves nothing of
    // a longer one standing.
    std::string line = std::size_t(i) < page.lines.size() ? page.lines[std::size_t(i)].substr(0, kTextWidth) : "";
    line.resize(kTextWidth, ' ');
    WriteText(kTextCol, kTextRow + i, line, look.box);
  }
}

// What a key asks for, if anything.
std::optional<Target> targetOfKey(pc::PcKey key) {
  if (key == pc::charKey(pc::kKeyEnter) || key == pc::charKey(pc::kKeyEsc)) return Target::kClose;
  if (key == pc::charKey('N') || key == pc::charKey('n') || key == pc::altKeyFor('N') ||
      key == pc::extKey(pc::kScanPgDn))
    return Target::kNext;
  if (key == pc::charKey('V') || key == pc::charKey('v') || key == pc::altKeyFor('V') ||
      key == pc::extKey(pc::kScanPgUp))
    return Target::kPrevious;
  if (key == pc::extKey(pc::kScanF1)) return Target::kKeys;
  return std::nullopt;
}

// `topic` must have at least one page, since page 0 is drawn before any input is taken;
// ShowHelpTopic checks this.
void runHelpWindow(Kit& kit, const HelpTopic& topic) {
  const Look& look = kit.look();
  const CursorKeeper cursor;
  TextCursorOff();
  Window window(WindowLayout{kLeft, kTop, kWidth, kHeight, look.shadow, look.boxFrame, look.box, look.box, ""});
  window.Activate();
  // Written once: drawPage touches only row 4 and rows 5 to 19, so the targets on row 22 stay.
  for (const ClickTarget& t : kTargets) WriteText(t.left, kTargetRow, t.label, look.field);
  std::size_t page = 0;
  ClickTracker clicks;
  for (;;) {
    drawPage(topic.pages.at(page), look);
    const Input in = NextInput(clicks);
    std::optional<Target> target;
    if (in.kind == Input::Kind::Key) {
      target = targetOfKey(in.key);
      if (!target) WarningBeep(kit);
    } else if (in.row == kTargetRow) {
      for (const ClickTarget& t : kTargets)
        if (in.col >= t.left && in.col <= t.right) target = t.target;
    }
    // An unknown key has beeped by now; a click beside the targets is passed over silently.
    if (!target) continue;
    switch (*target) {
      case Target::kClose: return;
      case Target::kKeys: MessageBox(kHelpWindowKeys, look); break;
      case Target::kNext:
        if (page + 1 < topic.pages.size()) ++page;
        else WarningBeep(kit);
        break;
      case Target::kPrevious:
        if (page > 0) --page;
        else WarningBeep(kit);
        break;
    }
  }
}

}  // namespace

// The literals are split after \x84 and \xE1 because the letters that follow, c and e, are hex
// digits and would be taken into the escape.
const char* const kHelpWindowKeys =
    " N, n, Alt+N, PgDn:  n\x84"
    "chste Seite \r"
    " V, v, Alt+V, PgUp:  vorige Seite \r"
    " Enter, Esc:         Hilfe schlie\xE1"
    "en ";

void ShowHelpTopic(Kit& kit, const std::string& key) {
  const Look& look = kit.look();
  const HelpFiles& files = FoundHelpFiles(kit);
  if (files.database.empty()) {
    MessageBox(HelpFileNotFoundMessage(kit.help.baseName + ".HLP"), look);
    return;
  }
  HelpTopic topic;
  FileResult read;
  {
    // Four columns more than the text: the frame and one blank on each side.
    const int width = int(std::string_view(kSearching).size()) + 4;
    const CellPos at = CentredCorner(width, 3);
    // Lives only in this block, so it is gone before a message box or the help window opens.
    Window searching(WindowLayout{at.col, at.row, width, 3, look.shadow, look.boxFrame, look.box, look.box, ""});
    searching.Activate();
    searching.Text(2, 1, kSearching);
    read = ReadHelpTopic(files.database, key, topic);
  }
  if (!read.ok) {
    MessageBox(read.message, look);
    return;
  }
  // `found` is about the key asked for; the pages may still hold the substitute topic, which is
  // then shown after the beep.
  if (!topic.found) WarningBeep(kit);
  if (!topic.pages.empty()) runHelpWindow(kit, topic);
}

}  // namespace toolbox
