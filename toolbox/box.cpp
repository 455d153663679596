// The message box and the yes/no box.
#include "toolbox/box.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "toolbox/input.h"
#include "toolbox/window.h"

namespace toolbox {

namespace {

constexpr int kButtonGap = 3;
constexpr std::size_t kMaxLine = pc::kScreenCols - 4;  // frame and a blank on either side
constexpr std::size_t kMaxLines = pc::kScreenRows - 4;  // frame, blank row, button row

// What a key does in a box: the chosen button, or nothing (after moving `focus`, perhaps).
using BoxKeys = std::function<std::optional<int>(pc::PcKey key, int& focus)>;

// Shows `text` with `labels` as buttons, `focus` focused, until `keys` or a click on a
// button chooses one; its index. The screen and the cursor come back as they were.
int RunBox(std::string_view text, const Look& look, const std::vector<std::string>& labels, int focus,
           const BoxKeys& keys) {
  std::vector<std::string> lines = BoxLines(text);
  if (lines.size() > kMaxLines) lines.resize(kMaxLines);
  std::size_t widest = 0;
  for (std::string& line : lines) {
    if (line.size() > kMaxLine) line.resize(kMaxLine);
    widest = std::max(widest, line.size());
  }
  int buttonsWidth = kButtonGap * (int(labels.size()) - 1);
  for (const std::string& label : labels) buttonsWidth += int(label.size());
  const int inner = std::max(int(widest), buttonsWidth) + 2;
  const int width = inner + 2, height = int(lines.size()) + 4;
  const CellPos corner = CentredCorner(width, height);

  const pc::CursorShape cursor = pc::screen().cursorShape();
  TextCursorOff();
  Window box(WindowSpec{corner.col, corner.row, width, height, look.shadow, look.boxFrame, look.box, look.box, ""});
  box.Activate();
  for (std::size_t i = 0; i < lines.size(); ++i) box.Text(2, int(i) + 1, lines[i]);

  // Interior columns of the buttons, on the box's last interior row.
  const int buttonRow = height - 2;
  std::vector<int> buttonCols;
  for (int col = (inner - buttonsWidth) / 2 + 1; const std::string& label : labels) {
    buttonCols.push_back(col);
    col += int(label.size()) + kButtonGap;
  }

  ClickTracker clicks;
  std::optional<int> chosen;
  while (!chosen) {
    for (std::size_t i = 0; i < labels.size(); ++i)
      box.Text(buttonCols[i], buttonRow, labels[i], int(i) == focus ? look.focusButton : look.button);
    const Input in = NextInput(clicks);
    if (in.kind == Input::Kind::Key) {
      chosen = keys(in.key, focus);
      continue;
    }
    const int col = in.col - box.interiorLeft() + 1, row = in.row - box.interiorTop() + 1;
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (row == buttonRow && col >= buttonCols[i] && col < buttonCols[i] + int(labels[i].size())) chosen = int(i);
  }
  box.Remove();
  pc::screen().setCursorShape(cursor);
  return *chosen;
}

}  // namespace

std::vector<std::string> BoxLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t cr = text.find('\r', from);
    lines.emplace_back(text.substr(from, cr == std::string_view::npos ? std::string_view::npos : cr - from));
    if (cr == std::string_view::npos) return lines;
    from = cr + 1;
  }
}

void MessageBox(std::string_view text, const Look& look) {
  RunBox(text, look, {" OK "}, 0, [](pc::PcKey key, int&) -> std::optional<int> {
    if (key == pc::charKey(13) || key == pc::charKey(27)) return 0;
    return std::nullopt;
  });
}

int YesNoBox(std::string_view text, const Look& look) {
  constexpr int kYes = 0, kNo = 1;
  const int answer = RunBox(text, look, {" Yes ", " No "}, kYes, [](pc::PcKey key, int& focus) -> std::optional<int> {
    if (key == pc::charKey('Y') || key == pc::charKey('y')) return kYes;
    if (key == pc::charKey('N') || key == pc::charKey('n') || key == pc::charKey(27)) return kNo;
    if (key == pc::charKey(13)) return focus;
    if (key == pc::charKey(9) || key == pc::extKey(pc::kScanLeft) || key == pc::extKey(pc::kScanRight))
      focus = 1 - focus;
    return std::nullopt;
  });
  return answer == kYes ? 1 : 0;
}

}  // namespace toolbox
