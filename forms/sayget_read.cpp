// The READ of a form and the field editor's key loop.
#include <algorithm>
#include <string>

#include "forms/functionkey.h"
#include "forms/sayget_read.h"
#include "forms/sayget_visit.h"
#include "forms/textconv.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/core/textscreen.h"

namespace forms {

namespace {

// Key codes of the field editor.
enum KeyCode : int {
  kHome = 1,
  kCtrlRight = 2,
  kCtrlC = 3,
  kRight = 4,
  kUp = 5,
  kDel = 7,
  kBackspace = pc::kKeyBackspace,
  kCtrlJ = 10,
  kEnter = pc::kKeyEnter,
  kCtrlQ = 17,
  kPgUp = 18,
  kLeft = 19,
  kCtrlT = 20,
  kCtrlU = 21,
  kIns = 22,
  kCtrlW = 23,
  kDown = 24,
  kCtrlY = 25,
  kNone = 26,
  kEsc = pc::kKeyEsc,
  kFirstFunction = 128,
  kLastFunction = 167,
  kEnd = 240,
  kPgDn = 241,
};

struct EditKey {
  int code = kNone;
  bool extended = false;  // only extended keys act as End, PgDn and function keys
};

EditKey mapKey(pc::PcKey key) {
  if (!key.extended()) return {key.ch == pc::kKeyTab ? int(kNone) : int(key.ch), false};
  switch (key.scan) {
    case pc::kScanHome: return {kHome, true};
    case pc::kScanUp: return {kUp, true};
    case pc::kScanPgUp: return {kPgUp, true};
    case pc::kScanLeft: return {kLeft, true};
    case pc::kScanRight: return {kRight, true};
    case pc::kScanEnd: return {kEnd, true};
    case pc::kScanDown: return {kDown, true};
    case pc::kScanPgDn: return {kPgDn, true};
    case pc::kScanIns: return {kIns, true};
    case pc::kScanDel: return {kDel, true};
    case pc::kScanCtrlRight: return {kCtrlRight, true};
    case pc::kScanCtrlEnd: return {kCtrlW, true};
    default: break;
  }
  if (int f = FunctionKeyNumber(key.scan)) return {kFirstFunction - 1 + f, true};
  return {kNone, true};
}

// A real GET takes '.' only up to the position behind its decimal point and '-' only
// before it, and one '-' at most. Without a point, '.' is never taken.
int realKeyRule(const SayGetVisit& v, int code) {
  if (code != '.' && code != '-') return code;
  const std::size_t point = v.get.picture.find('.');
  const bool hasMinus = v.buffer.find('-') != std::string::npos;
  if (point == std::string::npos) return code == '.' || hasMinus ? kNone : code;
  const int p = int(point) + 1;
  const int offset = v.cursor - v.get.inputStart;
  if (code == '.') return p < offset ? kNone : code;
  return p < offset + 1 || hasMinus ? kNone : code;
}

// The screen cursor on an input column, where VideoWriteText puts that column: past
// column 80 on the following rows.
void placeCursor(const SayGetField& get, int column) {
  const pc::Console& con = pc::console();
  const int offset = (con.windowTop() + get.row - 2) * pc::kScreenCols + con.windowLeft() + column - 2;
  if (offset >= 0) pc::screen().setCursor(offset % pc::kScreenCols + 1, offset / pc::kScreenCols + 1);
}

// The column behind the last non-blank, literals skipped leftwards.
int endOfText(const SayGetVisit& v) {
  int c = v.get.inputEnd;
  while (c > v.get.inputStart && v.buffer.at(std::size_t(v.pos(c - 1))) == ' ') --c;
  while (c > v.get.inputStart && SayGetIsLiteral(v.get, c)) --c;
  return c;
}

// The buffer still holds the asterisks of a value too wide for the GET: the variable
// keeps its value, and no check or conversion looks at the asterisks.
bool keepsVariable(const SayGetVisit& v) { return v.overflow && v.buffer == *v.overflow; }

void refuseLeave(SayGetVisit& v) {
  v.leave = false;
  v.cursor = v.get.inputStart;
  v.next = v.entry;
  v.form.SayGetExitState = 0;
}

// Runs a hook one level higher with the edit buffer exposed. The GETs it leaves at that
// level are freed; the READ's last key and exit state are kept; the buffer, which the
// hook may have changed, is fitted to the input width and drawn. Hooks run only from a
// READ at level 1, so a hook's own READ calls none.
void callHook(const SayGetHook& hook, SayGetVisit& v) {
  SayGetForm& s = v.form;
  if (s.level >= kSayGetTableLevels) return;
  {
    struct Raised {
      SayGetForm& s;
      int lastKey, exitState;
      ~Raised() {
        SayGetClear(s);
        --s.level;
        s.SayGetEditBuffer = nullptr;
        s.SayGetLastKey = lastKey;
        s.SayGetExitState = exitState;
      }
    } raised{s, s.SayGetLastKey, s.SayGetExitState};
    s.SayGetCurrentGet = v.entry;
    s.SayGetEditBuffer = &v.buffer;
    ++s.level;
    hook();
  }
  SayGetFitBuffer(v);
  SayGetDrawBuffer(v);
}

void rangeMessage(const SayGetForm& form, const SayGetField& get) {
  SayGetMessage(
      form, "Range = " + get.rangeLow +
                (get.type == SayGetType::Char ? "   Press any key..." : " to " + get.rangeHigh + "  Press any key..."));
}

bool takesEnterRule(SayGetType t) {
  return t == SayGetType::Byte || t == SayGetType::Real || t == SayGetType::Integer || t == SayGetType::ShortInt ||
         t == SayGetType::LongInt;
}

void reformatNumber(SayGetVisit& v, const std::string& text) {
  v.buffer = RealToText(TextToReal(TrimLeft(TrimRight(text))), v.inputWidth(), v.get.decimals);
  SayGetFitBuffer(v);
  SayGetDrawBuffer(v);
}

// Typing a number over an old one and pressing Enter keeps only what was typed: the
// characters left of the cursor as it stood when Enter was pressed. The whole text is
// kept when the cursor was moved there last (Home, Right, Backspace, Left, End), or
// when it stopped on the last position because the last character was typed there.
void enterRule(SayGetVisit& v, int cursorAtKey) {
  if (!takesEnterRule(v.get.type) || !v.edited || v.buffer.size() <= 1 || keepsVariable(v)) return;
  const bool moved = v.previousKey == kHome || v.previousKey == kRight || v.previousKey == kBackspace ||
                     v.previousKey == kLeft || v.previousKey == kEnd;
  const bool stopped = cursorAtKey == v.get.inputEnd && v.stoppedAtEnd;
  std::string text = v.buffer;
  if (!moved && !stopped) text = v.buffer.substr(0, std::size_t(std::max(0, v.pos(cursorAtKey))));
  reformatNumber(v, text);
}

// '.' in a real GET: the whole part typed so far, formatted, with the cursor behind the
// point.
void pointRule(SayGetVisit& v) {
  reformatNumber(v, v.buffer.substr(0, v.buffer.find('.')));
  v.cursor = v.get.inputEnd - v.get.decimals;
}

void typeData(SayGetVisit& v, char c) {
  const SayGetField& get = v.get;
  if (v.firstKey && get.functionLetter == 'K') {
    v.buffer = Blanks(v.inputWidth());
    SayGetFitBuffer(v);
    SayGetDrawBuffer(v);
  }
  SayGetPutChar(v, c);
  ++v.cursor;
  if (!v.form.autoSkip && v.cursor > get.inputEnd) {
    v.cursor = get.inputEnd;
    v.stoppedAtEnd = true;
  }
  while (v.cursor <= get.inputEnd && SayGetIsLiteral(get, v.cursor)) ++v.cursor;
}

// kStoreNow: the READ ends with the text stored after its checks (Ctrl-Q); kCancel:
// it ends and the variable keeps the value it had when the cursor entered the GET (Esc).
enum class Outcome { kGoOn, kStoreNow, kCancel };

// What a key read in the key loop does to the GET being edited.
Outcome act(SayGetVisit& v, EditKey key, int count) {
  SayGetForm& s = v.form;
  const SayGetField& get = v.get;
  const int start = get.inputStart, end = get.inputEnd;
  switch (key.code) {
    case kBackspace:
      if (v.cursor > start) {
        --v.cursor;
        while (v.cursor > start && SayGetIsLiteral(get, v.cursor)) --v.cursor;
        SayGetDeleteChar(v);
      }
      return Outcome::kGoOn;
    case kLeft:
      --v.cursor;
      while (v.cursor >= start && SayGetIsLiteral(get, v.cursor)) --v.cursor;
      if (v.entry == 1 && v.cursor < start) {
        s.SayGetExitState = 254;
        v.leave = true;
      }
      return Outcome::kGoOn;
    case kRight:
      ++v.cursor;
      while (v.cursor <= end && SayGetIsLiteral(get, v.cursor)) ++v.cursor;
      return Outcome::kGoOn;
    case kUp:
      v.cursor = start - 1;
      if (v.entry == 1) {
        s.SayGetExitState = 254;
        v.leave = true;
      }
      return Outcome::kGoOn;
    case kDown:
    case kEnter:
    case kCtrlJ: v.cursor = end + 1; return Outcome::kGoOn;
    case kHome: v.cursor = start; return Outcome::kGoOn;
    case kPgUp:
      v.next = 2;
      v.cursor = start - 1;
      v.leave = true;
      return Outcome::kGoOn;
    case kCtrlC:
      v.next = count - 1;
      v.cursor = end + 1;
      v.leave = true;
      return Outcome::kGoOn;
    case kCtrlW:
      v.next = count + 2;
      s.SayGetExitState = 255;
      return Outcome::kGoOn;
    case kCtrlQ:
      v.next = count + 1;
      s.SayGetExitState = 1;
      return Outcome::kStoreNow;
    case kEsc:
      if (!s.escapeEnds) return Outcome::kGoOn;
      v.next = count + 1;
      s.SayGetExitState = 2;
      return Outcome::kCancel;
    case kDel: SayGetDeleteChar(v); return Outcome::kGoOn;
    case kCtrlY: SayGetClearToEnd(v); return Outcome::kGoOn;
    case kCtrlT: SayGetDeleteWord(v); return Outcome::kGoOn;
    case kIns: SayGetToggleInsert(s); return Outcome::kGoOn;
    case kCtrlU: SayGetLoadBuffer(v); return Outcome::kGoOn;
    case kCtrlRight:
    case kNone: return Outcome::kGoOn;
    default: break;
  }
  if (key.extended) {
    if (key.code == kEnd) {
      v.cursor = endOfText(v);
    } else if (key.code == kPgDn) {
      v.next = count + 2;
      s.SayGetExitState = 255;
    } else if (key.code >= kFirstFunction && key.code <= kLastFunction) {
      const SayGetHook& hook = s.keyHooks.at(std::size_t(key.code - kFirstFunction));
      if (hook) callHook(hook, v);
    }
    return Outcome::kGoOn;
  }
  typeData(v, char(key.code));
  return Outcome::kGoOn;
}

bool outside(const SayGetVisit& v) { return v.cursor > v.get.inputEnd || v.cursor < v.get.inputStart; }

// The checks when the cursor leaves a GET: date and time validity, the range and the
// valid hook.
void checkLeave(SayGetVisit& v) {
  SayGetField& get = v.get;
  if (get.type == SayGetType::Date) v.valid = ValidDate(v.buffer);
  if (get.type == SayGetType::Time) {
    const std::string before = v.buffer;
    v.valid = ValidTime(v.buffer);
    if (v.buffer != before) SayGetDrawBuffer(v);
  }
  if (v.leave && !keepsVariable(v) && !SayGetInRange(get, v.buffer)) {
    SayGetErrorSignal();
    refuseLeave(v);
    rangeMessage(v.form, get);
  }
  if ((get.type == SayGetType::Date || get.type == SayGetType::Time) && !v.valid && (outside(v) || v.next != v.entry)) {
    refuseLeave(v);
    SayGetErrorSignal();
  }
  if (v.leave && get.validHook) {
    callHook(get.validHook, v);
    v.leave = v.form.SayGetValidResult;
    if (!v.leave) refuseLeave(v);
  }
}

}  // namespace

void SayGetMessage(const SayGetForm& s, const std::string& text) {
  const int row = std::clamp(s.messageRow, 1, pc::kScreenRows);
  const pc::CellRect saved = VideoSaveCells(row);
  pc::TextScreen& scr = pc::screen();
  scr.writeText(1, row, Blanks(pc::kScreenCols), s.sayColor);
  scr.writeText(19, row, text, s.sayColor);
  scr.setCursor(19 + int(text.size()), row);
  pc::readPcKey();
  while (pc::keyPressed()) pc::readPcKey();
  VideoRestoreCells(saved);
}

int SayGetEditField(SayGetForm& s, int i) {
  std::vector<SayGetField>* gets = SayGetCurrentGets(s);
  if (gets == nullptr || i < 1 || i > int(gets->size())) return -1;
  const int count = int(gets->size());
  SayGetField& get = gets->at(std::size_t(i - 1));
  SayGetVisit v(s, get);
  v.entry = v.next = i;
  SayGetLoadBuffer(v);
  v.cursor = get.inputStart;
  if (get.functionLetter == 'E') v.cursor = endOfText(v);
  Outcome ended = Outcome::kGoOn;
  for (;;) {
    while (v.cursor < get.inputEnd && SayGetIsLiteral(get, v.cursor)) ++v.cursor;
    placeCursor(get, v.cursor);
    EditKey key = mapKey(pc::readPcKey());
    if (get.type == SayGetType::Real && !key.extended) key.code = realKeyRule(v, key.code);
    s.SayGetLastKey = key.code;
    const int cursorAtKey = v.cursor;
    ended = act(v, key, count);
    if (ended != Outcome::kGoOn) break;
    v.firstKey = false;
    v.valid = true;
    if (get.type == SayGetType::Real && !key.extended && key.code == '.') pointRule(v);
    if (!key.extended && key.code == kEnter) enterRule(v, cursorAtKey);
    v.previousKey = key.code;
    if (outside(v) || v.next > count) v.leave = true;
    checkLeave(v);
    if (v.leave) break;
  }
  const bool store = ended == Outcome::kGoOn || (ended == Outcome::kStoreNow && SayGetPassesChecks(get, v.buffer));
  if (!keepsVariable(v) && store) SayGetStore(get, v.buffer);
  SayGetShowField(s, v.entry, true, false);
  if (v.next < 1 || v.next > count) return -1;
  const int next = v.cursor > get.inputEnd ? v.next + 1 : v.next - 1;
  return next < 1 || next > count ? -1 : next;
}

void SayGetRead(SayGetForm& s) {
  s.SayGetLastKey = 0;
  s.SayGetExitState = 0;
  std::vector<SayGetField>* gets = SayGetCurrentGets(s);
  if (gets == nullptr || gets->empty()) return;
  for (int k = 1; k <= int(gets->size()); ++k) SayGetShowField(s, k, true, false);
  pc::TextScreen& scr = pc::screen();
  pc::CursorShape saved = scr.cursorShape();
  if (scr.monochrome() && saved == pc::CursorShape{6, 7}) saved = {12, 13};
  SetEditCursor(s);
  int i = 1;
  do {
    pc::console().setTextAttr(gets->at(std::size_t(i - 1)).sayColor);
    i = SayGetEditField(s, i);
  } while (i != -1);
  if (s.repaint)
    for (const SayGetField& get : *gets)
      VideoSetAttr(get.inputEnd - get.inputStart + 1, get.row, get.inputStart, get.sayColor);
  SayGetClear(s);
  pc::console().setTextAttr(s.sayColor);
  scr.setCursorShape(saved);
}

}  // namespace forms
