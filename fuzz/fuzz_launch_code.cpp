// CONTROL.INI: any content gives a launch code without ending the launcher, and the
// " 1" the launcher writes back reads as 1.
#include "fuzz/support.h"
#include "launcher/launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterSandbox();
  fuzz::writeFile("CONTROL.INI", std::string_view(reinterpret_cast<const char*>(data), size));
  const fuzz::Ending end = fuzz::run([] {
    launcher::ReadLaunchCodeFile();
    fuzz::expect(launcher::WriteLaunchCodeFile() == 0, "CONTROL.INI cannot be rewritten");
    fuzz::expect(launcher::ReadLaunchCodeFile() == launcher::RunShell, "the launcher's CONTROL.INI does not read as 1");
  });
  fuzz::expectEnding(end, {}, "the launch-code file");
  return 0;
}
