// The viewer's output commands on the status line: Save (the table as a spectrum file)
// and Plot (HP-GL to a file, the plotter or the LaserJet).
#include "plot/graph.h"
#include "shell/plot/plot.h"
#include "shell/printing/printing.h"
#include "shell/viewerloop/viewerloop.h"
#include "shell/viewerloop/viewerloop_detail.h"

namespace shell {

namespace {

bool leftWithEsc(const std::string& answer) {
  return !answer.empty() && answer.front() == static_cast<char>(pc::kKeyEsc);
}

// A plot that failed says so until a key is pressed.
void reportPlot(const PlotOutcome& outcome) {
  if (!outcome.ok) detail::ShowAndWait(outcome.message + ", Press any key...");
}

void plotFileCommand(ViewerState& state, ShellSettings& settings) {
  std::string answer;
  plot::CPASKSTR("Enter Filename <" + settings.plotFileName + ">: ", answer);
  if (leftWithEsc(answer)) return;
  const std::optional<std::string> name = PlotFileForAnswer(answer, settings);
  if (!name) {
    detail::ShowAndWait(RefusedNameMessage(FirstWordOf(answer)));
    return;
  }
  settings.plotFileName = *name;
  plot::CPSTATLIN("Printing HPGL code to:" + *name + "...");
  reportPlot(PlotToFile(state, settings));
}

// The plotter and the LaserJet on the plotter port: tested first, `sending` shown while
// the plot goes out.
void portPlotCommand(ViewerState& state, const ShellSettings& settings, const char* notReady, const char* sending,
                     PlotOutcome (*plotOnPort)(ViewerState&, const ShellSettings&)) {
  if (!PrinterReady(settings.plotterPort)) {
    detail::ShowAndWait(notReady);
    return;
  }
  plot::CPSTATLIN(sending);
  reportPlot(plotOnPort(state, settings));
}

}  // namespace

void WriteXyFile(const ViewerState& state, const ShellSettings& settings) {
  std::string answer;
  plot::CPASKSTR("SAVE: Enter Filename <ORVANEW>: ", answer);
  if (leftWithEsc(answer)) return;
  const std::optional<std::string> name = SaveFileName(answer, settings.dataDirectory);
  if (!name) {
    detail::ShowAndWait(RefusedNameMessage(FirstWordOf(answer)));
    return;
  }
  plot::CPSTATLIN("Save XY-data under filename : " + *name + "...");
  const suite::FileResult written = WriteXyFile(*name, state);
  if (!written.ok) detail::ShowAndWait(written.message);
}

void PlotCommand(ViewerState& state, ShellSettings& settings) {
  plot::CPSTATLIN("PLOT TO: [F]ile  [P]lotter [H]P-Laserjet ?");
  switch (detail::ReadOneKey()) {
    case 'F': plotFileCommand(state, settings); break;
    case 'P':
      portPlotCommand(state, settings, kPlotterNotResponding, "Printing HPGL code on plotter . . .", PlotToPlotter);
      break;
    case 'H':
      portPlotCommand(state, settings, kPrinterNotResponding, "Printing HPGL code on HP LaserJet. . .", PlotToLaserJet);
      break;
    default: break;
  }
}

}  // namespace shell
