// The Plot command's destinations: a plot file, the pen plotter, the LaserJet.
#include "forms/filenames.h"
#include "platform/printer.h"
#include "shell/plotcompose.h"

namespace shell {

namespace {

// Chooses where a plot goes and prepares a writer for it; the drawing itself is left to
// PlotSpectrumHpgl. The file way settles the file name first, while the two port ways ask for the
// port's status and then share plotOnPort. The LaserJet way also sends escapes directly to the
// port before and after the plot, so their order around plotOnPort matters.
constexpr const char* kRefusedPlotFileName = "ORVAPC.PLT";

int plotterNumber(const ShellSettings& settings) { return settings.plotterPort - 1; }

bool plotterReady(const ShellSettings& settings) {
  return pc::printerStatus(plotterNumber(settings)) == pc::kPrinterReady;
}

PlotOutcome plotOnPort(ViewerState& state, const ShellSettings& settings,
                       std::uint8_t deviceClass) {
  plot::HpglWriter w;
  w.HpglOutputMode = 3;
  w.HpglDeviceClass = deviceClass;
  return PlotSpectrumHpgl(w, state, settings);
}

// A separator in the last position does not count, and neither does a missing one, since npos is
// larger than any size. "C:A.PLT" has its colon at 1, below 6, and so holds a directory.
bool holdsDirectory(const std::string& name) {
  if (name.size() < 2) return false;
  return name.find_first_of(":\\/") < name.size() - 1;
}

}  // namespace

std::string PlotFileForAnswer(const std::string& answer, const ShellSettings& settings) {
  const std::size_t first = answer.find_first_not_of(' ');
  if (first == std::string::npos) return settings.plotFileName;
  // Without a later blank the length is npos - first, which substr cuts to the end of the text.
  const std::string typed = answer.substr(first, answer.find(' ', first) - first);
  const std::string name = PlotFileNameFromInput(typed);
  // A refused name comes back as the fallback name; the previous plot file name stays.
  if (name == kRefusedPlotFileName && forms::FileBaseName(typed) + ".PLT" != name)
    return settings.plotFileName;
  if (holdsDirectory(name)) return name;
  return settings.dataDirectory + name;
}

PlotOutcome PlotToFile(ViewerState& state, ShellSettings& settings, const std::string& answer) {
  // Stored before the plot, because PlotSpectrumHpgl takes its target from the settings. The new
  // name stays even if the plot fails.
  settings.plotFileName = PlotFileForAnswer(answer, settings);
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
  bool sent = pc::printerWrite(port, kPcl5Reset) && pc::printerWrite(port, kPcl5EnterHpgl2);
  PlotOutcome outcome = plotOnPort(state, settings, 2);
  // The LaserJet is switched back also after a plot that stopped on an error.
  const bool closed =
      pc::printerWrite(port, kPcl5LeaveHpgl2) && pc::printerWrite(port, kPcl5Reset);
  sent = sent && closed;
  // An error from the plot itself takes precedence over a failed escape write.
  if (outcome.ok && !sent) outcome = {false, std::string(plot::kOutputPortError)};
  return outcome;
}

}  // namespace shell
