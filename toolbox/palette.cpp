// The palette dialog, and the kit palette set and got.
#include <algorithm>
#include <array>

#include "toolbox/dialog_detail.h"
#include "toolbox/help.h"
#include "toolbox/optiondialogs.h"

namespace toolbox {

namespace {

constexpr int kWidth = 40, kHeight = 11;
// There must be kPaletteCount names: a missing one would be a null pointer, and PaletteDialog
// builds a string from each.
constexpr std::array<const char*, kPaletteCount> kNames = {"Palette 0 (Standard)", "Palette 1", "Palette 2",
                                                           "Palette 3", "Palette 4 (monochrom)"};

// Up, Down (round), Home, End and the digits 0-4 move the highlight; false for other keys.
bool moveByKey(pc::PcKey key, int& chosen) {
  // Adding kPaletteCount - 1 steps back without going negative: with five palettes, 0 becomes 4 %
  // 5 = 4.
  if (key == pc::extKey(pc::kScanUp)) chosen = (chosen + kPaletteCount - 1) % kPaletteCount;
  else if (key == pc::extKey(pc::kScanDown)) chosen = (chosen + 1) % kPaletteCount;
  else if (key == pc::extKey(pc::kScanHome)) chosen = 0;
  else if (key == pc::extKey(pc::kScanEnd)) chosen = kPaletteCount - 1;
  else if (!key.extended() && key.ch >= '0' && key.ch < '0' + kPaletteCount) chosen = key.ch - '0';
  else return false;
  return true;
}

}  // namespace

int GetPalette(const Kit& kit) { return kit.settings.palette; }

void SetPalette(Kit& kit, int palette) {
  // Checked before the cast, which would turn -1 into 65535.
  if (palette >= 0 && palette < kPaletteCount) kit.settings.palette = std::uint16_t(palette);
}

int PaletteDialog(Kit& kit) {
  const Look& look = kit.look();
  const CursorKeeper cursor;
  TextCursorOff();
  Window window = DialogWindow(look, kWidth, kHeight, "Farbpalette");
  window.Activate();
  const int left = window.interiorLeft(), top = window.interiorTop();
  const ButtonRow buttons = DialogButtons(left, kWidth - 2, top + 7);
  // The settings field can hold any 16-bit number, so it is clamped to give the list a highlighted
  // row.
  int chosen = std::clamp(GetPalette(kit), 0, kPaletteCount - 1);
  ClickTracker clicks;
  for (;;) {
    for (int p = 0; p < kPaletteCount; ++p) {
      std::string text = std::string(" ") + kNames[std::size_t(p)];
      // Padded to 36 characters so that the highlight is a bar of even width; the click test below
      // covers the same 36 columns.
      text.resize(std::size_t(kWidth - 4), ' ');
      WriteText(left + 1, top + 1 + p, text, p == chosen ? look.selected : look.box);
    }
    buttons.Draw(look, 0);
    const Input in = NextInput(clicks);
    Answer answer = AnswerOf(in, buttons);
    if (answer == Answer::kNone && in.kind == Input::Kind::Click) {
      // Undoes the row sum used for drawing: a click in row top + 3 is palette 2.
      const int p = in.row - top - 1;
      if (p >= 0 && p < kPaletteCount && in.col > left && in.col < left + kWidth - 3) {
        // Compared before `chosen` changes; the other way round, the first click on a row would
        // already choose it.
        if (p == chosen) answer = Answer::kOk;
        chosen = p;
      }
    } else if (answer == Answer::kNone && !moveByKey(in.key, chosen)) {
      WarningBeep(kit);
    }
    if (answer == Answer::kOk) return chosen;
    // The dialog does not write the settings, so the stored value is still the one from before.
    if (answer == Answer::kCancel) return GetPalette(kit);
    if (answer == Answer::kHelp) ShowHelpTopic(kit, "FARBPALETTE");
  }
}

}  // namespace toolbox
