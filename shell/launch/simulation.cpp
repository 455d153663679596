// The start commands without a window: the engine on a dataset, the editor on a report.
#include "shell/handover/handover.h"
#include "shell/launch/launch_detail.h"
#include <optional>
#include "forms/textconv.h"
#include "platform/core/files.h"

namespace shell {

namespace {

// The dataset file as the engine will read it; none when it cannot be read, which the
// engine then reports itself.
std::optional<Dataset> readChosenDataset(const std::string& path) {
  if (!pc::isPlainFile(path)) return std::nullopt;
  DatasetDocument chosen{.data = {}, .fileName = path, .modified = false};
  if (!ReadDataset(chosen).ok) return std::nullopt;
  return chosen.data;
}

// What is wrong with the dataset's frequency window: it is empty, or it holds none of
// the given resonance frequencies (marked ones are images of given ones); empty when
// the window is usable.
std::string frequencyWindowFault(const Dataset& d) {
  const std::string window = forms::TrimLeft(forms::RealToText(d.minFrequency, 10, 3)) + " to " +
                             forms::TrimLeft(forms::RealToText(d.maxFrequency, 10, 3)) + " Hz";
  if (d.maxFrequency <= d.minFrequency) return "The frequency window " + window + " is empty.";
  for (int spin = 1; spin <= d.spinCount && spin <= kMaxSpins; ++spin) {
    const long double f = d.frequencyAndJ.at(0).at(std::size_t(spin));
    if (!d.marks.at(0).at(std::size_t(spin)) && f >= d.minFrequency && f <= d.maxFrequency) return {};
  }
  return "The frequency window " + window +
         " holds none of the\rresonance frequencies: the simulation may find no line.";
}

// False when the chosen dataset's window is unusable and the user answers no.
bool frequencyWindowAccepted(const CommandContext& context, const std::string& path) {
  const std::optional<Dataset> chosen = readChosenDataset(path);
  if (!chosen) return true;
  const std::string fault = frequencyWindowFault(*chosen);
  if (fault.empty()) return true;
  const std::string text =
      fault + "\rIt is set by Min./Max. resonance frequency in Main Parameters.\r\rSimulate all the same?";
  return toolbox::YesNoBox(text, context.look) == toolbox::kYes;
}

}  // namespace

void StartSimulation(CommandContext& context) {
  const std::string mask = context.datasetOpen ? context.document.fileName : context.settings.dataDirectory + "*.ORV";
  const FileDialogChoice choice = detail::ChooseFile(context, mask, kSimulationDialogTitle);
  if (choice.result != 1 || !frequencyWindowAccepted(context, choice.path)) return;
  detail::HandOverOrSay(context, PrepareSimulation(context.settings, choice.path), kLaunchEngine);
}

void StartReportEditor(CommandContext& context) {
  const FileDialogChoice choice =
      detail::ChooseFile(context, context.settings.dataDirectory + "*.LST", kReportDialogTitle);
  if (choice.result != 1) return;
  detail::HandOverOrSay(context, WriteReportEditorParameters({detail::Trimmed(choice.path)}), kLaunchVaskpad);
}

}  // namespace shell
