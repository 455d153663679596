// WriteDataset: the dataset file in the columns the engine reads.
#include "forms/filenames.h"
#include "forms/textconv.h"
#include "shell/dataset.h"
#include "shell/dataset_detail.h"

#include "platform/textio.h"

#include <string>
#include <vector>

namespace shell {
namespace {

// Text that is already wide enough comes back whole, so a longer one pushes everything after it to
// the right.
std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Builds the lines and keeps the first value that does not fit the columns the engine
// reads it from: such a value would be read back as a different number.
struct DatasetLines {
  std::vector<std::string> lines;
  std::string problem;

  std::string integer(long value, int width, const std::string& what) {
    return fit(pc::formatInteger(value, width), width, what);
  }
  // `room` is the number of columns the engine sees of the `width` written.
  std::string real(const pc::Real48& value, int width, int decimals, int room, const std::string& what) {
    // With width 15 and room 14, -12345678.12345 fills all 15 columns and is refused, although it
    // fits the width written.
    return fit(detail::FormatReal(value, width, decimals), room, what);
  }

 private:
  // Measures the text without its leading blanks, since padding takes no room from the number. The
  // text is returned even when it is too long; `problem` is what keeps such a line from reaching
  // the file.
  std::string fit(std::string text, int room, const std::string& what) {
    const std::size_t used = forms::TrimLeft(text).size();
    if (static_cast<int>(used) > room && problem.empty())
      problem = what + " " + forms::TrimLeft(text) + " does not fit its columns in the dataset file";
    return text;
  }
};

std::string pairName(const char* symbol, int i, int j) {
  return std::string(symbol) + "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

// The file's lines; `problem` tells of a Dataset the file cannot hold.
DatasetLines BuildDatasetLines(const Dataset& d) {
  DatasetLines out;
  std::vector<std::string>& lines = out.lines;
  const SymmetryGroup& g = d.group;
  // These counts bound every at() below, so they are tested first; one beyond its table would end
  // in an exception instead of a message.
  if (d.spinCount < 2 || d.spinCount > kMaxSpins || g.representations > kMaxClasses ||
      g.classes > kMaxClasses || d.operatorCount > kMaxOperators) {
    out.problem = "the spin system exceeds the tables of the dataset file";
    return out;
  }
  lines.push_back(out.integer(d.jobNumber, 2, "job number") + " " +
                  out.integer(d.outputOptions.mask, 3, "output mask") + " " + d.title);
  lines.push_back(out.real(d.minFrequency, 10, 3, 10, "minimum frequency") +
                  out.real(d.maxFrequency, 10, 3, 10, "maximum frequency") +
                  out.real(d.minIntensity, 10, 3, 10, "minimum intensity"));
  // Three numbers of 2 columns each put the group name in columns 7 to 10, where the reader looks
  // for it; "C1" is written with two blanks in front.
  lines.push_back(out.integer(d.spinCount, 2, "number of spins") +
                  out.integer(g.representations, 2, "number of representations") +
                  out.integer(g.classes, 2, "number of classes") + rightAligned(g.name, 4));
  std::string classes;
  // The sizes stand side by side with no separator: 1, 2 and 3 give " 1 2 3", while a size of 10
  // or more touches its neighbour. Only the fixed width of 2 keeps them apart.
  for (int c = 0; c < g.classes; ++c) classes += out.integer(g.classSizes.at(c), 2, "class size");
  lines.push_back(classes);
  // The character rows go out as they are stored, with no check of their length.
  for (int r = 0; r < g.representations; ++r) lines.push_back(g.rows.at(r));
  for (int k = 0; k < d.operatorCount; ++k) {
    const PermutationOperator& op = d.operators.at(k);
    if (op.cycles * op.cycleLength > kMaxOperatorElements) {
      out.problem = "operator " + std::to_string(k + 1) + " has more than 30 spin numbers";
      // The lines built so far are left in `out`, so they count for nothing once `problem` is set.
      return out;
    }
    std::string line = out.integer(op.cycles, 2, "N1") + out.integer(op.cycleLength, 2, "N2");
    for (int e = 0; e < op.cycles * op.cycleLength; ++e)
      line += out.integer(op.elements.at(e), 2, "spin number");
    lines.push_back(line);
  }
  for (int i = 1; i <= d.spinCount; ++i) {
    if (d.marks.at(0).at(i)) continue;
    // Spin in columns 1-2, iso-value in 3-4, a blank in 5 and the frequency in 6-20. Here the
    // blank puts the number just where it is read, so it may use all 15 columns.
    lines.push_back(out.integer(i, 2, "spin") + out.integer(d.isoValues.at(i - 1), 2, "iso-value") + " " +
                    out.real(d.frequencyAndJ.at(0).at(i), 15, 5, 15, "frequency of spin " + std::to_string(i)));
  }
  // Ends the resonance list and has to be there even if no spin was written, because the reader
  // goes on to the couplings only after a line that closes the list.
  lines.emplace_back();
  for (int i = 1; i < d.spinCount; ++i)
    for (int j = i + 1; j <= d.spinCount; ++j) {
      // One mark covers the pair's J and D together: a marked pair loses both values in the file.
      if (d.marks.at(i).at(j)) continue;
      // J stands in columns 5-19 and D in 20-34, one column left of where the engine
      // reads them: each may take 14 columns.
      lines.push_back(out.integer(i, 2, "spin") + out.integer(j, 2, "spin") +
                      out.real(d.frequencyAndJ.at(i).at(j), 15, 5, 14, pairName("J", i, j)) +
                      out.real(d.dipolar.at(i).at(j), 15, 5, 14, pairName("D", i, j)));
    }
  lines.emplace_back();
  // Tests the flags, not the mask, and so relies on the caller having decoded them from the mask
  // that went into the first line.
  if (d.outputOptions.flags.at(kLorentzianPlotFlag - 1) == 'Y') {
    const SpectrumConfiguration& s = d.spectrum;
    lines.push_back(out.real(s.lowerLimit, 10, 3, 10, "lower plot limit") +
                    out.real(s.upperLimit, 10, 3, 10, "upper plot limit") +
                    out.real(s.minRelativeIntensity, 10, 3, 10, "minimum relative intensity") + "     1.000");
    lines.push_back("    20.000    10.000" + out.real(s.lineWidth, 10, 3, 10, "line width") +
                    out.integer(s.steps, 10, "data steps"));
  }
  lines.push_back(std::string(77, ' ') + " 0");
  lines.emplace_back();
  return out;
}

}  // namespace

std::string DatasetFileOf(const std::string& path) { return forms::FileBaseName(path) + ".ORV"; }

// Saves in three steps: derive the operator count and the flags, build the lines, write the file.
// Each failure returns its own reason and leaves `modified` as it was, so the document still
// counts as unsaved.
FileResult WriteDataset(DatasetDocument& document) {
  Dataset& d = document.data;
  document.fileName = DatasetFileOf(document.fileName);
  int h = 0;
  // Stops at kMaxClasses as well, because a class count that is too large is only reported later,
  // by BuildDatasetLines.
  for (int c = 0; c < d.group.classes && c < kMaxClasses; ++c) h += d.group.classSizes.at(c);
  if (h > kMaxOperators)
    return {false, "Cannot save " + document.fileName + ": the class sizes add up to more than 24 operators"};
  // Recomputed at each save, so that the operator lines match the class sizes from which the
  // reader derives their number.
  d.operatorCount = static_cast<std::uint16_t>(h);
  DecodeOutputOptions(d.outputOptions);
  const DatasetLines file = BuildDatasetLines(d);
  // Tested before the write, so a Dataset that cannot be held never replaces an existing file.
  if (!file.problem.empty()) return {false, "Cannot save " + document.fileName + ": " + file.problem};
  const std::string error = detail::WriteTextLines(document.fileName, file.lines);
  if (!error.empty()) return {false, "Cannot save " + document.fileName + ": " + error};
  document.modified = false;
  return {};
}

}  // namespace shell
