// The lines that KELB.INI and DUNO.INI share.
#include "platform/runerror.h"
#include "tools/common/tools.h"

namespace tools {

void ReadLorentzJob(pc::TextReader& ini, LorentzJob& job) {
  RequireLine(ini);
  job.lineListPath = ini.readLine();
  RequireLine(ini);
  job.outputPath = ini.readLine();
  RequireLine(ini);
  const std::string flag = ini.readLine();
  job.lineSpecific = flag.empty() ? ' ' : flag.front();
  RequireLine(ini);
  job.plotLo = ini.readReal48();
  job.plotHi = ini.readReal48();
  job.lineLo = ini.readReal48();
  job.lineHi = ini.readReal48();
  ini.skipLine();
  RequireLine(ini);
  job.minInt = ini.readReal48();
  job.width = ini.readReal48();
}

std::int16_t ReadInt16(pc::TextReader& ini) {
  const std::int32_t value = ini.readInteger();
  if (value < INT16_MIN || value > INT16_MAX) pc::runError(pc::kRangeCheck, ini.place());
  return static_cast<std::int16_t>(value);
}

}  // namespace tools
