// The shell forms' options, colour sets, status hints and the dialog error box.
#include "shell/datawindows/formoptions.h"

#include "forms/sayget.h"
#include "toolbox/toolbox.h"

namespace shell {

const PaletteColourSet& PaletteColourSetOf(int palette) {
  if (palette < 0 || palette >= static_cast<int>(kPaletteColourSets.size())) palette = 0;
  return kPaletteColourSets.at(static_cast<std::size_t>(palette));
}

void SetDataWindowFormOptions(int mode, const ShellColours& colours) {
  if (mode == 1) {
    forms::SayGetRepaintOff();
    forms::SayGetAutoSkipOff();
    forms::SayGetEscapeOn();
    forms::SayGetMessageRow(25);
    forms::SayGetColors(colours.sayFg, colours.sayBg, colours.getFg, colours.getBg);
    forms::SayGetActiveColor(colours.activeFg, colours.activeBg);
  } else if (mode == 0) {
    forms::SayGetActiveColor(0, 0);
    forms::SayGetRepaintOn();
    forms::SayGetAutoSkipOn();
    forms::SayGetEscapeOff();
  }
}

void ShowStatusHint(std::string_view hint) {
  pc::TextScreen& s = pc::screen();
  s.writeText(2, pc::kScreenRows, hint, s.cell(1, pc::kScreenRows).attr);
}

std::vector<std::string> DialogErrorLines() {
  return {" >>>  An ERROR has occurred <<<", "", " It is not possible to complete", " the requested function."};
}

void ShowDialogError() { toolbox::ErrorBox(DialogErrorLines()); }

}  // namespace shell
