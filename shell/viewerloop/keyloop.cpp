// The viewer's key loop on the graphics screen: the two function-key pages, the command
// table, the integral toggle and the hardcopy; the key reads and waits of the commands.
#include <cctype>

#include "forms/functionkey.h"
#include "platform/text/keyboard.h"
#include "plot/graph.h"
#include "shell/plot/plot.h"
#include "shell/printing/printing.h"
#include "shell/viewer/draw.h"
#include "shell/viewerloop/viewerloop.h"
#include "shell/viewerloop/viewerloop_detail.h"

namespace shell {

namespace detail {

// Runs the viewer's commands on the graphics screen. RunSpectrumViewer opens graphics, draws the
// picture and then loops, combining page and function key into a command number for
// runViewerCommand until one of them quits. The commands share one ViewerState, and those that
// change the whole picture repaint it through Redraw. Key reads return 0 for an extended key and
// capitals for ASCII letters, so answers are compared with capitals only.
char ReadOneKey() {
  const pc::PcKey key = pc::readPcKey();
  if (key.extended()) return 0;
  return static_cast<char>(key.ch < 128 ? std::toupper(key.ch) : key.ch);
}

void WaitForKey() {
  while (!pc::keyPressedWithin(pc::kWaitForInput)) {}
}

void ShowAndWait(const std::string& text) {
  plot::CPSTATLIN(text);
  WaitForKey();
}

void Redraw(ViewerState& state) {
  // Makes the drawing clear the viewer's area first; otherwise the old curve would stay under the
  // new one.
  state.viewerDrawn = false;
  DrawSpectrumScreen(state, false);
}

}  // namespace detail

namespace {

constexpr std::uint8_t kCrossColour = 7;
constexpr int kViewerMaskNumber = 2;

enum class Next { kStay, kQuit };

Next runViewerCommand(int command, ViewerState& state, ShellSettings& settings) {
  // Commands 1..10 belong to page 1 and 11..20 to page 2. Quitting and changing page sit on the
  // same keys of both pages, and 7, 8, 17 and 18 do nothing.
  switch (command) {
    case 1: Zoom(state); break;
    case 2: PlotCommand(state, settings); break;
    case 3: HardcopyCommand(settings); break;
    case 4:
      if (detail::MouseReady()) TrackCoordinates(state);
      break;
    case 5: ToggleIntegral(state); break;
    case 6:
      AskXScale(state);
      detail::Redraw(state);
      break;
    case 9:
    case 19: return Next::kQuit;
    case 10:
    case 20: state.viewerPage = state.viewerPage == 1 ? 2 : 1; break;
    case 11: SelectLineType(state); break;
    case 12: EditColours(state); break;
    case 13:
      AskXShift(state);
      detail::Redraw(state);
      break;
    case 14:
      AskYShift(state);
      detail::Redraw(state);
      break;
    case 15: WriteXyFile(state, settings); break;
    case 16:
      state.xInvert = !state.xInvert;
      // Inverting x moves the points on the screen, so the picture must be drawn again.
      detail::Redraw(state);
      break;
    default: break;
  }
  return Next::kStay;
}

}  // namespace

bool RunSpectrumViewer(ViewerState& state, ShellSettings& settings, std::string& reason,
                       const std::function<void()>& opened) {
  if (!plot::TryCPINIT(kCrossColour, {settings.printerPort, settings.plotterPort}, reason)) return false;
  // Calling an empty std::function would throw.
  if (opened) opened();
  const ViewerMask& m = state.mask;
  plot::SETUPMASK(kViewerMaskNumber, m.x1, m.y1, m.x2, m.y2);
  RedrawViewer(state);
  // Must come before the loop, where at() would throw for a page of 0 or above the last text.
  if (state.viewerPage != 2) state.viewerPage = 1;
  for (;;) {
    plot::CPSTATLIN(kViewerPageTexts.at(state.viewerPage - 1));
    // Function key 3 on page 2 gives 10 + 3 = 13, the x shift.
    const int command = (state.viewerPage - 1) * 10 + forms::ReadFunctionKey();
    if (runViewerCommand(command, state, settings) == Next::kQuit) break;
  }
  state.viewerDrawn = false;
  plot::CPEXIT();
  return true;
}

char ReadKeyInSet(std::string_view allowed) {
  for (;;) {
    const char key = detail::ReadOneKey();
    // Loops until a listed key comes. The set must hold capitals: 'y' arrives as 'Y'.
    if (key != 0 && allowed.find(key) != std::string_view::npos) return key;
  }
}

void ToggleIntegral(ViewerState& state) {
  if (state.integralShown) {
    state.integralShown = false;
    // Taking the curve away needs a full redraw, while showing it only draws over the picture.
    detail::Redraw(state);
  } else {
    state.integralShown = true;
    // With a total of 0 no curve appears, yet integralShown stays true and the next toggle
    // redraws.
    DrawIntegral(state);
  }
}

void HardcopyCommand(const ShellSettings& settings) {
  plot::CPSTATLIN("Hardcopy (Y/N) ?");
  if (ReadKeyInSet("NY") != 'Y') return;
  if (!PrinterReady(settings.printerPort)) {
    detail::ShowAndWait(kPrinterNotResponding);
    return;
  }
  // Replaces the question on the status line before the dump starts.
  plot::CPSTATLIN(" ");
  // A printer that stops taking bytes ends the dump; the user hears of it.
  if (!plot::HARDCOPY(true)) detail::ShowAndWait(kPrinterNotResponding);
}

}  // namespace shell
