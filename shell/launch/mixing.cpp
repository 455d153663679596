// ZOLT and RAVO: the files chosen one dialog after another, the launch window with their
// weights and numbers of spins, ZOLT.INI or RAVO.INI, the hand-over.
#include "forms/sayget.h"
#include "forms/textconv.h"
#include "shell/handover/handover.h"
#include "shell/launch/launch_detail.h"

#include <array>

namespace shell {

namespace {

using forms::SayGetType;

constexpr int kLeft = 3, kTop = 4, kWidth = 74;
constexpr int kPromptCol = 5;

// Up to `limit` files, a dialog each. Cancelling the first or second dialog starts
// nothing (no files come back); cancelling a later one, or a dialog that fails, ends
// the choosing with the files chosen so far.
std::vector<ConnectedFile> chooseFiles(const CommandContext& context, std::size_t limit, const std::string& mask,
                                       std::uint8_t spins) {
  std::vector<ConnectedFile> files;
  for (std::size_t i = 1; i <= limit; ++i) {
    const FileDialogChoice choice = detail::ChooseFile(context, mask, ConnectDialogTitle(int(i)));
    if (choice.result == toolbox::kDialogCancelled && i < 3) return {};
    if (choice.result != 1) break;
    files.push_back({detail::Trimmed(choice.path), 1.0L, spins});
  }
  return files;
}

// The window's values.
struct MixWindow {
  std::vector<ConnectedFile> files;
  std::string outputName;
  std::string title = " ";
  bool weights = true;                                   // a weight and a number of spins per file
  std::array<std::uint8_t, kMaxConnectedFiles> spins{};  // the form's byte fields, the files' spins
};

void defineForm(forms::SayGetForm& form, MixWindow& w, std::string_view outputPrompt) {
  forms::SayGetAdd(form, kPromptCol, 6, outputPrompt, forms::SayGetString{&w.outputName, int(kOutputNameWidth)},
                   SayGetType::String, int(kOutputNameWidth), 0);
  forms::SayGetPicture(form, "@K");
  forms::SayGetAdd(form, kPromptCol, 7,
                   "Title .......................... : ", forms::SayGetString{&w.title, int(kLaunchTitleLength)},
                   SayGetType::String, int(kLaunchTitleLength), 0);
  forms::SayGetPicture(form, "@K");
  if (!w.weights) return;
  for (std::size_t i = 1; i <= w.files.size(); ++i) {
    ConnectedFile& f = w.files.at(i - 1);
    const int row = int(i) + 7;
    forms::SayText(form, kPromptCol, row, "Weight/no. spins in spectrum #." + forms::IntegerToText(int(i), 2));
    forms::SayGetAdd(form, 38, row, ": ", &f.weight, SayGetType::Real, 6, 2);
    forms::SayGetAdd(form, 47, row, "/ ", &w.spins.at(i - 1), SayGetType::Byte, 2, 0);
    // ZOLT divides by 2^(spins - 1) and RAVO multiplies by the spins: 0 is no spectrum.
    forms::SayGetRange(form, "1", "99");
  }
}

// The window over the chosen files, the output's `extension`; false after Esc.
bool readWindow(const CommandContext& context, MixWindow& w, std::string_view editing, std::string_view title,
                std::string_view outputPrompt, const std::string& extension) {
  detail::OpenWindow(context, {kLeft, kTop, kWidth, int(w.files.size()) + 6}, editing, title, 5);
  for (std::size_t i = 0; i < w.files.size(); ++i) w.spins.at(i) = static_cast<std::uint8_t>(w.files[i].spins);
  const bool read = detail::ReadLaunchForm(
      context.sayGet, [&] { defineForm(context.sayGet, w, outputPrompt); }, {},
      [&] { return detail::MayWriteOutput(context, w.outputName, extension); });
  for (std::size_t i = 0; i < w.files.size(); ++i) w.files[i].spins = w.spins.at(i);
  return read;
}

}  // namespace

std::string ConnectDialogTitle(int i) {
  return "Select spectrum number " + forms::IntegerToText(i, 2) + " to connect :";
}

void StartLineSpectrumAddition(CommandContext& context) {
  MixWindow w;
  w.files = chooseFiles(context, kMaxConnectedFiles, context.settings.dataDirectory + "*.FRE", 1);
  if (w.files.empty()) return;
  w.outputName = "ZOLTERN.FRE";
  if (readWindow(context, w, "Editing...    ", " Input data for Line Spectrum addition ",
                 "Name of line spectrum to connect : ", ".FRE")) {
    const LineSpectrumAdditionParameters p{
        w.files, OutputPathFromName(w.outputName, ".FRE", context.settings.dataDirectory), w.title};
    detail::HandOverOrSay(context, WriteLineSpectrumAdditionParameters(p), kLaunchZolt);
  }
  detail::CloseLaunchWindow(context);
}

void StartLorentzMixing(CommandContext& context, std::uint8_t mode) {
  MixWindow w;
  w.weights = mode == 0;
  // Intensity subtraction takes no weights: RAVO's method 2 uses neither them nor the spins.
  w.files = chooseFiles(context, w.weights ? kMaxConnectedFiles : 2, context.settings.dataDirectory + "*.XYP",
                        w.weights ? 1 : 0);
  if (w.files.empty()) return;
  w.outputName = "RAVONA";
  const std::string yesNo = w.weights ? "Y" : "N";
  if (readWindow(context, w, "Editing...       ",
                 w.weights ? " Input data for Lorentz-Mix generator " : " Input data for Lorentz-Diff generator ",
                 "Name of Lorentz spectrum to connect : ", ".XYP")) {
    const LorentzMixParameters p{w.files, OutputPathFromName(w.outputName, ".XYP", context.settings.dataDirectory),
                                 w.title, ConnectionMethodFor(mode, yesNo, w.files)};
    detail::HandOverOrSay(context, WriteLorentzMixParameters(p), kLaunchRavo);
  }
  detail::CloseLaunchWindow(context);
}

}  // namespace shell
