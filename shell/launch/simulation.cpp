// The start commands without a window: the engine on a dataset, the editor on a report.
#include "shell/handover/handover.h"
#include "shell/launch/launch_detail.h"

namespace shell {

void StartSimulation(CommandContext& context) {
  const std::string mask = context.datasetOpen ? context.document.fileName : context.settings.dataDirectory + "*.ORV";
  const FileDialogChoice choice = detail::ChooseFile(context, mask, kSimulationDialogTitle);
  if (choice.result != 1) return;
  detail::HandOverOrSay(context, PrepareSimulation(context.settings, choice.path), kLaunchEngine);
}

void StartReportEditor(CommandContext& context) {
  const FileDialogChoice choice =
      detail::ChooseFile(context, context.settings.dataDirectory + "*.LST", kReportDialogTitle);
  if (choice.result != 1) return;
  detail::HandOverOrSay(context, WriteReportEditorParameters({detail::Trimmed(choice.path)}), kLaunchVaskpad);
}

}  // namespace shell
