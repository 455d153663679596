// The line-width editor: the line table as a DataGrid view.
#include "forms/datagrid.h"
#include "tools/common/tools.h"

namespace tools {

namespace {

void loadGrid(forms::DataGrid& grid, const LineTable& table, const LineTableHeaders& headers) {
  forms::GridCreate(grid, 3, static_cast<int>(table.capacity), 42, 8, 3, 10, 42, 8, true);
  forms::GridClear(grid);
  for (int col = 1; col <= 3; ++col) forms::GridSetHeader(grid, col, std::string(headers.at(col - 1)));
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    forms::GridSetCell(grid, row, 1, table.rows[i].frequency);
    forms::GridSetCell(grid, row, 2, table.rows[i].intensity);
    forms::GridSetCell(grid, row, 3, table.rows[i].width);
  }
}

void takeGrid(const forms::DataGrid& grid, LineTable& table) {
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    table.rows[i] = {forms::GridGetCell(grid, row, 1), forms::GridGetCell(grid, row, 2),
                     forms::GridGetCell(grid, row, 3)};
  }
}

}  // namespace

void EditLineWidths(ToolScreen& ts, LineTable& table, const LineTableHeaders& headers) {
  forms::DataGrid grid;
  loadGrid(grid, table, headers);
  ts.window(36, 6, 77, 17);
  ts.InitColorSchemes();
  ts.FrameWindow(1);
  ts.wholeScreen();
  ts.InitColorSchemes();
  ts.StatusMessage("Edit width at half height ...  Esc = Exit");
  forms::GridEdit(grid, true, static_cast<int>(table.rows.size()));
  ts.gotoXY(3, kStatusRow);
  ts.write(StatusBlanks);
  ts.window(35, 5, 78, 19);
  ts.InitColorSchemes();
  ts.clrScr();
  ts.wholeScreen();
  ts.InitColorSchemes();
  takeGrid(grid, table);
}

}  // namespace tools
