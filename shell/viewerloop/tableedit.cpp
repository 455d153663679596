// Graphics, Table...: the XyTable in the grid editor, in its box on the desktop.
#include "forms/datagrid.h"
#include "shell/viewerloop/viewerloop.h"
#include "shell/viewerloop/viewerloop_detail.h"
#include "toolbox/window.h"

namespace shell {

namespace {

constexpr int kBoxLeft = 45, kBoxTop = 5, kBoxWidth = 32, kBoxHeight = 18;
constexpr const char* kBoxTitle = " Data for Lorentz spectrum ";

// The XyTable in a grid of 2 columns x 2001 rows, its view at column 52, row 8 with 13
// rows, headed "X-Value" and "Y-Value".
forms::DataGrid xyTableGrid(const ViewerState& state) {
  forms::DataGrid grid;
  forms::GridCreate(grid, 2, kXyMaxPoints, 52, 8, 2, 13, 52, 8, true);
  forms::GridClear(grid);
  forms::GridSetHeader(grid, 1, "X-Value");
  forms::GridSetHeader(grid, 2, "Y-Value");
  for (int row = 1; row <= PointCount(state); ++row) {
    forms::GridSetCell(grid, row, 1, XyX(state, row));
    forms::GridSetCell(grid, row, 2, XyY(state, row));
  }
  return grid;
}

void takeXyTableGrid(const forms::DataGrid& grid, ViewerState& state) {
  for (int row = 1; row <= PointCount(state); ++row)
    state.points.at(std::size_t(row - 1)) = {forms::GridGetCell(grid, row, 1), forms::GridGetCell(grid, row, 2)};
}

}  // namespace

void EditXyTable(ViewerState& state, const ViewerFrame& frame) {
  toolbox::MouseCursorOff();
  toolbox::TextCursorOn();
  detail::ShowStatusRow(frame, kEditingHint);
  toolbox::Window box({kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, frame.look.shadow, toolbox::FrameStyle::Single,
                       frame.desktopAttr, frame.desktopAttr, ""});
  box.Activate();
  toolbox::WriteText(kBoxLeft + 2, kBoxTop, kBoxTitle, frame.desktopAttr);
  forms::DataGrid grid = xyTableGrid(state);
  forms::GridEdit(grid, true, PointCount(state));
  takeXyTableGrid(grid, state);
  detail::ShowStatusRow(frame, "");
  ScanDataRange(state);
  toolbox::TextCursorOff();
  box.Remove();
  toolbox::MouseCursorOn();
}

}  // namespace shell
