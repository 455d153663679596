// The start and end every tool runs around its work, and the run-time error text.

#include "platform/text/keyboard.h"
#include "platform/core/process.h"
#include "platform/core/runerror.h"
#include "toolbox/toolbox.h"
#include "tools/common/tools.h"

namespace tools {

// Brackets a tool's work between a common start and a common end, with a failure message for use
// in between. CommonStart returns only when the parameter file is open, because a failed open
// leads through CheckMessage to CommonEnd, which halts; callers can therefore read from it without
// a test. CheckMessage itself returns after the key, so whoever calls it decides whether the run
// goes on.
void CommonStart(ToolScreen& ts, const ToolIdentity& tool, pc::TextReader& parameters) {
  pc::setBreakCheck(true);
  if (tool.cursorOffBeforeBanner) ts.CursorOff();
  ts.ShowBanner(tool.name, kBannerText, 2500);
  ts.DrawMainFrame(tool.name, 23);
  ts.SetColorScheme(2, false);
  ts.CenterText(2, kAuthorshipLine);
  ts.gotoXY(67, 2);
  ts.write(kVersionText);
  ts.InitColorSchemes();
  if (!tool.cursorOffBeforeBanner) ts.CursorOff();

  parameters.setIoChecking(false);
  const int failed = parameters.open(tool.parameterFile);
  // The outcome is already in `failed`; this call takes the pending I/O error, so that it is not
  // still standing when checking is switched on again.
  parameters.ioResult();
  parameters.setIoChecking(true);
  if (failed != 0) {
    CheckMessage(ts, tool.parameterMessage);
    CommonEnd(ts);
  }
}

std::string CreateFailedText(std::string_view path) {
  return PathMessage("File  <", path, "> could not be created!       ");
}

void CheckMessage(ToolScreen& ts, std::string_view text) {
  ts.SetColorScheme(1, true);
  ts.StatusMessage(text);
  FailureTones();
  WaitForKey();
  ts.InitColorSchemes();
}

void FinishTool(ToolScreen& ts, const ToolIdentity& tool) {
  ts.StatusMessage(tool.finishedMessage);
  Beep(2200, tool.finishedBeepMs);
  WaitForKey();
  CommonEnd(ts);
}

void CommonEnd(ToolScreen& ts) {
  ts.CursorOn();
  pc::halt(0);
}

std::string RunErrorMessage(int code, std::string_view place) {
  std::string text = "Runtime error " + std::to_string(code) + " (" + toolbox::RunErrorText(code) + ")";
  return place.empty() ? text : text + ": " + std::string(place);
}

void InstallRunErrorText() {
  pc::addExitProc([] {
    // The exit procedure runs at a normal halt too, where the code is 0 and nothing is written.
    if (int code = pc::lastRunError(); code != 0)
      pc::writeStandardError(RunErrorMessage(code, pc::runErrorPlace()) + "\n");
  });
}

}  // namespace tools
