// The resonance and coupling lines of a case, their completion, and the coupling and
// shift sections of the report.
#include <string>
#include <utility>

#include "engine/io.h"
#include "engine/spinparameters.h"

namespace engine {

namespace {

// Reads a case's shift and coupling lines into SpinParameters and later prints them.
// ReadSpinParameters checks spin numbers before the completion calls, which index arrays with
// them. A bad spin or a nonzero completion code becomes an EngineStop, which ends the run.
// WriteSpinParameterSections must run once per case, after the reading, because it changes the
// couplings while it prints.
void refuseSpin(const DatasetLine& line, int spin, int spinCount) {
  if (spin >= 1 && spin <= spinCount) return;
  throw EngineStop{1,
                   "DatasetFile line " + std::to_string(line.number) + ": spin " + std::to_string(spin) +
                       " is not one of the spins 1 to " + std::to_string(spinCount),
                   false};
}

void stopOn(int code) {
  if (code != 0) throw EngineStop{code, "", true};
}

}  // namespace

SpinParameters ReadSpinParameters(DatasetInput& in, int spinCount, const std::vector<std::vector<int>>& operators) {
  SpinParameters p;
  p.spinCount = spinCount;
  for (;;) {
    const DatasetLine line = in.readLine();
    const int spin = ReadInteger(line, suite::dataset::kResonanceSpin);
    const int iso = ReadInteger(line, suite::dataset::kIsoValue);
    const double w = ReadReal(line, suite::dataset::kFrequency);
    // Tested before refuseSpin, which would reject the closing 0 as a spin.
    if (spin == 0) break;
    refuseSpin(line, spin, spinCount);
    // A later line wins: it overwrites values that an earlier equivalent spin copied here.
    stopOn(CompleteResonance(p, spin, iso, w, operators));
  }
  for (;;) {
    const DatasetLine line = in.readLine();
    int i = ReadInteger(line, suite::dataset::kCouplingSpinI);
    int j = ReadInteger(line, suite::dataset::kCouplingSpinJ);
    const double coupling = ReadReal(line, suite::dataset::kScalarCoupling);
    const double dipolar = ReadReal(line, suite::dataset::kDipolarCoupling);
    if (i == 0) break;
    refuseSpin(line, i, spinCount);
    refuseSpin(line, j, spinCount);
    if (i == j) {
      throw EngineStop{1, "DatasetFile line " + std::to_string(line.number) + ": a coupling needs two different spins",
                       false};
    }
    // Pairs are kept and printed with the lower spin first, so 3, 1 is stored as 1, 3.
    if (i > j) std::swap(i, j);
    stopOn(CompleteCoupling(p, i, j, coupling, dipolar, operators));
  }
  return p;
}

void WriteSpinParameterSections(RecordSink& report, SpinParameters& p) {
  const int n = p.spinCount;
  // Both texts are four characters wide, which keeps the columns aligned. Values filled in by
  // symmetry alone print blank.
  const auto marker = [](int set) { return std::string(set == 1 ? "SET " : "    "); };
  WriteFormatted(report, "(/,/,' COUPLING CONSTANTS',/)"_fmt);
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      WriteFormatted(
          report, "(' ',A4,1X,5X,'J(',I2,',',I2,') =',F12.5,5X,'D(',I2,',',I2,') =',F12.5)"_fmt,
          {marker(p.pairGiven.at(i - 1).at(j - 1)), i, j, p.j.at(i - 1).at(j - 1), i, j, p.d.at(i - 1).at(j - 1)});
      // Runs after the print, so the report shows J itself and not J + 2D. Its write to the
      // mirrored element is safe, since this loop reads only i < j.
      TransformCoupling(p, i, j);
    }
  }
  WriteFormatted(report, "(/,' ISO-VALUES',11X,'CHEMICAL SHIFTS',/)"_fmt);
  for (int i = 1; i <= n; ++i) {
    WriteFormatted(report, "(' ',1X,I2,14X,A4,' W(',I2,') =',F15.3)"_fmt,
                   {p.iso.at(i - 1), marker(p.given.at(i - 1)), i, p.w.at(i - 1)});
  }
}

}  // namespace engine
