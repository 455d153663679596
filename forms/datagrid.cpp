// The DataGrid table: creation, cells, headers and the cell texts.
#include "forms/datagrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/textio.h"

namespace forms {

namespace {

// Rows and columns count from 1. This test guards cellIndex, which does no checks itself.
bool inTable(const DataGrid& g, int row, int col) {
  return g.exists && row >= 1 && row <= g.rows && col >= 1 && col <= g.cols;
}

// Row by row: with 5 columns, row 2, column 3 is index 5 + 2 = 7.
std::size_t cellIndex(const DataGrid& g, int row, int col) {
  return std::size_t(row - 1) * std::size_t(g.cols) + std::size_t(col - 1);
}

// The band of magnitudes a column type writes in fixed point, as stored 6-byte reals so
// that a cell holding a limit compares equal to it.
struct FixedBand {
  pc::Real48 low, high;
};

FixedBand fixedBand(GridColumnType type) {
  if (type == 0) return {1.0L, 9999999999.0L};
  int k = type;
  // Type 2 gives 0.1 to 10000000 - 0.01 = 9999999.99.
  return {std::pow(10.0L, 1 - k), std::pow(10.0L, 9 - k) - std::pow(10.0L, -k)};
}

}  // namespace

std::string GridHeaderText(const std::string& text) {
  // A text of up to 9 characters is indented towards the middle of 12: "7" gets 5 blanks, nine
  // characters get 1.
  std::string h = text.size() <= 9 ? std::string((12 - text.size()) / 2, ' ') + text : text;
  // Pads a short header and cuts a long one to the cell width.
  h.resize(kGridCellWidth, ' ');
  return h;
}

std::string GridCellText(long double value, GridColumnType type) {
  if (type <= 8) {
    FixedBand band = fixedBand(type);
    long double m = std::fabs(value);
    // Zero lies below every band but is still written in fixed point.
    if (value == 0 || (m >= band.low && m <= band.high)) return pc::formatFixed(value, kGridCellWidth, type);
  }
  return pc::formatExponent(value, kGridCellWidth, 4);
}

bool GridCreate(DataGrid& g, int cols, int rows, int left, int top, int visCols, int visRows, int inputX, int inputY,
                bool headers) {
  // The old table goes first, so a refused size leaves no table rather than the previous one.
  GridFree(g);
  // Widened to 64 bits before multiplying, so large counts cannot overflow.
  if (cols < 0 || rows < 0 || std::int64_t(cols) * rows > kGridMaxCells) return false;
  g.rows = rows;
  g.cols = cols;
  g.cells.assign(std::size_t(rows) * std::size_t(cols), pc::Real48());
  g.left = headers ? std::max(left, 6) : left;
  g.top = headers ? std::max(top, 2) : top;
  // A negative request becomes 0.
  g.visibleRows = std::clamp(std::min(visRows, rows), 0, kGridMaxVisibleRows);
  g.visibleCols = std::clamp(std::min(visCols, cols), 0, kGridMaxVisibleCols);
  g.headersShown = headers;
  g.inputX = inputX;
  g.inputY = inputY;
  g.headers.clear();
  for (int k = 1; k <= cols; ++k) g.headers.push_back(GridHeaderText(std::to_string(k)));
  g.columnTypes.assign(std::size_t(cols), kGridDefaultColumnType);
  g.exists = true;
  return true;
}

// Headers and column types stay.
void GridClear(DataGrid& g) { std::fill(g.cells.begin(), g.cells.end(), pc::Real48()); }

void GridSetHeader(DataGrid& g, int col, const std::string& text) {
  if (g.exists && col >= 1 && col <= g.cols) g.headers.at(std::size_t(col - 1)) = GridHeaderText(text);
}

// A position outside the table reads as a default Real48.
pc::Real48 GridGetCell(const DataGrid& g, int row, int col) {
  return inTable(g, row, col) ? g.cells.at(cellIndex(g, row, col)) : pc::Real48();
}

// A write outside the table is silently ignored.
void GridSetCell(DataGrid& g, int row, int col, long double value) {
  if (inTable(g, row, col)) g.cells.at(cellIndex(g, row, col)) = value;
}

void GridFree(DataGrid& g) { g = DataGrid(); }

}  // namespace forms
