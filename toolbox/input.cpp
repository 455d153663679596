// Keys and clicks for the kit's loops.
#include "toolbox/input.h"

#include "platform/text/mouse.h"

namespace toolbox {

// Gives one input per poll: a key goes first and leaves the tracker's button state alone, so a
// release is still noticed by a later poll without a key.
Input PollInput(ClickTracker& tracker, int waitMs) {
  Input in;
  if (pc::keyPressedWithin(waitMs)) {
    in.kind = Input::Kind::Key;
    in.key = pc::readPcKey();
    in.mouse = tracker.last;
    return in;
  }
  const pc::MouseState m = pc::mouseState();
  tracker.last = in.mouse = m;
  const bool held = (m.buttons & pc::kLeftButton) != 0;
  if (tracker.pressed && !held) {
    in.kind = Input::Kind::Click;
    // Eight virtual pixels make a cell, counted from 1: x = 16 is column 3.
    in.col = m.x / 8 + 1;
    in.row = m.y / 8 + 1;
  }
  tracker.pressed = held;
  return in;
}

Input NextInput(ClickTracker& tracker) {
  for (;;) {
    Input in = PollInput(tracker, pc::kWaitForInput);
    if (in.kind != Input::Kind::None) return in;
  }
}

}  // namespace toolbox
