// The writers of the job files.
#include "suite/limits.h"
#include "suite/parameterfiles.h"

namespace suite {

namespace {

std::string line(const std::string& text) { return text + "\r\n"; }
std::string real(long double value, int width, int decimals) { return pc::formatFixed(value, width, decimals); }
// Whole numbers go through long double, which holds each value passed here exactly, since none
// needs more than 32 bits.
std::string integer(std::int64_t value, int width) {
  return pc::formatFixed(static_cast<long double>(value), width, 0);
}

// A name between apostrophes, an apostrophe inside it doubled.
std::string quoted(const std::string& name) {
  // D'A.ORV becomes 'D''A.ORV', which ReadEngineControl turns back into the same name.
  std::string out = "'";
  for (char c : name) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// N, the paths, the weights, the spins, the output path, the title.
std::string connectedFilesText(const std::vector<ConnectedFile>& files, const std::string& outputPath,
                               const std::string& title) {
  std::string text = line(integer(static_cast<std::int64_t>(files.size()), 2));
  // Gathered while the paths are written, because the reader expects all weights on one line after
  // the last path and all spins on the next: two files make seven lines.
  std::vector<std::string> weights, spins;
  for (const ConnectedFile& f : files) {
    text += line(f.path);
    weights.push_back(real(f.weight, 7, 2));
    spins.push_back(integer(f.spins, 3));
  }
  return text + line(pc::joinFields(weights)) + line(pc::joinFields(spins)) + line(outputPath) + line(title);
}

// Lines 1 to 4; `gap` stands between the plot and the line window.
std::string lorentzHead(const LorentzParameters& l, const char* gap) {
  // The reader takes the four numbers free-format, so `gap` only has to keep them apart; its width
  // changes no value.
  return line(l.lineListPath) + line(l.outputPath) + line(l.lineSpecificWidths) +
         line(real(l.plotMinimum, 10, 3) + " " + real(l.plotMaximum, 10, 3) + gap + real(l.lineMinimum, 10, 3) + " " +
              real(l.lineMaximum, 10, 3));
}

// Line 5 up to the data steps.
std::string lorentzLine5(const LorentzParameters& l) {
  return real(l.minimumIntensity, 10, 3) + " " + real(l.lineWidth, 10, 3) + " " + integer(l.dataSteps, 4);
}

}  // namespace

RunFileNames RunFileNamesFor(const std::string& base) {
  // The extensions are appended to `base` as it stands, so JOB.ORV would give JOB.ORV.ORV. They
  // follow the member order of RunFileNames.
  return {base + ".ORV", base + ".LST", base + ".SCR", base + ".XYP", base + ".FRE"};
}

std::string EngineControlText(const RunFileNames& names) {
  std::string text;
  // ReadEngineControl assigns the names by position alone, so this order must match its own.
  for (const std::string* name : {&names.dataset, &names.report, &names.scratch, &names.spectrum, &names.lineList})
    text += line(quoted(*name));
  return text;
}

std::string BandspecificLorentzText(const BandspecificLorentzParameters& p) {
  const LorentzParameters& l = p.lorentz;
  return lorentzHead(l, " ") +
         line(lorentzLine5(l) + " " + integer(p.bandWidthFactor, 10) + " " + integer(l.numberOfLines, 4)) +
         line(l.title);
}

std::string NormalLorentzText(const NormalLorentzParameters& p) {
  const LorentzParameters& l = p.lorentz;
  return lorentzHead(l, "  ") +
         line(lorentzLine5(l) + " " + integer(l.numberOfLines, 4) + " " + real(p.partOfAbsorption, 6, 2)) +
         line(l.title);
}

std::string LineSpectrumAdditionText(const LineSpectrumAdditionParameters& p) {
  // An empty text can only mean refusal, as an accepted list has at least its N line.
  if (p.files.size() > kMaxConnectedFiles) return {};
  return connectedFilesText(p.files, p.outputPath, p.title);
}

std::string LorentzMixText(const LorentzMixParameters& p) {
  if (p.files.size() > kMaxConnectedFiles) return {};
  // The method goes after the title, where ReadLorentzMixParameters looks for it; three columns
  // hold any byte.
  return connectedFilesText(p.files, p.outputPath, p.title) + line(integer(p.connectionMethod, 3));
}

std::string ConverterText(const ConverterParameters& p) {
  return line(p.experimentPath) + line(p.outputPath) + line(p.title) + line(p.normalise);
}

std::string ReportEditorText(const ReportEditorParameters& p) { return line(p.reportPath); }

}  // namespace suite
