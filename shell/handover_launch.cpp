// The end of the shell at a hand-over: ORVA-PC.INI, CONTROL.INI, exit code 0.
#include "shell/handover.h"

#include "platform/dosfile.h"
#include "platform/runerror.h"

namespace shell {

bool WriteLaunchCodeFile(std::uint8_t code) {
  return pc::writeFileSafely(kLaunchCodeFileName, suite::launchCodeText(code)) == 0;
}

void HandOverToLauncher(std::uint8_t code) {
  WriteLaunchCodeFile(code);  // without it the launcher finds no new code
  pc::halt(0);
}

void HandOver(ShellSettings& settings, std::uint8_t code, bool resume) {
  settings.resumeFlag = resume ? 1 : 0;
  SaveShellSettings(settings, code);
  HandOverToLauncher(code);
}

}  // namespace shell
