// RAVO on its parameter file and the spectra F1, F2, F3: it ends with a spectrum the
// viewer reads, a refusal or a run-time error that leaves OUT alone; and the RAVO.INI
// that the shell writes for the parameters read reads back into the same parameters.
#include "fuzz/tool_support.h"
#include "tools/ravo/ravo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 4);
  if (!fuzz::localOnly(in[0])) return 0;
  fuzz::expectSpectrumOutput(fuzz::runTool("RAVO.INI", in, ravo::RavoMain), fuzz::kToolEndings, "RAVO");
  const auto read = [](pc::TextReader& ini, ravo::LorentzMixParameters& p) {
    return suite::ReadLorentzMixParameters(ini, p);
  };
  fuzz::expectShellTextReadsBack<ravo::LorentzMixParameters>(in[0], read, suite::LorentzMixText, "RAVO.INI");
  return 0;
}
