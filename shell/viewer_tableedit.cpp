// Graphics, Table...: the XyTable in the grid editor, in its box on the desktop.
#include "forms/datagrid.h"
#include "platform/mouse.h"
#include "shell/viewer_loop.h"
#include "shell/viewer_loop_detail.h"
#include "toolbox/frame.h"

namespace shell {

namespace {

// Opens a framed box on the desktop, runs the grid editor in it on the XyTable, then derives the
// ranges anew and paints the desktop back over the box.
constexpr int kBoxLeft = 45, kBoxTop = 5, kBoxWidth = 32, kBoxHeight = 18;
constexpr const char* kBoxTitle = " Data for Lorentz spectrum ";

void DrawTableBox(const ViewerFrame& frame) {
  pc::TextScreen& s = pc::screen();
  // Both corners belong to the rectangle, hence the - 1: columns 45..76 and rows 5..22.
  s.fillRect(kBoxLeft, kBoxTop, kBoxLeft + kBoxWidth - 1, kBoxTop + kBoxHeight - 1, pc::Cell{' ', frame.desktopAttr});
  toolbox::DrawFrame(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, toolbox::FrameStyle::Single, frame.desktopAttr);
  toolbox::DrawShadow(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
  // Written after the frame, because it lies on the frame's top row.
  s.writeText(kBoxLeft + 2, kBoxTop, kBoxTitle, frame.desktopAttr);
}

}  // namespace

void EditXyTable(ViewerState& state, const ViewerFrame& frame) {
  pc::hideMouseCursor();
  detail::ShowTextCursor();
  detail::ShowStatusRow(frame, "Editing data...  Esc = Exit");
  DrawTableBox(frame);
  forms::GridEdit(true, state.pointCount);
  detail::ShowStatusRow(frame, "");
  // Edited values may have moved the extremes; this also resets any zoom.
  ScanDataRange(state);
  detail::HideTextCursor();
  detail::ShowStatusRow(frame, kMenuHint);
  detail::FillDesktop(frame);
  pc::showMouseCursor();
}

}  // namespace shell
