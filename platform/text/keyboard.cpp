/*
 * Keeps the queue between backends, which push keys, and programs, which read them, and maps base
 * keys and modifiers to PC codes. The queue, its flags and the installed callbacks live in
 * textMachine().keys. A read or poll that finds the queue empty calls the installed wait, which
 * delivers its keys through pushKey before it returns. With the break check on, pushKey turns
 * Ctrl-C into a flag, and the reading side acts on that flag through endOnBreak.
 */
#include "platform/text/keyboard.h"

#include <array>
#include <cstdio>
#include <deque>
#include <stdexcept>

#include "platform/core/runerror.h"
#include "platform/text/textmachine_detail.h"

namespace pc {

namespace {

// Base key x {plain, Shift, Ctrl, Alt}: the character, or 0 and the scan code.
struct ModdedKey {
  BaseKey key;
  const char* name;
  std::array<PcKey, 4> pc;
};

constexpr PcKey ext(int scan) { return extKey(std::uint8_t(scan)); }
constexpr PcKey chr(int ch) { return charKey(std::uint8_t(ch)); }
constexpr std::array<PcKey, 4> fKeys(int n) {
  return {fKey(n), fKey(n, kLeftShift), fKey(n, kCtrlHeld), fKey(n, kAltHeld)};
}

// The four columns follow modifierRank, so their order must not change: Shift-F2 takes column 1,
// scan code 84 + 2 - 1 = 85. Where Shift makes no difference, as for Home, its column repeats the
// plain key.
const std::array<ModdedKey, 26> kModdedKeys = {{
    {BaseKey::kF1, "F1", fKeys(1)},
    {BaseKey::kF2, "F2", fKeys(2)},
    {BaseKey::kF3, "F3", fKeys(3)},
    {BaseKey::kF4, "F4", fKeys(4)},
    {BaseKey::kF5, "F5", fKeys(5)},
    {BaseKey::kF6, "F6", fKeys(6)},
    {BaseKey::kF7, "F7", fKeys(7)},
    {BaseKey::kF8, "F8", fKeys(8)},
    {BaseKey::kF9, "F9", fKeys(9)},
    {BaseKey::kF10, "F10", fKeys(10)},
    {BaseKey::kF11, "F11", fKeys(11)},
    {BaseKey::kF12, "F12", fKeys(12)},
    {BaseKey::kHome, "Home", {ext(71), ext(71), ext(119), ext(151)}},
    {BaseKey::kUp, "Up", {ext(72), ext(72), ext(141), ext(152)}},
    {BaseKey::kPgUp, "PgUp", {ext(73), ext(73), ext(132), ext(153)}},
    {BaseKey::kLeft, "Left", {ext(75), ext(75), ext(115), ext(155)}},
    {BaseKey::kRight, "Right", {ext(77), ext(77), ext(116), ext(157)}},
    {BaseKey::kEnd, "End", {ext(79), ext(79), ext(117), ext(159)}},
    {BaseKey::kDown, "Down", {ext(80), ext(80), ext(145), ext(154)}},
    {BaseKey::kPgDn, "PgDn", {ext(81), ext(81), ext(118), ext(161)}},
    {BaseKey::kIns, "Ins", {ext(82), ext(82), ext(146), ext(162)}},
    {BaseKey::kDel, "Del", {ext(83), ext(83), ext(147), ext(163)}},
    {BaseKey::kTab, "Tab", {chr(kKeyTab), ext(15), ext(148), ext(165)}},
    {BaseKey::kEnter, "Enter", {chr(kKeyEnter), chr(kKeyEnter), chr(10), ext(28)}},
    {BaseKey::kEsc, "Esc", {chr(kKeyEsc), chr(kKeyEsc), chr(kKeyEsc), ext(1)}},
    {BaseKey::kBackspace, "BS", {chr(kKeyBackspace), chr(kKeyBackspace), chr(127), ext(14)}},
}};

// Alt scan codes of the letters A..Z, the digits 0..9, '-' and '='.
constexpr std::array<std::uint8_t, 26> kAltLetters = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

KeyQueue& queue() { return textMachine().keys; }

void endOnBreak() {
  if (queue().breakTyped) interruptProgram();
}

void fillQueue(int timeoutMs) {
  KeyQueue& q = queue();
  // A queued key is enough, so the wait is skipped then. It runs at most once, and the queue may
  // still be empty afterwards.
  if (q.keys.empty() && q.wait) q.wait(timeoutMs);
  endOnBreak();
}

}  // namespace

PcKey pcKeyFor(BaseKey key, std::uint8_t shifts) {
  for (const auto& m : kModdedKeys) {
    if (m.key != key) continue;
    PcKey k = m.pc.at(modifierRank(shifts));
    // The shift states travel with the key so that readPcKey can publish them; they take no part
    // in comparing keys.
    k.shifts = shifts;
    return k;
  }
  return PcKey{};
}

PcKey altKeyFor(std::uint8_t ch) {
  std::uint8_t scan = 0;
  if (ch >= 'a' && ch <= 'z') scan = kAltLetters.at(ch - 'a');
  else if (ch >= 'A' && ch <= 'Z') scan = kAltLetters.at(ch - 'A');
  else if (ch >= 1 && ch <= 26) scan = kAltLetters.at(ch - 1);
  else if (ch >= '1' && ch <= '9') scan = std::uint8_t(120 + ch - '1');
  else if (ch == '0') scan = 129;
  else if (ch == '-') scan = 130;
  else if (ch == '=') scan = 131;
  if (scan == 0) return charKey(ch);
  return PcKey{0, scan, kAltHeld};
}

std::string keyName(PcKey key) {
  char buf[32];
  if (!key.extended()) {
    // 8, 9 and 13 are left to the table, which calls them BS, Tab and Enter. Ctrl-Enter types 10
    // and so reads as Ctrl-J.
    if (key.ch >= 1 && key.ch <= 26 && key.ch != 8 && key.ch != 9 && key.ch != 13) {
      std::snprintf(buf, sizeof buf, "Ctrl-%c", 'A' + key.ch - 1);
      return buf;
    }
    for (const auto& m : kModdedKeys)
      if (m.pc.at(0) == key) return m.name;
    if (key.ch >= 32 && key.ch < 127) {
      std::snprintf(buf, sizeof buf, "'%c'", key.ch);
      return buf;
    }
    std::snprintf(buf, sizeof buf, "#%d", key.ch);
    return buf;
  }
  static const std::array<const char*, 4> kPrefix = {"", "Shift-", "Ctrl-", "Alt-"};
  // The plain column comes first, so a code that Shift leaves unchanged gets the bare name: 71 is
  // Home, not Shift-Home.
  for (const auto& m : kModdedKeys)
    for (int i = 0; i < 4; ++i)
      if (m.pc.at(i) == key) return std::string(kPrefix.at(i)) + m.name;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (altKeyFor(std::uint8_t(c)) == key) return std::string("Alt-") + c;
  for (char c : std::string_view("0123456789-="))
    if (altKeyFor(std::uint8_t(c)) == key) return std::string("Alt-") + c;
  if (key.scan == kScanAlt) return "Alt";
  std::snprintf(buf, sizeof buf, "0,%d", key.scan);
  return buf;
}

std::uint8_t readKey() {
  KeyQueue& q = queue();
  // The second half of an extended key goes out before the queue is looked at: Home gives 0, then
  // 71.
  if (q.pendingScan) {
    std::uint8_t scan = *q.pendingScan;
    q.pendingScan.reset();
    return scan;
  }
  PcKey k = readPcKey();
  if (k.extended()) q.pendingScan = k.scan;
  return k.ch;
}

PcKey readPcKey() {
  KeyQueue& q = queue();
  endOnBreak();
  // This is a loop because a wait can end without a key, at a mouse report for one. With no wait
  // installed nothing could fill the queue, hence the exception.
  while (q.keys.empty()) {
    if (!q.wait) throw std::logic_error("readKey: no keyboard backend is open");
    q.wait(-1);
    endOnBreak();
  }
  PcKey k = q.keys.front();
  q.keys.pop_front();
  q.shifts = k.shifts;
  return k;
}

bool keyPressed() { return keyPressedWithin(0); }

bool keyPressedWithin(int timeoutMs) {
  KeyQueue& q = queue();
  // A scan code still to be read counts as a key, so a program that polls between the two halves
  // gets its answer without waiting.
  if (q.pendingScan) return true;
  fillQueue(timeoutMs < 0 ? kWaitForInput : timeoutMs);
  return !q.keys.empty();
}

void unreadKey(PcKey key) {
  KeyQueue& q = queue();
  if (q.keys.size() < kKeyQueueSize) q.keys.push_front(key);
}

std::uint8_t shiftState() { return queue().shifts; }

void pushKey(PcKey key) {
  KeyQueue& q = queue();
  // Comes before the size test, so that a full queue cannot swallow the break. Comparing keys
  // ignores the shift states, so Ctrl-C matches with or without kCtrlHeld.
  if (q.breakCheck && key == charKey(3)) {
    q.breakTyped = true;
    return;
  }
  if (q.keys.size() < kKeyQueueSize) q.keys.push_back(key);
}

void setBreakCheck(bool on) { queue().breakCheck = on; }

void checkBreak() {
  KeyQueue& q = queue();
  if (!q.breakCheck) return;
  if (q.breakPoll) q.breakPoll();
  endOnBreak();
}

void setBreakPoll(BreakPoll poll) { queue().breakPoll = std::move(poll); }

void setShiftState(std::uint8_t shifts) { queue().shifts = shifts; }

void setInputWait(InputWait wait) { queue().wait = std::move(wait); }

InputWait inputWait() { return queue().wait; }

void setInputWakeDescriptor(int fd) { queue().wakeFd = fd; }

int inputWakeDescriptor() { return queue().wakeFd; }

void clearKeyQueue() {
  KeyQueue& q = queue();
  // A Ctrl-C already noted survives this: breakTyped is not cleared, so the next read still ends
  // the program.
  q.keys.clear();
  q.pendingScan.reset();
}

}  // namespace pc
