// logo: the suite's title on the terminal for about two seconds, or until a key.
//
// Without a terminal it does nothing. The title is drawn on the text screen of a text
// session, which takes the terminal over (alternate screen, no echo, no line input) and
// gives it back at every way out: its end, a key, a request to end, a fatal signal.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/text/keyboard.h"
#include "platform/text/terminal/terminal.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"

namespace {

constexpr std::int64_t kShowMs = 2000;

constexpr std::array<std::string_view, 5> kTitle = {
    "O R V A - P C",
    "",
    "Simulation of NMR spectra of coupled spin systems",
    "",
    "Suite V1.0E   -   Engine ORVA V 7.0  1994",
};

constexpr std::uint8_t kTitleAttr = 0x0F;  // the first line bright
constexpr std::uint8_t kTextAttr = 0x07;
constexpr pc::CursorShape kHiddenCursor{0x20, 0};

// The title, centred on the screen, with the cursor hidden.
void drawTitle(pc::TextScreen& s) {
  const int top = (pc::kScreenRows - static_cast<int>(kTitle.size())) / 2 + 1;
  for (std::size_t i = 0; i < kTitle.size(); ++i) {
    const int col = (pc::kScreenCols - static_cast<int>(kTitle[i].size())) / 2 + 1;
    s.writeText(col, top + static_cast<int>(i), kTitle[i], i == 0 ? kTitleAttr : kTextAttr);
  }
  s.setCursorShape(kHiddenCursor);
}

// Waits until the show time is over or a key comes; the key is read, not passed on.
void waitForKeyOrTime() {
  const std::int64_t end = pc::elapsedMilliseconds() + kShowMs;
  for (std::int64_t left = kShowMs; left > 0; left = end - pc::elapsedMilliseconds()) {
    if (pc::keyPressedWithin(static_cast<int>(left))) {
      pc::readPcKey();
      return;
    }
  }
}

}  // namespace

int main() {
  if (!pc::terminalAvailable()) return 0;
  pc::TextSession session;
  drawTitle(pc::screen());
  waitForKeyOrTime();
  return 0;
}
