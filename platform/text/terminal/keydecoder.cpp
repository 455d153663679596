#include "platform/text/terminal/keydecoder.h"

#include <array>
#include <vector>

#include "platform/core/cp437.h"
#include "platform/text/mouse.h"

namespace pc {

namespace {

using Kind = Decoded::Kind;

Decoded needMore() { return Decoded{}; }
Decoded nothing(std::size_t used) { return Decoded{Kind::kNothing, used, {}, {}}; }
Decoded key(PcKey k, std::size_t used) { return Decoded{Kind::kKey, used, k, {}}; }

// The xterm modifier parameter (1 + bits: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta) as shift flags.
std::uint8_t modifierFlags(int param) {
  int bits = param > 1 ? param - 1 : 0;
  std::uint8_t f = 0;
  if (bits & 1) f |= kLeftShift;
  if (bits & (2 | 8)) f |= kAltHeld;
  if (bits & 4) f |= kCtrlHeld;
  return f;
}

Decoded baseKey(BaseKey b, std::uint8_t shifts, std::size_t used) { return key(pcKeyFor(b, shifts), used); }

// `ESC [ n ~` by n: the base key, and for the Linux console's Shift-F3..F10 the Shift.
struct TildeKey {
  int n;
  BaseKey key;
  std::uint8_t shifts;
};
constexpr std::array<TildeKey, 28> kTildeKeys = {{
    {1, BaseKey::kHome, 0},          {2, BaseKey::kIns, 0},          {3, BaseKey::kDel, 0},
    {4, BaseKey::kEnd, 0},           {5, BaseKey::kPgUp, 0},         {6, BaseKey::kPgDn, 0},
    {7, BaseKey::kHome, 0},          {8, BaseKey::kEnd, 0},          {11, BaseKey::kF1, 0},
    {12, BaseKey::kF2, 0},           {13, BaseKey::kF3, 0},          {14, BaseKey::kF4, 0},
    {15, BaseKey::kF5, 0},           {17, BaseKey::kF6, 0},          {18, BaseKey::kF7, 0},
    {19, BaseKey::kF8, 0},           {20, BaseKey::kF9, 0},          {21, BaseKey::kF10, 0},
    {23, BaseKey::kF11, 0},          {24, BaseKey::kF12, 0},         {25, BaseKey::kF3, kLeftShift},
    {26, BaseKey::kF4, kLeftShift},  {28, BaseKey::kF5, kLeftShift}, {29, BaseKey::kF6, kLeftShift},
    {31, BaseKey::kF7, kLeftShift},  {32, BaseKey::kF8, kLeftShift}, {33, BaseKey::kF9, kLeftShift},
    {34, BaseKey::kF10, kLeftShift},
}};

// The final letter of `ESC [ ... x` and `ESC O x`.
bool letterKey(char c, BaseKey& out) {
  switch (c) {
    case 'A': out = BaseKey::kUp; return true;
    case 'B': out = BaseKey::kDown; return true;
    case 'C': out = BaseKey::kRight; return true;
    case 'D': out = BaseKey::kLeft; return true;
    case 'H': out = BaseKey::kHome; return true;
    case 'F': out = BaseKey::kEnd; return true;
    case 'P': out = BaseKey::kF1; return true;
    case 'Q': out = BaseKey::kF2; return true;
    case 'R': out = BaseKey::kF3; return true;
    case 'S': out = BaseKey::kF4; return true;
    default: return false;
  }
}

// The parameters of a sequence: fields parted by ';', each of sub-fields parted by ':'.
using Params = std::vector<std::vector<int>>;

Params parseParams(std::string_view p) {
  Params out{{0}};
  for (char c : p) {
    if (c == ';') {
      out.push_back({0});
    } else if (c == ':') {
      out.back().push_back(0);
    } else if (c >= '0' && c <= '9') {
      int& v = out.back().back();
      if (v < 10000000) v = v * 10 + (c - '0');
    }
  }
  return out;
}

int param(const Params& p, std::size_t i, std::size_t sub = 0) {
  return i < p.size() && sub < p[i].size() ? p[i][sub] : 0;
}

// The keyboard enhancement's event type in the modifier field: 3 a release.
bool isRelease(const Params& p) { return param(p, 1, 1) == 3; }

Decoded sgrMouse(const Params& p, bool release, std::size_t used) {
  int b = param(p, 0);
  MouseReport m;
  m.button = b & 3;
  m.motion = (b & 32) != 0;
  m.wheel = (b & 64) != 0;
  m.release = release;
  m.col = param(p, 1);
  m.row = param(p, 2);
  return Decoded{Kind::kMouse, used, {}, m};
}

Decoded x10Mouse(std::string_view b) {
  MouseReport m;
  int cb = std::uint8_t(b[3]) - 32;
  m.button = cb & 3;
  m.release = m.button == 3;
  m.motion = (cb & 32) != 0;
  m.wheel = (cb & 64) != 0;
  m.col = std::uint8_t(b[4]) - 32;
  m.row = std::uint8_t(b[5]) - 32;
  return Decoded{Kind::kMouse, 6, {}, m};
}

// The keyboard enhancement's codes of the modifier keys (left Shift .. ISO level 5), of
// the left Alt key among them, and of the keypad's keys that have PC keys of their own.
constexpr int kFirstModifierCode = 57441, kLastModifierCode = 57454, kLeftAltCode = 57443;
constexpr int kKeypadEnterCode = 57414;
constexpr std::array<std::pair<int, BaseKey>, 10> kKeypadCodes = {{
    {57417, BaseKey::kLeft},
    {57418, BaseKey::kRight},
    {57419, BaseKey::kUp},
    {57420, BaseKey::kDown},
    {57421, BaseKey::kPgUp},
    {57422, BaseKey::kPgDn},
    {57423, BaseKey::kHome},
    {57424, BaseKey::kEnd},
    {57425, BaseKey::kIns},
    {57426, BaseKey::kDel},
}};
constexpr int kFirstPrivateCode = 57344;

// Ctrl with a character, as the legacy control codes have it: letters 1..26, '@' and
// space 0 (the PC's Ctrl-@), '[' '\\' ']' '^' '_' 27..31; nothing for the others.
Decoded ctrlCharacter(int code, std::size_t used) {
  if (code >= 'a' && code <= 'z') return key(charKey(std::uint8_t(code - 'a' + 1)), used);
  if (code == ' ' || code == '@' || code == '2') return key(extKey(3), used);
  if (code >= '[' && code <= '_') return key(charKey(std::uint8_t(code - '[' + 27)), used);
  return nothing(used);
}

// CSI code[:alternates] ; modifiers[:event] ; text u: a key of the keyboard enhancement.
Decoded enhancedKey(const Params& p, std::uint8_t mods, std::size_t used) {
  const int code = param(p, 0);
  if (code >= kFirstModifierCode && code <= kLastModifierCode) {
    Decoded d{Kind::kModifier, used, {}, {}};
    d.leftAlt = code == kLeftAltCode;
    d.released = isRelease(p);
    if (d.released && !d.leftAlt) return nothing(used);
    return d;
  }
  if (isRelease(p)) return nothing(used);
  switch (code) {
    case 27: return baseKey(BaseKey::kEsc, mods, used);
    case 13:
    case kKeypadEnterCode: return baseKey(BaseKey::kEnter, mods, used);
    case 9: return baseKey(BaseKey::kTab, mods, used);
    case 8:
    case 127: return baseKey(BaseKey::kBackspace, mods, used);
    default: break;
  }
  const int text = param(p, 2);
  if (text != 0 && !(mods & (kAltHeld | kCtrlHeld))) {
    auto cp437 = text >= 32 ? unicodeToCp437(char32_t(text)) : std::nullopt;
    return cp437 ? key(charKey(*cp437), used) : nothing(used);
  }
  for (const auto& [pad, base] : kKeypadCodes)
    if (code == pad) return baseKey(base, mods, used);
  if (code < 32 || code >= kFirstPrivateCode) return nothing(used);
  if (mods & kAltHeld) {
    const PcKey alt = code < 128 ? altKeyFor(std::uint8_t(code)) : PcKey{};
    return alt.extended() ? key(alt, used) : nothing(used);
  }
  if (mods & kCtrlHeld) return ctrlCharacter(code, used);
  // No text reported: the key's own (unshifted) character.
  auto cp437 = unicodeToCp437(char32_t(code));
  return cp437 ? key(charKey(*cp437), used) : nothing(used);
}

// ESC [ ...: `b` starts with ESC [; `extra` are shift flags to add (a leading ESC).
Decoded decodeCsi(std::string_view b, bool timedOut, std::uint8_t extra) {
  if (b.size() >= 3 && b[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (b.size() < 4) return timedOut ? nothing(b.size()) : needMore();
    char c = b[3];
    if (c >= 'A' && c <= 'E') return baseKey(BaseKey(int(BaseKey::kF1) + (c - 'A')), extra, 4);
    return nothing(4);
  }
  std::size_t i = 2;
  while (i < b.size() && std::uint8_t(b[i]) >= 0x20 && std::uint8_t(b[i]) <= 0x3F) ++i;
  if (i >= b.size()) return timedOut ? nothing(b.size()) : needMore();
  auto fin = std::uint8_t(b[i]);
  if (fin < 0x40 || fin > 0x7E) return nothing(i);  // broken off: the odd byte starts anew
  std::size_t used = i + 1;
  std::string_view raw = b.substr(2, i - 2);
  if (fin == 'M' && raw.empty()) {  // X10 mouse: three more bytes
    if (b.size() < 6) return timedOut ? nothing(b.size()) : needMore();
    return x10Mouse(b);
  }
  Params p = parseParams(raw);
  if (!raw.empty() && raw[0] == '<') {
    if (fin == 'M' || fin == 'm') return sgrMouse(p, fin == 'm', used);
    return nothing(used);
  }
  if (!raw.empty() && (raw[0] < '0' || raw[0] > ';')) return nothing(used);  // private replies
  std::uint8_t mods = std::uint8_t(modifierFlags(param(p, 1)) | extra);
  if (fin == 'u') return enhancedKey(p, mods, used);
  if (isRelease(p)) return nothing(used);
  if (fin == '~') {
    for (const auto& t : kTildeKeys)
      if (t.n == param(p, 0)) return baseKey(t.key, std::uint8_t(t.shifts | mods), used);
    return nothing(used);
  }
  if (fin == 'Z') return baseKey(BaseKey::kTab, std::uint8_t(kLeftShift | mods), used);
  BaseKey k;
  if (letterKey(char(fin), k)) return baseKey(k, mods, used);
  return nothing(used);
}

// ESC O x (application mode cursor keys, F1-F4), also ESC O m x with a modifier digit.
Decoded decodeSs3(std::string_view b, bool timedOut, std::uint8_t extra) {
  if (b.size() < 3) return timedOut ? key(altKeyFor('O'), 2) : needMore();
  std::size_t i = 2;
  std::uint8_t mods = extra;
  if (b[i] >= '0' && b[i] <= '9') {
    if (b.size() < 4) return timedOut ? nothing(b.size()) : needMore();
    mods |= modifierFlags(b[i] - '0');
    ++i;
  }
  BaseKey k;
  if (letterKey(b[i], k)) return baseKey(k, mods, i + 1);
  return nothing(i + 1);
}

Decoded decodePlain(std::string_view b, bool timedOut) {
  auto c = std::uint8_t(b[0]);
  if (c == 0x7F || c == 0x08) return baseKey(BaseKey::kBackspace, 0, 1);
  if (c == 0x0D) return baseKey(BaseKey::kEnter, 0, 1);
  if (c == 0x09) return baseKey(BaseKey::kTab, 0, 1);
  if (c == 0x00) return key(extKey(3), 1);  // Ctrl-@
  if (c < 0x80) return key(charKey(c), 1);
  Utf8Char u = decodeUtf8(b);
  if (u.status == Utf8Char::Status::kIncomplete) return timedOut ? nothing(b.size()) : needMore();
  if (u.status == Utf8Char::Status::kInvalid) return nothing(1);
  auto cp437 = unicodeToCp437(u.cp);
  if (!cp437) return nothing(u.length);
  return key(charKey(*cp437), u.length);
}

// ESC and a plain key: that key with Alt. A key without an Alt code leaves the ESC
// as a key of its own.
Decoded withAlt(Decoded d) {
  if (d.kind != Kind::kKey || d.key.extended()) return d;
  switch (d.key.ch) {
    case 8: d.key = pcKeyFor(BaseKey::kBackspace, kAltHeld); break;
    case 13: d.key = pcKeyFor(BaseKey::kEnter, kAltHeld); break;
    case 9: d.key = pcKeyFor(BaseKey::kTab, kAltHeld); break;
    default: d.key = altKeyFor(d.key.ch); break;
  }
  if (!d.key.extended()) return baseKey(BaseKey::kEsc, 0, 1);
  return d;
}

}  // namespace

Decoded decodeInput(std::string_view b, int elapsedMs) {
  if (b.empty()) return needMore();
  bool timedOut = elapsedMs >= kEscTimeoutMs;
  if (b[0] != 0x1B) return decodePlain(b, timedOut);
  if (b.size() == 1) return timedOut ? baseKey(BaseKey::kEsc, 0, 1) : needMore();
  if (b[1] == '[') return decodeCsi(b, timedOut, 0);
  if (b[1] == 'O') return decodeSs3(b, timedOut, 0);
  if (b[1] == 0x1B) {
    // ESC before an escape sequence is Alt; ESC ESC alone is two Esc keys.
    std::string_view rest = b.substr(1);
    if (rest.size() == 1) return timedOut ? baseKey(BaseKey::kEsc, 0, 1) : needMore();
    if (rest[1] != '[' && rest[1] != 'O') return baseKey(BaseKey::kEsc, 0, 1);
    Decoded inner = rest[1] == '[' ? decodeCsi(rest, timedOut, kAltHeld) : decodeSs3(rest, timedOut, kAltHeld);
    if (inner.kind != Kind::kNeedMore) inner.used += 1;
    return inner;
  }
  Decoded inner = decodePlain(b.substr(1), timedOut);
  if (inner.kind == Kind::kNeedMore) return inner;
  if (inner.kind == Kind::kNothing) return baseKey(BaseKey::kEsc, 0, 1);
  inner.used += 1;
  return withAlt(inner);
}

bool LoneAlt::completedBy(const Decoded& d) {
  if (d.kind == Kind::kNeedMore || d.kind == Kind::kNothing) return false;
  if (d.kind == Kind::kMouse && d.mouse.motion) return false;
  const bool lone = pressed && d.kind == Kind::kModifier && d.leftAlt && d.released;
  pressed = d.kind == Kind::kModifier && d.leftAlt && !d.released;
  return lone;
}

int heldButtonsAfter(int held, const MouseReport& r) {
  if (r.wheel) return held;
  int bit = r.button == 0 ? kLeftButton : r.button == 2 ? kRightButton : 0;
  if (r.release) return r.button == 3 ? 0 : held & ~bit;
  if (r.motion) return r.button == 3 ? held : held | bit;
  return held | bit;
}

}  // namespace pc
