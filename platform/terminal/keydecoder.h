// Terminal input to PC keys: a pure function of the bytes waiting and the time since
// the first of them arrived.
//
// The decoder knows the sequences of xterm-like terminals (tmux, the desktop terminals)
// and of the Linux console: function keys F1-F12 with Shift, Ctrl and Alt, the cursor
// block with the same, Shift-Tab, SGR and X10 mouse reports. Esc followed at once by a
// key gives that key with Alt (so Alt combinations a desktop takes can still be typed);
// a lone Esc is 27 once kEscTimeoutMs have passed. Backspace (127 or 8) is 8. Typed UTF-8
// becomes its code page 437 byte, or nothing. Unknown sequences are eaten to their final
// byte; after the timeout a truncated sequence is dropped.
//
// The Linux console sends Shift-F1 and Shift-F2 as F11 and F12, which they then are.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/keyboard.h"

namespace pc {

constexpr int kEscTimeoutMs = 50;

struct MouseReport {
  int col = 1, row = 1;  // cell, 1-based
  int button = 3;        // 0 left, 1 middle, 2 right, 3 none
  bool release = false;
  bool motion = false;
  bool wheel = false;
};

struct Decoded {
  enum class Kind { kNeedMore, kKey, kMouse, kNothing } kind = Kind::kNeedMore;
  std::size_t used = 0;  // bytes taken; 0 only with kNeedMore
  PcKey key;
  MouseReport mouse;
};

// Decodes the first event of `bytes`. With elapsedMs >= kEscTimeoutMs it never answers
// kNeedMore for non-empty input.
Decoded decodeInput(std::string_view bytes, int elapsedMs);

// The held buttons (kLeftButton | kRightButton) after a report.
int heldButtonsAfter(int held, const MouseReport& report);

}  // namespace pc
