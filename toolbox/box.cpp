// The message box and the yes/no box.
#include "toolbox/box.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/core/cp437.h"
#include "platform/core/directory.h"
#include "platform/core/dosfile.h"
#include "toolbox/dialog_detail.h"
#include "toolbox/input.h"
#include "toolbox/window.h"

namespace toolbox {

namespace {

constexpr int kButtonGap = 3;
constexpr std::size_t kMaxLine = pc::kScreenCols - 4;   // frame and a blank on either side
constexpr std::size_t kMaxLines = pc::kScreenRows - 4;  // frame, blank row, button row

// What a key does in a box: the chosen button, or nothing (after moving `focus`, perhaps).
using BoxKeys = std::function<std::optional<int>(pc::PcKey key, int& focus)>;

// Shows `text` with `labels` as buttons, `focus` focused, until `keys` or a click on a
// button chooses one; its index. The screen and the cursor come back as they were.
int runBox(std::string_view text, const Look& look, const std::vector<std::string>& labels, int focus,
           const BoxKeys& keys) {
  std::vector<std::string> lines = BoxLines(text);
  if (lines.size() > kMaxLines) lines.resize(kMaxLines);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  const int inner = std::max(int(widest), ButtonRow::WidthOf(labels, kButtonGap)) + 2;
  const int width = inner + 2, height = int(lines.size()) + 4;
  const CellPos corner = CentredCorner(width, height);

  const CursorKeeper cursor;
  TextCursorOff();
  Window box(WindowLayout{corner.col, corner.row, width, height, look.shadow, look.boxFrame, look.box, look.box, ""});
  box.Activate();
  for (std::size_t i = 0; i < lines.size(); ++i) box.Text(2, int(i) + 1, lines[i]);
  // On the box's last interior row.
  const ButtonRow buttons =
      ButtonRow::Centred(labels, box.interiorLeft(), inner, box.interiorTop() + height - 3, kButtonGap);

  ClickTracker clicks;
  std::optional<int> chosen;
  while (!chosen) {
    buttons.Draw(look, focus);
    const Input in = NextInput(clicks);
    if (in.kind == Input::Kind::Key) {
      chosen = keys(in.key, focus);
    } else if (const int hit = buttons.Hit(in.col, in.row); hit >= 0) {
      chosen = hit;
    }
  }
  box.Remove();
  return *chosen;
}

// A word too long for the box keeps its end, where a path has its file's name.
std::string cutAtFront(std::string_view word) {
  constexpr std::string_view kCut = "...";
  if (word.size() <= kMaxLine) return std::string(word);
  return std::string(kCut) + std::string(word.substr(word.size() - (kMaxLine - kCut.size())));
}

bool isPath(std::string_view word) { return word.find_first_of("/\\") != std::string_view::npos; }

// Appends `line` to `lines`, wrapped at its blanks where it is too long for the box.
void wrapLine(std::string_view line, std::vector<std::string>& lines) {
  if (line.size() <= kMaxLine) {
    lines.emplace_back(line);
    return;
  }
  std::string current;
  const auto finish = [&] {
    if (!current.empty()) lines.push_back(std::move(current));
    current.clear();
  };
  for (std::size_t from = 0; from < line.size();) {
    const std::size_t blank = std::min(line.find(' ', from), line.size());
    const std::string_view word = line.substr(from, blank - from);
    from = blank + 1;
    if (word.empty()) continue;
    if (isPath(word)) {
      finish();
      lines.push_back(cutAtFront(word));
      continue;
    }
    const std::string cut = cutAtFront(word);
    if (!current.empty() && current.size() + 1 + cut.size() > kMaxLine) finish();
    if (!current.empty()) current += ' ';
    current += cut;
  }
  finish();
}

}  // namespace

std::vector<std::string> BoxLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t cr = text.find('\r', from);
    wrapLine(text.substr(from, cr == std::string_view::npos ? std::string_view::npos : cr - from), lines);
    if (cr == std::string_view::npos) return lines;
    from = cr + 1;
  }
}

void MessageBox(std::string_view text, const Look& look) {
  runBox(text, look, {" OK "}, 0, [](pc::PcKey key, int&) -> std::optional<int> {
    if (key == pc::charKey(pc::kKeyEnter) || key == pc::charKey(pc::kKeyEsc)) return 0;
    return std::nullopt;
  });
}

YesNoAnswer YesNoBox(std::string_view text, const Look& look) {
  static constexpr int kYesButton = 0, kNoButton = 1;  // static: the lambda below captures nothing
  const int answer =
      runBox(text, look, {" Yes ", " No "}, kYesButton, [](pc::PcKey key, int& focus) -> std::optional<int> {
        if (key == pc::charKey('Y') || key == pc::charKey('y')) return kYesButton;
        if (key == pc::charKey('N') || key == pc::charKey('n') || key == pc::charKey(pc::kKeyEsc)) return kNoButton;
        if (key == pc::charKey(pc::kKeyEnter)) return focus;
        if (key == pc::charKey(pc::kKeyTab) || key == pc::extKey(pc::kScanLeft) || key == pc::extKey(pc::kScanRight))
          focus = 1 - focus;
        return std::nullopt;
      });
  return answer == kYesButton ? kYes : kNo;
}

bool MayReplace(std::string_view path, std::string_view own, const Look& look) {
  if (!pc::fileExists(path) || pc::isDirectory(pc::resolvePath(path))) return true;
  if (!own.empty() && pc::sameFile(path, own)) return true;
  const std::string whole = pc::dosPath(path);
  const std::string name = whole.substr(whole.rfind('/') + 1);
  return YesNoBox(pc::utf8ToCp437(name) + " exists. Replace it? (Y/N)", look) == kYes;
}

}  // namespace toolbox
