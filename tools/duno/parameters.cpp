// DUNO.INI.
#include "tools/duno/duno.h"

namespace duno {

// Reads the parameters strictly in file order; the skipLine after the absorption moves on to the
// title's line.
void ReadParameters(pc::TextReader& ini, NormalLorentzParameters& p) {
  tools::ReadLorentzJob(ini, p.job);
  p.steps = tools::ReadInt16(ini);
  p.nLines = ini.readInteger();
  p.absorption = ini.readReal();
  ini.skipLine();
  p.title = ini.readLine(kTitleLength);
}

}  // namespace duno
