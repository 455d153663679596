// The PC keyboard: a queue of PC keys that every backend fills and programs read.
//
// A key is a character byte (code page 437; Enter 13, Backspace 8, Tab 9, Esc 27,
// Ctrl-A..Ctrl-Z 1..26), or an extended key: character 0 and a BIOS scan code. Programs
// read it as the BIOS did: `readKey` returns the character, or 0 and at the next call the
// scan code. The queue holds at most kKeyQueueSize keys; keys pushed into a full queue
// are dropped, as with the BIOS buffer.
//
// Backend side: a backend (terminal, headless, graphics window) pushes what it decodes
// with `pushKey`, and installs with `setInputWait` the function that waits for its input
// (drawing the screen first) and pushes it. Mouse state goes to platform/mouse.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// Shift states, as the BIOS keeps them in its flag byte.
enum ShiftFlags : std::uint8_t {
  kRightShift = 0x01,
  kLeftShift = 0x02,
  kShiftHeld = kRightShift | kLeftShift,
  kCtrlHeld = 0x04,
  kAltHeld = 0x08,
};

struct PcKey {
  std::uint8_t ch = 0;      // the character; 0 for an extended key
  std::uint8_t scan = 0;    // the scan code of an extended key
  std::uint8_t shifts = 0;  // the shift states with which it was typed
  constexpr bool extended() const { return ch == 0; }
  bool operator==(const PcKey& o) const { return ch == o.ch && (ch != 0 || scan == o.scan); }
};

constexpr PcKey charKey(std::uint8_t ch) { return PcKey{ch, 0, 0}; }
constexpr PcKey extKey(std::uint8_t scan) { return PcKey{0, scan, 0}; }

// Characters of the keys that type one.
enum KeyChar : std::uint8_t {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyEsc = 27,
};

// Scan codes of the extended keys the suite uses.
enum ScanCode : std::uint8_t {
  kScanShiftTab = 15,
  kScanF1 = 59,  // F1..F10 = 59..68
  kScanHome = 71,
  kScanUp = 72,
  kScanPgUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPgDn = 81,
  kScanIns = 82,
  kScanDel = 83,
  kScanShiftF1 = 84,  // ..93
  kScanCtrlF1 = 94,   // ..103
  kScanAltF1 = 104,   // ..113
  kScanCtrlLeft = 115,
  kScanCtrlRight = 116,
  kScanCtrlEnd = 117,
  kScanCtrlPgDn = 118,
  kScanCtrlHome = 119,
  kScanCtrlPgUp = 132,
  kScanF11 = 133,
  kScanF12 = 134,
  // The Alt key pressed and released with nothing between (its key code on the PC
  // keyboard): no BIOS key, but what a terminal that reports modifier keys alone gives.
  kScanAlt = 56,
};

// Which modifier of `shifts` a key takes: 0 none, 1 Shift, 2 Ctrl, 3 Alt (Alt before Ctrl
// before Shift, as the BIOS ranks them).
constexpr int modifierRank(std::uint8_t shifts) {
  return (shifts & kAltHeld) ? 3 : (shifts & kCtrlHeld) ? 2 : (shifts & kShiftHeld) ? 1 : 0;
}

// The scan code of function key F`n` (1..12) typed with `shifts`.
constexpr std::uint8_t fKeyScan(int n, std::uint8_t shifts = 0) {
  const int mod = modifierRank(shifts);
  if (n > 10) return static_cast<std::uint8_t>(kScanF11 + 2 * mod + (n - 11));
  const int first[] = {kScanF1, kScanShiftF1, kScanCtrlF1, kScanAltF1};
  return static_cast<std::uint8_t>(first[mod] + n - 1);
}
// The PC key of F`n` with `shifts`.
constexpr PcKey fKey(int n, std::uint8_t shifts = 0) { return extKey(fKeyScan(n, shifts)); }

// The keys a terminal, a script or a window can name, before modifiers apply.
enum class BaseKey : std::uint8_t {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kHome,
  kUp,
  kPgUp,
  kLeft,
  kRight,
  kEnd,
  kDown,
  kPgDn,
  kIns,
  kDel,
  kTab,
  kEnter,
  kEsc,
  kBackspace,
};

// The one modifier step: a base key with shift states gives the PC key (Alt before
// Ctrl before Shift, as the BIOS ranks them).
PcKey pcKeyFor(BaseKey key, std::uint8_t shifts);
// A character typed with Alt (letters, digits, '-', '=') gives its Alt scan code; a
// character with no Alt code comes back unchanged.
PcKey altKeyFor(std::uint8_t ch);

// Names for failures and scripts: "F5", "Shift-F2", "Alt-X", "Ctrl-End", "Esc", "'a'".
std::string keyName(PcKey key);

// ---- Programs ----

// Blocks until a key is there; returns its character, or 0 and then its scan code.
std::uint8_t readKey();
// The next whole key (blocking).
PcKey readPcKey();
// True when a key is waiting; it stays in the queue.
bool keyPressed();
// A wait without a time limit: it ends when input comes (a key, or a report of the mouse).
inline constexpr int kWaitForInput = -1;
// The same after waiting at most `timeoutMs` for input (drawing the screen first), so
// that a polling loop does not spin; kWaitForInput waits until some comes. A wait may
// end early, without a key: at a report of the mouse, for one.
bool keyPressedWithin(int timeoutMs);
// Puts a key back at the front of the queue: it is the next one read.
void unreadKey(PcKey key);
// The shift states: those the backend reports, or those of the key read last.
std::uint8_t shiftState();

// ---- The break check ----

// Off at start. While it is on, a Ctrl-C does not reach the queue: it ends the program
// as one interrupted by Ctrl-C (pc::interruptProgram) at the next key read or poll, or
// at the next checkBreak.
void setBreakCheck(bool on);
// With the break check on: takes, without waiting, what was typed meanwhile and ends
// the program when a Ctrl-C came; other keys stay for the program's reads. For long
// work between key reads.
void checkBreak();

// ---- Backends ----

constexpr std::size_t kKeyQueueSize = 256;

// Appends a decoded key to the queue.
void pushKey(PcKey key);
// Sets the held shift states, for backends that can see them.
void setShiftState(std::uint8_t shifts);
// Installs the backend's input wait: it draws the screen, waits at most `timeoutMs`
// (-1: until input arrives) and pushes what arrived. None installed: reads find no key.
using InputWait = std::function<void(int timeoutMs)>;
void setInputWait(InputWait wait);
// The installed input wait, for a backend that adds its input to it for a while.
InputWait inputWait();
// A descriptor that the installed wait watches beside its own input, for a backend that
// adds its input to it (the graphics window's connection to its display): the wait also
// ends when it becomes readable, so that its owner can take what came. -1: none.
void setInputWakeDescriptor(int fd);
int inputWakeDescriptor();
// Drops every queued key (and a half-read extended key).
void clearKeyQueue();
// Installs the backend's poll for checkBreak: it takes input that has arrived, without
// waiting, and pushes it. None installed: checkBreak sees only keys already pushed.
using BreakPoll = std::function<void()>;
void setBreakPoll(BreakPoll poll);

}  // namespace pc
