// The viewer's two sub-pages for the look of the picture: the colour editor and the
// line-type selector.
#include "forms/functionkey.h"
#include "plot/graph.h"
#include "shell/viewer/draw.h"
#include "shell/viewerloop/viewerloop.h"

namespace shell {

namespace {

constexpr int kKeySet = 1, kKeyQuit = 9;
constexpr int kColourCount = 16;

// The colour wraps round: 15 becomes (15 + 1) % 16 = 0.
void nextColour(std::uint8_t& colour) { colour = static_cast<std::uint8_t>((colour + 1) % kColourCount); }

}  // namespace

void EditColours(ViewerState& state) {
  ClearViewerScreen(state);
  DrawSpectrumScreen(state, true);
  for (;;) {
    // Cleared again on each pass, so a draw further down the loop starts with the flag false.
    state.viewerDrawn = false;
    plot::CPSTATLIN(kColourEditorText);
    const int k = forms::ReadFunctionKey();
    if (k == kKeyQuit) break;
    if (k == kKeySet) DrawSpectrumScreen(state, false);
    // F1 ends here too, its draw done; only 2 to 4 go on, which lets the choice below take 4 as
    // its last case.
    if (k < 2 || k > 4) continue;
    // A reference, so each step changes the viewer's own colours at once and F9 does not undo it.
    ViewerColours& c = state.colours;
    nextColour(k == 2 ? c.spectrum : k == 3 ? c.axes : c.background);
    DrawSpectrumScreen(state, true);
  }
  RedrawViewer(state);
}

void SelectLineType(ViewerState& state) {
  for (;;) {
    state.viewerDrawn = false;
    plot::CPSTATLIN(kLineTypeText);
    const int k = forms::ReadFunctionKey();
    if (k == kKeyQuit) break;
    if (k != 2 && k != 3) continue;
    state.lineMode = k == 2 ? kLineModeLines : kLineModePoints;
    DrawSpectrumScreen(state, false);
  }
}

}  // namespace shell
