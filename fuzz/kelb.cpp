// KELB on its parameter file and a line list F1: it ends with a spectrum the viewer
// reads, a refusal or a run-time error that leaves OUT alone; and the KELB.INI that the
// shell writes for the parameters read reads back into the same parameters.
#include "fuzz/tool_support.h"
#include "tools/kelb/kelb.h"

namespace {

// The shell's KELB.INI for parameters KELB read.
std::string shellText(const kelb::BandspecificLorentzParameters& p) {
  shell::BandspecificLorentzParameters s;
  s.lorentz = fuzz::shellLorentz(p.job, p.steps, p.nLines, p.title);
  s.bandWidthFactor = p.factor;
  return shell::BandspecificLorentzText(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 2);
  if (!fuzz::localOnly(in[0])) return 0;
  fuzz::expectSpectrumOutput(fuzz::runTool("KELB.INI", in, kelb::KelbMain), fuzz::kToolEndings, "KELB");
  const auto read = [](pc::TextReader& ini, kelb::BandspecificLorentzParameters& p) {
    kelb::ReadParameters(ini, p);
    return true;
  };
  fuzz::expectShellTextReadsBack<kelb::BandspecificLorentzParameters>(in[0], read, shellText, "KELB.INI");
  return 0;
}
