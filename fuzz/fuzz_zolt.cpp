// ZOLT on its parameter file and the line lists F1, F2, F3: it ends with a line list
// whose every record reads back through the tools' line-list reader, a refusal or a
// run-time error that leaves OUT alone; and the ZOLT.INI that the shell writes for the
// parameters read reads back into the same parameters. A number of spins beyond 16384 ends it with a
// floating overflow, as documented.
#include <limits>

#include "fuzz/tool_support.h"
#include "tools/zolt/zolt.h"

namespace {

// Whether the list names a number of spins whose power of two the extended real cannot hold.
bool hugeSpins(const std::string& text) {
  pc::TextReader ini(false);
  ini.openText(text);
  zolt::LineSpectrumAdditionParameters p;
  suite::ReadLineSpectrumAdditionParameters(ini, p);
  for (const suite::ConnectedFile& f : p.files)
    if (f.spins > std::numeric_limits<long double>::max_exponent) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 4);
  if (!fuzz::localOnly(in[0])) return 0;
  fuzz::expectShellTextReadsBack<zolt::LineSpectrumAdditionParameters>(in[0], suite::ReadLineSpectrumAdditionParameters,
                                                                       suite::LineSpectrumAdditionText, "ZOLT.INI");
  const fuzz::ToolRun r = fuzz::runTool("ZOLT.INI", in, zolt::ZoltMain);
  fuzz::expect(r.end.ended, "ZOLT returned instead of ending");
  if (r.end.code == 205 && hugeSpins(in[0])) return 0;
  fuzz::expectEnding(r.end, fuzz::kToolEndings, "ZOLT");
  if (r.end.code != 0 || r.out == fuzz::kUntouched) {
    fuzz::expect(r.out == fuzz::kUntouched, "ZOLT changed its output and ended with " + std::to_string(r.end.code));
    return 0;
  }
  fuzz::expect(r.out.has_value(), "ZOLT removed its output");
  pc::TextReader count(false);
  count.openText(*r.out);
  count.skipLine();
  std::size_t records = 0;
  while (!count.seekEof()) {
    count.skipLine();
    ++records;
  }
  pc::TextReader list;
  list.openText(*r.out);
  list.skipLine();
  tools::LineTable table;
  table.capacity = zolt::kMaxLines;
  tools::ReadLineRecords(list, {-pc::kReal48Max, pc::kReal48Max, -pc::kReal48Max, 1}, table, [] {});
  fuzz::expect(static_cast<std::size_t>(table.totalLines) == records && table.rows.size() == records,
               "ZOLT wrote a line list whose records do not read back");
  return 0;
}
