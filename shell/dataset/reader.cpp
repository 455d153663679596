// ReadDataset: the dataset file back into the Dataset.
//
// Every line is read as a text line and its fields by the table the engine reads them
// with (suite/datasetfile.h), so the shell shows what the engine will compute with and
// refuses a field the engine refuses. (Ten classes, class sizes of 10 or more and
// cycles of 10 fill their 2-column fields with no blank in front, which only a reading
// by columns takes apart.)
#include "forms/textconv.h"
#include "platform/core/runerror.h"
#include "shell/dataset/dataset.h"
#include "shell/dataset/dataset_detail.h"
#include "suite/datasetfile.h"

namespace shell {
namespace {

namespace field = suite::dataset;
using detail::LineCursor;

void setAllMarks(Dataset& d) {
  for (int i = 0; i < kMaxSpins; ++i)
    for (int j = i + 1; j <= kMaxSpins; ++j) d.marks.at(i).at(j) = true;
}

void readCaseAndWindow(LineCursor& in, Dataset& d) {
  in.next();
  d.jobNumber = static_cast<std::uint8_t>(in.integer(field::kCaseNumber));
  d.outputOptions.mask = static_cast<std::uint8_t>(in.integer(field::kOutputMask));
  d.title = in.text(field::kTitle.column, kTitleLength);
  in.next();
  d.minFrequency = in.real(field::kMinFrequency);
  d.maxFrequency = in.real(field::kMaxFrequency);
  d.minIntensity = in.real(field::kMinIntensity);
}

void readGroup(LineCursor& in, Dataset& d) {
  SymmetryGroup& g = d.group;
  in.next();
  d.spinCount = static_cast<std::uint8_t>(in.integer(field::kSpinCount));
  g.representations = static_cast<std::uint8_t>(in.integer(field::kSpeciesCount));
  g.classes = static_cast<std::uint8_t>(in.integer(field::kClassCount));
  g.name = in.text(field::kGroupName.column, kGroupNameLength);
  in.next();
  int h = 0;
  for (int c = 0; c < g.classes; ++c) {
    g.classSizes.at(c) = static_cast<std::uint8_t>(in.integer(field::kClassSize, c));
    h += g.classSizes.at(c);
  }
  if (h > kMaxOperators) in.fail("the class sizes add up to more than " + std::to_string(kMaxOperators) + " operators");
  d.operatorCount = in.failed() ? 0 : static_cast<std::uint16_t>(h);
  for (int r = 0; r < g.representations; ++r) {
    in.next();
    g.rows.at(r) = in.text(1, kCharacterRowLength);
    for (int c = 0; c < g.classes; ++c) in.skip(field::kCharacter, c);
  }
}

// The engine reads all 30 spin fields of an operator line; the Dataset keeps N1 x N2.
void readOperators(LineCursor& in, Dataset& d) {
  for (int k = 0; k < d.operatorCount && !in.failed(); ++k) {
    in.next();
    PermutationOperator& op = d.operators.at(k);
    op = PermutationOperator{};
    op.cycles = static_cast<std::uint8_t>(in.integer(field::kCycleCount));
    op.cycleLength = static_cast<std::uint8_t>(in.integer(field::kCycleLength));
    if (op.cycles * op.cycleLength > kMaxOperatorElements)
      return in.fail("operator " + std::to_string(k + 1) + " has more than " + std::to_string(kMaxOperatorElements) +
                     " spin numbers");
    for (int e = 0; e < field::kOperatorSpin.count; ++e) {
      if (e < op.cycles * op.cycleLength)
        op.elements.at(e) = static_cast<std::uint8_t>(in.integer(field::kOperatorSpin, e));
      else in.skip(field::kOperatorSpin, e);
    }
  }
}

// Each list line is read whole, as the engine reads it; the list ends at a first spin of
// 0 (an empty line is one) or at the end of the file.
bool nextListLine(LineCursor& in) { return !in.failed() && in.next(); }

void readResonances(LineCursor& in, Dataset& d) {
  while (nextListLine(in)) {
    const long i = in.integer(field::kResonanceSpin);
    const long iso = in.integer(field::kIsoValue);
    const long double w = in.real(field::kFrequency);
    if (in.failed() || i == 0) return;
    if (i < 1 || i > d.spinCount)
      return in.fail("spin " + std::to_string(i) + " outside 1.." + std::to_string(d.spinCount));
    d.isoValues.at(i - 1) = static_cast<std::uint8_t>(iso);
    d.frequencyAndJ.at(0).at(i) = w;
    d.marks.at(0).at(i) = false;
  }
}

void readCouplings(LineCursor& in, Dataset& d) {
  while (nextListLine(in)) {
    const long i = in.integer(field::kCouplingSpinI);
    const long j = in.integer(field::kCouplingSpinJ);
    const long double coupling = in.real(field::kScalarCoupling);
    const long double dipolar = in.real(field::kDipolarCoupling);
    if (in.failed() || i == 0) return;
    if (i < 1 || i >= j || j > d.spinCount)
      return in.fail("pair (" + std::to_string(i) + "," + std::to_string(j) +
                     ") outside 1 <= i < j <= " + std::to_string(d.spinCount));
    d.frequencyAndJ.at(i).at(j) = coupling;
    d.dipolar.at(i).at(j) = dipolar;
    d.marks.at(i).at(j) = false;
  }
}

// Plot line 1: lower and upper limit, minimum relative intensity and a value not kept;
// plot line 2: two values not kept, the line width and the data steps.
void readPlotLines(LineCursor& in, Dataset& d) {
  SpectrumConfiguration& s = d.spectrum;
  in.next();
  s.lowerLimit = in.real(field::kPlotLower);
  s.upperLimit = in.real(field::kPlotUpper);
  s.minRelativeIntensity = in.real(field::kPlotMinIntensity);
  in.skip(field::kPlot1Unused);
  in.next();
  in.skip(field::kPlot2Unused, 0);
  in.skip(field::kPlot2Unused, 1);
  s.lineWidth = in.real(field::kLineWidth);
  s.steps = static_cast<std::int16_t>(in.integer(field::kDataSteps));
}

}  // namespace

FileResult ReadDataset(DatasetDocument& document) {
  Dataset d = document.data;
  SetNewDatasetDefaults(d);
  std::vector<std::string> lines;
  if (const int error = detail::ReadDatasetLines(document.fileName, lines); error != 0) {
    // Only a file that is not there starts a new dataset under its name.
    if (error != pc::kFileNotFound) return detail::OpenFailed(document.fileName, error);
    d.title = forms::TrimLeft(d.title);
    document.data = d;
    return {};
  }
  LineCursor in(document.fileName, std::move(lines));
  setAllMarks(d);
  readCaseAndWindow(in, d);
  readGroup(in, d);
  readOperators(in, d);
  readResonances(in, d);
  readCouplings(in, d);
  DecodeOutputOptions(d.outputOptions);
  if (d.outputOptions.flags.at(kLorentzianPlotFlag - 1) == 'Y') readPlotLines(in, d);
  if (in.failed()) return {false, in.error()};
  d.title = forms::TrimLeft(d.title);
  document.data = d;
  return {};
}

}  // namespace shell
