// The line-list summary of the KELB and DUNO windows: it never ends the shell; a list it
// cannot read gives a result that is not ok, with its message, and a list it reads gives
// a title of at most 35 characters and at least one line.
#include "fuzz/support.h"
#include "shell/handover/handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterSandbox();
  fuzz::writeFile("L.FRE", std::string_view(reinterpret_cast<const char*>(data), size));
  shell::LineListSummary s;
  const fuzz::Ending end = fuzz::run([&] { s = shell::ReadLineListSummary("L.FRE"); });
  fuzz::expectEnding(end, {}, "the line-list summary");
  if (end.ended) return 0;
  if (!s.result.ok) {
    fuzz::expect(!s.result.message.empty(), "a refused line list without its message");
    return 0;
  }
  fuzz::expect(s.count >= 1 && s.title.size() <= shell::kLaunchTitleLength, "a summary outside its limits");
  return 0;
}
