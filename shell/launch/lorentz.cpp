// KELB and DUNO: a line list chosen, its summary as the defaults of the launch window,
// KELB.INI or DUNO.INI, the hand-over.
#include "forms/sayget.h"
#include "forms/textconv.h"
#include "shell/handover/handover.h"
#include "shell/launch/launch_detail.h"
#include "suite/limits.h"

namespace shell {

namespace {

using forms::SayGetType;

// What differs between the two windows.
struct LorentzTexts {
  // Each view points at a string literal or a named constant, so the texts outlive every window.
  // The length of fileLine also sets how much of the line list's path fits beside it.
  std::string_view dialogTitle, windowTitle, fileLine, output, plotMinimum, plotMaximum, lineMinimum, lineMaximum,
      minimumIntensity, lastValue, dataPoints;
  // Decides more than the hand-over: defineForm picks the field of row 17 by it, and writeJob the
  // parameter file.
  std::uint8_t code;
};

// Initialised by position. The eleven texts share one type, so two in the wrong order would still
// compile and only show up as wrong prompts on the screen.
constexpr LorentzTexts kKelb{kKelbDialogTitle,
                             " Input data for Kelbo generator ",
                             "File with frequency data: ",
                             "File for Kelbo spectrum ...: ",
                             "Minimum frequency for plots  : ",
                             "Maximum frequency for plots  : ",
                             "Minimum frequency for lines  : ",
                             "Maximum frequency for lines  : ",
                             "Minimum intensity for lines  : ",
                             "Bandwidth factor - Band model    : ",
                             "Number of data points ------------> ",
                             kLaunchKelb};
constexpr LorentzTexts kDuno{kDunoDialogTitle,
                             " Input data for Dunora generator ",
                             "File for frequency data : ",
                             "File for Abs-Disp-Spectrum  : ",
                             "Minimum frequency for plots : ",
                             "Maximum frequency for plots : ",
                             "Minimum frequency for lines : ",
                             "Maximum frequency for lines : ",
                             "Minimum intensity for lines : ",
                             "Part of absorption in lineshape  : ",
                             "Number of data points ------------>",
                             kLaunchDuno};

// Column, row, width and height: the window covers columns 4 to 76 and rows 4 to 22, which leaves
// room for the form's last line on row 20.
constexpr detail::WindowArea kArea{4, 4, 73, 19};
constexpr int kPromptCol = 6;
// One column inside the right edge of kArea: 4 + 73 - 1 = 76, less one.
constexpr int kInnerRight = 75;

// The window's values: the job, and the output name as typed.
struct LorentzWindow {
  LorentzParameters job;
  // Kept apart from job.outputPath, which stays unset until writeJob turns the accepted name into
  // a path.
  std::string outputName;
  // Only one of these two values is used in a given window: this one for kLaunchKelb,
  // partOfAbsorption otherwise. The other keeps its default and is not written.
  std::int16_t bandWidthFactor = 30;
  pc::Real48 partOfAbsorption = 100.0L;
};

// Plot and line limits both start at the limits of the line list and can then be edited apart.
// Values not set here, such as the intensity, line width and data steps, keep the defaults of
// LorentzParameters.
LorentzWindow defaultsFor(const std::string& lineListPath, const LineListSummary& summary) {
  LorentzWindow w;
  w.job.lineListPath = detail::Trimmed(lineListPath);
  w.job.plotMinimum = w.job.lineMinimum = summary.lowerLimit;
  w.job.plotMaximum = w.job.lineMaximum = summary.upperLimit;
  w.job.numberOfLines = summary.count;
  w.job.title = summary.title;
  w.outputName = DefaultOutputName(lineListPath);
  return w;
}

// The form gets the addresses of members of w, so w must stay in place until the read is over.
// SayGetPicture, SayGetValidHook and SayGetRange name no field: they belong to the SayGetAdd just
// before them, and a field put in between would take over their settings.
void defineForm(forms::SayGetForm& form, const LorentzTexts& t, LorentzWindow& w) {
  LorentzParameters& j = w.job;
  // Columns 6 to 75 hold 70 characters. Both prompts take 26, which leaves 44 for the path. The
  // subtraction is unsigned, so a prompt must not be longer than 70 characters.
  const std::size_t room = kInnerRight - kPromptCol + 1 - t.fileLine.size();
  forms::SayText(form, kPromptCol, 6, std::string(t.fileLine) + detail::FittedPath(j.lineListPath, room));
  forms::SayText(form, kPromptCol, 7, "Number of lines in spectrum : " + forms::IntegerToText(j.numberOfLines, 4));
  forms::SayGetAdd(form, kPromptCol, 9, t.output, forms::SayGetString{&w.outputName, int(kOutputNameWidth)},
                   SayGetType::String, int(kOutputNameWidth), 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, kPromptCol, 10, t.plotMinimum, &j.plotMinimum, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, kPromptCol, 11, t.plotMaximum, &j.plotMaximum, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, kPromptCol, 12, t.lineMinimum, &j.lineMinimum, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, kPromptCol, 13, t.lineMaximum, &j.lineMaximum, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, kPromptCol, 14, t.minimumIntensity, &j.minimumIntensity, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, kPromptCol, 15, "Line width at half height ...... : ", &j.lineWidth, SayGetType::Real, 10, 3);
  // "spec." on the screen: line-specific. Character 171 of code page 437 is the half.
  forms::SayGetAdd(form, kPromptCol, 16,
                   "Line spec. width @ \xAB height (Y/N): ", forms::SayGetString{&j.lineSpecificWidths, 1},
                   SayGetType::String, 1, 0);
  forms::SayGetPicture(form, "@A");
  forms::SayGetValidHook(form, [&form] { ValidateYesNo(form); });
  // The two fields differ in type as well as in text: a whole number of 3 places for the one, a
  // real with 2 decimals for the other.
  if (t.code == kLaunchKelb)
    forms::SayGetAdd(form, kPromptCol, 17, t.lastValue, &w.bandWidthFactor, SayGetType::Integer, 3, 0);
  else forms::SayGetAdd(form, kPromptCol, 17, t.lastValue, &w.partOfAbsorption, SayGetType::Real, 6, 2);
  forms::SayGetAdd(form, kPromptCol, 18,
                   "Title .......................... : ", forms::SayGetString{&j.title, int(kLaunchTitleLength)},
                   SayGetType::String, int(kLaunchTitleLength), 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, kPromptCol, 19, "Number of data steps ........... : ", &j.dataSteps, SayGetType::Integer, 4,
                   0);
  // The limits are passed as text, taken from the suite's constants so that the form follows them
  // when they change.
  forms::SayGetRange(form, std::to_string(suite::kMinDataSteps), std::to_string(suite::kMaxDataSteps));
  // N steps have N + 1 end points: 1000 steps show 1001. This is plain text worked out when the
  // form is defined, not a field bound to dataSteps.
  forms::SayText(form, kPromptCol, 20, std::string(t.dataPoints) + forms::IntegerToText(j.dataSteps + 1, 4));
}

// Runs after the form was accepted, as the path comes from the final output name. It has to be set
// before the job goes into either parameter structure.
FileResult writeJob(const LorentzTexts& t, LorentzWindow& w, const std::string& dataDirectory) {
  w.job.outputPath = OutputPathFromName(w.outputName, ".XYP", dataDirectory);
  if (t.code == kLaunchKelb) return WriteBandspecificLorentzParameters({w.job, w.bandWidthFactor});
  return WriteNormalLorentzParameters({w.job, w.partOfAbsorption});
}

void startLorentz(CommandContext& context, const LorentzTexts& t) {
  const FileDialogChoice choice = detail::ChooseFile(context, context.settings.dataDirectory + "*.FRE", t.dialogTitle);
  if (choice.result != 1) return;  // no tool without its line list
  const LineListSummary summary = ReadLineListSummary(choice.path);
  // Nothing has been opened yet at this point, so the message is enough and no window needs
  // closing.
  if (!summary.result.ok) return detail::Tell(context, summary.result.message);
  LorentzWindow w = defaultsFor(choice.path, summary);
  detail::OpenWindow(context, kArea, "Editing...         ", t.windowTitle, 6);
  // The parameter file is written only when ReadLaunchForm returns true. The callbacks hold
  // references to w, t and context, which all live until this function ends.
  if (detail::ReadLaunchForm(
          context.sayGet, [&] { defineForm(context.sayGet, t, w); }, {&w.job.lineSpecificWidths},
          [&] { return detail::MayWriteOutput(context, w.outputName, ".XYP"); }))
    detail::HandOverOrSay(context, writeJob(t, w, context.settings.dataDirectory), t.code);
  // Reached after an accepted form and after an abandoned one, so the window opened above is
  // closed on both ways.
  detail::CloseLaunchWindow(context);
}

}  // namespace

void StartBandspecificLorentz(CommandContext& context) { startLorentz(context, kKelb); }
void StartNormalLorentz(CommandContext& context) { startLorentz(context, kDuno); }

}  // namespace shell
