// RAVO on its parameter file and the spectra F1, F2, F3: it ends with a spectrum the
// viewer reads, a refusal or a run-time error that leaves OUT alone; and the RAVO.INI
// that the shell writes for the parameters read reads back into the same parameters.
#include "fuzz/tool_support.h"
#include "tools/ravo/ravo.h"

namespace {

std::string shellText(const ravo::LorentzMixParameters& p) {
  shell::LorentzMixParameters s;
  for (std::size_t i = 0; i < p.files.paths.size(); ++i)
    s.files.push_back({p.files.paths[i], p.files.weights[i], static_cast<std::uint8_t>(p.files.spins[i])});
  s.outputPath = p.files.outputPath;
  s.title = p.files.title;
  s.connectionMethod = p.connectionMethod;
  return shell::LorentzMixText(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 4);
  if (!fuzz::localOnly(in[0])) return 0;
  fuzz::expectSpectrumOutput(fuzz::runTool("RAVO.INI", in, ravo::RavoMain), fuzz::kToolEndings, "RAVO");
  const auto read = [](pc::TextReader& ini, ravo::LorentzMixParameters& p) {
    return ravo::ReadLorentzMixParameters(ini, p);
  };
  fuzz::expectShellTextReadsBack<ravo::LorentzMixParameters>(in[0], read, shellText, "RAVO.INI");
  return 0;
}
