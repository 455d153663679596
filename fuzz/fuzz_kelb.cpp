// KELB on its parameter file and a line list F1: it ends with a spectrum the viewer
// reads, a refusal or a run-time error that leaves OUT alone; and the KELB.INI that the
// shell writes for the parameters read reads back into the same parameters.
#include "fuzz/tool_support.h"
#include "tools/kelb/kelb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 2);
  if (!fuzz::localOnly(in[0])) return 0;
  fuzz::expectSpectrumOutput(fuzz::runTool("KELB.INI", in, kelb::KelbMain), fuzz::kToolEndings, "KELB");
  const auto read = [](pc::TextReader& ini, kelb::BandspecificLorentzParameters& p) {
    p = suite::ReadBandspecificLorentzParameters(ini);
    return true;
  };
  fuzz::expectShellTextReadsBack<kelb::BandspecificLorentzParameters>(in[0], read, suite::BandspecificLorentzText,
                                                                      "KELB.INI");
  return 0;
}
