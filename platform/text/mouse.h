// The mouse in the interrupt 33h model.
//
// Positions are virtual pixels, 8 to a text cell (column c covers x = 8(c-1)..8c-1);
// buttons are bit 0 left, bit 1 right. The text cursor is no cell of the screen: at
// each flush the cell below the pointer is shown as ((attr<<8|ch) & screenMask) ^
// cursorMask while the cursor is shown. Clicks and double clicks are the program's.
//
// Backend side: `setMouseHardware` says whether a mouse exists, `setMouseState` reports
// position (virtual pixels) and held buttons; the state is clamped to the ranges.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/textscreen.h"

namespace pc {

enum MouseButtons : int { kLeftButton = 1, kRightButton = 2 };

struct MouseState {
  int x = 0;
  int y = 0;
  int buttons = 0;
};

// ---- Programs ----

// Function 0: resets the driver (centre of the screen, full ranges, cursor hidden, the
// default text cursor) and returns the number of buttons, 0 when there is no mouse.
int mouseReset();
// Functions 1 and 2. Hide returns whether the cursor was shown before.
void showMouseCursor();
bool hideMouseCursor();
// Function 3.
MouseState mouseState();
// Function 4 (clamped to the ranges).
void setMousePosition(int x, int y);
// Functions 7 and 8.
void setMouseRangeX(int min, int max);
void setMouseRangeY(int min, int max);
// Function 10: the text cursor's screen and cursor masks.
void setMouseTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask);

// The mouse position in text cells (1-based).
int mouseColumn();
int mouseRow();

// ---- Backends ----

void setMouseHardware(bool present, int buttons);
// What the last setMouseHardware said, so that a backend can put it back when it ends.
struct MouseHardware {
  bool present;
  int buttons;
};
MouseHardware mouseHardware();
void setMouseState(int x, int y, int buttons);

// The ranges of functions 7 and 8, for a backend that maps an absolute pointer onto them.
struct MouseRange {
  int minX, maxX, minY, maxY;
};
MouseRange mouseRange();
// A backend whose pointer moves only with its events installs a poll that `mouseState`
// runs before it reads (the graphics window handles pending events and yields the
// processor briefly; the headless backend takes the script's mouse steps), and a mover
// that `setMousePosition` calls with the clamped position. Null: none.
void setMousePoll(std::function<void()> poll);
// The poll installed now, so that a backend opened over another can put it back.
std::function<void()> mousePoll();
void setMouseMover(std::function<void(int x, int y)> mover);
// The cell as shown: with the text cursor applied when it is shown and at (col, row).
Cell displayedCell(const TextScreen& s, int col, int row);

}  // namespace pc
