// JOVK on its parameter file and an experimental spectrum F1: it ends with a spectrum
// the viewer reads, a refusal or a run-time error that leaves OUT alone; and the JOVK.INI
// that the shell writes for the parameters read reads back into the same parameters.
#include "fuzz/tool_support.h"
#include "tools/jovk/jovk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 2);
  if (!fuzz::localOnly(in[0])) return 0;
  fuzz::expectSpectrumOutput(fuzz::runTool("JOVK.INI", in, jovk::JovkMain), fuzz::kToolEndings, "JOVK");
  const auto read = [](pc::TextReader& ini, jovk::ConverterParameters& p) {
    p = suite::ReadConverterParameters(ini);
    return true;
  };
  fuzz::expectShellTextReadsBack<jovk::ConverterParameters>(in[0], read, suite::ConverterText, "JOVK.INI");
  return 0;
}
