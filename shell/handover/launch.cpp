// The end of the shell at a hand-over: ORVA-PC.INI, the screen, CONTROL.INI, exit code 0;
// and, back in the shell, whether the engine's run wrote the spectrum.
#include "shell/handover/handover.h"

#include "platform/core/dosfile.h"
#include "platform/core/files.h"
#include "platform/core/runerror.h"
#include "shell/dataset/dataset.h"

namespace shell {

FileResult WriteLaunchCodeFile(std::uint8_t code) {
  const int error = pc::writeFileSafely(kLaunchCodeFileName, suite::LaunchCodeText(code));
  if (error == 0) return {};
  return {false, std::string(kLaunchCodeFileName) + " cannot be written: " + WriteFailure(error, kLaunchCodeFileName)};
}

void HandOverToLauncher(std::uint8_t code) {
  WriteLaunchCodeFile(code);  // without it the launcher finds no new code
  pc::halt(0);
}

FileResult SaveHandOverSettings(ShellSettings& settings, const std::string& datasetFileName, std::uint8_t code,
                                bool resume) {
  const ShellSettings before = settings;
  settings.datasetFileName = datasetFileName;
  settings.resumeFlag = resume ? 1 : 0;
  const FileResult saved = SaveShellSettings(settings, code);
  if (!saved.ok) settings = before;
  return saved;
}

FileResult HandOver(ShellSettings& settings, const std::string& datasetFileName, std::uint8_t code, bool resume,
                    const std::function<void()>& shutdownScreen) {
  const FileResult saved = SaveHandOverSettings(settings, datasetFileName, code, resume);
  if (!saved.ok) return saved;
  if (shutdownScreen) shutdownScreen();
  HandOverToLauncher(code);
}

bool SpectrumFromLastRun(const std::string& spectrumPath) {
  std::int64_t spectrum = 0, handedOver = 0;
  if (pc::fileWriteTime(spectrumPath, spectrum) != 0) return false;
  if (pc::fileWriteTime(kEngineControlFileName, handedOver) != 0) return true;
  return spectrum >= handedOver;
}

}  // namespace shell
