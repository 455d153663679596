// The job files of the hand-over: ORVA.CON and the tools' and the editor's parameter files.
#include "shell/handover/handover.h"

#include "forms/filenames.h"
#include "forms/textconv.h"
#include "platform/core/dosfile.h"
#include "platform/core/textio.h"
#include "shell/dataset/dataset.h"

namespace shell {

namespace {

// Empty text is the text builders' sign for too many connected files. It is refused before any
// write, so the file on disk is not replaced by an empty one.
FileResult writeFile(const char* name, const std::string& text) {
  if (text.empty()) return {false, std::string(name) + ": more than " + std::to_string(kMaxConnectedFiles) + " files"};
  const int error = pc::writeFileSafely(name, text);
  if (error == 0) return {};
  return {false, std::string(name) + " cannot be written: " + WriteFailure(error, name)};
}

}  // namespace

FileResult PrepareSimulation(ShellSettings& settings, const std::string& datasetPath) {
  FileResult written = WriteEngineControlFile(EngineFileBase(datasetPath));
  if (written.ok) settings.dataDirectory = DirectoryOfPath(datasetPath);
  return written;
}

std::string EngineFileBase(const std::string& datasetPath) {
  // Only blanks at the ends go; blanks inside the name stay.
  return forms::TrimLeft(forms::TrimRight(forms::FileBaseName(datasetPath)));
}

FileResult WriteEngineControlFile(const std::string& base) {
  // All the run's file names are derived from this one base, so they cannot drift apart.
  return writeFile(kEngineControlFileName, suite::EngineControlText(suite::RunFileNamesFor(base)));
}
// This and the writers below only pair a file name with its text; the format itself belongs to
// suite, where the readers of these files are too.
FileResult WriteBandspecificLorentzParameters(const BandspecificLorentzParameters& p) {
  return writeFile(kKelbParameterFileName, suite::BandspecificLorentzText(p));
}
FileResult WriteNormalLorentzParameters(const NormalLorentzParameters& p) {
  return writeFile(kDunoParameterFileName, suite::NormalLorentzText(p));
}
FileResult WriteLineSpectrumAdditionParameters(const LineSpectrumAdditionParameters& p) {
  return writeFile(kZoltParameterFileName, suite::LineSpectrumAdditionText(p));
}
FileResult WriteLorentzMixParameters(const LorentzMixParameters& p) {
  return writeFile(kRavoParameterFileName, suite::LorentzMixText(p));
}
FileResult WriteConverterParameters(const ConverterParameters& p) {
  return writeFile(kJovkParameterFileName, suite::ConverterText(p));
}
FileResult WriteReportEditorParameters(const ReportEditorParameters& p) {
  return writeFile(kVaskpadParameterFileName, suite::ReportEditorText(p));
}

}  // namespace shell
