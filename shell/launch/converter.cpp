// JOVK: a Nubaron file chosen, the launch window, JOVK.INI, the hand-over.
#include "forms/sayget.h"
#include "shell/handover/handover.h"
#include "shell/launch/launch_detail.h"

namespace shell {

namespace {

using forms::SayGetType;

// Runs the converter's start command, from choosing the input file to handing over. StartConverter
// keeps the window's values in a local ConverterWindow, which defineForm binds to the form's
// fields, so they hold the user's input when the form ends. The output path is derived from the
// typed name only after the form is accepted.
constexpr detail::WindowArea kArea{3, 4, 74, 9};
constexpr int kPromptCol = 5;
// Last column inside the frame: the area covers columns 3 to 76, and 76 is the border.
constexpr int kInnerRight = 75;
constexpr std::string_view kFileLine = "Name of Nubaron file: ";

// The window's values: the job, and the output name as typed.
struct ConverterWindow {
  ConverterParameters job;
  std::string outputName = "EXPERIM.XYP";
};

void defineForm(forms::SayGetForm& form, ConverterWindow& w) {
  ConverterParameters& j = w.job;
  forms::SayText(
      form, kPromptCol, 6,
      std::string(kFileLine) + detail::FittedPath(j.experimentPath, kInnerRight - kPromptCol + 1 - kFileLine.size()));
  forms::SayGetAdd(form, kPromptCol, 8,
                   "Filename for converted data   : ", forms::SayGetString{&w.outputName, int(kOutputNameWidth)},
                   SayGetType::String, int(kOutputNameWidth), 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, kPromptCol, 9,
                   "Title ....................... : ", forms::SayGetString{&j.title, int(kLaunchTitleLength)},
                   SayGetType::String, int(kLaunchTitleLength), 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, kPromptCol, 10, "Normalized spectrum .... (Y/N): ", forms::SayGetString{&j.normalise, 1},
                   SayGetType::String, 1, 0);
  forms::SayGetPicture(form, "@A");
  // Leaving the field with Ctrl-Q or Esc skips this check, which is why StartConverter also passes
  // the flag to ReadLaunchForm.
  forms::SayGetValidHook(form, [&form] { ValidateYesNo(form); });
}

}  // namespace

void StartConverter(CommandContext& context) {
  const FileDialogChoice choice =
      detail::ChooseFile(context, context.settings.dataDirectory + "*.EXP", kConverterDialogTitle);
  // No window is open yet, so nothing has to be closed on this way out.
  if (choice.result != 1) return;  // no converter without its input file
  ConverterWindow w;
  w.job.experimentPath = detail::Trimmed(choice.path);
  detail::OpenWindow(context, kArea, "Editing...       ", " Input data for Nubaron conversion routine ", 5);
  if (detail::ReadLaunchForm(
          context.sayGet, [&] { defineForm(context.sayGet, w); }, {&w.job.normalise},
          [&] { return detail::MayWriteOutput(context, w.outputName, ".XYP"); })) {
    // Same name, extension and directory as in MayWriteOutput, so the file the user agreed to
    // replace is the one named in the job.
    w.job.outputPath = OutputPathFromName(w.outputName, ".XYP", context.settings.dataDirectory);
    detail::HandOverOrSay(context, WriteConverterParameters(w.job), kLaunchJovk);
  }
  // Reached after Esc and after a failed hand-over; a successful one does not return.
  detail::CloseLaunchWindow(context);
}

}  // namespace shell
