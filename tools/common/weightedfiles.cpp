// The weighted file lists of RAVO.INI and ZOLT.INI: the spins they count with and their
// rows in a tool's box.
#include "forms/textconv.h"
#include "tools/common/tools.h"

namespace tools {

std::uint16_t SpinsOf(const suite::ConnectedFile& file) { return file.spins == 0 ? 1 : file.spins; }

void WriteWeightedFileRows(ToolScreen& ts, const std::vector<suite::ConnectedFile>& files,
                           std::string_view numbersLabel, std::string_view weightsLabel) {
  ts.write(numbersLabel);
  ts.SetColorScheme(1, false);
  for (int i = 1; i <= static_cast<int>(files.size()); ++i) ts.write(forms::IntegerToText(i, 6) + " ");
  ts.writeLn();
  ts.InitColorSchemes();
  ts.write(weightsLabel);
  for (const suite::ConnectedFile& f : files) ts.write(pc::formatFixed(f.weight, 6, 2) + " ");
  ts.writeLn();
  ts.write(" No. of spins . :");
  for (const suite::ConnectedFile& f : files) ts.write(forms::IntegerToText(SpinsOf(f), 6) + " ");
}

}  // namespace tools
