// The line-list reader: the records of a line list into the line table.
#include "forms/textconv.h"
#include "suite/linelist.h"
#include "tools/common/tools.h"

namespace tools {

void ReadLineRecords(pc::TextReader& list, const LineWindow& window, LineTable& table,
                     const std::function<void()>& tick) {
  list.setIoChecking(false);
  suite::ReadLineRecords(
      list, suite::LineFields::kFrequencyAndIntensity, tick, [&](const suite::LineRecord& r, bool read) {
        ++table.totalLines;
        // A record whose numbers did not read adds no line.
        if (read && window.lineLo <= r.frequency && r.frequency <= window.lineHi && r.intensity >= window.minInt) {
          ++table.accepted;
          if (table.rows.size() < table.capacity) table.rows.push_back({r.frequency, r.intensity, window.commonWidth});
        }
        return true;
      });
  list.setIoChecking(true);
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
  return "Total lines  ............ : " + forms::IntegerToText(table.totalLines, 6) +
         "  effective.. : " + forms::IntegerToText(table.accepted, 6);
}

}  // namespace tools
