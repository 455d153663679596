// The job files the shell hands to the other programs, each one record with its writer
// and its reader: ORVA.CON for the engine, KELB.INI, DUNO.INI, RAVO.INI, ZOLT.INI and
// JOVK.INI for the tools, VASKPAD.INI for the editor. CONTROL.INI is in suite.h.
//
// The writers give a file's whole text, CR LF line ends; the programs write it in their
// own way. The tools' readers read from a text reader opened on the file, with its I/O
// checking as the caller set it: with checking on, a number that does not read, or a
// line that must be there and is not, ends the program with the run-time error that
// names the file and line ("KELB.INI, line 2"). Every number is read free-format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "suite/limits.h"

namespace suite {

// ---- ORVA.CON ----

// The five files of an engine run, in the file's order.
struct RunFileNames {
  std::string dataset;
  std::string report;
  std::string scratch;
  std::string spectrum;
  std::string lineList;
  bool operator==(const RunFileNames&) const = default;
};

// The five names the shell gives a dataset's run: `base` and ".ORV", ".LST", ".SCR",
// ".XYP", ".FRE".
RunFileNames RunFileNamesFor(const std::string& base);

// Five lines, each name between apostrophes, an apostrophe inside it doubled; names
// are never cut.
std::string EngineControlText(const RunFileNames& names);

// One free-format read of five names: a quoted name (a doubled apostrophe stands for
// one) or an unquoted one that ends at a blank, comma or line end. `problem` says why
// the text names no five files (fewer than five, a name without its closing
// apostrophe, an empty one); it is empty when they were read.
struct EngineControlReading {
  RunFileNames names;
  std::string problem;
};
EngineControlReading ReadEngineControl(std::string_view text);

// ---- KELB.INI and DUNO.INI ----

// What the two files share. The defaults are those of the shell's launch windows.
struct LorentzParameters {
  std::string lineListPath;
  std::string outputPath;
  std::string lineSpecificWidths = "N";  // line 3 whole: its first character 'Y' asks for them
  pc::Real48 plotMinimum, plotMaximum, lineMinimum, lineMaximum;
  pc::Real48 minimumIntensity = 0.001L;
  pc::Real48 lineWidth = 0.3L;
  std::int16_t dataSteps = kMaxDataSteps;
  std::int32_t numberOfLines = 0;  // the shell writes its count; the tools read any whole number
  std::string title;
  bool operator==(const LorentzParameters&) const = default;
};

// KELB.INI.
struct BandspecificLorentzParameters {
  LorentzParameters lorentz;
  std::int16_t bandWidthFactor = 30;
  bool operator==(const BandspecificLorentzParameters&) const = default;
};

// DUNO.INI.
struct NormalLorentzParameters {
  LorentzParameters lorentz;
  pc::Real48 partOfAbsorption = 100.0L;
  bool operator==(const NormalLorentzParameters&) const = default;
};

// Lines 1 to 4 the paths, the flag and the plot and line windows (10.3; DUNO has two
// blanks before the line window); line 5 the minimum intensity and the line width
// (10.3), the data steps (4), then KELB's band width factor (10) and number of lines
// (4), or DUNO's number of lines (4) and part of absorption (6.2); line 6 the title.
std::string BandspecificLorentzText(const BandspecificLorentzParameters& p);
std::string NormalLorentzText(const NormalLorentzParameters& p);

// Lines 1 to 5 must be there; the data steps and the band width factor are 16-bit (a
// number beyond them is run-time error 201, range check); DUNO keeps 68 characters of
// its title.
BandspecificLorentzParameters ReadBandspecificLorentzParameters(pc::TextReader& ini);
NormalLorentzParameters ReadNormalLorentzParameters(pc::TextReader& ini);

inline constexpr std::size_t kNormalLorentzTitleLength = 68;

// ---- RAVO.INI and ZOLT.INI ----

// One input file with its weight and number of spins (the shell writes 0 when none
// was given).
struct ConnectedFile {
  std::string path;
  pc::Real48 weight = 1.0L;
  std::uint16_t spins = 0;
  bool operator==(const ConnectedFile&) const = default;
};

// ZOLT.INI.
struct LineSpectrumAdditionParameters {
  std::vector<ConnectedFile> files;  // at most kMaxConnectedFiles (limits.h)
  std::string outputPath;
  std::string title = " ";
  bool operator==(const LineSpectrumAdditionParameters&) const = default;
};

// RAVO.INI.
struct LorentzMixParameters {
  std::vector<ConnectedFile> files;  // at most kMaxConnectedFiles (limits.h)
  std::string outputPath;
  std::string title = " ";
  std::uint8_t connectionMethod = 0;
  bool operator==(const LorentzMixParameters&) const = default;
};

// N (2), the paths, the weights (7.2) on one line, the spins (3) on one line, the
// output path, the title; RAVO's ConnectionMethod (3) last. A number that fills its
// field gets a blank before it. Empty when more than kMaxConnectedFiles files are named.
std::string LineSpectrumAdditionText(const LineSpectrumAdditionParameters& p);
std::string LorentzMixText(const LorentzMixParameters& p);

// N is 16-bit; the lines up to the output path must be there; the spins are 16-bit,
// used without sign; RAVO keeps the low 8 bits of the ConnectionMethod. False when N
// is more than kMaxConnectedFiles: nothing after N is read then. A negative N names
// no file.
bool ReadLineSpectrumAdditionParameters(pc::TextReader& ini, LineSpectrumAdditionParameters& p);
bool ReadLorentzMixParameters(pc::TextReader& ini, LorentzMixParameters& p);

// ---- JOVK.INI ----

struct ConverterParameters {
  std::string experimentPath;
  std::string outputPath;
  std::string title = "Experimental spectrum";
  std::string normalise = "Y";  // "Y" divides y by its largest value
  bool operator==(const ConverterParameters&) const = default;
};

// The four items, one a line.
std::string ConverterText(const ConverterParameters& p);
// The two paths must be there; of line 4 only its first character is kept.
ConverterParameters ReadConverterParameters(pc::TextReader& ini);

// ---- VASKPAD.INI ----

struct ReportEditorParameters {
  std::string reportPath;
  bool operator==(const ReportEditorParameters&) const = default;
};

std::string ReportEditorText(const ReportEditorParameters& p);
// The first line, whole, however long.
ReportEditorParameters ReadReportEditorParameters(pc::TextReader& ini);

// ---- What the readers share ----

// Where a file must hold an item and has no line left: run-time error 100 (read beyond
// the end) at "KELB.INI, line 1 is missing".
void RequireLine(pc::TextReader& ini);
// A free-format 16-bit integer; a number outside -32768..32767 is run-time error 201
// (range check) at the reader's file and line.
std::int16_t ReadInt16(pc::TextReader& ini);

}  // namespace suite
