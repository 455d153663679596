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
//
// Terminals with the progressive keyboard enhancement (asked for with kKeyReportsOn:
// escape codes for every key, with event types and the typed text) report each key as
// CSI code ; modifiers:event ; text u, and the modifier keys pressed alone: the text
// gives the character, Esc, Enter, Tab, Backspace and the keypad's keys their PC keys,
// Alt or Ctrl with a character as in the legacy forms; releases give nothing but the
// left Alt key's. A press and release of the left Alt key are kModifier events, which
// LoneAlt turns into the key kScanAlt when nothing came between them.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text/keyboard.h"

namespace pc {

constexpr int kEscTimeoutMs = 50;

// The keyboard enhancement pushed at start (flags 1 + 2 + 8 + 16: disambiguated keys,
// event types, every key as an escape code, the typed text) and popped at the end.
constexpr const char* kKeyReportsOn = "\x1b[>27u";
constexpr const char* kKeyReportsOff = "\x1b[<u";

struct MouseReport {
  int col = 1, row = 1;  // cell, 1-based
  int button = 3;        // 0 left, 1 middle, 2 right, 3 none
  bool release = false;
  bool motion = false;
  bool wheel = false;
};

struct Decoded {
  enum class Kind { kNeedMore, kKey, kMouse, kModifier, kNothing } kind = Kind::kNeedMore;
  std::size_t used = 0;  // bytes taken; 0 only with kNeedMore
  PcKey key;
  MouseReport mouse;
  // kModifier: a modifier key pressed (or, the left Alt key only, released) by itself.
  bool leftAlt = false;
  bool released = false;
};

// Decodes the first event of `bytes`. With elapsedMs >= kEscTimeoutMs it never answers
// kNeedMore for non-empty input.
Decoded decodeInput(std::string_view bytes, int elapsedMs);

// The left Alt key pressed and released with no key, click or other modifier between;
// fed every decoded event in order. Pointer motion does not count.
struct LoneAlt {
  bool pressed = false;
  // True when `d` is the release that ends a lone press.
  bool completedBy(const Decoded& d);
};

// The held buttons (kLeftButton | kRightButton) after a report.
int heldButtonsAfter(int held, const MouseReport& report);

}  // namespace pc
