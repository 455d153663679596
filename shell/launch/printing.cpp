// File, Print and NMR, Print Report: the printer tested, the listing with its texts on
// row 25, and what went wrong said in a message box.
#include "platform/core/runerror.h"
#include "shell/launch/launch_detail.h"
#include "shell/printing/printing.h"

namespace shell {

namespace {

constexpr std::string_view kPrintingStopped = "Printing stopped: the printer is not responding!";

// Row 25 blank in the status colour with `text` from column 2 (cut at column 80).
void statusLine(const CommandContext& context, std::string_view text) {
  toolbox::ClearStatusRow(context.look.status);
  toolbox::WriteText(2, pc::kScreenRows, text, context.look.status);
}

// The menus' row 25 again after printing.
void printed(CommandContext& context) {
  context.desktop.menuHint = true;
  context.desktop.fileIndicator = context.datasetOpen;
  if (context.redrawDesktop) context.redrawDesktop();
}

bool printerReady(const CommandContext& context) {
  if (PrinterReady(context.settings.printerPort)) return true;
  detail::Tell(context, std::string(kPrinterNotResponding));
  return false;
}

}  // namespace

void PrintDatasetCommand(CommandContext& context) {
  if (!printerReady(context)) return;
  statusLine(context, "Printing file on printer . . .");
  const bool ok = PrintDatasetReport(context.document, context.settings);
  printed(context);
  if (!ok) detail::Tell(context, std::string(kPrintingStopped));
}

void PrintReportCommand(CommandContext& context) {
  const FileDialogChoice choice =
      detail::ChooseFile(context, context.settings.dataDirectory + "*.LST", kPrintReportDialogTitle);
  if (choice.result != 1 || !printerReady(context)) return;
  statusLine(context, "Print file:" + choice.path + " on printer . . . ");
  const int result = PrintTextFile(choice.path, context.settings);
  printed(context);
  if (result == pc::kDeviceFault) detail::Tell(context, std::string(kPrintingStopped));
  else if (result != 0)
    detail::Tell(context, "The report cannot be opened:\r" + choice.path + "\r" + toolbox::RunErrorText(result));
}

}  // namespace shell
