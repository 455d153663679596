// The kit's input: whole keys and clicks of the left mouse button, as the menus, the
// boxes and the kit's dialogs read them.
//
// A click is the release of the left button after a press that the same tracker saw;
// its cell is where the button was released. So a button held when a loop starts is no
// click of that loop, and a click that chooses a menu item is over before the box it
// opens reads the mouse.
#pragma once

#include <cstdint>

#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"

namespace toolbox {

// The event code of a key: its character, or 256 + scan code for a key without one
// (F1 315, F4 318, F10 324, PgUp 329, PgDn 337, Alt+F1 360, Alt+F4 363, as the kit's
// event record gives them).
constexpr int KeyCode(pc::PcKey key) { return key.extended() ? 256 + key.scan : key.ch; }

struct Input {
  enum class Kind { None, Key, Click } kind = Kind::None;
  pc::PcKey key;         // of a Key
  int col = 0, row = 0;  // of a Click
  pc::MouseState mouse;  // the mouse as last seen (virtual pixels, buttons)
};

// What a loop knows of the mouse between its polls. Each modal loop owns one.
struct ClickTracker {
  bool pressed = false;  // the left button was held at the last poll
  pc::MouseState last;
};

// Waits at most `waitMs` (pc::kWaitForInput: until input comes) for a key, drawing the
// screen first, and takes it; without a key, looks at the mouse: a Click, or None.
Input PollInput(ClickTracker& tracker, int waitMs);
// Waits until a key or a click comes; between them the process sleeps.
Input NextInput(ClickTracker& tracker);

// How long a poll that finds nothing waits for input, so that polling loops do not spin.
inline constexpr int kIdleWaitMs = 20;

}  // namespace toolbox
