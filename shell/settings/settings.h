// The shell's settings (ShellSettings): their program defaults, and the settings file
// ORVA-PC.INI in the current directory that carries them across runs and hand-overs.
//
// The file holds eleven lines: the viewer colours, the plot output settings, the
// ResumeFlag, the axis and border switches, the printer setup, the plot margins, the
// DataDirectory, the printer initialisation string, the open dataset's file name and the
// LaunchCode of the last hand-over. The paper, the plot file name, the plot title, the
// axis texts, the ProgramDirectory and the window options are not in the file: they
// start from their defaults at every start.
//
// A file that cannot be read (an item that is no number, or a number outside its range)
// leaves the settings and the dataset as they were and gives an error result naming
// the line. The file is written through a temporary file, so a failed write leaves the
// old one whole.
#pragma once

#include "platform/core/real48.h"
#include "shell/dataset/dataset.h"
#include "shell/viewer/viewer.h"  // kPlotTitleLength, shared with the viewer
#include "suite/suite.h"

#include <cstdint>
#include <string>

namespace shell {

inline constexpr const char* kShellSettingsFileName = suite::kShellSettingsFileName;
inline constexpr std::size_t kPrinterInitLength = 29;
inline constexpr std::size_t kAxisTextLength = 16;

// The members' initial values are the program defaults but for the ProgramDirectory,
// which SetProgramDefaults sets.
struct ShellSettings {
  // The viewer's colours, 0..15.
  std::uint8_t spectrumColour = 14;
  std::uint8_t axesColour = 2;
  std::uint8_t backgroundColour = 1;
  // Plot output.
  bool colourFlag = false;
  std::uint8_t penSpeed = 20;       // 1..128
  pc::Real48 xAxisLength = 200.0L;  // [mm]
  pc::Real48 yAxisLength = 100.0L;
  std::uint8_t resumeFlag = 0;
  // "Y" or "N".
  std::string drawXAxis = "Y";
  std::string drawYAxis = "N";
  std::string drawBorder = "N";
  // Printer setup.
  std::uint8_t printerLeftMargin = 4;  // characters, 0..20
  std::uint8_t printerPort = 1;        // 1 = LPT1, 2 = LPT2
  std::uint8_t plotterPort = 1;
  // Plot margins [mm].
  pc::Real48 leftMargin = 20.0L;
  pc::Real48 rightMargin = 30.0L;
  pc::Real48 upperMargin = 25.0L;
  pc::Real48 lowerMargin = 20.0L;
  pc::Real48 marginAxesDistance = 25.0L;
  std::uint16_t characterSize = 3;  // [mm]
  std::uint8_t hpglCharSet = 1;     // 1 = HPGL, 2 = PC8
  std::string dataDirectory;
  std::string printerInitString = std::string(kPrinterInitLength, ' ');
  std::string datasetFileName = "untitled.orv";
  std::uint8_t launchCode = 0;  // of the last hand-over
  // Not in the file.
  std::uint8_t paper = 1;  // 1 A4 landscape, 2 A4 portrait, 3 A3 landscape, 4 A3 portrait
  std::string plotFileName = "ORVANEW.PLT";
  std::string plotTitle;
  std::string xAxisText = "[Hz]";
  std::string yAxisText = "Intensity";
  std::string programDirectory;
  std::uint16_t windowShadow = 1;
  std::uint16_t doubleFrame = 0;
};

// Every setting to its program default; the ProgramDirectory to `programDirectory`, the
// directory of the shell's program file, and the DataDirectory to the working directory
// ("").
void SetProgramDefaults(ShellSettings& settings, const std::string& programDirectory);

// Reads ORVA-PC.INI and reloads the dataset it names into `document` (new-dataset
// defaults first, then ReadDataset). Without the file only SetNewDatasetDefaults runs and
// the result is ok. A file that cannot be read changes nothing and says why; an error of
// the dataset file is passed on, the settings having been taken.
FileResult LoadShellSettings(ShellSettings& settings, DatasetDocument& document);

// Writes ORVA-PC.INI with the current settings, the ResumeFlag as the caller set it and
// `code` as its last line. A file that cannot be written is left as it was.
FileResult SaveShellSettings(const ShellSettings& settings, std::uint8_t code);

// The plot file name from what was typed: leading blanks dropped, cut at the first blank;
// a valid DOS file name becomes FileBaseName(name) + ".PLT", anything else "ORVAPC.PLT".
std::string PlotFileNameFromInput(const std::string& input);

}  // namespace shell
