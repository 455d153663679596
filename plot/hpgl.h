// The HP-GL writer: turns plot calls into HP-GL commands for a plot file or a printer
// port, where a pen plotter or a LaserJet in HP-GL/2 mode takes them.
//
// One plot is: set the caller fields of an HpglWriter; BEGINPLOT, check `error`;
// HPPAPER, check `error`; the drawing calls; ENDPLOT, check `error`. Every command is
// written through at once, so the call whose command could not be written is the call
// that reports it. The writer never shows anything and never ends the program: it
// leaves a flag and a German text (code page 437) for its caller.
//
// Units: plotter units (PU) of 0.025 mm, 40 per millimetre; positions are millimetres
// from the plotter origin until HPSCALE, world values after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/dosfile.h"

namespace plot {

// The plot file: created or emptied, written through without buffering, closed once;
// a DOS file (platform/core/dosfile.h) with its error mapping and critical-error hook.
class PlotFile {
 public:
  PlotFile() = default;
  ~PlotFile();
  PlotFile(const PlotFile&) = delete;
  PlotFile& operator=(const PlotFile&) = delete;

  // Creates or empties the file (closing one that is open); false on failure.
  bool open(const std::string& name);
  // False when the file is not open or a byte could not be written.
  bool write(std::string_view bytes);
  // False when the file is not open (closing a closed file fails) or the close failed.
  bool close();

 private:
  pc::DosFile file_;
};

struct HpglError {
  bool flag = false;
  std::string text;  // code page 437, empty when the flag is clear
};

struct HpglRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct HpglWriter {
  // Set by the caller before a plot.
  std::uint8_t HpglOutputMode = 0;   // 2 plot file, 3 printer port, anything else nowhere
  std::string HpglTarget;            // file mode: the plot file name, used as it stands
  std::uint8_t HpglPrinter = 0;      // port mode: BIOS printer number, 0 LPT1, 1 LPT2
  std::uint8_t HpglDeviceClass = 0;  // 1 pen plotter, 2 LaserJet, 3 plot file
  std::uint8_t HpglCharSet = 0;      // up to 1: umlauts converted; 2 or more: sent as they are

  HpglError error;

  // State of the plot.
  PlotFile plotFile;
  std::string plotFileName;
  std::uint8_t paperCode = 0;
  HpglRect paper;                                 // paper limits, PU
  HpglRect window;                                // plot window, PU, x1 < x2 and y1 < y2 after HPWINDOW
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // user ranges
  bool logX = false, logY = false;
  bool scaled = false;    // a user scale is in force
  double charWidth = 0;   // mm
  double charHeight = 0;  // mm
  double direction = 0;   // degrees
  std::uint8_t labelOrigin = 0;
};

// The error texts.
inline constexpr std::string_view kBeginPlotError =
    "BEGINPLOT: Fehler beim \x99"
    "ffnen der Datei ";
inline constexpr std::string_view kOutputFileError = "OUTPUT: Fehler bei Ausgabe auf DOS-Datei";
inline constexpr std::string_view kOutputPortError = "OUTPUT: Fehler bei Ausgabe auf Druckerport";
inline constexpr std::string_view kEndPlotError =
    "ENDPLOT: Fehler beim Schlie\xE1"
    "en der Datei ";

// Output channel, plot bracket and paper.
void OUTPUT(HpglWriter& w, std::string_view command);
bool HPPORTOUT(char ch, std::uint8_t printer);  // false when the port took no byte
void BEGINPLOT(HpglWriter& w);
void HPPAPER(HpglWriter& w, std::uint8_t paper);  // 1 A4 landscape, 2 A4 portrait, 3 A3 l., 4 A3 p.
void ENDPLOT(HpglWriter& w);

// Scaling and positions.
unsigned HPX(const HpglWriter& w, double v);
unsigned HPY(const HpglWriter& w, double v);
void HPWINDOW(HpglWriter& w, double x1, double y1, double x2, double y2);
// Sets the user ranges and writes the adjusted ranges back into its four value arguments.
void HPSCALE(HpglWriter& w, double& xmin, double& xmax, bool logx, double& ymin, double& ymax, bool logy,
             bool includeZero, bool equalScale, double margin);
bool HPINSIDE(const HpglWriter& w, double x, double y);

// Pen and drawing.
void HPPEN(HpglWriter& w, int pen);
void HPLINETYPE(HpglWriter& w, int type);
void HPSPEED(HpglWriter& w, std::uint8_t speed);
void HPMOVE(HpglWriter& w, double x, double y);
void HPDRAWTO(HpglWriter& w, double x, double y, bool penUp);
void HPFRAME(HpglWriter& w);
void HPMARK(HpglWriter& w, double x, double y, char mark, double size);

// Characters and labels. Label origins are HP-GL's: 1..9 and 11..19.
void HPCHARSIZE(HpglWriter& w, double width, double height, double direction, double slant, std::uint8_t origin);
void HPLABEL(HpglWriter& w, std::string_view text);
struct HpglText {
  std::string converted;
  int count = 0;  // label length in character cells
};
HpglText HPTEXTCONV(std::uint8_t charSet, std::string_view text);

// Axes: axis 0 is x (drawn at world y = position), 1 is y (at world x = position); side 0
// puts ticks and labels outside (below, left), side 1 on the other side.
void HPAXIS(HpglWriter& w, double position, std::uint8_t axis, std::uint8_t side, double size,
            std::string_view caption);
void HPAXISLINE(HpglWriter& w, std::string_view caption, std::uint8_t axis, std::uint8_t side, double position);
struct HpglAxisStep {
  double step = 0;
  double first = 0;
};
HpglAxisStep HPAXISSTEP(const HpglWriter& w, std::uint8_t axis);
std::string HPTICKTEXT(double v, int exponent);

// Numeric helpers.
double HPNICESTEP(double x);
int HPDECADE(double x);
double HPSLOG10(double v);
double HPPOW10(double x);
double HPROUND15(double v);

}  // namespace plot
