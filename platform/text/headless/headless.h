// The headless backend: the text screen with no terminal, for tests of whole programs.
//
// Selected with ORVA_SCREEN=headless; ORVA_VIDEO_MODE=7 presents a monochrome adapter
// (video mode 7), anything else a colour one (3). Keys come from the script in ORVA_KEYS
// (syntax in platform/text/headless/keyscript.h); one key is handed over each time the
// program finds the queue empty, a mouse item each time it polls or waits for input; a
// break poll (pc::checkBreak) takes the next item only when it is <Ctrl-C>. The screen
// is dumped to the file ORVA_SCREEN_DUMP (appended; nothing is written when it is unset)
// when the session ends and at each <Dump> of the script, in the format of
// platform/text/headless/screendump.h.
//
// The session runs on the virtual clock of platform/core/clock.h, started at 1 January 1980,
// 00:00 (the real clock comes back when the backend closes). Delays and tones take no
// real time: they advance it at once. A poll that finds no key advances it by
// kHeadlessPollMs, a timed wait after the script has run out by its whole time.
//
// A mouse poll (pc::mouseState) takes kHeadlessMousePollMs of virtual time, which runs
// down a <Wait> of the script. It takes the script's next item when that is a mouse
// step and the mouse has kept its state for kHeadlessPollMs; so a loop that polls only
// the mouse (waiting for a button's release, say) moves through the script's mouse
// steps, while a program that reads x, y and the buttons one after the other sees one
// state. Keys stay for key polls and reads.
//
// When the program waits for input without a time limit after the script has run out
// (or polls for kHeadlessIdleLimitMs of virtual time with nothing in the script for its
// polls), the backend says so on the error output and ends the program through the exit
// chain with exit code kHeadlessKeysRanOut, so that a test never hangs and sees the
// difference from a normal end. A script that does not parse ends the program at start
// with kHeadlessBadScript.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/headless/keyscript.h"
#include "platform/text/headless/screendump.h"
#include "platform/text/textbackend.h"

namespace pc {

constexpr int kHeadlessKeysRanOut = 249;
constexpr int kHeadlessBadScript = 248;
constexpr int kHeadlessPollMs = 10;
constexpr int kHeadlessMousePollMs = 1;
constexpr int kHeadlessIdleLimitMs = 10 * 60 * 1000;

struct ToneRecord {
  int hz = 0;
  std::int64_t ms = 0;
  std::int64_t atMs = 0;  // virtual time of its start
};

class HeadlessBackend : public TextBackend {
 public:
  // `dumpPath` empty: no dump file.
  HeadlessBackend(KeyScript script, std::string dumpPath, int videoMode = 3);
  ~HeadlessBackend() override;

  int videoMode() const override { return videoMode_; }
  void draw(const std::vector<CellChange>&, const CursorView&) override {}
  void waitInput(int timeoutMs) override;
  // Takes the script's next item only when it is Ctrl-C; everything else stays for the
  // program's key reads.
  void pollBreak() override;
  void delay(int ms) override;
  void sound(int hz) override;
  void noSound() override;

  // Writes a dump of pc::screen() now.
  void dump(const std::string& why);
  // The virtual time since the backend opened.
  std::int64_t virtualMs() const;
  const std::vector<ToneRecord>& tones() const { return tones_; }

 private:
  void pollMouse();
  void takeMouseStep(const ScriptItem& item);
  // Counts up to `ms` of virtual time off the <Wait> at the front and takes what it
  // counted from `ms`; true, with the wait taken off the script, once it is over.
  bool countOffWait(const ScriptItem& item, std::int64_t& ms);
  [[noreturn]] void ranOut(const char* why);
  KeyScript script_;
  std::size_t next_ = 0;
  std::string dumpPath_;
  int videoMode_;
  int dumps_ = 0;
  std::string endReason_ = "end";
  std::int64_t idleMs_ = 0;
  std::int64_t waitLeftMs_ = -1;  // of the <Wait> at the front, -1 before it started
  std::int64_t mouseStepMs_ = 0;  // virtual time of the last mouse step
  int soundHz_ = 0;
  std::int64_t soundStartMs_ = 0;
  std::vector<ToneRecord> tones_;
  std::size_t tonesDumped_ = 0;
};

// The backend from ORVA_KEYS and ORVA_SCREEN_DUMP.
std::unique_ptr<TextBackend> headlessFromEnvironment();

}  // namespace pc
