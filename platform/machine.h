// The one PC: every piece of machine state the platform keeps (the text screen and its
// console, the key queue, the mouse driver, the clock, the exit chain, the printer
// ports, the file hooks, the speaker switch and the open text session), in one object
// with one reset.
//
// Programs reach it through the platform's free functions (pc::screen(), pc::readKey(),
// pc::elapsedMilliseconds(), ...), which are its facade. Libraries above the platform
// keep their own state in slots of the machine, so that the same reset renews it: a
// slot is made on first use and dropped by the reset, newest first, before the
// platform's own state.
#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dosfile.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/printer.h"
#include "platform/runerror.h"
#include "platform/textscreen.h"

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

struct ClockState {
  std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
  bool isVirtual = false;
  std::int64_t virtualMs = 0;
  DateTime virtualStart;
};

struct ExitChain {
  std::vector<std::pair<int, ExitProc>> procs;
  int nextToken = 1;
  int lastError = 0;
  std::string place;  // where the last run-time error happened, for its message
  int exitCode = 0;
};

struct FileHooks {
  FileFaultHook fault;
  CriticalErrorHook critical;
};

// The temporary files of the saves in progress (platform/dosfile.h), in fixed slots of
// prepared paths that a signal handler may read: a slot's path is complete before it is
// marked used.
struct SavesInProgress {
  static constexpr std::size_t kSlots = 16;
  std::array<std::array<char, kMaxPathLength + 1>, kSlots> paths{};
  std::array<volatile sig_atomic_t, kSlots> used{};
  int exitToken = 0;  // the exit procedure that removes them, while any is in progress
};

class Machine {
 public:
  Machine() = default;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  ~Machine();

  // A fresh PC: the library slots dropped, then every part as at power-on.
  void reset();

  // The library state of type T, made on first use.
  template <typename T>
  T& slot() {
    for (auto& s : slots_)
      if (s.first == std::type_index(typeid(T))) return *static_cast<T*>(s.second.get());
    slots_.emplace_back(std::type_index(typeid(T)), std::make_shared<T>());
    return *static_cast<T*>(slots_.back().second.get());
  }

  TextScreen screen;
  Console console{screen};
  KeyQueue keys;
  MouseDriver mouse;
  MouseHooks mouseHooks;
  ClockState clock;
  ExitChain exitChain;
  std::array<std::unique_ptr<PrinterSink>, 2> printers;
  FileHooks fileHooks;
  SavesInProgress saves;
  bool soundOn = true;
  TextSession* session = nullptr;  // the open text session, when there is one

 private:
  void dropSlots();
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> slots_;
};

// The program's one PC.
Machine& machine();

}  // namespace pc
