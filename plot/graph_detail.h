// The routines GRAPH's sources share: the mappings, the viewport and colour rules, the
// statement rules, text settings, the number texts and the tick computations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/framebuffer.h"
#include "plot/graph.h"

namespace plot {

// Page coordinates beyond this magnitude are held at it: far enough that the visible part
// of a line to such a point is drawn as it would be unheld, near enough that the pixel
// mapping stays within 64 bits.
inline constexpr std::int64_t kPageLimit = 100'000'000'000'000;  // 1e14

struct PagePoint {
  std::int64_t x = 0, y = 0;
};

// ---- Statement rules ----
// Records the routine's name (cut to 20 characters).
void GraphStatement(std::string_view name);
// Halts with 1005 while GRAPH is closed.
void GraphRequireOpen();
// GraphStatement, then GraphRequireOpen.
void GraphEnter(std::string_view name);
// Ends the program with a GRAPH exit code.
[[noreturn]] void GraphHalt(int code);
// Halts with 1008 when the text is longer than `limit`.
void GraphRequireLength(std::string_view text, std::size_t limit);

// ---- Mappings ----
// World to page, rounded to the nearest integer (ties to even) and held at +-kPageLimit;
// a NaN halts with 1002 (x) or 1003 (y).
PagePoint WorldToPage(long double x, long double y);
// Page to pixel relative to the current mask's viewport.
pc::PixelPoint PageToMaskPixel(std::int64_t px, std::int64_t py, bool mirror);
// Page to pixel of the whole screen.
pc::PixelPoint PageToScreenPixel(std::int64_t px, std::int64_t py);
// The mapping width and height (largest pixel column and row) of the device.
int DeviceWidth();
int DeviceHeight();

// ---- Viewport, colours, state ----
void SetMaskViewport(bool clip);
void SetDrawColors(int fg, int bg);
void GraphResetState();
void ClearGraphScreen(int colour);
// Moves the graphics cursor to a world point; the current point stays.
void MoveToWorld(long double x, long double y, bool mirror);

// ---- Text ----
// Saves the text settings in SavedTextSettings and selects the default 8 x 8 text,
// horizontal, size 1, justified left and top.
void DefaultText();
void RestoreText();
// A blank or '-', one digit, '.', `decimals` digits, 'E', the exponent's sign and at
// least two exponent digits: 123.45678 with 7 decimals is " 1.2345678E+02".
std::string ScientificText(long double v, int decimals);
// "X:" + x + " Y:" + y, each in 14-character scientific notation.
std::string CoordsText(long double x, long double y);
void ShowCoords(long double x, long double y);
// The status-line text cut to `width` characters: the head of the path (the word that
// holds the first '/', from after a blank, '<', '(', a quote, ':' or '=') gives way to
// "..."; when the path is too short for that, the end of the text is cut.
std::string FitStatusText(std::string_view text, std::size_t width = 80);
// The status line: the bottom 13 pixel rows of the screen, cleared to colour 0, its text
// at row GetMaxY - 10. The viewport is the whole screen afterwards.
void ClearStatusLine();
void WriteStatusText(std::int64_t x, std::string_view text);
// Clears the status line and writes `text` there in colour 15 with the default text;
// returns the drawing colour, which EndStatusLine puts back with the text settings and
// the mask viewport.
int BeginStatusLine(std::string_view text);
void EndStatusLine(int savedColour);

// ---- Ticks and labels ----
struct TickSteps {
  long double first = 0, step = 0;
  int minor = 0;
};
TickSteps TickStep(int n, long double a, long double b);
int LabelDecimals(long double a, long double b);
// The tick label of v with d decimals (-1 scientific) on the range a..b.
std::string LabelText(long double v, int d, long double a, long double b);
std::string TimeLabel(long double t);
// The range a..b widened outwards by one part in 10^8.
struct TolerantLimits {
  long double lo = 0, hi = 0;
};
TolerantLimits TolerantRange(long double a, long double b);
// First tick of a time axis: the multiple of step at or below a (tolerantly).
long double TimeAxisFirst(long double a, long double step);
// The step table index for a time axis (1-based), 0 when the range does not suit it.
int XTimeStepIndex(int n, long double a, long double b);
int YTimeStepIndex(int n, long double a, long double b);
long double XTimeStep(int k);
int XTimeMinorCount(int k);
long double YTimeStep(int k);

// ---- Breakdown screen ----
// The exit procedure CPINIT installs.
void GraphBreakdown();

}  // namespace plot
