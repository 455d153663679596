// WriteDataset: the dataset file in the columns the engine reads.
#include "forms/filenames.h"
#include "forms/textconv.h"
#include "shell/dataset/dataset.h"
#include "shell/dataset/dataset_detail.h"
#include "suite/datasetfile.h"

#include "platform/core/textio.h"

#include <string>
#include <utility>
#include <vector>

namespace shell {
namespace {

namespace field = suite::dataset;

// Builds the lines by the dataset file's table and keeps the first value that does not
// fit the columns the engine reads it from: such a value would be read back as a
// different number.
struct DatasetLines {
  std::vector<std::string> lines;
  std::string problem;

  // A value that does not fit stops nothing here: it is only noted, the building goes on, and the
  // caller has to look at `problem` before it uses `lines`. `index` picks the place of a repeated
  // field, counted from 0.
  void integer(std::string& line, const suite::DatasetField& f, std::int32_t value, const std::string& what,
               int index = 0) {
    if (!suite::WriteIntegerField(line, suite::FieldAt(f, index), value)) note(what, forms::IntegerToText(value, 0));
  }
  void real(std::string& line, const suite::DatasetField& f, const pc::Real48& value, const std::string& what,
            int index = 0) {
    if (!suite::WriteRealField(line, suite::FieldAt(f, index), value))
      note(what, pc::formatFixed(value, 0, f.writeDecimals));
  }

 private:
  void note(const std::string& what, const std::string& text) {
    // Later misfits are dropped, so the message names the first one in file order.
    if (problem.empty()) problem = what + " " + text + " does not fit its columns in the dataset file";
  }
};

std::string pairName(const char* symbol, int i, int j) {
  return std::string(symbol) + "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

// The file's lines; `problem` tells of a Dataset the file cannot hold.
DatasetLines buildDatasetLines(const Dataset& d) {
  DatasetLines out;
  std::vector<std::string>& lines = out.lines;
  const SymmetryGroup& g = d.group;
  // Checked before anything is built, because the loops below use these counts as bounds for at(),
  // which throws once an index leaves its table.
  if (d.spinCount < kMinSpins || d.spinCount > kMaxSpins || g.representations > kMaxClasses ||
      g.classes > kMaxClasses || d.operatorCount > kMaxOperators) {
    out.problem = "the spin system exceeds the tables of the dataset file";
    return out;
  }
  std::string line;
  out.integer(line, field::kCaseNumber, d.jobNumber, "job number");
  out.integer(line, field::kOutputMask, d.outputOptions.mask, "output mask");
  suite::WriteTextField(line, field::kTitle, d.title);
  // The exchange hands the finished line over and leaves `line` empty for the next one. Without it
  // the next record's fields would go into a line that already holds this one.
  lines.push_back(std::exchange(line, {}));
  out.real(line, field::kMinFrequency, d.minFrequency, "minimum frequency");
  out.real(line, field::kMaxFrequency, d.maxFrequency, "maximum frequency");
  out.real(line, field::kMinIntensity, d.minIntensity, "minimum intensity");
  lines.push_back(std::exchange(line, {}));
  out.integer(line, field::kSpinCount, d.spinCount, "number of spins");
  out.integer(line, field::kSpeciesCount, g.representations, "number of representations");
  out.integer(line, field::kClassCount, g.classes, "number of classes");
  suite::WriteTextField(line, field::kGroupName, g.name);
  lines.push_back(std::exchange(line, {}));
  for (int c = 0; c < g.classes; ++c) out.integer(line, field::kClassSize, g.classSizes.at(c), "class size", c);
  // Pushed even with no classes, as an empty line: the reader takes one line for the class sizes
  // whatever their number, and would otherwise lose its place.
  lines.push_back(std::exchange(line, {}));
  for (int r = 0; r < g.representations; ++r) lines.push_back(g.rows.at(r));
  for (int k = 0; k < d.operatorCount; ++k) {
    const PermutationOperator& op = d.operators.at(k);
    // The product is what counts, not either factor: with a limit of 30, 5 cycles of 6 pass and 4
    // cycles of 8 are refused. This has to come before the loop that reads `elements`.
    if (op.cycles * op.cycleLength > kMaxOperatorElements) {
      out.problem = "operator " + std::to_string(k + 1) + " has more than " + std::to_string(kMaxOperatorElements) +
                    " spin numbers";
      return out;
    }
    out.integer(line, field::kCycleCount, op.cycles, "N1");
    out.integer(line, field::kCycleLength, op.cycleLength, "N2");
    for (int e = 0; e < op.cycles * op.cycleLength; ++e)
      out.integer(line, field::kOperatorSpin, op.elements.at(e), "spin number", e);
    lines.push_back(std::exchange(line, {}));
  }
  for (int i = 1; i <= d.spinCount; ++i) {
    // Row 0 of `marks` and `frequencyAndJ` belongs to the single spins, which count from 1, while
    // `isoValues` counts from 0. A marked spin gets no line; the reader sets all marks first and
    // clears those of the spins it finds, so the gap itself carries the mark.
    if (d.marks.at(0).at(i)) continue;
    out.integer(line, field::kResonanceSpin, i, "spin");
    out.integer(line, field::kIsoValue, d.isoValues.at(i - 1), "iso-value");
    out.real(line, field::kFrequency, d.frequencyAndJ.at(0).at(i), "frequency of spin " + std::to_string(i));
    lines.push_back(std::exchange(line, {}));
  }
  // The empty line ends the resonance list. It is needed even when every spin is marked, or the
  // couplings would be read as resonances.
  lines.emplace_back();
  // Each pair is visited once with i < j: three spins give (1,2), (1,3) and (2,3). The reader
  // refuses any other order.
  for (int i = 1; i < d.spinCount; ++i)
    for (int j = i + 1; j <= d.spinCount; ++j) {
      if (d.marks.at(i).at(j)) continue;
      out.integer(line, field::kCouplingSpinI, i, "spin");
      out.integer(line, field::kCouplingSpinJ, j, "spin");
      out.real(line, field::kScalarCoupling, d.frequencyAndJ.at(i).at(j), pairName("J", i, j));
      out.real(line, field::kDipolarCoupling, d.dipolar.at(i).at(j), pairName("D", i, j));
      lines.push_back(std::exchange(line, {}));
    }
  lines.emplace_back();
  // The flags are numbered from 1 and stored from 0. They must agree with the mask written on the
  // first line, since the reader decides from that mask whether plot lines follow.
  if (d.outputOptions.flags.at(kLorentzianPlotFlag - 1) == 'Y') {
    const SpectrumConfiguration& s = d.spectrum;
    out.real(line, field::kPlotLower, s.lowerLimit, "lower plot limit");
    out.real(line, field::kPlotUpper, s.upperLimit, "upper plot limit");
    out.real(line, field::kPlotMinIntensity, s.minRelativeIntensity, "minimum relative intensity");
    out.real(line, field::kPlot1Unused, field::kPlot1UnusedValue, "plot line 1");
    lines.push_back(std::exchange(line, {}));
    for (int u = 0; u < field::kPlot2Unused.count; ++u)
      out.real(line, field::kPlot2Unused, field::kPlot2UnusedValues.at(static_cast<std::size_t>(u)), "plot line 2", u);
    out.real(line, field::kLineWidth, s.lineWidth, "line width");
    out.integer(line, field::kDataSteps, s.steps, "data steps");
    lines.push_back(std::exchange(line, {}));
  }
  // The end line's 0 stands in column 79; the engine reads its continuation digit from
  // column 80, which is blank: no further plot section.
  lines.push_back(std::string(77, ' ') + " 0");
  lines.emplace_back();
  return out;
}

}  // namespace

std::string DatasetFileOf(const std::string& path) { return forms::FileBaseName(path) + ".ORV"; }

// Brings the derived parts of the Dataset up to date, builds all lines in memory and only then
// writes them. The new file name, operator count and flags stay in the document even when the save
// fails.
FileResult WriteDataset(DatasetDocument& document) {
  Dataset& d = document.data;
  document.fileName = DatasetFileOf(document.fileName);
  int h = 0;
  // The second bound keeps at() inside the table, since the number of classes is not checked until
  // buildDatasetLines.
  for (int c = 0; c < d.group.classes && c < kMaxClasses; ++c) h += d.group.classSizes.at(c);
  if (h > kMaxOperators)
    return {false, "Cannot save " + document.fileName + ": " + "the class sizes add up to more than " +
                       std::to_string(kMaxOperators) + " operators"};
  // One operator per element of each class: class sizes 1, 2 and 3 give 6 operator lines, the
  // number the reader works out again from the same sizes.
  d.operatorCount = static_cast<std::uint16_t>(h);
  // The mask decides and the flags are overwritten from it, so a change made to the flags alone
  // has to go through EncodeOutputOptions before saving.
  DecodeOutputOptions(d.outputOptions);
  const DatasetLines file = buildDatasetLines(d);
  // Returning here leaves the file on disk as it was, because nothing has been opened yet.
  if (!file.problem.empty()) return {false, "Cannot save " + document.fileName + ": " + file.problem};
  const std::string error = WriteTextLines(document.fileName, file.lines);
  if (!error.empty()) return {false, "Cannot save " + document.fileName + ": " + error};
  document.modified = false;
  return {};
}

}  // namespace shell
