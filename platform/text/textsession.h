// The text session: owns the backend that shows pc::screen() and feeds the keyboard.
//
// A program opens one in main: `pc::TextSession session;`. The backend is chosen by the
// environment: ORVA_SCREEN=headless selects the scripted backend of
// platform/text/headless/headless.h, anything else the terminal
// (platform/text/terminal/terminal.h).
// The session closes, restoring the terminal, when it goes out of scope or when the
// program ends through the exit chain (pc::halt, pc::runError, std::exit).
//
// The screen reaches the device only through `flushScreen`, which the session calls
// before every key wait and every delay (a poll for a key that does not wait draws only
// when a draw is due, as `flushIfDue` does); during long work without waits a program calls
// `flushIfDue()` (cheap; it draws at most every 50 ms). Programs never flush by hand.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/text/textbackend.h"

namespace pc {

class TextSession {
 public:
  // The backend the environment selects.
  TextSession();
  // A given backend (tests).
  explicit TextSession(std::unique_ptr<TextBackend> backend);
  ~TextSession();
  TextSession(const TextSession&) = delete;
  TextSession& operator=(const TextSession&) = delete;

  TextBackend& backend() { return *backend_; }
  void flush();
  void flushIfDue();
  void close();
  // While the graphics screen holds the device, nothing of the text screen is drawn.
  void setReleased(bool released) { released_ = released; }

 private:
  std::unique_ptr<TextBackend> backend_;
  std::vector<Cell> shown_;
  CursorView shownCursor_;
  bool drawnOnce_ = false;
  bool released_ = false;
  int exitToken_ = 0;
  std::chrono::steady_clock::time_point lastFlush_;
};

// The open session's backend, or null when none is open.
TextBackend* activeTextBackend();

// Draws what changed on the screen now.
void flushScreen();
// Draws when the last flush is 50 ms old or more; for spinners and long work.
void flushIfDue();

// Around a child shell: gives the terminal back in its original mode, and takes it again
// with the whole screen redrawn.
void suspendScreen();
void resumeScreen();

// Around the graphics screen drawn in the terminal: the text screen stops drawing and the
// device is given to it (false when there is no session or its device cannot show it),
// and the device comes back with every cell of the text screen drawn again.
bool releaseScreen(DisplayLease lease);
void reclaimScreen();

}  // namespace pc
