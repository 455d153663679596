// The mouse-speed and warning-sound dialogs: small forms of number fields and a switch.
#include <functional>
#include <string>
#include <vector>

#include "toolbox/dialog_detail.h"
#include "toolbox/help.h"
#include "toolbox/optiondialogs.h"
#include "toolbox/toolbox.h"

namespace toolbox {

namespace {

constexpr int kWidth = 48;
constexpr int kValueCol = 32;  // interior column of the values
constexpr int kNumberWidth = 6;

struct FormField {
  std::string label;
  bool toggle = false;  // an on/off switch, else a number in [min, max]
  int min = 0, max = 0;
  LineEdit number;
  bool on = false;

  int value() const { return toggle ? int(on) : number.text.empty() ? -1 : std::stoi(number.text); }
  bool valid() const { return toggle || (value() >= min && value() <= max); }
};

FormField numberField(std::string label, int min, int max, int value) {
  FormField f{std::move(label), false, min, max, {}, false};
  f.number.digitsOnly = true;
  f.number.maxLength = std::to_string(max).size();
  f.number.Set(std::to_string(value));
  return f;
}

FormField toggleField(std::string label, bool on) { return FormField{std::move(label), true, 0, 0, {}, on}; }

// Up, Down, Tab and Shift-Tab go from field to field, Space turns a switch, a number
// field edits; false for a key that does nothing.
bool fieldKey(std::vector<FormField>& fields, std::size_t& focus, pc::PcKey key) {
  FormField& f = fields[focus];
  if (key == pc::extKey(pc::kScanUp) || key == pc::extKey(pc::kScanShiftTab))
    focus = (focus + fields.size() - 1) % fields.size();
  else if (key == pc::extKey(pc::kScanDown) || key == pc::charKey(pc::kKeyTab)) focus = (focus + 1) % fields.size();
  else if (f.toggle && key == pc::charKey(' ')) f.on = !f.on;
  else return !f.toggle && f.number.Key(key);
  return true;
}

// Runs the form; true, with the fields holding what was typed, when it was taken. With
// `test` set, a Test button calls it with the fields (when they are valid).
bool runForm(Kit& kit, std::string_view title, const char* helpKey, std::vector<FormField>& fields,
             const std::function<void(const std::vector<FormField>&)>& test) {
  const Look& look = kit.look();
  const CursorKeeper cursor;
  const int height = int(fields.size()) + 6;
  Window window = DialogWindow(look, kWidth, height, title);
  window.Activate();
  const int left = window.interiorLeft(), top = window.interiorTop();
  const ButtonRow buttons = DialogButtons(left, kWidth - 2, top + height - 4, bool(test));
  const auto rowOf = [&](std::size_t i) { return top + 1 + int(i); };
  std::size_t focus = 0;
  // The first field whose value lies outside its range (and the focus there), or none.
  const auto refused = [&]() {
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (!fields[i].valid()) {
        focus = i;
        WarningBeep(kit);
        return true;
      }
    return false;
  };
  ClickTracker clicks;
  for (;;) {
    TextCursorOff();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      FormField& f = fields[i];
      WriteText(left + 2, rowOf(i), f.label, look.box);
      if (f.toggle)
        WriteText(left + kValueCol - 1, rowOf(i), f.on ? "[X] ein" : "[ ] aus",
                  i == focus ? look.selected : look.field);
      else f.number.Draw(left + kValueCol - 1, rowOf(i), kNumberWidth, look.field, i == focus);
    }
    buttons.Draw(look, 0);
    const Input in = NextInput(clicks);
    const Answer answer = AnswerOf(in, buttons);
    if (answer == Answer::kNone && in.kind == Input::Kind::Click) {
      for (std::size_t i = 0; i < fields.size(); ++i)
        if (in.row == rowOf(i) && in.col >= left + kValueCol - 1 && in.col < left + kValueCol - 1 + kNumberWidth + 1) {
          if (fields[i].toggle && focus == i) fields[i].on = !fields[i].on;
          focus = i;
        }
    } else if (answer == Answer::kNone && !fieldKey(fields, focus, in.key)) {
      WarningBeep(kit);
    }
    if (answer == Answer::kCancel) return false;
    if (answer == Answer::kHelp) ShowHelpTopic(kit, helpKey);
    if (answer == Answer::kTest && !refused()) test(fields);
    if (answer == Answer::kOk && !refused()) return true;
  }
}

}  // namespace

int MouseSpeedDialog(Kit& kit) {
  std::vector<FormField> fields = {
      numberField("Tempo (1-100):", kMouseSpeedMin, kMouseSpeedMax, kit.settings.mouseSpeed)};
  if (!runForm(kit, "Mausgeschwindigkeit", "MAUSTEMPO", fields, nullptr)) return 0;
  kit.settings.mouseSpeed = std::uint16_t(fields[0].value());
  return 1;
}

int SoundDialog(Kit& kit) {
  const ToolboxConfigRecord& s = kit.settings;
  std::vector<FormField> fields = {
      numberField("Frequenz (20-20000 Hz):", kSoundFrequencyMin, kSoundFrequencyMax, s.soundFrequency),
      numberField("Dauer (10-2000 ms):", kSoundDurationMin, kSoundDurationMax, s.soundDuration),
      toggleField("Warnton:", s.soundOn),
  };
  const auto test = [](const std::vector<FormField>& f) { Beep(f[0].value(), f[1].value()); };
  if (!runForm(kit, "Warnton", "WARNTON", fields, test)) return 0;
  kit.settings.soundFrequency = std::uint16_t(fields[0].value());
  kit.settings.soundDuration = std::uint16_t(fields[1].value());
  kit.settings.soundOn = fields[2].on;
  return 1;
}

}  // namespace toolbox
