// Graphics, Table...: the XyTable in the grid editor, in its box on the desktop.
#include "forms/datagrid.h"
#include "shell/viewerloop/viewerloop.h"
#include "shell/viewerloop/viewerloop_detail.h"
#include "toolbox/window.h"

namespace shell {

namespace {

constexpr int kBoxLeft = 45, kBoxTop = 5, kBoxWidth = 32, kBoxHeight = 18;
constexpr const char* kBoxTitle = " Data for Lorentz spectrum ";

}  // namespace

void EditXyTable(ViewerState& state, const ViewerFrame& frame) {
  toolbox::MouseCursorOff();
  toolbox::TextCursorOn();
  detail::ShowStatusRow(frame, kEditingHint);
  toolbox::Window box({kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, frame.look.shadow, toolbox::FrameStyle::Single,
                       frame.desktopAttr, frame.desktopAttr, ""});
  box.Activate();
  toolbox::WriteText(kBoxLeft + 2, kBoxTop, kBoxTitle, frame.desktopAttr);
  forms::GridEdit(true, state.pointCount);
  detail::ShowStatusRow(frame, "");
  ScanDataRange(state);
  toolbox::TextCursorOff();
  box.Remove();
  toolbox::MouseCursorOn();
}

}  // namespace shell
