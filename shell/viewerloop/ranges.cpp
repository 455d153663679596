// The commands that change what is shown or the values: Zoom, X scale, X and Y shift,
// with their prompts on the status line.
#include "plot/graph.h"
#include "shell/viewerloop/viewerloop.h"
#include "shell/viewerloop/viewerloop_detail.h"

namespace shell {

namespace {

// Asks again until a number is typed: the typed zoom is left only with two limits.
long double askUntilAccepted(const char* prompt) {
  pc::Real48 value = 0;
  while (!plot::CPASKREAL(prompt, value)) {}
  return value;
}

void zoomTyped(ViewerState& state, char axis) {
  const bool x = axis == 'X';
  const long double low = askUntilAccepted(x ? "Lower limit for X-axis: " : "Lower limit for Y-axis: ");
  const long double high = askUntilAccepted(x ? "Upper limit for X-axis: " : "Upper limit for Y-axis: ");
  if (x) ZoomXAxis(state, low, high);
  else ZoomYAxis(state, low, high);
  plot::CPSTATLIN(" ");
}

// The shifts' prompt: I takes the mouse way (when a mouse answers), M asks for the value.
void askShift(ViewerState& state, const char* prompt, void (*byMouse)(ViewerState&), const char* valuePrompt,
              void (*shift)(ViewerState&, long double)) {
  plot::CPSTATLIN(prompt);
  const char key = detail::ReadOneKey();
  if (key == 'I') {
    if (detail::MouseReady()) byMouse(state);
  } else if (key == 'M') {
    pc::Real48 value = 0;
    if (plot::CPASKREAL(valuePrompt, value)) shift(state, value);
  }
}

}  // namespace

void Zoom(ViewerState& state) {
  state.viewerDrawn = false;
  plot::CPSTATLIN("ZOOM: [W]indow   [X]-Axis   [Y]-Axis   [A]ll ? ");
  switch (const char key = detail::ReadOneKey()) {
    case 'W':
      if (detail::MouseReady() && !detail::ZoomByMouse(state)) return;
      break;
    case 'X':
    case 'Y': zoomTyped(state, key); break;
    case 'A': SetFullRange(state); break;
    default: break;
  }
  detail::Redraw(state);
}

void AskXScale(ViewerState& state) {
  pc::Real48 factor = 0;
  plot::CPSTATLIN("X-scale: [H]Z [P]PM ? ");
  const char key = detail::ReadOneKey();
  bool accepted = false;
  if (key == 'H') accepted = plot::CPASKREAL("[ppm] -> [Hz]  Spectrometer frequency: ", factor);
  else if (key == 'P') accepted = plot::CPASKREAL("[Hz] -> [ppm]  Spectrometer frequency: ", factor);
  if (!accepted || !(factor > 0)) return;
  plot::CPSTATLIN(detail::kCalculating);
  if (!ScaleX(state, key, factor)) detail::ShowAndWait(detail::kOutOfRange);
}

void AskXShift(ViewerState& state) {
  askShift(state, "X-SHIFT: [I]nteractive [M]anual ? ", detail::PickXShift,
           "Value for X-Shift: ", detail::ShiftXCommand);
}

void AskYShift(ViewerState& state) {
  askShift(state, "Y-shift: [I]nteractive [M]anual ? ", detail::MarkYShift, "Value for Y-Shift: ", ShiftYCommand);
}

namespace detail {

void ShiftXCommand(ViewerState& state, long double shift) {
  plot::CPSTATLIN(kCalculating);
  if (!ShiftX(state, shift)) ShowAndWait(kOutOfRange);
}

}  // namespace detail

void ShiftYCommand(ViewerState& state, long double baseline) {
  plot::CPSTATLIN("Calculation in progress.  Please be patient...");
  if (!ShiftY(state, baseline)) detail::ShowAndWait("Y-shift value entered is not valid.   Continue...");
}

}  // namespace shell
