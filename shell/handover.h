// The hand-over to the launcher: the job files the shell writes for the program it hands
// over to (ORVA.CON for the engine, a parameter file for each tool and the editor), the
// output names of the launch windows, the line-list summary that fills the KELB and DUNO
// windows, and the end of the shell: ORVA-PC.INI with the ResumeFlag, CONTROL.INI with the
// LaunchCode, exit code 0.
//
// Every file is a text file in the current directory, written by bare name with CR LF
// line ends and replaced whole (a failed write leaves the old file as it was).
#pragma once

#include "platform/real48.h"
#include "shell/settings.h"
#include "suite/suite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// The LaunchCodes the shell hands over.
// The LaunchCodes the shell hands over, and the files (suite/suite.h).
inline constexpr std::uint8_t kLaunchExit = suite::EndSuite;
inline constexpr std::uint8_t kLaunchEngine = suite::RunEngine;
inline constexpr std::uint8_t kLaunchKelb = suite::RunBandspecificLorentz;
inline constexpr std::uint8_t kLaunchDuno = suite::RunNormalLorentz;
inline constexpr std::uint8_t kLaunchRavo = suite::RunSpectrumMixing;
inline constexpr std::uint8_t kLaunchJovk = suite::RunConverter;
inline constexpr std::uint8_t kLaunchVaskpad = suite::RunReportEditor;
inline constexpr std::uint8_t kLaunchZolt = suite::RunLineSpectrumAddition;

using suite::kDunoParameterFileName;
using suite::kEngineControlFileName;
using suite::kJovkParameterFileName;
using suite::kKelbParameterFileName;
using suite::kLaunchCodeFileName;
using suite::kRavoParameterFileName;
using suite::kVaskpadParameterFileName;
using suite::kZoltParameterFileName;

inline constexpr std::size_t kOutputNameLength = 35;
inline constexpr std::size_t kLaunchTitleLength = 35;
inline constexpr std::size_t kMaxConnectedFiles = 10;

// What KELB.INI and DUNO.INI share.
struct LorentzParameters {
  std::string lineListPath;
  std::string outputPath;
  std::string lineSpecificWidths = "N";
  pc::Real48 plotMinimum, plotMaximum, lineMinimum, lineMaximum;
  pc::Real48 minimumIntensity = 0.001L;
  pc::Real48 lineWidth = 0.3L;
  std::int16_t dataSteps = 2000;
  std::uint16_t numberOfLines = 0;
  std::string title;
};

// KELB.INI.
struct BandspecificLorentzParameters {
  LorentzParameters lorentz;
  std::int16_t bandWidthFactor = 30;
};

// DUNO.INI.
struct NormalLorentzParameters {
  LorentzParameters lorentz;
  pc::Real48 partOfAbsorption = 100.0L;
};

// One input file of ZOLT or RAVO with its weight and number of spins.
struct ConnectedFile {
  std::string path;
  pc::Real48 weight = 1.0L;
  std::uint8_t spins = 0;
};

// ZOLT.INI.
struct LineSpectrumAdditionParameters {
  std::vector<ConnectedFile> files;  // at most kMaxConnectedFiles
  std::string outputPath;
  std::string title = " ";
};

// RAVO.INI.
struct LorentzMixParameters {
  std::vector<ConnectedFile> files;  // at most kMaxConnectedFiles
  std::string outputPath;
  std::string title = " ";
  std::uint8_t connectionMethod = 0;
};

// JOVK.INI.
struct ConverterParameters {
  std::string experimentPath;
  std::string outputPath;
  std::string title = "Experimental spectrum";
  std::string normalise = "Y";
};

// VASKPAD.INI.
struct ReportEditorParameters {
  std::string reportPath;
};

// The path a launch window's output name is written as: blanks dropped at both ends,
// FileBaseName plus `extension`, the DataDirectory in front when no ':', '\' or '/'
// stands before its last character, cut to kOutputNameLength.
std::string OutputPathFromName(const std::string& name, const std::string& extension,
                               const std::string& dataDirectory);

// The directory part of a path: up to and including its last ':', '\' or '/'.
std::string DirectoryOfPath(const std::string& path);

// The KELB and DUNO windows' default output name: FileBaseName(line list) + ".XYP",
// without its directory, at most 12 characters.
std::string DefaultOutputName(const std::string& lineListPath);

// RAVO's ConnectionMethod: the mode (0 mixing, 1 intensity subtraction), 2 when the
// Y/N flag is "N", then 1 for exactly two files whose second weight is negative.
std::uint8_t ConnectionMethodFor(std::uint8_t mode, const std::string& yesNo,
                                 const std::vector<ConnectedFile>& files);

// What the KELB and DUNO windows take from a line list: the title of line 1 (leading
// blanks dropped, at most kLaunchTitleLength), the first frequency of line 2 as the
// lower and the first of the last line as the upper limit, and the count of lines from
// line 2 on (limited to 65535). A list with only its first line gives count 1 and both
// limits 0. A number that cannot be read, or a limit beyond the 6-byte real, ends the
// shell with I/O error 106.
struct LineListSummary {
  std::string title;
  pc::Real48 lowerLimit, upperLimit;
  std::uint16_t count = 0;
};
LineListSummary ReadLineListSummary(const std::string& path);

// The files' contents, CR LF line ends. An apostrophe inside a name is written doubled,
// as the engine reads it; names are never cut.
std::string EngineControlText(const std::string& base);
std::string BandspecificLorentzText(const BandspecificLorentzParameters& p);
std::string NormalLorentzText(const NormalLorentzParameters& p);
// Empty when more than kMaxConnectedFiles files are named: no such file is written.
std::string LineSpectrumAdditionText(const LineSpectrumAdditionParameters& p);
std::string LorentzMixText(const LorentzMixParameters& p);
std::string ConverterText(const ConverterParameters& p);
std::string ReportEditorText(const ReportEditorParameters& p);

// Each writes its file into the current directory; false when it could not be
// written (or the record names too many files), the old file then left as it was.
bool WriteEngineControlFile(const std::string& base);
bool WriteBandspecificLorentzParameters(const BandspecificLorentzParameters& p);
bool WriteNormalLorentzParameters(const NormalLorentzParameters& p);
bool WriteLineSpectrumAdditionParameters(const LineSpectrumAdditionParameters& p);
bool WriteLorentzMixParameters(const LorentzMixParameters& p);
bool WriteConverterParameters(const ConverterParameters& p);
bool WriteReportEditorParameters(const ReportEditorParameters& p);

// The file side of StartSimulation once a dataset is chosen: the DataDirectory becomes
// the dataset's directory and ORVA.CON names the dataset's files. False when ORVA.CON
// could not be written: nothing is started then.
bool PrepareSimulation(ShellSettings& settings, const std::string& datasetPath);
// The base of the file names ORVA.CON gives the engine for a dataset (its ".XYP" the
// spectrum the viewer shows after the run): FileBaseName without blanks at either end.
std::string EngineFileBase(const std::string& datasetPath);

// CONTROL.INI: `code` right-aligned in width 2 and a line end. False when it could not
// be written.
bool WriteLaunchCodeFile(std::uint8_t code);

// CONTROL.INI, then the end of the program with exit code 0, also when the file could
// not be written.
[[noreturn]] void HandOverToLauncher(std::uint8_t code);

// The end of every start command that launches (after the screen is shut down): the
// ResumeFlag set, ORVA-PC.INI saved with `code`, the hand-over. File, Exit passes
// resume false and code 0.
[[noreturn]] void HandOver(ShellSettings& settings, std::uint8_t code, bool resume = true);

}  // namespace shell
