// The DataGrid table: creation, cells, headers and the cell texts.
#include "forms/datagrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/machine.h"
#include "platform/core/textio.h"

namespace forms {

namespace {

// The one table, kept with the machine so that its reset renews it.
DataGrid& theGrid() { return pc::machine().slot<DataGrid>(); }

bool inTable(int row, int col) {
  return theGrid().exists && row >= 1 && row <= theGrid().rows && col >= 1 && col <= theGrid().cols;
}

std::size_t cellIndex(int row, int col) {
  return std::size_t(row - 1) * std::size_t(theGrid().cols) + std::size_t(col - 1);
}

// The band of magnitudes a column type writes in fixed point, as stored 6-byte reals so
// that a cell holding a limit compares equal to it.
struct FixedBand {
  pc::Real48 low, high;
};

FixedBand fixedBand(GridColumnType type) {
  if (type == 0) return {1.0L, 9999999999.0L};
  int k = type;
  return {std::pow(10.0L, 1 - k), std::pow(10.0L, 9 - k) - std::pow(10.0L, -k)};
}

}  // namespace

std::string GridHeaderText(const std::string& text) {
  std::string h = text.size() <= 9 ? std::string((12 - text.size()) / 2, ' ') + text : text;
  h.resize(kGridCellWidth, ' ');
  return h;
}

std::string GridCellText(long double value, GridColumnType type) {
  if (type <= 8) {
    FixedBand band = fixedBand(type);
    long double m = std::fabs(value);
    if (value == 0 || (m >= band.low && m <= band.high)) return pc::formatFixed(value, kGridCellWidth, type);
  }
  return pc::formatExponent(value, kGridCellWidth, 4);
}

bool GridCreate(int cols, int rows, int left, int top, int visCols, int visRows, int inputX,
                int inputY, bool headers) {
  GridFree();
  if (cols < 0 || rows < 0 || std::int64_t(cols) * rows > kGridMaxCells) return false;
  theGrid().rows = rows;
  theGrid().cols = cols;
  theGrid().cells.assign(std::size_t(rows) * std::size_t(cols), pc::Real48());
  theGrid().left = headers ? std::max(left, 6) : left;
  theGrid().top = headers ? std::max(top, 2) : top;
  theGrid().visibleRows = std::clamp(std::min(visRows, rows), 0, kGridMaxVisibleRows);
  theGrid().visibleCols = std::clamp(std::min(visCols, cols), 0, kGridMaxVisibleCols);
  theGrid().headersShown = headers;
  theGrid().inputX = inputX;
  theGrid().inputY = inputY;
  theGrid().headers.clear();
  for (int k = 1; k <= cols; ++k) theGrid().headers.push_back(GridHeaderText(std::to_string(k)));
  theGrid().columnTypes.assign(std::size_t(cols), kGridDefaultColumnType);
  theGrid().exists = true;
  return true;
}

void GridClear() { std::fill(theGrid().cells.begin(), theGrid().cells.end(), pc::Real48()); }

void GridSetHeader(int col, const std::string& text) {
  if (theGrid().exists && col >= 1 && col <= theGrid().cols)
    theGrid().headers.at(std::size_t(col - 1)) = GridHeaderText(text);
}

pc::Real48 GridGetCell(int row, int col) {
  return inTable(row, col) ? theGrid().cells.at(cellIndex(row, col)) : pc::Real48();
}

void GridSetCell(int row, int col, long double value) {
  if (inTable(row, col)) theGrid().cells.at(cellIndex(row, col)) = value;
}

void GridFree() { theGrid() = DataGrid(); }

const DataGrid& GridState() { return theGrid(); }

}  // namespace forms
