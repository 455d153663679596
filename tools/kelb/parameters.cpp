// KELB.INI.
#include "tools/kelb/kelb.h"

namespace kelb {

// Reads KELB.INI from front to back, so the order of these calls is the file's field order.
void ReadParameters(pc::TextReader& ini, BandspecificLorentzParameters& p) {
  tools::ReadLorentzJob(ini, p.job);
  p.steps = tools::ReadInt16(ini);
  p.factor = tools::ReadInt16(ini);
  p.nLines = ini.readInteger();
  ini.skipLine();
  p.title = ini.readLine();
}

}  // namespace kelb
