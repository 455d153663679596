// The shell forms' options, colour sets, status hints and the dialog error box.
#include "shell/datawindows/formoptions.h"

#include "forms/sayget.h"
#include "toolbox/toolbox.h"

namespace shell {

const PaletteColourSet& PaletteColourSetOf(int palette) {
  // The check comes before the cast, as a negative number would turn into a huge index and make
  // at() throw. Palette 5 or -1 thus ends at entry 0.
  if (palette < 0 || palette >= static_cast<int>(kPaletteColourSets.size())) palette = 0;
  return kPaletteColourSets.at(static_cast<std::size_t>(palette));
}

void SetDataWindowFormOptions(forms::SayGetForm& form, int mode, const ShellColours& colours) {
  // Mode 1 sets the complete group of options afresh, so it can be repeated before each form, as
  // EditActiveWindow and the operator editor do.
  if (mode == 1) {
    forms::SayGetRepaintOff(form);
    forms::SayGetAutoSkipOff(form);
    forms::SayGetEscapeOn(form);
    forms::SayGetMessageRow(form, 25);
    forms::SayGetColors(form, colours.sayFg, colours.sayBg, colours.getFg, colours.getBg);
    forms::SayGetActiveColor(form, colours.activeFg, colours.activeBg);
  } else if (mode == 0) {
    forms::SayGetActiveColor(form, 0, 0);
    forms::SayGetRepaintOn(form);
    forms::SayGetAutoSkipOn(form);
    forms::SayGetEscapeOff(form);
  }
}

void ShowStatusHint(std::string_view hint) {
  pc::TextScreen& s = pc::screen();
  // The colour is read from column 1, which the hint itself does not overwrite. Nothing is padded,
  // so a shorter text would leave the end of the previous one on the row.
  s.writeText(2, pc::kScreenRows, hint, s.cell(1, pc::kScreenRows).attr);
}

std::vector<std::string> DialogErrorLines(std::string_view directory, std::string_view why) {
  std::vector<std::string> lines{" >>>  An ERROR has occurred <<<", "", " It is not possible to complete",
                                 " the requested function."};
  if (directory.empty()) return lines;
  // The path on a line of its own, its tail when it is longer than the box.
  constexpr std::size_t kPathRoom = pc::kScreenCols - 6;
  std::string path(directory);
  // The end of a long path is kept since it names the innermost directory. With 80 columns the
  // room is 74, so a path of 100 characters becomes "..." and its last 71.
  if (path.size() > kPathRoom) path = "..." + path.substr(path.size() - (kPathRoom - 3));
  // The reason is inserted as given and gets its full stop here, so callers pass it without one.
  lines.insert(lines.end(), {"", " The directory", " " + path, " cannot be read: " + std::string(why) + "."});
  return lines;
}

void ShowDialogError(std::string_view directory, std::string_view why) {
  toolbox::ErrorBox(DialogErrorLines(directory, why));
}

}  // namespace shell
