// The text-screen pieces the viewer's entry and table editor share: row 25, the desktop,
// the text cursor and the message box.
#include "platform/textscreen.h"
#include "shell/viewer_loop_detail.h"
#include "toolbox/toolbox.h"

namespace shell::detail {

namespace {

constexpr int kStatusRow = 25;
constexpr std::uint8_t kDesktopCharacter = 219;
// A start line with bit 5 set hides the cursor.
constexpr pc::CursorShape kHiddenCursor{0x20, 0};

}  // namespace

void ShowStatusRow(const ViewerFrame& frame, const std::string& text) {
  pc::TextScreen& s = pc::screen();
  s.fillRect(1, kStatusRow, pc::kScreenCols, kStatusRow, pc::Cell{' ', frame.statusAttr});
  s.writeText(2, kStatusRow, text.substr(0, pc::kScreenCols - 1), frame.statusAttr);
}

void FillDesktop(const ViewerFrame& frame) {
  pc::screen().fillRect(1, 2, pc::kScreenCols, kStatusRow - 1, pc::Cell{kDesktopCharacter, frame.desktopAttr});
}

void ShowTextCursor() {
  pc::TextScreen& s = pc::screen();
  s.setCursorShape(s.normalCursor());
}

void HideTextCursor() { pc::screen().setCursorShape(kHiddenCursor); }

void ShowMessageBox(const std::vector<std::string>& lines) { toolbox::ErrorBox(lines); }

}  // namespace shell::detail
