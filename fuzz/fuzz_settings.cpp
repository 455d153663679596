// ORVA-PC.INI (part 1) with the dataset D.ORV (part 2): a settings file the shell
// refuses changes no setting and no Dataset; one it reads saves into a file that
// reads back as the same settings.
#include "fuzz/shell_support.h"
#include "shell/settings/settings.h"

namespace {

// The settings as the shell saves them (written, read, and removed again).
std::string savedForm(const shell::ShellSettings& s) {
  if (!shell::SaveShellSettings(s, s.launchCode).ok) return "not saved";
  return fuzz::readFile(shell::kShellSettingsFileName).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 2);
  if (!fuzz::localOnly(in[0])) return 0;  // the dataset name stays in the sandbox
  fuzz::enterSandbox();
  shell::ShellSettings settings;
  shell::SetProgramDefaults(settings, "PROGRAM");
  shell::DatasetDocument doc;
  const std::string settingsBefore = savedForm(settings);
  const std::string datasetBefore = fuzz::savedForm(doc.data);
  fuzz::writeFile(shell::kShellSettingsFileName, in[0]);
  fuzz::writeFile("D.ORV", in[1]);

  const shell::FileResult r = shell::LoadShellSettings(settings, doc);
  if (!r.ok && r.message.rfind(shell::kShellSettingsFileName, 0) == 0) {
    fuzz::expect(savedForm(settings) == settingsBefore, "a refused settings file changed the settings");
    fuzz::expect(fuzz::savedForm(doc.data) == datasetBefore, "a refused settings file changed the Dataset");
    return 0;
  }
  const std::string saved = savedForm(settings);
  shell::ShellSettings again;
  shell::SetProgramDefaults(again, "PROGRAM");
  shell::DatasetDocument againDoc;
  const shell::FileResult back = shell::LoadShellSettings(again, againDoc);
  fuzz::expect(back.ok || back.message.rfind(shell::kShellSettingsFileName, 0) != 0,
               "saved settings do not read back: " + back.message);
  fuzz::expect(savedForm(again) == saved, "saved settings read back changed");
  return 0;
}
