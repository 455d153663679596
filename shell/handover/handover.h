// The hand-over to the launcher: the job files the shell writes for the program it hands
// over to (ORVA.CON for the engine, a parameter file for each tool and the editor), the
// output names of the launch windows, the line-list summary that fills the KELB and DUNO
// windows, and the end of the shell: ORVA-PC.INI with the ResumeFlag, CONTROL.INI with the
// LaunchCode, exit code 0.
//
// Every file is a text file in the current directory, written by bare name with CR LF
// line ends and replaced whole (a failed write leaves the old file as it was).
#pragma once

#include "platform/core/real48.h"
#include "shell/settings/settings.h"
#include "suite/limits.h"
#include "suite/parameterfiles.h"
#include "suite/suite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell {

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

inline constexpr std::size_t kLaunchTitleLength = 35;
// The width of the launch windows' output-name GETs, and so the longest default name.
inline constexpr std::size_t kOutputNameWidth = 15;
using suite::kMaxConnectedFiles;

// The records of the job files, each with its writer and its readers (suite/parameterfiles.h).
using suite::BandspecificLorentzParameters;
using suite::ConnectedFile;
using suite::ConverterParameters;
using suite::LineSpectrumAdditionParameters;
using suite::LorentzMixParameters;
using suite::LorentzParameters;
using suite::NormalLorentzParameters;
using suite::ReportEditorParameters;

// The path a launch window's output name is written as: blanks dropped at both ends,
// FileBaseName plus `extension`, the DataDirectory in front when no ':', '\' or '/'
// stands before its last character. Never cut: the tools take whole paths.
std::string OutputPathFromName(const std::string& name, const std::string& extension, const std::string& dataDirectory);

// The directory part of a path: up to and including its last ':', '\' or '/'.
std::string DirectoryOfPath(const std::string& path);

// The KELB and DUNO windows' default output name: FileBaseName(line list) + ".XYP",
// without its directory, at most kOutputNameWidth characters (what its GET shows).
std::string DefaultOutputName(const std::string& lineListPath);

// RAVO's ConnectionMethod: the mode (0 mixing, 1 intensity subtraction), 2 when the
// Y/N flag is "N", then 1 for exactly two files whose second weight is negative.
std::uint8_t ConnectionMethodFor(std::uint8_t mode, const std::string& yesNo, const std::vector<ConnectedFile>& files);

// What the KELB and DUNO windows take from a line list: the title of line 1 (the rest
// of the line behind its number, cut to kLaunchTitleLength, then its leading blanks
// dropped), the first frequency of line 2 as the lower and the first of the last line
// as the upper limit, and the count of lines from line 2 on (limited to 65535; blank
// lines at the end are no lines). A list with only its first line gives count 1 and
// both limits 0. A file that cannot be opened, a number that cannot be read or a limit
// beyond the 6-byte real gives `result` not ok with the file, the line and the reason.
struct LineListSummary {
  std::string title;
  pc::Real48 lowerLimit, upperLimit;
  std::uint16_t count = 0;
  FileResult result;
};
LineListSummary ReadLineListSummary(const std::string& path);

// Each writes its file into the current directory; when it could not be written (or
// the record names too many files) the result says why, naming the file, and the old
// file is left as it was.
FileResult WriteEngineControlFile(const std::string& base);
FileResult WriteBandspecificLorentzParameters(const BandspecificLorentzParameters& p);
FileResult WriteNormalLorentzParameters(const NormalLorentzParameters& p);
FileResult WriteLineSpectrumAdditionParameters(const LineSpectrumAdditionParameters& p);
FileResult WriteLorentzMixParameters(const LorentzMixParameters& p);
FileResult WriteConverterParameters(const ConverterParameters& p);
FileResult WriteReportEditorParameters(const ReportEditorParameters& p);

// The file side of StartSimulation once a dataset is chosen: ORVA.CON names the
// dataset's files and the DataDirectory becomes the dataset's directory. When ORVA.CON
// could not be written nothing changes and nothing may be started.
FileResult PrepareSimulation(ShellSettings& settings, const std::string& datasetPath);
// The base of the file names ORVA.CON gives the engine for a dataset (its ".XYP" the
// spectrum the viewer shows after the run): FileBaseName without blanks at either end.
std::string EngineFileBase(const std::string& datasetPath);

// CONTROL.INI: `code` right-aligned in width 2 and a line end. When it could not be
// written the result says why, naming the file.
FileResult WriteLaunchCodeFile(std::uint8_t code);

// CONTROL.INI, then the end of the program with exit code 0, also when the file could
// not be written.
[[noreturn]] void HandOverToLauncher(std::uint8_t code);

// ORVA-PC.INI at a hand-over: the open dataset's name, the ResumeFlag (1 with `resume`)
// and `code` saved with the settings. When it could not be written the settings stay as
// they were and the reason comes back.
FileResult SaveHandOverSettings(ShellSettings& settings, const std::string& datasetFileName, std::uint8_t code,
                                bool resume);

// The hand-over sequence, once the next program's parameter file is written:
// SaveHandOverSettings, then `shutdownScreen` (the frame's ShutdownScreen) and
// HandOverToLauncher(code).
// When ORVA-PC.INI could not be written nothing else happens and the reason comes back:
// the screen still stands, and the caller says so (a start command then starts nothing;
// File, Exit ends all the same). The settings are saved before the screen is shut down
// so that such a failure can still be shown.
FileResult HandOver(ShellSettings& settings, const std::string& datasetFileName, std::uint8_t code, bool resume,
                    const std::function<void()>& shutdownScreen);

// Whether the spectrum file was written by the engine run the shell last handed over
// to: written at or after ORVA.CON, which the hand-over wrote. A missing spectrum file
// is none; without ORVA.CON there is nothing to compare, and the file counts as the
// run's. A run that wrote no spectrum (job 0, no Lorentzian plot, the NORM3 stop)
// leaves an older file behind, which is not this run's.
bool SpectrumFromLastRun(const std::string& spectrumPath);

}  // namespace shell
