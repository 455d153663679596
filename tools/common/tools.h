// What the batch tools KELB, DUNO, RAVO, JOVK and ZOLT share.
//
// The screen. ToolScreen draws through a console (platform/text/console.h) on its text
// screen: colour schemes chosen by display adapter, the start banner in big letters, the
// main double frame with its title bar, single or double frames around the active
// window, the cursor shape, centred text, the status row on row 22 and its progress
// spinner.
// Beep and the tones, the key wait, and the start and end that every tool runs around
// its own work (parameter-file message, finished message) complete the unit.
// Columns and rows count from 1 and are relative to the console's window.
//
// The weighted file lists that the shell writes for RAVO and ZOLT, and their box rows.
//
// What KELB and DUNO share: their line table with its reader and width editor, the first
// lines of their parameter files, the point scratch file and the spectrum file they
// write from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/console.h"
#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "platform/core/textscreen.h"
#include "suite/parameterfiles.h"
#include "suite/spectrumfile.h"

namespace tools {

struct ColorScheme {
  std::uint8_t fg = 0;
  std::uint8_t bg = 0;
};
using ColorSchemeTable = std::array<ColorScheme, 4>;

// Scheme 0 normal text and frames, 1 boxes and check messages, 2 title and version
// bars, 3 unused by the tools.
inline constexpr ColorSchemeTable kColorSet{{{2, 0}, {11, 0}, {0, 7}, {15, 4}}};
inline constexpr ColorSchemeTable kMonochromeSet{{{2, 0}, {10, 0}, {0, 1}, {9, 0}}};

// Whether the graphics layer detects a Hercules monochrome adapter (driver 7).
bool DetectHercules();

// The 8 x 8 glyph rows of character c, top row first, bit 7 the leftmost dot. Capital
// letters, digits and '-' have glyphs; every other character is blank.
std::array<std::uint8_t, 8> BigFontGlyph(unsigned char c);

// The status row's blanks: 77 of them, columns 3 to 79.
inline const std::string StatusBlanks(77, ' ');
inline constexpr int kStatusRow = 22;

// The progress mark's place and phase 1..8.
struct Spinner {
  int col = 1;
  int row = 1;
  int phase = 1;
};

class ToolScreen {
 public:
  ToolScreen(pc::TextScreen& screen, pc::Console& console);

  pc::Console& console() { return con_; }
  pc::TextScreen& screen() { return scr_; }
  const ColorSchemeTable& activeSchemes() const { return active_; }

  // Colours of `scheme` (0..3) from the active table; blink adds 128 to the foreground.
  void SetColorScheme(int scheme, bool blink);
  // Detects the adapter, copies its set into the active table and selects scheme 0.
  void InitColorSchemes();

  void ShowBanner(std::string_view name, std::string_view text, int pauseMs);
  void DrawBigLetter(unsigned char c, int x, int y, int shade);
  void DrawMainFrame(std::string_view title, int sep);
  // Frames the active window one cell outside it: style 1 single, 2 double lines.
  void FrameWindow(int style);
  void CursorOn();
  void CursorOff();
  void CenterText(int row, std::string_view text);
  // A tool's box: `caption` (when not empty) at (col, row) in `captionScheme`, then the
  // window (left, top)-(right, bottom) active, framed with single lines in
  // `frameScheme`, and cleared in scheme 0.
  void OpenBox(int captionScheme, int col, int row, std::string_view caption, int frameScheme, int left, int top,
               int right, int bottom);
  // The whole screen active again, scheme 0.
  void CloseBox();
  void DrawSpinner(int col, int row, int phase);

  // The spinner's mark at its place, then the next phase; a Ctrl-C typed meanwhile
  // ends the program (pc::checkBreak).
  void Spin(Spinner& spinner);
  // Clears the status row and writes `text` from column 3 in the current colours.
  void StatusMessage(std::string_view text);
  // A status message with a progress mark after it, phase 1.
  Spinner StatusWithSpinner(std::string_view text);

  void write(std::string_view text) { con_.write(text); }
  void writeLn(std::string_view text = {}) { con_.writeLn(text); }
  void gotoXY(int x, int y) { con_.gotoXY(x, y); }
  void window(int x1, int y1, int x2, int y2) { con_.window(x1, y1, x2, y2); }
  void wholeScreen() { con_.window(1, 1, pc::kScreenCols, pc::kScreenRows); }
  void clrScr() { con_.clrScr(); }

 private:
  pc::TextScreen& scr_;
  pc::Console& con_;
  ColorSchemeTable active_ = kColorSet;
};

// Speaker on at hz, wait ms, speaker off.
void Beep(int hz, int ms);
// The two tones of every failure message: 1300 Hz then 2200 Hz, 200 ms each.
void FailureTones();
// Waits for one whole key.
void WaitForKey();

// `prefix` + path + `suffix`, the path cut at its front (with a leading "...") so that
// the whole fits the status row with one cell left for a progress mark.
std::string PathMessage(std::string_view prefix, std::string_view path, std::string_view suffix);

// What differs between the tools at their start and end.
struct ToolIdentity {
  std::string name;              // the four letters, "RAVO"
  std::string parameterFile;     // "RAVO.INI"
  std::string parameterMessage;  // shown when the parameter file cannot be read
  std::string finishedMessage;
  int finishedBeepMs = 400;
  bool cursorOffBeforeBanner = false;  // ZOLT: its cursor stays visible
};

// The tools' own texts: the banner's notice, the authorship line, the version.
inline constexpr std::string_view kBannerText = "ORVA-PC spectrum tools  -  Version 1.0E";
inline constexpr std::string_view kAuthorshipLine = "NMR spectrum tools of ORVA-PC";
inline constexpr std::string_view kVersionText = "Version 1.0E";

// Switches the break check on (a Ctrl-C ends the tool as an interrupted program, at a
// key wait or at the next progress mark); banner, main frame, title bar; then opens the
// parameter file (I/O checking off for the open, on afterwards). When it cannot be
// opened: the parameter-file message and the common end.
void CommonStart(ToolScreen& ts, const ToolIdentity& tool, pc::TextReader& parameters);
// "File  <path> could not be created!": the message when an output file cannot be made.
std::string CreateFailedText(std::string_view path);
// A failure of the tool's own checks: blinking scheme 1 on the status row, the two
// failure tones, a key wait, normal colours again.
void CheckMessage(ToolScreen& ts, std::string_view text);
// The finished message, its beep and the key wait, then the common end.
[[noreturn]] void FinishTool(ToolScreen& ts, const ToolIdentity& tool);
// Cursor on, exit code 0; the screen stays as it is.
[[noreturn]] void CommonEnd(ToolScreen& ts);

// The run time's one-line text of an error: "Runtime error 106 (Invalid numeric format)",
// then ": " and the place when it is known ("RAVO.INI, line 2").
std::string RunErrorMessage(int code, std::string_view place);
// Makes a run-time error end write its RunErrorMessage on the error output. Call it
// before the text session opens, so that the text comes after the terminal is restored.
void InstallRunErrorText();
// ---- Weighted file lists (RAVO.INI, ZOLT.INI; suite/parameterfiles.h) ----

// The number of spins a file counts with: the shell's default 0 counts as 1.
std::uint16_t SpinsOf(const suite::ConnectedFile& file);

// The box rows of a list: `numbersLabel` and the numbers 1..N in scheme 1, a line break;
// in scheme 0 `weightsLabel` and the weights (6.2), a line break; " No. of spins . :"
// and the spins (6). Each number is followed by a blank.
void WriteWeightedFileRows(ToolScreen& ts, const std::vector<suite::ConnectedFile>& files,
                           std::string_view numbersLabel, std::string_view weightsLabel);

// ---- The line table (KELB, DUNO) ----

// One row: frequency [Hz], intensity, width at half height [Hz].
struct LineRow {
  pc::Real48 frequency;
  pc::Real48 intensity;
  pc::Real48 width;
};

// The lines of a line list that fall into the line window and reach the minimum
// intensity, in file order. `accepted` counts every such line, also those beyond the
// table's capacity, which are not kept; `totalLines` counts the data records.
struct LineTable {
  std::size_t capacity = 0;
  std::vector<LineRow> rows;
  int accepted = 0;
  int totalLines = 0;
  bool overflowed() const { return static_cast<std::size_t>(accepted) > capacity; }
};

inline constexpr std::size_t kKelbLineRows = 1990;
inline constexpr std::size_t kDunoLineRows = 2727;

// What a line must meet to be kept, and the width it gets.
struct LineWindow {
  pc::Real48 lineLo;
  pc::Real48 lineHi;
  pc::Real48 minInt;
  pc::Real48 commonWidth;
};

// Reads the records of a line list whose header line was skipped, while the file is not
// at its end and no read failed: a record counts when anything but blanks and line ends
// is left; frequency and intensity are read free-format with I/O checking off and the
// rest of the line skipped; a record read without error and inside the window becomes a
// row. A failed read (a number beyond the 6-byte real among them) ends the reading
// after its record. `tick` runs once a record.
void ReadLineRecords(pc::TextReader& list, const LineWindow& window, LineTable& table,
                     const std::function<void()>& tick);

// Opens `path` (I/O checking on: a missing file is a run-time error), skips the header
// line, reads the records and closes the file.
void ReadLineListFile(std::string_view path, const LineWindow& window, LineTable& table,
                      const std::function<void()>& tick);

// ReadLineListFile with the status message "Reading frequencies:" + path + " ... " and
// the progress mark after it.
void ReadLineList(ToolScreen& ts, std::string_view path, const LineWindow& window, LineTable& table);

// The column headers of KELB's and DUNO's line tables.
using LineTableHeaders = std::array<std::string_view, 3>;
inline constexpr LineTableHeaders kKelbLineHeaders{"Frequency", "Intens. ", "w.at h-h"};
inline constexpr LineTableHeaders kDunoLineHeaders{"Frequency", "Intens. ", "w.a.h-h."};

// The line-width editor: the table in a DataGrid of its own (columns 42, 54 and 66, rows 8 to 17,
// framed at columns 35..78, rows 5..18), the status message "Edit width at half
// height ...  Esc = Exit", the grid's editor until Esc or Ctrl-End, then the area cleared.
// Every cell can be changed, frequencies and intensities too; the table takes what the
// grid holds afterwards.
void EditLineWidths(ToolScreen& ts, LineTable& table, const LineTableHeaders& headers);

// The largest width of the table's rows, `start` when none is greater.
pc::Real48 LargestWidth(const LineTable& table, long double start);

// The parameter box's last row: "Total lines  ............ : " and the count of records,
// "  effective.. : " and the count of lines kept, 6 columns each.
std::string LineCountRow(const LineTable& table);

// ---- The parameter files KELB.INI and DUNO.INI (suite/parameterfiles.h) ----

// What a line must meet to be kept, by the job's line window, minimum intensity and
// common width.
LineWindow LineWindowOf(const suite::LorentzParameters& job);
// Line 3's flag: its first character, a blank for an empty line.
char LineSpecificFlag(const suite::LorentzParameters& job);

// ---- Jobs KELB and DUNO refuse ----

// What stops a job before anything is computed: no line in the table, fewer than one
// data step, a plot window of width 0, a line of width 0. Empty when the job can run.
std::string LineJobProblem(const LineTable& table, const suite::LorentzParameters& job);
// The spectrum's largest value is 0 or less, so that it cannot be scaled to 1.
inline constexpr std::string_view kNoMaximumText =
    "The spectrum has no maximum above 0, nothing saved, press any key...";
// The check message of a refused job and the common end: nothing is written.
[[noreturn]] void RefuseJob(ToolScreen& ts, std::string_view text);
// The job's line list read into a table of `capacity` rows (ReadLineList with the job's
// line window). Refuses the job, before anything is written, when its output file is the
// line list itself or more lines fall into the window than the table holds.
LineTable ReadJobLines(ToolScreen& ts, const suite::LorentzParameters& job, std::size_t capacity);

// ---- Values a job computes ----

// Thrown by Stored: the job's arithmetic leaves the 6-byte range, and the tool refuses
// the job with kOutOfRangeText instead of ending with a run-time error.
struct RangeExceeded {};
// `value` stored as a 6-byte real; RangeExceeded when that cannot hold it.
pc::Real48 Stored(long double value);
inline constexpr std::string_view kOutOfRangeText =
    "The values leave the number range, nothing saved, press any key...";

// ---- The point scratch file and the spectrum file ----

using suite::SpectrumPoint;

inline constexpr std::string_view kKelbScratchFile = "KELB.TMP";
inline constexpr std::string_view kDunoScratchFile = "DUNO.TMP";

// The scratch file holds the points as computed, one a line: x and y each in the
// shortest decimal form that reads back to the same value, right-aligned in 12 columns,
// a blank between them. Nothing is lost, so the largest point divided by the largest
// value is exactly 1.
void WriteScratchPoint(pc::TextWriter& scratch, const SpectrumPoint& p);
// Reads x and y and skips the rest of the line.
SpectrumPoint ReadScratchPoint(pc::TextReader& scratch);
// Rewrites the file empty: a file of length 0 stays.
void EmptyScratchFile(std::string_view name);

// One point line of the spectrum file: x (10.3) and y / maxY (10.5, after a blank when it
// fills its field).
void WriteSpectrumPoint(pc::TextWriter& out, const SpectrumPoint& p, long double maxY);

// Copies `count` points from the scratch file to a new spectrum file at `outputPath`:
// `countText` and `title` as its first two lines, then the points scaled by 1 / maxY.
// `tick` runs once a point. I/O checking on throughout.
void CopyScratchToSpectrum(std::string_view scratchName, std::string_view outputPath, std::string_view countText,
                           std::string_view title, int count, long double maxY, const std::function<void()>& tick);

}  // namespace tools
