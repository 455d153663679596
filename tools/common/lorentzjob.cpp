// What KELB and DUNO take from their parameter files.
#include "tools/common/tools.h"

namespace tools {

LineWindow LineWindowOf(const suite::LorentzParameters& job) {
  return {job.lineMinimum, job.lineMaximum, job.minimumIntensity, job.lineWidth};
}

char LineSpecificFlag(const suite::LorentzParameters& job) {
  return job.lineSpecificWidths.empty() ? ' ' : job.lineSpecificWidths.front();
}

}  // namespace tools
