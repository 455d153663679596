// The shell's spectrum viewer model: the XyTable (the spectrum's points, held in the
// viewer's state), the ranges kept with it, the viewer's state, the spectrum files
// (*.XYP), the running integral, and the value changes of zoom, X scale and shifts.
//
// The XyTable holds at most 2001 points, each an x value (Hz, or ppm after an X-scale
// conversion; the unit is not recorded) and a y value. Rows 1..PointCount hold the
// spectrum in file order; nothing sorts them. The grid editor shows it only while
// Graphics, Table... edits it.
//
// Every change of the values (reading, X scale, shifts) ends in ScanDataRange, which
// resets the PlotRange and the ViewWindow to the full data; a zoom changes only those
// two. Changes of the values are all or nothing: a file that cannot be read, or a
// conversion whose results would not fit the 6-byte real, leaves the table as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/real48.h"
#include "suite/fileresult.h"
#include "suite/limits.h"
#include "suite/spectrumfile.h"

namespace shell {

inline constexpr int kXyMaxPoints = suite::kMaxSpectrumPoints;
inline constexpr std::size_t kPlotTitleLength = 40;
inline constexpr std::int16_t kLineModeLines = 255;
inline constexpr std::int16_t kLineModePoints = 127;
inline constexpr int kIntegralColour = 4;

// One point of the XyTable, as 6-byte reals.
using XyPoint = suite::SpectrumPoint;

// Extremes of rows 1..PointCount.
struct DataRange {
  pc::Real48 xSmallest, xLargest, ySmallest, yLargest;
};

// The range whose points the screen draws (x only) and which the plot maps.
struct PlotRange {
  pc::Real48 xLow, xHigh, yLow, yHigh;
};

// The world range handed to GRAPH for the screen.
struct ViewWindow {
  pc::Real48 xLow, yLow, xHigh, yHigh;
};

// BGI colour numbers 0..15.
struct ViewerColours {
  std::uint8_t spectrum = 14;
  std::uint8_t axes = 2;
  std::uint8_t background = 1;
};

// The viewer's rectangle on the GraphPage (GRAPH mask 2).
struct ViewerMask {
  std::int16_t x1 = 1150, y1 = 650, x2 = 9800, y2 = 6700;
};

// The viewer's state; the members' initial values are those at program start. The
// colours and the three draw flags are replaced by the settings file's values.
struct ViewerState {
  std::vector<XyPoint> points;  // the XyTable, at most kXyMaxPoints
  DataRange dataRange;
  PlotRange plotRange;
  ViewWindow viewWindow;
  std::string plotTitle;                // at most kPlotTitleLength characters
  std::string xAxisText = "[Hz]";       // at most 15 characters
  std::string yAxisText = "Intensity";  // at most 15 characters
  char drawXAxis = 'Y';                 // 'Y' means yes
  char drawYAxis = 'N';
  char drawBorder = 'N';
  ViewerColours colours;
  std::int16_t lineMode = kLineModeLines;
  bool xInvert = true;  // high x at the left of the screen and of the plot
  bool integralShown = false;
  std::uint8_t viewerPage = 1;  // 1..2
  bool viewerDrawn = false;     // false: the next drawing first clears the viewer's area
  ViewerMask mask;
  std::array<pc::Real48, kXyMaxPoints> integralTable{};  // entry i-1 for row i
};

// The outcome of reading a spectrum file; `message` says what went wrong, for the shell
// to show.
struct XyFileResult : suite::FileResult {
  bool opened = false;  // the file was found and opened
};

// --- The XyTable and its ranges ---

// The number of points, and the x and y of row 1..PointCount.
inline int PointCount(const ViewerState& state) { return static_cast<int>(state.points.size()); }
long double XyX(const ViewerState& state, int row);
long double XyY(const ViewerState& state, int row);

// With points, sets the DataRange from rows 1..PointCount, then SetFullRange; with none
// it changes nothing.
void ScanDataRange(ViewerState& state);
// PlotRange := DataRange; ViewWindow := the full data with a tenth of the y span as a
// margin below the curve (one unit on each side of a range without extent).
void SetFullRange(ViewerState& state);

// --- Spectrum files ---

// Reads a spectrum file into the XyTable: the count line (a whole number, not used),
// the title line, then at most 2001 points of two free-format reals each, the rest of
// each point line skipped (an x without its y at the end of the file is an error). On success the points replace the table, PointCount and the
// ranges follow, and the plot title becomes the trimmed title cut to 40 characters.
// On failure nothing in the table, the ranges or the title changes. Either way, once the
// file was opened, the integral display is switched off.
XyFileResult ReadXyFile(const std::string& path, ViewerState& state);

// The name typed at the Save and Plot prompts: the answer's leading blanks removed and
// cut at its first blank.
std::string FirstWordOf(const std::string& answer);
// The file a typed name stands for: its base name (the last component up to its first
// '.', upper-cased; the directory part as typed) with `extension`, placed in
// dataDirectory unless it holds a drive or directory. Long names are taken as they are;
// nullopt refuses a name without a base name or with a character that DOS refuses and a
// shell reads as a pattern or redirection (control characters, " * ? < > |).
std::optional<std::string> AnsweredFileName(const std::string& word, std::string_view extension,
                                            const std::string& dataDirectory);
// The message for a refused name, to show on the status line.
inline std::string RefusedNameMessage(const std::string& word) {
  return "Not a valid filename : " + word + ", Press any key...";
}

inline constexpr const char* kDefaultSaveName = "ORVANEW";
// The file the Save command writes for a typed answer: AnsweredFileName with ".XYP",
// an empty answer standing for "ORVANEW"; nullopt for a refused name.
std::optional<std::string> SaveFileName(const std::string& answer, const std::string& dataDirectory);
// Writes rows 1..PointCount as a spectrum file: the count in 6 columns, the plot title,
// then x and y each in 15 columns with 5 decimals, a y that fills its field after a blank. The file is replaced only when it was
// written completely; on failure the message is "Cannot save data under : " + path +
// ", Press any key...".
suite::FileResult WriteXyFile(const std::string& path, const ViewerState& state);

// --- Integral ---

// Fills integralTable for rows 1..PointCount with the running integral of |y| over x,
// half weight at both ends, and returns the total. Fewer than two points give 0.
long double ComputeIntegral(ViewerState& state);
// 1 - the running integral up to row i / total.
long double IntegralCurveValue(const ViewerState& state, int row, long double total);
// Computes the integral and draws it in colour 4 over the rows inside the PlotRange x
// (through GRAPH, which must be initialised); nothing when the total is 0.
void DrawIntegral(ViewerState& state);

// --- Zoom, X scale and shifts ---

// The data x shown at the screen position of the world x that GRAPH's mouse returns.
long double MirrorX(const ViewerState& state, long double worldX);
// Zoom W: the window between two world corners from the mouse, without margin. False,
// and no change, when it has no width or height, or is too narrow or too wide for GRAPH
// to map.
bool ZoomWindow(ViewerState& state, long double worldX1, long double y1, long double worldX2, long double y2);
// Zoom X and Y: typed limits in either order. False, and no change, when they are equal
// or the window cannot be mapped, as for ZoomWindow.
// The y window gets the margin of a tenth of the span below.
bool ZoomXAxis(ViewerState& state, long double low, long double high);
bool ZoomYAxis(ViewerState& state, long double low, long double high);

// 'P' divides every x by factor and sets the X-axis text "[ppm]" (Hz to ppm with the
// spectrometer frequency in MHz); 'H' multiplies and sets "[Hz]". The text is set only
// when there are points. False, and no change, for another key, a factor of 0 or below,
// or results beyond the 6-byte real.
bool ScaleX(ViewerState& state, char key, long double factor);
// Adds shift to every x. False, and no change, for results beyond the 6-byte real.
bool ShiftX(ViewerState& state, long double shift);
// Every y := (y - baseline) / (largest y - baseline). False, and no change, when the
// baseline equals the largest y or the results go beyond the 6-byte real.
bool ShiftY(ViewerState& state, long double baseline);

}  // namespace shell
