// The help index window: the index's texts, one highlighted, its topic on Enter.
#include <algorithm>

#include "toolbox/box.h"
#include "toolbox/dialog_detail.h"
#include "toolbox/help.h"
#include "toolbox/help_detail.h"

namespace toolbox {

namespace {

// Shows the help index as a scrolling list and opens the topic of the chosen text. The index is
// read completely before the window opens, so a missing or unreadable file ends in a message box
// alone. Each pass of the loop draws the visible rows, takes one input, moves the selection or
// marks an entry to show, and then adjusts the scroll position.
constexpr int kLeft = 11, kTop = 7, kWidth = 56, kHeight = 14;
constexpr int kListRow = 9, kRows = 8, kBarCol = 13, kBarWidth = 52;
constexpr int kHintRow = 18;
// Code page 437: the arrows 18h and 19h, "wählen".
constexpr const char* kHint =
    "\x18\x19 w\x84"
    "hlen   Enter zeigen   F1 Hilfe   Esc Ende";

}  // namespace

void ShowHelpIndex(Kit& kit) {
  const Look& look = kit.look();
  const HelpFiles& files = FoundHelpFiles(kit);
  if (files.index.empty()) {
    MessageBox(HelpFileNotFoundMessage(kit.help.baseName + ".IDX"), look);
    return;
  }
  std::vector<HelpIndexEntry> entries;
  if (const FileResult read = ReadHelpIndex(files.index, entries); !read.ok) {
    MessageBox(read.message, look);
    return;
  }

  const CursorKeeper cursor;
  TextCursorOff();
  Window window(WindowLayout{kLeft, kTop, kWidth, kHeight, look.shadow, look.boxFrame, look.box, look.box,
                             " Index of help information "});
  window.Activate();
  const std::string hint(kHint);
  WriteText(kLeft + (kWidth - int(hint.size())) / 2, kHintRow, hint, look.box);
  const int count = int(entries.size());
  int selected = 0, top = 0;
  ClickTracker clicks;
  for (;;) {
    for (int r = 0; r < kRows; ++r) {
      const int i = top + r;
      // Padding to the full bar width wipes what the row showed before; rows past the last entry
      // become blank.
      std::string text = i < count ? " " + entries[std::size_t(i)].text : "";
      text.resize(kBarWidth, ' ');
      WriteText(kBarCol, kListRow + r, text, i == selected && i < count ? look.selected : look.box);
    }
    const Input in = NextInput(clicks);
    int show = -1;
    if (in.kind == Input::Kind::Click) {
      // A click on row 11 with top 3 means entry 5; the test below rejects clicks outside the list
      // and on its empty rows.
      const int i = top + in.row - kListRow;
      if (in.row >= kListRow && in.row < kListRow + kRows && in.col >= kBarCol && in.col < kBarCol + kBarWidth &&
          i < count) {
        // Compared before `selected` changes, otherwise the first click on a text would already
        // open it.
        if (i == selected) show = i;
        selected = i;
      }
    } else if (in.key == pc::charKey(pc::kKeyEsc)) {
      return;
    } else if (in.key == pc::charKey(pc::kKeyEnter) && count > 0) {
      show = selected;
    } else if (in.key == pc::extKey(pc::kScanF1)) {
      ShowHelpTopic(kit, "DLGINDEX");
    } else if (in.key == pc::extKey(pc::kScanUp) && selected > 0) {
      --selected;
    } else if (in.key == pc::extKey(pc::kScanDown) && selected + 1 < count) {
      ++selected;
    } else {
      // Up on the first entry, Down on the last and Enter in an empty index also end here.
      WarningBeep(kit);
    }
    // Scrolls just far enough to keep the selection among the 8 rows: selected 8 with top 0 gives
    // the range 1 to 8, so top becomes 1.
    top = std::clamp(top, selected - kRows + 1, selected);
    if (show >= 0) ShowHelpTopic(kit, entries[std::size_t(show)].key);
  }
}

}  // namespace toolbox
