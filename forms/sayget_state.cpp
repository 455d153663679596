// SayGet's state, start-up, options and signals.
#include "forms/sayget.h"

#include "platform/text/console.h"
#include "platform/core/runerror.h"
#include "platform/text/speaker.h"
#include "platform/core/textscreen.h"

namespace forms {
namespace {

// Packs a text attribute, with the foreground in the low four bits and the background above them:
// (7, 1) gives 7 + 16 = 23.
std::uint8_t colour(int fg, int bg) { return static_cast<std::uint8_t>(fg + 16 * bg); }

}  // namespace

// Levels count from 1, the table from 0. Outside 1..kSayGetTableLevels the result is null, so a
// caller tests it before use.
std::vector<SayGetField>* SayGetCurrentGets(SayGetForm& s) {
  if (s.level < 1 || s.level > kSayGetTableLevels) return nullptr;
  return &s.levels.at(static_cast<std::size_t>(s.level - 1)).gets;
}

void SayGetInit(SayGetForm& s) {
  // Must come before the reset, which overwrites the token; otherwise a second initialisation
  // would leave the earlier exit procedure registered as well.
  if (s.exitToken != 0) pc::removeExitProc(s.exitToken);
  s = SayGetForm{};
  // Read after the reset, which would wipe it. The exit procedure captures its own copy and so
  // does not depend on s.
  s.savedCursorShape = pc::screen().cursorShape();
  // SayGetExitProc: at program end the cursor shape found here comes back.
  s.exitToken = pc::addExitProc([shape = s.savedCursorShape] { pc::screen().setCursorShape(shape); });
}

void SayGetColors(SayGetForm& s, int sayFg, int sayBg, int getFg, int getBg) {
  s.sayColor = colour(sayFg, sayBg);
  s.getColor = colour(getFg, getBg);
  pc::console().textColor(sayFg);
  pc::console().textBackground(sayBg);
}

void SayGetActiveColor(SayGetForm& s, int fg, int bg) { s.activeColor = colour(fg, bg); }

void SayGetAutoSkipOn(SayGetForm& s) { s.autoSkip = true; }
void SayGetAutoSkipOff(SayGetForm& s) { s.autoSkip = false; }
void SayGetEscapeOn(SayGetForm& s) { s.escapeEnds = true; }
void SayGetEscapeOff(SayGetForm& s) { s.escapeEnds = false; }
void SayGetRepaintOn(SayGetForm& s) { s.repaint = true; }
void SayGetRepaintOff(SayGetForm& s) { s.repaint = false; }

void SayGetMessageRow(SayGetForm& s, int row) {
  // A row outside the range is ignored and the earlier one stays.
  if (row >= 0 && row <= pc::kScreenRows) s.messageRow = row;
}

void SayGetKeyHook(SayGetForm& s, int k, SayGetHook hook) {
  // Keys count from 1, so k = 1 fills slot 0; other numbers are ignored.
  if (k >= 1 && k <= kFunctionKeyCount) s.keyHooks.at(static_cast<std::size_t>(k - 1)) = std::move(hook);
}

void SetEditCursor(const SayGetForm& s) {
  const bool overwrite = s.SayGetOverwrite;
  pc::TextScreen& scr = pc::screen();
  if (scr.monochrome()) scr.setCursorShape(overwrite ? pc::CursorShape{12, 13} : pc::CursorShape{7, 13});
  else scr.setCursorShape(overwrite ? pc::CursorShape{6, 7} : pc::CursorShape{4, 7});
}

void SayGetErrorSignal() { pc::noSound(); }

}  // namespace forms
