// The job files of the hand-over: ORVA.CON and the tools' and the editor's parameter files.
#include "shell/handover.h"

#include "forms/filenames.h"
#include "forms/textconv.h"
#include "platform/dosfile.h"
#include "platform/textio.h"
#include "shell/dataset_detail.h"

namespace shell {

namespace {

// Builds the text of each job's parameter file and writes it under a fixed name. The Text
// functions build strings, closing their lines with CR LF through line(); the Write functions pass
// those strings to writeFile, which turns a failure into a message. An empty text stands for a
// refused job and never reaches the disk. PrepareSimulation also moves the data directory, once
// the engine's control file is written.
std::string line(const std::string& text) { return text + "\r\n"; }
std::string real(long double value, int width, int decimals) { return pc::formatFixed(value, width, decimals); }
std::string integer(std::int64_t value, int width) { return pc::formatInteger(value, width); }

// A name between apostrophes, an apostrophe inside it doubled.
std::string quoted(const std::string& name) {
  std::string out = "'";
  for (char c : name) {
    out += c;
    // The apostrophe itself is already copied above, so this adds its twin: AB'C.ORV becomes
    // 'AB''C.ORV'.
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// N, the paths, the weights (7.2), the spins (width 3), the output path, the title; a
// number that fills its field gets a blank before it, as the tools read them free-format.
std::string connectedFilesText(const std::vector<ConnectedFile>& files, const std::string& outputPath,
                               const std::string& title) {
  std::string text = line(integer(static_cast<std::int64_t>(files.size()), 2));
  std::vector<std::string> weights, spins;
  for (const ConnectedFile& f : files) {
    // Paths, weights and spins are gathered in one pass, so the n-th weight and the n-th spin
    // belong to the n-th path; position is the only link between them in the file.
    text += line(f.path);
    weights.push_back(real(f.weight, 7, 2));
    spins.push_back(integer(f.spins, 3));
  }
  return text + line(pc::joinFields(weights)) + line(pc::joinFields(spins)) + line(outputPath) + line(title);
}

// Lines 1 to 4 of KELB.INI and DUNO.INI; `gap` stands between the plot and the line window.
std::string lorentzHead(const LorentzParameters& l, const char* gap) {
  return line(l.lineListPath) + line(l.outputPath) + line(l.lineSpecificWidths) +
         line(real(l.plotMinimum, 10, 3) + " " + real(l.plotMaximum, 10, 3) + gap + real(l.lineMinimum, 10, 3) +
              " " + real(l.lineMaximum, 10, 3));
}

// Line 5 up to the data steps.
std::string lorentzLine5(const LorentzParameters& l) {
  // No line end here: the callers add different tails and close the line themselves. KELB's has
  // the band width factor before the number of lines, DUNO's the part of absorption after it.
  return real(l.minimumIntensity, 10, 3) + " " + real(l.lineWidth, 10, 3) + " " + integer(l.dataSteps, 4);
}

FileResult writeFile(const char* name, const std::string& text) {
  // The connected-file builders return an empty text for too many files, while the others end at
  // least one line, so empty can stand for this one error. A new builder that may return nothing
  // would get the same message.
  if (text.empty()) return {false, std::string(name) + ": more than " + std::to_string(kMaxConnectedFiles) + " files"};
  const int error = pc::writeFileSafely(name, text);
  if (error == 0) return {};
  return {false, std::string(name) + " cannot be written: " + detail::WriteFailure(error, name)};
}

}  // namespace

std::string EngineControlText(const std::string& base) {
  std::string text;
  for (const char* extension : {".ORV", ".LST", ".SCR", ".XYP", ".FRE"}) text += line(quoted(base + extension));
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
  if (p.files.size() > kMaxConnectedFiles) return {};
  return connectedFilesText(p.files, p.outputPath, p.title);
}

std::string LorentzMixText(const LorentzMixParameters& p) {
  // Refused before the method line is appended; with that line the text would not be empty, and
  // writeFile would write it.
  if (p.files.size() > kMaxConnectedFiles) return {};
  return connectedFilesText(p.files, p.outputPath, p.title) + line(integer(p.connectionMethod, 3));
}

std::string ConverterText(const ConverterParameters& p) {
  return line(p.experimentPath) + line(p.outputPath) + line(p.title) + line(p.normalise);
}

std::string ReportEditorText(const ReportEditorParameters& p) { return line(p.reportPath); }

FileResult PrepareSimulation(ShellSettings& settings, const std::string& datasetPath) {
  FileResult written = WriteEngineControlFile(EngineFileBase(datasetPath));
  if (written.ok) settings.dataDirectory = DirectoryOfPath(datasetPath);
  return written;
}

std::string EngineFileBase(const std::string& datasetPath) {
  // Blanks are trimmed after the extension is cut, so one before the dot goes too: "AB .ORV" gives
  // AB.
  return forms::TrimLeft(forms::TrimRight(forms::FileBaseName(datasetPath)));
}

FileResult WriteEngineControlFile(const std::string& base) {
  // SpectrumFromLastRun compares the spectrum's write time with this file's, so it has to be
  // written before the engine runs; rewriting it afterwards would make a fresh spectrum look old.
  return writeFile(kEngineControlFileName, EngineControlText(base));
}
FileResult WriteBandspecificLorentzParameters(const BandspecificLorentzParameters& p) {
  return writeFile(kKelbParameterFileName, BandspecificLorentzText(p));
}
FileResult WriteNormalLorentzParameters(const NormalLorentzParameters& p) {
  return writeFile(kDunoParameterFileName, NormalLorentzText(p));
}
FileResult WriteLineSpectrumAdditionParameters(const LineSpectrumAdditionParameters& p) {
  return writeFile(kZoltParameterFileName, LineSpectrumAdditionText(p));
}
FileResult WriteLorentzMixParameters(const LorentzMixParameters& p) {
  return writeFile(kRavoParameterFileName, LorentzMixText(p));
}
FileResult WriteConverterParameters(const ConverterParameters& p) {
  return writeFile(kJovkParameterFileName, ConverterText(p));
}
FileResult WriteReportEditorParameters(const ReportEditorParameters& p) {
  return writeFile(kVaskpadParameterFileName, ReportEditorText(p));
}

}  // namespace shell
