/*
 * Feeds a parsed key script to a text program and appends pictures of its screen to a file. Input
 * waits take script items in order from next_ on and move a virtual clock by the time they stand
 * for. Tones are collected with their virtual times and listed in the following dump. The
 * destructor closes a running tone and writes the last dump while the virtual clock is still in
 * use.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/runerror.h"

namespace pc {

HeadlessBackend::HeadlessBackend(KeyScript script, std::string dumpPath, int videoMode)
    : script_(std::move(script)), dumpPath_(std::move(dumpPath)), videoMode_(videoMode == 7 ? 7 : 3) {
  setMouseHardware(true, 2);
  useVirtualClock(DateTime{});
}

HeadlessBackend::~HeadlessBackend() {
  noSound();
  dump(endReason_);
  useRealClock();
}

std::int64_t HeadlessBackend::virtualMs() const { return elapsedMilliseconds(); }

// endReason_ is set before halt because the destructor uses it as the title of the last dump.
void HeadlessBackend::ranOut() {
  std::fputs("headless: the key script ran out while the program waits for a key\n", stderr);
  endReason_ = "keys ran out";
  halt(kHeadlessKeysRanOut);
}

// Returns after a key; a timed wait also returns after one mouse step or one slice of a script
// wait. A script wait of two and a half kHeadlessPollMs thus holds two timed polls back, and the
// third finishes it and goes on to the next item.
void HeadlessBackend::waitInput(int timeoutMs) {
  using Kind = ScriptItem::Kind;
  while (next_ < script_.items.size()) {
    const ScriptItem& item = script_.items.at(next_);
    switch (item.kind) {
      case Kind::kDump:
        ++next_;
        dump("marker");
        continue;
      case Kind::kWait:
        // A negative waitLeftMs_ means that no script wait is in progress, so the item's time is
        // loaded once and later polls count down what is left.
        if (waitLeftMs_ < 0) waitLeftMs_ = item.waitMs;
        if (timeoutMs < 0) {
          advanceClock(waitLeftMs_);
          waitLeftMs_ = 0;
        } else {
          std::int64_t step = std::min<std::int64_t>(waitLeftMs_, kHeadlessPollMs);
          advanceClock(step);
          waitLeftMs_ -= step;
        }
        if (waitLeftMs_ > 0) return;
        waitLeftMs_ = -1;
        ++next_;
        continue;
      case Kind::kMouse:
        ++next_;
        setMouseState(item.mouse.x, item.mouse.y, item.mouse.buttons);
        idleMs_ = 0;
        if (timeoutMs >= 0) return;  // a poll sees one mouse step
        continue;
      case Kind::kKey:
        ++next_;
        pushKey(item.key);
        idleMs_ = 0;
        return;
    }
  }
  // With the script used up, an untimed wait could never be answered. Timed polls are let through
  // until idleMs_ reaches the limit; a key or mouse step sets it back to 0.
  if (timeoutMs < 0) ranOut();
  advanceClock(kHeadlessPollMs);
  idleMs_ += kHeadlessPollMs;
  if (idleMs_ >= kHeadlessIdleLimitMs) ranOut();
}

void HeadlessBackend::delay(int ms) { advanceClock(ms); }

void HeadlessBackend::sound(int hz) {
  noSound();
  soundHz_ = hz;
  soundStartMs_ = virtualMs();
}

// soundHz_ is 0 while silent, so a second call records nothing. sound() comes here first, which
// gives each tone its own record.
void HeadlessBackend::noSound() {
  if (soundHz_ == 0) return;
  tones_.push_back(ToneRecord{soundHz_, virtualMs() - soundStartMs_, soundStartMs_});
  soundHz_ = 0;
}

std::string screenDumpText(const TextScreen& s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "mode %d cursor %d,%d %s\n", s.videoMode(), s.cursorCol(),
                s.cursorRow(), s.cursorHidden() ? "hidden" : "shown");
  std::string out = buf;
  for (int row = 1; row <= kScreenRows; ++row) {
    // Trailing spaces and zero bytes are cut: a row of AB and blanks gives last = 2, a blank row
    // only its line end.
    int last = kScreenCols;
    while (last > 0 && (s.cell(last, row).ch == ' ' || s.cell(last, row).ch == 0)) --last;
    for (int col = 1; col <= last; ++col) appendUtf8(out, cp437ToUnicode(s.cell(col, row).ch));
    out += '\n';
  }
  out += "attributes\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      std::snprintf(buf, sizeof buf, "%02X", s.cell(col, row).attr);
      out += buf;
    }
    out += '\n';
  }
  return out;
}

void HeadlessBackend::dump(const std::string& why) {
  ++dumps_;
  if (dumpPath_.empty()) return;
  std::string text = "=== dump " + std::to_string(dumps_) + ": " + why + " ===\n";
  text += screenDumpText(screen());
  text += "tones\n";
  char buf[80];
  // tonesDumped_ lives on between dumps, so a tone is listed once; one still sounding waits for a
  // later dump.
  for (; tonesDumped_ < tones_.size(); ++tonesDumped_) {
    const ToneRecord& t = tones_.at(tonesDumped_);
    std::snprintf(buf, sizeof buf, "%d Hz %lld ms at %lld ms\n", t.hz, static_cast<long long>(t.ms),
                  static_cast<long long>(t.atMs));
    text += buf;
  }
  std::ofstream f(dumpPath_, std::ios::app | std::ios::binary);
  f << text;
  if (!f) std::fprintf(stderr, "headless: cannot write the screen dump to %s\n", dumpPath_.c_str());
}

std::unique_ptr<TextBackend> headlessFromEnvironment() {
  const char* keys = std::getenv("ORVA_KEYS");
  const char* dump = std::getenv("ORVA_SCREEN_DUMP");
  const char* mode = std::getenv("ORVA_VIDEO_MODE");
  KeyScript script = parseKeyScript(keys ? keys : "");
  if (!script.error.empty()) {
    std::fprintf(stderr, "headless: %s\n", script.error.c_str());
    std::exit(kHeadlessBadScript);
  }
  int videoMode = mode && std::string_view(mode) == "7" ? 7 : 3;
  return std::make_unique<HeadlessBackend>(std::move(script), dump ? dump : "", videoMode);
}

}  // namespace pc
