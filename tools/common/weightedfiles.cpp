// The weighted file lists of RAVO.INI and ZOLT.INI, and their rows in a tool's box.
#include <algorithm>

#include "tools/common/tools.h"

namespace tools {

bool ReadWeightedFiles(pc::TextReader& ini, WeightedFiles& files) {
  files = WeightedFiles{};
  RequireLine(ini);
  files.count = static_cast<std::int16_t>(ini.readInteger());
  ini.skipLine();
  if (files.count > kMaxWeightedFiles) return false;
  const int n = std::max(files.count, 0);
  for (int i = 0; i < n; ++i) {
    RequireLine(ini);
    files.paths.push_back(ini.readLine());
  }
  RequireLine(ini);
  for (int i = 0; i < n; ++i) files.weights.push_back(ini.readReal48());
  ini.skipLine();
  RequireLine(ini);
  for (int i = 0; i < n; ++i) {
    auto spins = static_cast<std::uint16_t>(ini.readInteger());
    files.spins.push_back(spins == 0 ? 1 : spins);
  }
  ini.skipLine();
  RequireLine(ini);
  files.outputPath = ini.readLine();
  files.title = ini.readLine();
  return true;
}

void WriteWeightedFileRows(ToolScreen& ts, const WeightedFiles& files, std::string_view numbersLabel,
                           std::string_view weightsLabel) {
  ts.write(numbersLabel);
  ts.SetColorScheme(1, false);
  for (int i = 1; i <= static_cast<int>(files.paths.size()); ++i) ts.write(pc::formatInteger(i, 6) + " ");
  ts.writeLn();
  ts.InitColorSchemes();
  ts.write(weightsLabel);
  for (const pc::Real48& w : files.weights) ts.write(pc::formatFixed(w, 6, 2) + " ");
  ts.writeLn();
  ts.write(" No. of spins . :");
  for (std::uint16_t s : files.spins) ts.write(pc::formatInteger(s, 6) + " ");
}

}  // namespace tools
