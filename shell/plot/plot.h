// The viewer's plot: the spectrum in the PlotRange, its axes, border, title and integral
// composed through the HP-GL writer, for a plot file, a pen plotter or a LaserJet on the
// plotter port (wrapped there in the PCL escapes that switch it into HP-GL/2 and back).
//
// Layout in millimetres on the plotting area of the paper: the margins count from the
// paper's edges, the axis rectangle starts at the margins plus the margin/axes distance,
// and the curve's window is the axis rectangle moved 4 mm right and up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "plot/hpgl.h"
#include "shell/settings/settings.h"
#include "shell/viewer/viewer.h"

namespace shell {

// The plotting area of a paper code and its offset from the paper's edges [mm].
struct PlotPaper {
  std::uint8_t code = 1;  // HPPAPER argument
  double width = 272.5, height = 191.0, xOffset = 12.25, yOffset = 9.5;
};
// Codes 1..4; any other code is A4 landscape.
PlotPaper PaperFor(std::uint8_t code);

// How a plot ended; `message` is the writer's error text, for the status line.
struct PlotOutcome {
  bool ok = true;
  std::string message;
};

// The pen for a BGI colour: pen 1 without the colour flag, else 0 for 0, colour mod 6
// (6 for 0) for 1..15.
int PenForColour(const ShellSettings& settings, std::uint8_t colour);
void SelectPen(plot::HpglWriter& w, const ShellSettings& settings, std::uint8_t colour);

// The integral curve from the first row inside the PlotRange x, in the current window.
void PlotIntegral(plot::HpglWriter& w, ViewerState& state);

// One plot with the writer's output mode and device class already set: the target from
// the settings (the whole file name, or the plotter port), BEGINPLOT ... ENDPLOT. Stops
// without ENDPLOT when BEGINPLOT or HPPAPER fails; an error of any later writer call is
// reported as well, the plot still being finished and closed.
PlotOutcome PlotSpectrumHpgl(plot::HpglWriter& w, ViewerState& state, const ShellSettings& settings);

// The plot file named by a typed answer: an empty answer keeps the current name, any
// other is AnsweredFileName with ".PLT" in the DataDirectory (nullopt: refused).
std::optional<std::string> PlotFileForAnswer(const std::string& answer, const ShellSettings& settings);

// The three destinations of the Plot command. The file way plots to the settings' plot
// file name. The port ways first test the plotter port; not ready, nothing is sent and
// the outcome carries the not-responding message.
PlotOutcome PlotToFile(ViewerState& state, const ShellSettings& settings);
PlotOutcome PlotToPlotter(ViewerState& state, const ShellSettings& settings);
PlotOutcome PlotToLaserJet(ViewerState& state, const ShellSettings& settings);

inline constexpr const char* kPlotterNotResponding = "Plotter is not responding! Press any key to continue...";
inline constexpr const char* kPrinterNotResponding = "Printer is not responding!  Press any key to continue...";
inline constexpr const char* kPcl5Reset =
    "\x1b"
    "E";
inline constexpr const char* kPcl5EnterHpgl2 =
    "\x1b"
    "%0B";
inline constexpr const char* kPcl5LeaveHpgl2 =
    "\x1b"
    "%0A";

}  // namespace shell
