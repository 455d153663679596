// The line-list reader: the records of a line list into the line table.
#include "tools/common/tools.h"

namespace tools {

void ReadLineRecords(pc::TextReader& list, const LineWindow& window, LineTable& table,
                     const std::function<void()>& tick) {
  while (!list.eof()) {
    tick();
    const bool dataLeft = !list.seekEof();
    if (dataLeft) ++table.totalLines;
    list.setIoChecking(false);
    const pc::Real48 frequency = list.readReal48();
    const pc::Real48 intensity = list.readReal48();
    list.skipLine();
    const int error = list.ioResult();
    list.setIoChecking(true);
    // A blank record or one whose numbers did not read adds no line.
    if (dataLeft && error == 0 && window.lineLo <= frequency && frequency <= window.lineHi &&
        intensity >= window.minInt) {
      ++table.accepted;
      if (table.rows.size() < table.capacity) table.rows.push_back({frequency, intensity, window.commonWidth});
    }
    if (error != 0) break;
  }
}

void ReadLineListFile(std::string_view path, const LineWindow& window, LineTable& table,
                      const std::function<void()>& tick) {
  pc::TextReader list;
  list.open(path);
  list.skipLine();
  ReadLineRecords(list, window, table, tick);
  list.close();
}

void ReadLineList(ToolScreen& ts, std::string_view path, const LineWindow& window, LineTable& table) {
  Spinner spinner = ts.StatusWithSpinner(PathMessage("Reading frequencies:", path, " ... "));
  ReadLineListFile(path, window, table, [&] { ts.Spin(spinner); });
}

pc::Real48 LargestWidth(const LineTable& table, long double start) {
  pc::Real48 largest = start;
  for (const LineRow& row : table.rows)
    if (row.width > largest) largest = row.width;
  return largest;
}

std::string LineCountRow(const LineTable& table) {
  return "Total lines  ............ : " + pc::formatInteger(table.totalLines, 6) + "  effective.. : " +
         pc::formatInteger(table.accepted, 6);
}

}  // namespace tools
