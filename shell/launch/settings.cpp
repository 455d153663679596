// The settings windows: Printer Setup, Plot Layout and Output Parameters.
#include "forms/sayget.h"
#include "forms/sayget_read.h"
#include "shell/launch/launch_detail.h"

#include <array>
#include <utility>

namespace shell {

namespace {

using forms::SayGetType;

// Back to the menus: with a dataset open its FileIndicator and data window, else the
// empty desktop.
void closeSettingsWindow(CommandContext& context) {
  if (context.datasetOpen) detail::ShowMenus(context, MenuDesktop(true));
  else detail::CloseLaunchWindow(context);
}

// A Y/N setting edited through a copy, which is taken only when it is "Y" or "N" (Esc
// and Ctrl-Q skip the field's own check).
struct YesNoCopy {
  forms::SayGetForm& form;
  std::string what;
  // A reference, so take() writes straight through to the caller's string, which must outlive this
  // object.
  std::string& setting;
  // Filled from setting, which therefore has to stay declared before it: members are initialised
  // in the order of declaration. Callers give only the first three members.
  std::string copy = setting;

  // Hands the form the address of copy. From here until the read is over the object must not be
  // moved or copied, or the form would edit a string that is no longer this one.
  void add(int col, int row, std::string_view prompt) {
    forms::SayGetAdd(form, col, row, prompt, forms::SayGetString{&copy, 1}, SayGetType::String, 1, 0);
    forms::SayGetPicture(form, "@A");
    // Captures the form itself and not this object, so the hook does not depend on where the
    // YesNoCopy lives.
    forms::SayGetValidHook(form, [&f = form] { ValidateYesNo(f); });
  }
  // To be called after SayGetRead. With the setting at "Y", a copy of "N" replaces it, while a
  // blank or a small "n" leaves "Y" in force and says so on the form.
  void take() {
    if (copy == "Y" || copy == "N") setting = copy;
    else forms::SayGetMessage(form, what + ": Y or N, kept " + setting + "  Press any key...");
  }
};

}  // namespace

// The fields are bound to the settings themselves, unlike the Y/N fields of the other two windows,
// so there is no step after the read that copies values back.
void EditPrinterSetup(CommandContext& context) {
  ShellSettings& s = context.settings;
  detail::OpenWindow(context, {8, 8, 65, 11}, "Editing...            ", " Printer Setup ", 10);
  forms::SayGetForm& form = context.sayGet;
  forms::SayGetAdd(form, 10, 10, "Printer on (1=LPT1 ; 2=LPT2) : ", &s.printerPort, SayGetType::Byte, 1, 0);
  forms::SayGetRange(form, "1", "2");
  forms::SayGetAdd(form, 10, 12, "Left Margin for Printer .....: ", &s.printerLeftMargin, SayGetType::Byte, 2, 0);
  forms::SayGetRange(form, "0", "20");
  forms::SayGetAdd(form, 10, 14, "Printer Initialization String: ",
                   forms::SayGetString{&s.printerInitString, int(kPrinterInitLength)}, SayGetType::String,
                   int(kPrinterInitLength), 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, 10, 16, "Plotter on (1=LPT1 ;  2=LPT2): ", &s.plotterPort, SayGetType::Byte, 1, 0);
  // Ports are stored as 1 or 2. The plot code subtracts 1 to get the number of the printer port,
  // so 1 becomes 0.
  forms::SayGetRange(form, "1", "2");
  forms::SayGetRead(form);
  closeSettingsWindow(context);
}

// Texts are edited in place in the settings and the three flags through copies, which is why the
// work after the read differs for the two kinds.
void EditPlotLayout(CommandContext& context) {
  ShellSettings& s = context.settings;
  detail::OpenWindow(context, {7, 8, 69, 10}, "Editing...    ", " Configure Plot ", 9);
  forms::SayGetForm& form = context.sayGet;
  forms::SayGetAdd(form, 9, 10, "Title for plot ....... : ", forms::SayGetString{&s.plotTitle, int(kPlotTitleLength)},
                   SayGetType::String, int(kPlotTitleLength), 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, 9, 11, "Text along X-axis .... : ", forms::SayGetString{&s.xAxisText, int(kAxisTextLength)},
                   SayGetType::String, 15, 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, 9, 12, "Text along Y-axis .... : ", forms::SayGetString{&s.yAxisText, int(kAxisTextLength)},
                   SayGetType::String, 15, 0);
  forms::SayGetPicture(form, "@K");
  // The whole array is built before the first add(), so the elements already have their final
  // addresses when the form receives pointers to their copies.
  std::array<YesNoCopy, 3> flags{
      {{form, "Draw X-axis", s.drawXAxis}, {form, "Draw Y-axis", s.drawYAxis}, {form, "Draw border", s.drawBorder}}};
  flags[0].add(9, 13, "Draw X-axis ? ....(Y/N): ");
  flags[1].add(9, 14, "Draw Y-axis ? ....(Y/N): ");
  flags[2].add(9, 15, "Draw border ? ....(Y/N): ");
  forms::SayGetRead(form);
  // By reference, so that take() works on the very objects the form edited. Each flag is judged by
  // itself: one refused answer does not hold back the other two.
  for (YesNoCopy& flag : flags) flag.take();
  // Only after the read, since the form works directly on these strings.
  s.plotTitle = detail::Trimmed(s.plotTitle);
  s.xAxisText = detail::Trimmed(s.xAxisText);
  s.yAxisText = detail::Trimmed(s.yAxisText);
  closeSettingsWindow(context);
}

void EditPlotOutput(CommandContext& context) {
  ShellSettings& s = context.settings;
  // Two columns wider than the 56 of old: the plot file's input ends in column 70.
  detail::OpenWindow(context, {14, 4, 58, 18}, "Editing...         ", " Configure Output ", 16, 17);
  forms::SayGetForm& form = context.sayGet;
  // The setting is a truth value but the form edits text, so it goes through a "Y" or "N" string
  // and back.
  std::string colourFlag = s.colourFlag ? "Y" : "N";
  // The setting behind this copy is the local string above, not the settings' own flag.
  YesNoCopy colour{form, "Color", colourFlag};
  colour.add(16, 6, "Color ? ... (Y/N): ");
  forms::SayGetAdd(form, 16, 7, "Select pen speed : ", &s.penSpeed, SayGetType::Byte, 3, 0);
  forms::SayGetRange(form, "1", "128");
  forms::SayText(form, 16, 8, ">>> PAPER SIZE/ORIENTATION <<<");
  forms::SayText(form, 16, 9, "1=DINA4 landscape 2=DINA4 portrait:");
  // One field for the list on rows 9 and 10; the text before it is only the upper half of the
  // prompt. PaperFor turns the chosen code into the plotting area.
  forms::SayGetAdd(form, 16, 10, "3=DINA3 landscape 4=DINA3 portrait:", &s.paper, SayGetType::Byte, 1, 0);
  forms::SayGetRange(form, "1", "4");
  forms::SayGetAdd(form, 16, 11, "Length of X-axis ..... [mm] : ", &s.xAxisLength, SayGetType::Real, 6, 2);
  forms::SayGetAdd(form, 16, 12, "Length of Y-axis ..... [mm] : ", &s.yAxisLength, SayGetType::Real, 6, 2);
  forms::SayText(form, 16, 13, ">>> MARGINS <<<");
  forms::SayGetAdd(form, 16, 14, "Upper / Lower ........ [mm] : ", &s.upperMargin, SayGetType::Real, 5, 2);
  // Second field of row 14: its prompt is just the colon, because the text at column 16 already
  // names both margins. Row 15 is built in the same way.
  forms::SayGetAdd(form, 51, 14, ": ", &s.lowerMargin, SayGetType::Real, 5, 2);
  forms::SayGetAdd(form, 16, 15, "Left / Right ......... [mm] : ", &s.leftMargin, SayGetType::Real, 5, 2);
  forms::SayGetAdd(form, 51, 15, ": ", &s.rightMargin, SayGetType::Real, 5, 2);
  forms::SayGetAdd(form, 16, 16, "Character size ....... [mm] : ", &s.characterSize, SayGetType::Word, 2, 0);
  forms::SayGetAdd(form, 16, 17, "Margin/Axes distance   [mm] : ", &s.marginAxesDistance, SayGetType::Real, 5, 2);
  forms::SayGetAdd(form, 16, 18, "Character set (1=HPGL 2=PC8): ", &s.hpglCharSet, SayGetType::Byte, 1, 0);
  forms::SayGetRange(form, "1", "2");
  // Edited as a copy because the typed text is not stored as it stands: PlotFileNameFromInput
  // makes the file name from it after the read.
  std::string plotFile = s.plotFileName;
  // The prompt takes 30 characters from column 16, so the 25 places of the input run from column
  // 46 to column 70, one short of the frame in column 71.
  forms::SayGetAdd(form, 16, 19, "Name of plotfile .......... : ", forms::SayGetString{&plotFile, 25},
                   SayGetType::String, 25, 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetRead(form);
  colour.take();
  // Has to follow take(). After a refused answer colourFlag still holds the old letter, so the
  // setting comes out unchanged.
  s.colourFlag = colourFlag == "Y";
  s.plotFileName = PlotFileNameFromInput(plotFile);
  closeSettingsWindow(context);
}

}  // namespace shell
