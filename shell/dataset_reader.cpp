// ReadDataset: the dataset file back into the Dataset.
//
// Every line is read as a text line and cut into the columns the engine reads, so the
// shell shows what the engine will compute with. (Ten classes, class sizes of 10 or more
// and cycles of 10 fill their 2-column fields with no blank in front, which only a
// reading by columns takes apart.)
#include "forms/textconv.h"
#include "platform/runerror.h"
#include "shell/dataset.h"
#include "shell/dataset_detail.h"

namespace shell {
namespace {

using detail::Columns;
using detail::LineCursor;

void setAllMarks(Dataset& d) {
  for (int i = 0; i < kMaxSpins; ++i)
    for (int j = i + 1; j <= kMaxSpins; ++j) d.marks.at(i).at(j) = true;
}

void readCaseAndWindow(LineCursor& in, Dataset& d) {
  in.next();
  d.jobNumber = static_cast<std::uint8_t>(in.integer(1, 3, "job number", 0, 99));
  d.outputOptions.mask = static_cast<std::uint8_t>(in.integer(4, 6, "output mask", 0, 255));
  d.title = in.text(7, kTitleLength);
  in.next();
  d.minFrequency = in.real(1, 10, 3, "minimum frequency");
  d.maxFrequency = in.real(11, 20, 3, "maximum frequency");
  d.minIntensity = in.real(21, 30, 3, "minimum intensity");
}

void readGroup(LineCursor& in, Dataset& d) {
  SymmetryGroup& g = d.group;
  in.next();
  d.spinCount = static_cast<std::uint8_t>(in.integer(1, 2, "number of spins", 2, kMaxSpins));
  g.representations = static_cast<std::uint8_t>(in.integer(3, 4, "number of representations", 0, kMaxClasses));
  g.classes = static_cast<std::uint8_t>(in.integer(5, 6, "number of classes", 0, kMaxClasses));
  g.name = in.text(7, kGroupNameLength);
  in.next();
  int h = 0;
  for (std::size_t c = 0; c < g.classes; ++c) {
    g.classSizes.at(c) = static_cast<std::uint8_t>(in.integer(2 * c + 1, 2 * c + 2, "class size", 0, kMaxOperators));
    h += g.classSizes.at(c);
  }
  if (h > kMaxOperators) in.fail("the class sizes add up to more than 24 operators");
  d.operatorCount = in.failed() ? 0 : static_cast<std::uint16_t>(h);
  for (int r = 0; r < g.representations; ++r) {
    in.next();
    g.rows.at(r) = in.text(1, kCharacterRowLength);
  }
}

void readOperators(LineCursor& in, Dataset& d) {
  for (int k = 0; k < d.operatorCount && !in.failed(); ++k) {
    in.next();
    PermutationOperator& op = d.operators.at(k);
    op = PermutationOperator{};
    op.cycles = static_cast<std::uint8_t>(in.integer(1, 2, "N1", 0, kMaxOperatorElements));
    op.cycleLength = static_cast<std::uint8_t>(in.integer(3, 4, "N2", 0, kMaxOperatorElements));
    if (op.cycles * op.cycleLength > kMaxOperatorElements)
      return in.fail("operator " + std::to_string(k + 1) + " has more than 30 spin numbers");
    for (std::size_t e = 0; e < std::size_t{op.cycles} * op.cycleLength; ++e)
      op.elements.at(e) = static_cast<std::uint8_t>(in.integer(2 * e + 5, 2 * e + 6, "spin number", 0, 99));
  }
}

// The lists end at an empty line, at a first index of 0 (as the engine reads them) or
// at the end of the file.
bool nextListLine(LineCursor& in) {
  return !in.failed() && in.next() && !in.line().empty() && forms::TextToInteger(Columns(in.line(), 1, 2)) != 0;
}

void readResonances(LineCursor& in, Dataset& d) {
  while (nextListLine(in)) {
    const int i = forms::TextToInteger(Columns(in.line(), 1, 2));
    const int iso = forms::TextToInteger(Columns(in.line(), 3, 4));
    if (i < 1 || i > d.spinCount)
      return in.fail("spin " + std::to_string(i) + " outside 1.." + std::to_string(d.spinCount));
    if (iso < 0) return in.fail("iso-value " + std::to_string(iso) + " below 0");
    d.isoValues.at(i - 1) = static_cast<std::uint8_t>(iso);
    d.frequencyAndJ.at(0).at(i) = forms::TextToReal(Columns(in.line(), 6, 20));
    d.marks.at(0).at(i) = false;
  }
}

void readCouplings(LineCursor& in, Dataset& d) {
  while (nextListLine(in)) {
    const int i = forms::TextToInteger(Columns(in.line(), 1, 2));
    const int j = forms::TextToInteger(Columns(in.line(), 3, 4));
    if (i < 1 || i >= j || j > d.spinCount)
      return in.fail("pair (" + std::to_string(i) + "," + std::to_string(j) + ") outside 1 <= i < j <= " +
                     std::to_string(d.spinCount));
    // The engine's columns: the writer leaves columns 5 and 20 blank, so these hold the
    // same numbers as the columns written, and a line laid out as the engine reads it
    // gives the engine's values.
    d.frequencyAndJ.at(i).at(j) = forms::TextToReal(Columns(in.line(), 6, 20));
    d.dipolar.at(i).at(j) = forms::TextToReal(Columns(in.line(), 21, 35));
    d.marks.at(i).at(j) = false;
  }
}

// Plot line 1: lower and upper limit, minimum relative intensity and a value not kept;
// plot line 2: two values not kept, the line width and the data steps.
void readPlotLines(LineCursor& in, Dataset& d) {
  SpectrumConfiguration& s = d.spectrum;
  in.next();
  s.lowerLimit = in.real(1, 10, 3, "lower plot limit");
  s.upperLimit = in.real(11, 20, 3, "upper plot limit");
  s.minRelativeIntensity = in.real(21, 30, 3, "minimum relative intensity");
  in.real(31, 40, 3, "plot line 1");
  in.next();
  in.real(1, 10, 3, "plot line 2");
  in.real(11, 20, 3, "plot line 2");
  s.lineWidth = in.real(21, 30, 3, "line width");
  s.steps = static_cast<std::int16_t>(in.integer(31, 40, "data steps", -32768, 32767));
}

}  // namespace

FileResult ReadDataset(DatasetDocument& document) {
  Dataset d = document.data;
  SetNewDatasetDefaults(d);
  std::vector<std::string> lines;
  if (const int error = detail::ReadTextLines(document.fileName, lines); error != 0) {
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
