// The text layer's part of the PC: the console, the key queue, the mouse driver, the
// speaker switch and the open text session. The layer keeps it itself and registers its
// renewal with the machine (platform/core/machine.h), whose one reset renews it too.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/core/textscreen.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"

namespace pc {

class TextSession;

struct KeyQueue {
  std::deque<PcKey> keys;
  std::optional<std::uint8_t> pendingScan;  // second half of an extended key
  std::uint8_t shifts = 0;
  InputWait wait;
  int wakeFd = -1;  // watched by the wait beside its own input
  bool breakCheck = false;
  bool breakTyped = false;  // a Ctrl-C came while the break check is on
  BreakPoll breakPoll;
};

struct MouseDriver {
  bool present = false;
  int buttonCount = 0;
  MouseState state;
  int minX = 0, maxX = 8 * kScreenCols - 1;
  int minY = 0, maxY = 8 * kScreenRows - 1;
  int shown = -1;  // the driver's counter: the cursor is shown at 0
  std::uint16_t screenMask = 0x77FF;
  std::uint16_t cursorMask = 0x7700;
};

// Kept apart from the driver state: the driver's own reset does not remove them.
struct MouseHooks {
  std::function<void()> poll;
  std::function<void(int, int)> mover;
};

struct TextMachine {
  Console console{screen()};
  KeyQueue keys;
  MouseDriver mouse;
  MouseHooks mouseHooks;
  bool soundOn = true;
  TextSession* session = nullptr;  // the open text session, when there is one
};

// The program's text layer state, made on first use.
TextMachine& textMachine();

}  // namespace pc
