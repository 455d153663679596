// SayGet's state, start-up, options and signals.
#include "forms/sayget.h"

#include "platform/text/console.h"
#include "platform/core/machine.h"
#include "platform/core/runerror.h"
#include "platform/text/speaker.h"
#include "platform/core/textscreen.h"

namespace forms {
namespace {

// The unit's state and its exit procedure's token, kept with the machine so that its
// reset renews them.
struct SayGetUnit {
  SayGetState state;
  int exitToken = 0;
};

SayGetUnit& unit() { return pc::machine().slot<SayGetUnit>(); }

// At program end: the cursor shape found at start-up comes back.
void SayGetExitProc() {
  pc::screen().setCursorShape(sayGetState().savedCursorShape);
  unit().exitToken = 0;
}

std::uint8_t colour(int fg, int bg) { return static_cast<std::uint8_t>(fg + 16 * bg); }

}  // namespace

SayGetState& sayGetState() { return unit().state; }

std::vector<SayGetField>* SayGetCurrentGets() {
  SayGetState& s = sayGetState();
  if (s.level < 1 || s.level > kSayGetTableLevels) return nullptr;
  return &s.levels.at(static_cast<std::size_t>(s.level - 1)).gets;
}

void SayGetInit() {
  int& exitToken = unit().exitToken;
  if (exitToken != 0) pc::removeExitProc(exitToken);
  exitToken = pc::addExitProc(SayGetExitProc);
  SayGetState& s = sayGetState();
  s = SayGetState{};
  s.savedCursorShape = pc::screen().cursorShape();
}

void SayGetColors(int sayFg, int sayBg, int getFg, int getBg) {
  SayGetState& s = sayGetState();
  s.sayColor = colour(sayFg, sayBg);
  s.getColor = colour(getFg, getBg);
  pc::console().textColor(sayFg);
  pc::console().textBackground(sayBg);
}

void SayGetActiveColor(int fg, int bg) { sayGetState().activeColor = colour(fg, bg); }

void SayGetAutoSkipOn() { sayGetState().autoSkip = true; }
void SayGetAutoSkipOff() { sayGetState().autoSkip = false; }
void SayGetEscapeOn() { sayGetState().escapeEnds = true; }
void SayGetEscapeOff() { sayGetState().escapeEnds = false; }
void SayGetRepaintOn() { sayGetState().repaint = true; }
void SayGetRepaintOff() { sayGetState().repaint = false; }

void SayGetMessageRow(int row) {
  if (row >= 0 && row <= pc::kScreenRows) sayGetState().messageRow = row;
}

void SayGetKeyHook(int k, SayGetHook hook) {
  if (k >= 1 && k <= kFunctionKeyCount) sayGetState().keyHooks.at(static_cast<std::size_t>(k - 1)) = std::move(hook);
}

void SetEditCursor() {
  const bool overwrite = sayGetState().SayGetOverwrite;
  pc::TextScreen& scr = pc::screen();
  if (scr.monochrome())
    scr.setCursorShape(overwrite ? pc::CursorShape{12, 13} : pc::CursorShape{7, 13});
  else
    scr.setCursorShape(overwrite ? pc::CursorShape{6, 7} : pc::CursorShape{4, 7});
}

void SayGetErrorSignal() { pc::noSound(); }

}  // namespace forms
