// The dialogs' parts: input line, buttons, tails of long texts, window and cursor.
#include <algorithm>

#include "toolbox/dialog_detail.h"

namespace toolbox {

// Edits and draws a one-line input field, lays out and hit-tests a row of buttons, shortens long
// texts and opens dialog windows. The input line keeps its cursor and first shown character
// between calls: Key changes text and cursor, and Draw then scrolls to keep the cursor visible.
// Button columns are worked out once and serve both drawing and clicks, and AnswerOf turns a key
// or a button click into one answer.
void LineEdit::Set(std::string_view t) {
  text = std::string(t.substr(0, std::min(t.size(), maxLength)));
  cursor = text.size();
  first = 0;
  selected = false;
}

// True means the key belongs to the line, even when it changed nothing, such as Backspace at the
// start or a character typed into a full line. False leaves the key to the caller.
bool LineEdit::Key(pc::PcKey key) {
  if (!key.extended()) {
    if (key.ch == pc::kKeyBackspace) {
      selected = false;
      if (cursor > 0) text.erase(--cursor, 1);
      return true;
    }
    const bool printable = key.ch >= 32 && key.ch != 127;
    if (!printable || (digitsOnly && (key.ch < '0' || key.ch > '9'))) return false;
    if (selected) Set("");
    if (text.size() < maxLength) text.insert(cursor++, 1, char(key.ch));
    return true;
  }
  switch (key.scan) {
    case pc::kScanLeft: cursor -= cursor > 0 ? 1 : 0; break;
    case pc::kScanRight: cursor += cursor < text.size() ? 1 : 0; break;
    case pc::kScanHome: cursor = 0; break;
    case pc::kScanEnd: cursor = text.size(); break;
    case pc::kScanDel:
      if (selected) Set("");
      else if (cursor < text.size()) text.erase(cursor, 1);
      break;
    default: return false;
  }
  selected = false;
  return true;
}

void LineEdit::Draw(int col, int row, int width, std::uint8_t attr, bool focused, std::uint8_t selectedAttr) {
  const std::size_t w = std::size_t(std::max(width, 1));
  cursor = std::min(cursor, text.size());
  if (cursor < first) first = cursor;
  // Scrolls just far enough to put the cursor in the last column: with w 10 and the cursor at 25,
  // first becomes 16.
  if (cursor >= first + w) first = cursor - w + 1;
  std::string shown = text.substr(std::min(first, text.size()), w);
  // The length before padding, so that the selection colour covers the text and not the blanks
  // after it.
  const std::size_t used = shown.size();
  shown.resize(w, ' ');
  WriteText(col, row, shown, attr);
  if (!focused) return;
  if (selected) WriteText(col, row, shown.substr(0, used), selectedAttr);
  pc::screen().setCursor(col + int(cursor - first), row);
  TextCursorOn();
}

ButtonRow ButtonRow::Centred(std::vector<std::string> labels, int left, int width, int row, int gap) {
  ButtonRow b;
  b.row = row;
  // A row wider than its space starts at left instead of before it. Labels of 4, 9 and 7 with a
  // gap of 2 take 24 columns; in a width of 62 they start 19 columns in.
  int col = left + std::max(0, (width - WidthOf(labels, gap)) / 2);
  for (const std::string& label : labels) {
    b.cols.push_back(col);
    col += int(label.size()) + gap;
  }
  b.labels = std::move(labels);
  return b;
}

int ButtonRow::WidthOf(const std::vector<std::string>& labels, int gap) {
  int width = labels.empty() ? 0 : gap * (int(labels.size()) - 1);
  for (const std::string& label : labels) width += int(label.size());
  return width;
}

void ButtonRow::Draw(const Look& look, int focus) const {
  for (std::size_t i = 0; i < labels.size(); ++i)
    WriteText(cols[i], row, labels[i], int(i) == focus ? look.focusButton : look.button);
}

int ButtonRow::Hit(int col, int r) const {
  if (r != row) return -1;
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (col >= cols[i] && col < cols[i] + int(labels[i].size())) return int(i);
  return -1;
}

ButtonRow DialogButtons(int left, int width, int row, bool test) {
  std::vector<std::string> labels = {" OK ", " Abbruch ", " Hilfe "};
  if (test) labels.insert(labels.begin() + 1, " Test ");
  return ButtonRow::Centred(std::move(labels), left, width, row);
}

Answer AnswerOf(const Input& in, const ButtonRow& buttons) {
  if (in.kind == Input::Kind::Key) {
    if (in.key == pc::charKey(pc::kKeyEnter)) return Answer::kOk;
    if (in.key == pc::charKey(pc::kKeyEsc)) return Answer::kCancel;
    if (in.key == pc::extKey(pc::kScanF1)) return Answer::kHelp;
    return Answer::kNone;
  }
  const int hit = in.kind == Input::Kind::Click ? buttons.Hit(in.col, in.row) : -1;
  if (hit < 0) return Answer::kNone;
  // Compared by label, not by index, because the optional Test button shifts the ones after it.
  const std::string& label = buttons.labels[std::size_t(hit)];
  if (label == " OK ") return Answer::kOk;
  if (label == " Test ") return Answer::kTest;
  return label == " Abbruch " ? Answer::kCancel : Answer::kHelp;
}

std::string TailText(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  // No room for the dots and any text, so the bare tail is given. With width 8, "/data/archive"
  // becomes "...chive".
  if (width <= 3) return std::string(text.substr(text.size() - width));
  return "..." + std::string(text.substr(text.size() - (width - 3)));
}

Window DialogWindow(const Look& look, int width, int height, std::string_view title) {
  const CellPos corner = CentredCorner(width, height);
  std::string framed;
  // Four columns go to the two corners and the two blanks around the title. The max keeps a narrow
  // width from turning into a huge unsigned length.
  if (!title.empty()) framed = " " + std::string(title.substr(0, std::size_t(std::max(0, width - 4)))) + " ";
  return Window(
      WindowLayout{corner.col, corner.row, width, height, look.shadow, look.boxFrame, look.box, look.box, framed});
}

CursorKeeper::CursorKeeper()
    : shape_(pc::screen().cursorShape()), col_(pc::screen().cursorCol()), row_(pc::screen().cursorRow()) {}

CursorKeeper::~CursorKeeper() {
  pc::screen().setCursor(col_, row_);
  pc::screen().setCursorShape(shape_);
}

}  // namespace toolbox
