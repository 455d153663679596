// The GRAPH BREAKDOWN screen: the exit procedure while GRAPH is open. A non-zero end
// closes the graphics, names the last GRAPH statement and the cause on the text screen,
// waits for Esc and ends the program with exit code 1. An end signal (the user or the
// system asking the program to end) only closes the graphics: nobody waits for the Esc.
#include <array>
#include <string>

#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/core/runerror.h"
#include "platform/core/textio.h"
#include "plot/graph_detail.h"

namespace plot {

namespace {

struct ExitText {
  int code;
  std::string_view text;
};

constexpr std::array<ExitText, 14> kExitTexts = {{
    {1000, "abscissa has no extent"},
    {1001, "ordinate has no extent"},
    {1002, "x-coordinate far beyond declared range"},
    {1003, "y-coordinate far beyond declared range"},
    {1005, "GRAPH not initialized (use CPINIT)"},
    {1007, "GRAPH already initialized"},
    {1008, "string passed is too long"},
    {1012, "graphics card missing"},
    {1013, "driver file (*.BGI) missing"},
    {1014, "invalid driver"},
    {1015, "memory overflow"},
    // The graphics layer's glyphs come from a console font; without it nothing can start.
    {1018, "font file missing (console-setup-linux)"},
    {1020, "invalid graphics mode"},
    {1025, "invalid device number"},
}};

constexpr int kLabelColour = 12, kValueColour = 3, kPromptColour = 2;
constexpr int kProgramErrorLimit = 999;

// A run-time error has no code address here: the error address shows as zero.
constexpr int kErrorSegment = 0, kErrorOffset = 0;

void label(std::string_view text) {
  pc::Console& c = pc::console();
  c.textColor(kLabelColour);
  c.write(text);
  c.textColor(kValueColour);
}

}  // namespace

std::string_view GraphExitText(int code) {
  for (const ExitText& e : kExitTexts)
    if (e.code == code) return e.text;
  return {};
}

void GraphBreakdown() {
  GraphState& s = CurrentGraphState();
  s.SavedExitProc = 0;
  if (s.Initialised) {
    graphics().closeGraph();
    s.Initialised = false;
    s.Active = false;
  }
  const int code = pc::exitCode();
  if (code == 0 || pc::endingSignal() != 0) return;

  pc::Console& c = pc::console();
  c.textColor(kLabelColour);
  c.clrScr();
  c.gotoXY(1, 10);
  c.writeLn("****** GRAPH BREAKDOWN ******");
  c.writeLn();
  label("last GRAPH statement ..........: ");
  c.writeLn(s.StatementName);
  c.gotoXY(1, 13);
  label("possible source of error ......: ");
  if (code >= 0 && code <= kProgramErrorLimit) {
    c.writeLn("cannot interpret exit code");
    label("run-time error ................: ");
    c.writeLn(std::to_string(code));
    label("error address .................: ");
    c.write(pc::formatHex(kErrorSegment, 4) + ":" + pc::formatHex(kErrorOffset, 4));
  } else {
    c.writeLn(GraphExitText(code));
  }
  c.gotoXY(1, 24);
  c.textColor(kPromptColour);
  c.write("... press <ESC> to continue");
  for (;;) {
    const pc::PcKey k = pc::readPcKey();
    if (k == pc::charKey(pc::kKeyEsc)) break;
  }
  pc::setExitCode(1);
}

}  // namespace plot
