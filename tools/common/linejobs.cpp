// The jobs the tools refuse rather than divide by zero, overrun their table or leave the
// 6-byte range.
#include <algorithm>

#include "platform/core/dosfile.h"
#include "tools/common/tools.h"

namespace tools {

std::string LineJobProblem(const LineTable& table, const suite::LorentzParameters& job) {
  if (table.rows.empty()) return "No line in the window, nothing saved, press any key...";
  if (job.dataSteps < 1) return "Less than one data step, nothing saved, press any key...";
  if (job.plotMaximum == job.plotMinimum) return "The plot window has no width, nothing saved, press any key...";
  if (std::any_of(table.rows.begin(), table.rows.end(), [](const LineRow& r) { return r.width == 0; }))
    return "A line has the width 0, nothing saved, press any key...";
  return {};
}

pc::Real48 Stored(long double value) {
  if (!pc::fitsReal48(value)) throw RangeExceeded{};
  return value;
}

void RefuseJob(ToolScreen& ts, std::string_view text) {
  CheckMessage(ts, text);
  CommonEnd(ts);
}

LineTable ReadJobLines(ToolScreen& ts, const suite::LorentzParameters& job, std::size_t capacity) {
  if (pc::sameFile(job.outputPath, job.lineListPath))
    RefuseJob(ts, "The output file is the line list itself, nothing saved, press any key...");
  LineTable table;
  table.capacity = capacity;
  ReadLineList(ts, job.lineListPath, LineWindowOf(job), table);
  if (table.overflowed())
    RefuseJob(ts, "More than " + std::to_string(capacity) + " lines in the window, nothing saved, press any key...");
  return table;
}

}  // namespace tools
