// The DataGrid: a table of 6-byte reals in rows and columns, with a text-mode view of
// at most 22 rows x 6 columns and a small keyboard editor. The caller owns the grid and
// hands it to every routine.
//
// Cell (row, col) counts rows and columns from 1. A table holds at most kGridMaxCells
// cells. Every access is bounds-checked: a cell outside the table reads 0 and a write
// to it is ignored; while the grid holds no table (never created, refused or freed)
// every call is a safe no-op.
//
// The view is drawn through the console (pc::console()), relative to its text window:
// the cell of view column c and view row r stands at column left + (c-1)*12, row
// top + r - 1, 11 characters wide; with headers shown, the headers on row top - 1 and
// the table row numbers right-aligned in 4 characters at column left - 5. Cells are
// light grey on black, the current cell black on light grey, headers and row numbers
// bright white on black. The typed number is echoed from (input x, input y - 2).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/real48.h"

namespace forms {

constexpr int kGridMaxCells = 8189;
constexpr int kGridMaxVisibleRows = 22;
constexpr int kGridMaxVisibleCols = 6;
constexpr int kGridCellWidth = 11;
constexpr int kGridInputMax = 80;

// The number format of a column: k = 1..8 writes k decimals when 10^(1-k) <= |v| <=
// 10^(9-k) - 10^(-k); 0 writes no decimals when 1 <= |v| <= 9999999999; 0 is always
// written in the fixed form; any other value, and any other type, is written in
// scientific notation. Every column is created with type 4.
using GridColumnType = std::uint16_t;
constexpr GridColumnType kGridDefaultColumnType = 4;

// One table and its view; a default grid holds no table.
struct DataGrid {
  int rows = 0;
  int cols = 0;
  std::vector<pc::Real48> cells;     // row after row
  std::vector<std::string> headers;  // 11 characters each
  std::vector<GridColumnType> columnTypes;
  int left = 1;
  int top = 1;
  int visibleRows = 0;
  int visibleCols = 0;
  bool headersShown = false;
  int inputX = 1;
  int inputY = 1;
  bool exists = false;
};

// Creates the table (its cells not cleared; call GridClear). False, and no table, when
// rows x cols exceeds kGridMaxCells. With headers, left is raised to 6 and top to 2 at
// least; the view shows min(visRows, 22, rows) rows and min(visCols, 6, cols) columns.
// Each header starts as the column's number.
bool GridCreate(DataGrid& grid, int cols, int rows, int left, int top, int visCols, int visRows, int inputX, int inputY,
                bool headers);
void GridClear(DataGrid& grid);
// Header of column col := text centred in 11 characters (left-aligned and cut when it
// has 10 or more); nothing for a column outside the table.
void GridSetHeader(DataGrid& grid, int col, const std::string& text);
pc::Real48 GridGetCell(const DataGrid& grid, int row, int col);
void GridSetCell(DataGrid& grid, int row, int col, long double value);
// Runs the editor over rows 1..lastRow (limited to the table's rows) until Esc or
// Ctrl-End. Cursor keys move the current cell; with entry, a number typed on the input
// line is stored in it with Enter, and one that does not convert sounds the error
// tones. With lastRow 0 only the headers and row numbers are drawn, and only Esc and
// Ctrl-End act. The view stays on the screen; the console colour is left at 7.
void GridEdit(DataGrid& grid, bool entry, int lastRow);
void GridFree(DataGrid& grid);

// A value as its cell shows it: 11 characters, right-aligned, in the column type's form.
std::string GridCellText(long double value, GridColumnType type);
// A header text as GridSetHeader stores it.
std::string GridHeaderText(const std::string& text);

}  // namespace forms
