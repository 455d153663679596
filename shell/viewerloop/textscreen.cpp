// Row 25 and the desktop, as the viewer's entry and table editor leave them.
#include "shell/viewerloop/viewerloop_detail.h"
#include "toolbox/screen.h"

namespace shell::detail {

namespace {

constexpr std::uint8_t kDesktopCharacter = 219;

}  // namespace

void ShowStatusRow(const ViewerFrame& frame, std::string_view text) {
  toolbox::ClearStatusRow(frame.look.status);
  toolbox::WriteText(2, pc::kScreenRows, text, frame.look.status);
}

void FillDesktop(const ViewerFrame& frame) {
  toolbox::FillArea(1, 2, pc::kScreenCols, pc::kScreenRows - 2, kDesktopCharacter, frame.desktopAttr);
}

}  // namespace shell::detail
