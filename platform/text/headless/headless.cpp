/*
 * Runs a text program from a key script on a virtual clock and logs its screen and tones.
 * waitInput, pollMouse and pollBreak all take items from the same position next_, so the script's
 * order holds whichever way the program asks for input. A partly spent wait and the idle count are
 * shared between the first two as well. The mouse poll is installed by the constructor and calls
 * back into this object until the destructor removes it.
 */
#include "platform/text/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/cp437.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/core/runerror.h"

namespace pc {

namespace {

constexpr const char* kKeysRanOut = "the key script ran out while the program waits for a key";

}  // namespace

HeadlessBackend::HeadlessBackend(KeyScript script, std::string dumpPath, int videoMode)
    : script_(std::move(script)), dumpPath_(std::move(dumpPath)), videoMode_(videoMode == 7 ? 7 : 3) {
  setMouseHardware(true, 2);
  setMousePoll([this] { pollMouse(); });
  useVirtualClock(DateTime{});
}

HeadlessBackend::~HeadlessBackend() {
  // Comes first because the callback holds a pointer to this object and must not be left behind
  // when it is gone.
  setMousePoll(nullptr);
  // A running tone is closed before the dump, so that it is listed, and before the real clock
  // returns, since its length is counted in virtual time.
  noSound();
  dump(endReason_);
  useRealClock();
}

std::int64_t HeadlessBackend::virtualMs() const { return elapsedMilliseconds(); }

void HeadlessBackend::ranOut(const char* why) {
  std::fprintf(stderr, "headless: %s\n", why);
  endReason_ = "keys ran out";
  halt(kHeadlessKeysRanOut);
}

void HeadlessBackend::waitInput(int timeoutMs) {
  using Kind = ScriptItem::Kind;
  while (next_ < script_.items.size()) {
    const ScriptItem& item = script_.items.at(next_);
    switch (item.kind) {
      case Kind::kDump:
        ++next_;
        dump("marker");
        continue;
      case Kind::kWait: {
        if (waitLeftMs_ < 0) waitLeftMs_ = item.waitMs;
        // An untimed wait spends all that is left at once, a timed one at most kHeadlessPollMs
        // whatever its timeout. The clock must move before countOffWait, which lowers step.
        std::int64_t step = timeoutMs < 0 ? waitLeftMs_ : std::min<std::int64_t>(waitLeftMs_, kHeadlessPollMs);
        advanceClock(step);
        if (!countOffWait(item, step)) return;
        continue;
      }
      case Kind::kMouse:
        ++next_;
        takeMouseStep(item);
        return;  // a wait sees one mouse step
      case Kind::kKey:
        ++next_;
        pushKey(item.key);
        idleMs_ = 0;
        return;
    }
  }
  // Nothing more will come: a wait without end ends the program at once, a timed one
  // takes its whole time.
  if (timeoutMs < 0) ranOut(kKeysRanOut);
  // Even a zero timeout costs kHeadlessPollMs, so a program that polls in a loop does reach the
  // idle limit.
  const int waited = std::max(timeoutMs, kHeadlessPollMs);
  advanceClock(waited);
  idleMs_ += waited;
  if (idleMs_ >= kHeadlessIdleLimitMs) ranOut(kKeysRanOut);
}

// Takes a Ctrl-C only when it is the very next item; it does not look past a wait, dump or mouse
// step, and it leaves the clock alone.
void HeadlessBackend::pollBreak() {
  if (next_ >= script_.items.size()) return;
  const ScriptItem& item = script_.items.at(next_);
  if (item.kind != ScriptItem::Kind::kKey || !(item.key == charKey(3))) return;
  ++next_;
  pushKey(item.key);
}

void HeadlessBackend::pollMouse() {
  using Kind = ScriptItem::Kind;
  // Each poll costs virtual time, without which a program looping on the mouse alone would never
  // get past a wait.
  advanceClock(kHeadlessMousePollMs);
  std::int64_t uncounted = kHeadlessMousePollMs;  // of this poll, for a <Wait>
  while (next_ < script_.items.size()) {
    const ScriptItem& item = script_.items.at(next_);
    // The key stays in place for waitInput, and the poll counts as idle below.
    if (item.kind == Kind::kKey) break;  // for a key poll or read
    if (item.kind == Kind::kDump) {
      ++next_;
      dump("marker");
    } else if (item.kind == Kind::kWait) {
      if (!countOffWait(item, uncounted)) return;
    } else {
      // Holding each state for kHeadlessPollMs lets a polling program see a press before the
      // release that follows it.
      if (virtualMs() - mouseStepMs_ < kHeadlessPollMs) return;  // the state stands a while
      ++next_;
      takeMouseStep(item);
      return;
    }
  }
  idleMs_ += kHeadlessMousePollMs;
  if (idleMs_ >= kHeadlessIdleLimitMs)
    ranOut("the key script holds no more mouse steps while the program polls the mouse");
}

void HeadlessBackend::takeMouseStep(const ScriptItem& item) {
  setMouseState(item.mouse.x, item.mouse.y, item.mouse.buttons);
  mouseStepMs_ = virtualMs();
  idleMs_ = 0;
}

// Takes up to ms off the current wait and lowers ms by the same amount, so the caller can spend
// the rest on the next item. With ms = 10, a wait of 4 leaves ms = 6, moves next_ on and returns
// true; a wait of 25 keeps 15, leaves ms = 0 and returns false.
bool HeadlessBackend::countOffWait(const ScriptItem& item, std::int64_t& ms) {
  if (waitLeftMs_ < 0) waitLeftMs_ = item.waitMs;
  std::int64_t counted = std::min(waitLeftMs_, ms);
  waitLeftMs_ -= counted;
  ms -= counted;
  if (waitLeftMs_ > 0) return false;
  waitLeftMs_ = -1;
  ++next_;
  return true;
}

void HeadlessBackend::delay(int ms) { advanceClock(ms); }

void HeadlessBackend::sound(int hz) {
  noSound();
  soundHz_ = hz;
  soundStartMs_ = virtualMs();
}

void HeadlessBackend::noSound() {
  if (soundHz_ == 0) return;
  tones_.push_back(ToneRecord{soundHz_, virtualMs() - soundStartMs_, soundStartMs_});
  soundHz_ = 0;
}

void HeadlessBackend::dump(const std::string& why) {
  ++dumps_;
  if (dumpPath_.empty()) return;
  std::string text = dumpHeader(dumps_, why);
  text += screenDumpText(screen());
  text += "tones\n";
  char buf[80];
  // Goes on from the tone after the last one listed, so no tone appears in two dumps.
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
  // A script with an error ends the process here, before a backend has changed the clock or the
  // mouse.
  if (!script.error.empty()) {
    std::fprintf(stderr, "headless: %s\n", script.error.c_str());
    std::exit(kHeadlessBadScript);
  }
  int videoMode = mode && std::string_view(mode) == "7" ? 7 : 3;
  return std::make_unique<HeadlessBackend>(std::move(script), dump ? dump : "", videoMode);
}

}  // namespace pc
