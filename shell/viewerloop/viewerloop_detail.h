// Shared inside the viewer's screen unit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/viewerloop/viewerloop.h"

namespace shell::detail {

// --- Text screen ---

// Row 25 cleared in the kit's status colour, `text` from column 2.
void ShowStatusRow(const ViewerFrame& frame, std::string_view text);

// --- Graphics screen ---

// The next whole key, upper-cased; 0 for a function, cursor or other extended key.
char ReadOneKey();
// Waits until a key is there and leaves it unread.
void WaitForKey();
// `text` on the status line, then the wait for a key.
void ShowAndWait(const std::string& text);
// The picture redrawn over the viewer's area (ViewerDrawn := 0, DrawSpectrumScreen).
void Redraw(ViewerState& state);

// The mouse under the cross, in the viewer's world and as the data x (MirrorX).
struct MouseReading {
  std::int16_t buttons = 0;
  long double worldX = 0, x = 0, y = 0;
};
// Reads the mouse with the cross following it; shows the coordinates whenever they
// changed since the last reading through this tracker.
class MouseTracker {
 public:
  explicit MouseTracker(const ViewerState& state) : state_(state) {}
  MouseReading read();

 private:
  const ViewerState& state_;
  bool shown_ = false;
  long double x_ = 0, y_ = 0;
};
// True when a mouse answers; otherwise the mouse message and the wait for a key.
bool MouseReady();
// True when a key is waiting, which is then read: Esc (a plain Esc, not Alt-Esc).
bool EscapeTyped();

// The mouse ways, each with the mouse ready and its prompt shown.
// Zoom W's two corners: false when the first was left with Esc (nothing changed, no
// redraw wanted).
bool ZoomByMouse(ViewerState& state);
// X-shift I: a point picked and its new x typed.
void PickXShift(ViewerState& state);
// Y-shift I: the mean of the marks (each press counts once) up to a right click.
void MarkYShift(ViewerState& state);

// ShiftX with its status texts.
void ShiftXCommand(ViewerState& state, long double shift);

inline constexpr const char* kCalculating = "Calculation in progress.  Please be patient . . .";
inline constexpr const char* kOutOfRange = "Values beyond range: nothing changed.   Continue...";

}  // namespace shell::detail
