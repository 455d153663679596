// The symmetry-adapted functions of one species in one Fz block, with the count
// diagnostic and the LINEAR COMBINATIONS lines of the report.
#include "engine/io.h"
#include "engine/productbasis.h"

namespace engine {

namespace {

// Builds the functions of one block, each a list of terms with a code and a coefficient, and
// prints such lists to the report. Both printouts write codes and coefficients as separate rows
// with fields of 12 characters, so that a coefficient stands under its code.
std::vector<FormatArg> codes(const BlockFunction& f) {
  std::vector<FormatArg> v;
  for (const Term& t : f) v.emplace_back(static_cast<int>(t.code));
  return v;
}

std::vector<FormatArg> coefficients(const BlockFunction& f) {
  std::vector<FormatArg> v;
  for (const Term& t : f) v.emplace_back(t.coefficient);
  return v;
}

void writeCountDiagnostic(RecordSink& report, int expected, const std::vector<BlockFunction>& functions) {
  WriteFormatted(report, "('0INSTEAD OF ',I3,' SYMMETRIZED WAVEFUNCTIONS      ',I3,' WERE FOUND')"_fmt,
                 {expected, static_cast<int>(functions.size())});
  for (const BlockFunction& f : functions) {
    // By Fortran's rule the format starts again when values remain, so 10 terms take lines of 8
    // and 2.
    WriteFormatted(report, "(' ',8I12)"_fmt, codes(f));
    WriteFormatted(report, "(' ',8F12.3)"_fmt, coefficients(f));
  }
}

}  // namespace

void WriteLinearCombinations(RecordSink& report, const std::vector<BlockFunction>& functions) {
  WriteFormatted(report, "(' ',/,' ',I9,2X,'LINEAR COMBINATIONS',/)"_fmt, {static_cast<int>(functions.size())});
  std::vector<FormatArg> counts;
  for (const BlockFunction& f : functions) counts.emplace_back(static_cast<int>(f.size()));
  WriteFormatted(report, "(' ',' FUNCTIONS :',10I6)"_fmt, counts);
  for (const BlockFunction& f : functions) {
    WriteFormatted(report, "(' ',1X,10I12)"_fmt, codes(f));
    WriteFormatted(report, "(' ',1X,10F12.4)"_fmt, coefficients(f));
  }
}

std::vector<BlockFunction> BuildBlockFunctions(std::span<const StateCode> states, int spinCount,
                                               const std::vector<std::vector<int>>& operators,
                                               std::span<const double> characters, int dimension, RecordSink& report) {
  // With exactly one operator the characters and spinCount play no part.
  std::vector<BlockFunction> functions =
      operators.size() == 1 ? ProductFunctions(states, dimension)
                            : SymmetrizeFunctions(PrepareBlock(states, spinCount, operators, characters), dimension);
  // A differing count is reported but does not stop the run here: the functions found are
  // returned, so the result may be shorter or longer than dimension.
  if (static_cast<int>(functions.size()) != dimension) { writeCountDiagnostic(report, dimension, functions); }
  return functions;
}

}  // namespace engine
