// The tools' and the editor's readers of their job files.
#include <algorithm>

#include "platform/core/runerror.h"
#include "suite/limits.h"
#include "suite/parameterfiles.h"

namespace suite {

namespace {

// Lines 1 to 4 and the first two numbers of line 5.
LorentzParameters readLorentzHead(pc::TextReader& ini) {
  LorentzParameters l;
  RequireLine(ini);
  l.lineListPath = ini.readLine();
  RequireLine(ini);
  l.outputPath = ini.readLine();
  RequireLine(ini);
  l.lineSpecificWidths = ini.readLine();
  RequireLine(ini);
  l.plotMinimum = ini.readReal48();
  l.plotMaximum = ini.readReal48();
  l.lineMinimum = ini.readReal48();
  l.lineMaximum = ini.readReal48();
  ini.skipLine();
  RequireLine(ini);
  l.minimumIntensity = ini.readReal48();
  l.lineWidth = ini.readReal48();
  return l;
}

// N, then the files, the output path and the title.
bool readConnectedFiles(pc::TextReader& ini, std::vector<ConnectedFile>& files, std::string& outputPath,
                        std::string& title) {
  RequireLine(ini);
  // Narrowed to 16 bits without the range check of ReadInt16, so 65537 counts as 1 and 65535 as
  // -1, which names no file.
  const auto count = static_cast<std::int16_t>(ini.readInteger());
  ini.skipLine();
  // Checked before `files` is sized: on false the caller's record keeps the defaults it was just
  // reset to.
  if (count > static_cast<int>(kMaxConnectedFiles)) return false;
  // A negative count must become 0 first, since cast to size_t it would ask for a huge vector.
  // With no files, the weight and spin lines must still be there and are passed over.
  files.assign(static_cast<std::size_t>(std::max<int>(count, 0)), ConnectedFile{});
  for (ConnectedFile& f : files) {
    RequireLine(ini);
    f.path = ini.readLine();
  }
  RequireLine(ini);
  for (ConnectedFile& f : files) f.weight = ini.readReal48();
  ini.skipLine();
  RequireLine(ini);
  for (ConnectedFile& f : files) f.spins = static_cast<std::uint16_t>(ini.readInteger());
  ini.skipLine();
  RequireLine(ini);
  outputPath = ini.readLine();
  title = ini.readLine();
  return true;
}

}  // namespace

BandspecificLorentzParameters ReadBandspecificLorentzParameters(pc::TextReader& ini) {
  BandspecificLorentzParameters p;
  p.lorentz = readLorentzHead(ini);
  p.lorentz.dataSteps = ReadInt16(ini);
  // KELB has the factor before the number of lines, DUNO has no factor; taken in the wrong order,
  // a count above 32767 would fail the range check.
  p.bandWidthFactor = ReadInt16(ini);
  p.lorentz.numberOfLines = ini.readInteger();
  ini.skipLine();
  p.lorentz.title = ini.readLine();
  return p;
}

NormalLorentzParameters ReadNormalLorentzParameters(pc::TextReader& ini) {
  NormalLorentzParameters p;
  p.lorentz = readLorentzHead(ini);
  p.lorentz.dataSteps = ReadInt16(ini);
  p.lorentz.numberOfLines = ini.readInteger();
  p.partOfAbsorption = ini.readReal();
  ini.skipLine();
  p.lorentz.title = ini.readLine(kNormalLorentzTitleLength);
  return p;
}

bool ReadLineSpectrumAdditionParameters(pc::TextReader& ini, LineSpectrumAdditionParameters& p) {
  p = {};
  return readConnectedFiles(ini, p.files, p.outputPath, p.title);
}

bool ReadLorentzMixParameters(pc::TextReader& ini, LorentzMixParameters& p) {
  p = {};
  // The method stands below the title, so it can be read only after the whole shared part; after a
  // refused N the next line would be a path.
  if (!readConnectedFiles(ini, p.files, p.outputPath, p.title)) return false;
  p.connectionMethod = static_cast<std::uint8_t>(ini.readInteger());
  ini.skipLine();
  return true;
}

ConverterParameters ReadConverterParameters(pc::TextReader& ini) {
  ConverterParameters p;
  RequireLine(ini);
  p.experimentPath = ini.readLine();
  RequireLine(ini);
  p.outputPath = ini.readLine();
  p.title = ini.readLine();
  p.normalise = ini.readLine(1);
  return p;
}

ReportEditorParameters ReadReportEditorParameters(pc::TextReader& ini) { return {ini.readLine(std::string::npos)}; }

void RequireLine(pc::TextReader& ini) {
  // Only the end of the file is refused; an empty line counts as present.
  if (ini.eof()) pc::runError(pc::kDiskReadError, ini.place() + " is missing");
}

std::int16_t ReadInt16(pc::TextReader& ini) {
  const std::int32_t value = ini.readInteger();
  // Tested while still 32 bits wide: narrowed first, 40000 would pass as -25536.
  if (value < INT16_MIN || value > INT16_MAX) pc::runError(pc::kRangeCheck, ini.place());
  return static_cast<std::int16_t>(value);
}

}  // namespace suite
