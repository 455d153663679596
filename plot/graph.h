// GRAPH: the plot library through which the spectrum viewer draws on the graphics screen.
//
// The screen is a virtual page of 10000 x 7000 units (x 0..9999 to the right, y 0..6999
// upwards). The caller declares world ranges (CPRANGE) for one of two page rectangles,
// the masks (SETUPMASK, CPMASK), and draws in world coordinates; every point is mapped
// world -> page -> pixel of the current mask.
//
// Rules of every routine: it first records its name as StatementName; all but CPINIT
// and CPMOUSEINIT end the program with exit code 1005 while GRAPH is closed (a routine
// that takes a text tests its length before that). Between CPINIT and CPEXIT the GRAPH
// BREAKDOWN screen is an exit procedure: a program end with a non-zero exit code closes
// the graphics, names the last statement and the cause on the text screen, waits for Esc
// and ends the program with exit code 1.
//
// Coordinates that map far beyond the page are held at a distant page limit and the
// drawing clips them, so a zoom into the baseline never stops the program. Status-line
// texts and prompts longer than the 80 characters of the line are shortened (a path
// keeps its tail); titles over 80 and axis captions over 15 characters halt with 1008.
//
// The graphics screen is chosen by the environment at each CPINIT (platform/graphics/graphics.h):
// ORVA_SCREEN=headless for the framebuffer alone, ORVA_GRAPHICS_ADAPTER for the adapter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/graphics.h"
#include "platform/core/real48.h"

namespace plot {

// A rectangle of the page, (x1, y1) its lower left corner.
struct GraphMask {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The library's one state record. Masks and the per-mask ranges are indexed by mask
// number - 1.
struct GraphState {
  std::uint8_t PrinterPort = 1;  // 1 LPT1, 2 LPT2: the printer port, handed in at CPINIT
  std::uint8_t PlotterPort = 1;  // 1 LPT1, 2 LPT2: the plotter port, handed in at CPINIT
  std::int16_t Driver = 0, Mode = 0;
  pc::Real48 XScale, XOffset, YScale, YOffset;
  std::uint8_t SavedVideoModeByte = 0;
  std::uint16_t BackgroundColour = 0;
  pc::Real48 XMin, YMin, XMax, YMax;
  std::uint8_t CurrentMask = 1;
  std::array<pc::Real48, 2> MaskXMin{}, MaskYMin{}, MaskXMax{}, MaskYMax{};
  std::uint8_t CrossColour = 0;
  pc::Real48 CurrentX, CurrentY;
  pc::Real48 ShownX, ShownY;
  std::int16_t MousePageX = 0, MousePageY = 0;
  std::array<GraphMask, 2> Masks{};
  std::int16_t MaskWidth = 0, MaskHeight = 0;
  pc::TextSettingsType SavedTextSettings{pc::kDefaultFont, pc::kHorizDir, 1, pc::kLeftText, pc::kTopText};
  bool Initialised = false;
  bool Active = false;
  std::uint8_t Device = 0;  // 0 Hercules, 1 VGA, 2 EGA and EGA monochrome
  std::string StatementName = "GRAPH";
  int SavedExitProc = 0;  // the breakdown screen's place in the exit chain, 0 when none
};

GraphState& CurrentGraphState();
// The graphics screen GRAPH draws on (open between CPINIT and CPEXIT).
pc::Graphics& graphics();

// The state as at program start: closed, StatementName "GRAPH".
void GraphUnitInit();

// The printer and plotter ports GRAPH writes to while it is open (1 LPT1, 2 LPT2).
struct GraphPorts {
  std::uint8_t printer = 1;
  std::uint8_t plotter = 1;
};

// ---- State, masks and colours ----
// Opens GRAPH; PrinterPort and PlotterPort := the ports.
void CPINIT(std::uint8_t colour, GraphPorts ports = {});
// CPINIT for a caller that can go on without graphics: when no graphics screen can be
// opened (none detected, the window refused, no font, an adapter GRAPH does not support)
// it returns false with the reason, GRAPH stays closed and nothing halts.
bool TryCPINIT(std::uint8_t colour, GraphPorts ports, std::string& reason);
void CPEXIT();
void CPRANGE(pc::Real48 xmin, pc::Real48 ymin, pc::Real48 xmax, pc::Real48 ymax);
void SETUPMASK(int n, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void CPMASK(int n);
void CPCOLOR(std::uint8_t fg, std::uint8_t bg);
void CPCLRMASK();

// ---- Drawing in world coordinates ----
void CPMOVETO(pc::Real48 x, pc::Real48 y, bool mirror);
void CPDRAWTO(pc::Real48 x, pc::Real48 y, bool mirror);
void CPDRAW(pc::Real48 x, pc::Real48 y, bool mirror);
void CPMARK(pc::Real48 x, pc::Real48 y, char ch, bool mirror);
void CPRECTANGLE(pc::Real48 x1, pc::Real48 y1, pc::Real48 x2, pc::Real48 y2);

// ---- The XOR crosshair ----
void CPSETCROSS(pc::Real48 x, pc::Real48 y);
void CPINVCROSS();
void CPMOVECROSSTO(pc::Real48 x, pc::Real48 y);

// ---- The mouse: x 0..999, y 0..699 (downwards), 10 page units a step ----
// The button count of the driver's reset, 0 without a mouse; works while closed.
std::int16_t CPMOUSEINIT();
void CPMOUSE(std::int16_t& buttons, pc::Real48& x, pc::Real48& y, bool showCoords, bool moveCross);
void CPMOUSECROSS(std::int16_t& buttons, pc::Real48& x, pc::Real48& y, bool showCoords);
// Rubber-band box from the anchor to the mouse until a button is pressed; x, y receive
// the far corner.
void CPBOX(pc::Real48 x0, pc::Real48 y0, pc::Real48& x, pc::Real48& y);

// ---- Texts: coordinates, title, status line and prompts ----
void CPCOORDS(pc::Real48 x, pc::Real48 y);
void CPTITLE(std::string_view text);
void CPSTATLIN(std::string_view text);
// True when a number was typed and converted into value (0 otherwise).
bool CPASKREAL(std::string_view prompt, pc::Real48& value);
// The line typed, or the one-character string Esc (27) when the prompt was left with Esc.
void CPASKSTR(std::string_view prompt, std::string& answer);

// ---- Axes along the bottom and left edges of the current mask ----
// labels: 0 ticks only, 1 numeric labels, 2 time labels where the range suits them.
void CPXAX(int n, int labels, std::string_view caption, bool mirror);
void CPYAX(int n, int labels, std::string_view caption);

// ---- Printer ports and the screen hardcopy ----
// Bytes to a printer port through the BIOS printer service, without a CPINIT and without
// recording a statement name. PrintToPortA writes to the port named by PrinterPort,
// PrintToPortB to that named by PlotterPort (1 LPT1, 2 LPT2; any other port has no
// printer). Each returns true when every byte reached the port and false when the port
// does not exist or its sink failed (platform/core/printer.h: a write never waits without end).
bool PutLpt1(std::uint8_t ch);
bool PutLpt2(std::uint8_t ch);
bool PrintToPortA(std::string_view s);
bool PrintToPortB(std::string_view s);
// The same to the port given (1 LPT1, 2 LPT2), for output while GRAPH is closed.
bool PrintToPort(std::uint8_t port, std::string_view s);
// Dumps the whole graphics screen to the port named by PrinterPort as 8-dot bit-image
// strips for a dot-matrix printer (LF ESC '3' 24; per strip ESC 'L' n, 75 blank columns,
// a column byte per pixel column, CR LF; then ESC '2' CR LF). positive prints the pixels
// that have a colour bit the background colour lacks as dots, false the complement. Esc
// typed during the dump ends it after the current strip. Records "HARDCOPY"; does
// nothing while GRAPH is closed (no halt). Returns false when nothing was printed
// (GRAPH closed) or a write failed, which ends the dump at once.
bool HARDCOPY(bool positive);

// ---- Exit codes (GraphExitCode) ----
enum GraphExitCode : int {
  kAbscissaNoExtent = 1000,
  kOrdinateNoExtent = 1001,
  kXBeyondRange = 1002,
  kYBeyondRange = 1003,
  kNotInitialised = 1005,
  kAlreadyInitialised = 1007,
  kStringTooLong = 1008,
  kGraphInitBase = 1010,  // + |graphics result| of a failed initialisation
};

// The breakdown screen's text for a GRAPH exit code; empty for a code without one.
std::string_view GraphExitText(int code);

}  // namespace plot
