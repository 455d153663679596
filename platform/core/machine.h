// The one PC: every piece of machine state the platform keeps (the text screen, the
// clock, the exit chain, the printer ports and the file hooks), in one object with one
// reset. The text layer keeps its own part (the console, the key queue, the mouse
// driver, the speaker switch and the open text session) and registers its renewal
// here, so that the same reset renews it.
//
// Programs reach it through the platform's free functions (pc::screen(), pc::readKey(),
// pc::elapsedMilliseconds(), ...), which are its facade. Libraries above the platform
// keep their own state and register its renewal here too: the reset calls those
// renewals first, newest first, before it renews the platform's own state.
#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/dosfile.h"
#include "platform/core/printer.h"
#include "platform/core/runerror.h"
#include "platform/core/textscreen.h"

namespace pc {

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
  int endSignal = 0;  // the end signal the program is ending on, 0 for none
};

struct FileHooks {
  FileFaultHook fault;
  CriticalErrorHook critical;
};

// The temporary files of the saves in progress (platform/core/dosfile.h), in fixed slots of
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

  // A fresh PC: the libraries' state renewed, then every part as at power-on.
  void reset();

  // Registers the renewal of a library's state, which every reset then calls.
  void addLibraryReset(std::function<void()> renew);

  TextScreen screen;
  ClockState clock;
  ExitChain exitChain;
  std::array<std::unique_ptr<PrinterSink>, 2> printers;
  FileHooks fileHooks;
  SavesInProgress saves;
  // Renews the text layer's part; set by that layer when it first makes it, and kept.
  std::function<void()> resetTextLayer;

 private:
  std::vector<std::function<void()>> libraryResets_;
};

// The program's one PC.
Machine& machine();

}  // namespace pc
