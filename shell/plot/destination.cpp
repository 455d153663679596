// The Plot command's destinations: a plot file, the pen plotter, the LaserJet.
#include "platform/core/printer.h"
#include "shell/plot/plot.h"

namespace shell {

namespace {

// The settings count ports from 1, the printer functions from 0.
int plotterNumber(const ShellSettings& settings) { return settings.plotterPort - 1; }

bool plotterReady(const ShellSettings& settings) {
  return pc::printerStatus(plotterNumber(settings)) == pc::kPrinterReady;
}

// A fresh writer for each plot, so no target or error is carried over from an earlier one.
PlotOutcome plotOnPort(ViewerState& state, const ShellSettings& settings, std::uint8_t deviceClass) {
  plot::HpglWriter w;
  w.HpglOutputMode = 3;
  w.HpglDeviceClass = deviceClass;
  return PlotSpectrumHpgl(w, state, settings);
}

}  // namespace

// Returns the name without storing it. PlotToFile reads the name from the settings, so the caller
// has to put it there first.
std::optional<std::string> PlotFileForAnswer(const std::string& answer, const ShellSettings& settings) {
  const std::string word = FirstWordOf(answer);
  if (word.empty()) return settings.plotFileName;
  return AnsweredFileName(word, ".PLT", settings.dataDirectory);
}

PlotOutcome PlotToFile(ViewerState& state, const ShellSettings& settings) {
  plot::HpglWriter w;
  w.HpglOutputMode = 2;
  w.HpglDeviceClass = 3;
  return PlotSpectrumHpgl(w, state, settings);
}

PlotOutcome PlotToPlotter(ViewerState& state, const ShellSettings& settings) {
  if (!plotterReady(settings)) return {false, kPlotterNotResponding};
  return plotOnPort(state, settings, 1);
}

PlotOutcome PlotToLaserJet(ViewerState& state, const ShellSettings& settings) {
  if (!plotterReady(settings)) return {false, kPrinterNotResponding};
  const int port = plotterNumber(settings);
  // If the reset cannot be written, the second escape is not tried.
  bool sent = pc::printerWrite(port, kPcl5Reset) && pc::printerWrite(port, kPcl5EnterHpgl2);
  PlotOutcome outcome = plotOnPort(state, settings, 2);
  // The LaserJet is switched back also after a plot that stopped on an error.
  const bool closed = pc::printerWrite(port, kPcl5LeaveHpgl2) && pc::printerWrite(port, kPcl5Reset);
  // The closing escapes were written before this test; joined into one condition with sent, they
  // would be skipped after a failed start.
  sent = sent && closed;
  // An error of the plot itself goes first. Failed escapes are reported only when the plot ended
  // well.
  if (outcome.ok && !sent) outcome = {false, std::string(plot::kOutputPortError)};
  return outcome;
}

}  // namespace shell
