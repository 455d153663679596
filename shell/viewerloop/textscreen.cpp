// Row 25 as the viewer's entry and table editor write it.
#include "shell/viewerloop/viewerloop_detail.h"
#include "toolbox/screen.h"

namespace shell::detail {

void ShowStatusRow(const ViewerFrame& frame, std::string_view text) {
  toolbox::ClearStatusRow(frame.look.status);
  toolbox::WriteText(2, pc::kScreenRows, text, frame.look.status);
}

}  // namespace shell::detail
