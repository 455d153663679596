/*
 * Turns a script's text into a list of items in script order. parseKeyScript walks the text once
 * from front to back: plain characters are decoded from UTF-8 and mapped to code page 437, while
 * the body of a <...> goes to bracketItem, which tries the dump, wait, mouse and numeric forms
 * before it falls back to namedKey. The helpers report failure by returning false and may leave
 * their output half filled; parseKeyScript then drops that item with everything before it and
 * returns only the error.
 */
#include "platform/text/headless/keyscript.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/core/cp437.h"

namespace pc {

namespace {

using Kind = ScriptItem::Kind;

struct Named {
  const char* name;
  BaseKey key;
};

constexpr std::array<Named, 27> kNames = {{
    {"F1", BaseKey::kF1},     {"F2", BaseKey::kF2},        {"F3", BaseKey::kF3},
    {"F4", BaseKey::kF4},     {"F5", BaseKey::kF5},        {"F6", BaseKey::kF6},
    {"F7", BaseKey::kF7},     {"F8", BaseKey::kF8},        {"F9", BaseKey::kF9},
    {"F10", BaseKey::kF10},   {"F11", BaseKey::kF11},      {"F12", BaseKey::kF12},
    {"Home", BaseKey::kHome}, {"End", BaseKey::kEnd},      {"PgUp", BaseKey::kPgUp},
    {"PgDn", BaseKey::kPgDn}, {"Up", BaseKey::kUp},        {"Down", BaseKey::kDown},
    {"Left", BaseKey::kLeft}, {"Right", BaseKey::kRight},  {"Ins", BaseKey::kIns},
    {"Del", BaseKey::kDel},   {"Tab", BaseKey::kTab},      {"Enter", BaseKey::kEnter},
    {"Esc", BaseKey::kEsc},   {"BS", BaseKey::kBackspace}, {"Backspace", BaseKey::kBackspace},
}};

// The cast to std::uint8_t comes before tolower because a byte above 127 is negative where char is
// signed, which tolower does not accept.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(std::uint8_t(a[i])) != std::tolower(std::uint8_t(b[i]))) return false;
  return true;
}

// Blanks around the number are allowed, anything else beside it is not: " 12 " gives 12, while
// "12x" fails because from_chars stops before the end. A value too large for int fails through
// r.ec.
bool number(std::string_view s, int& out) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Splits "a,b,c" at commas.
std::vector<std::string_view> fields(std::string_view s) {
  std::vector<std::string_view> out;
  for (;;) {
    // At the last field find gives npos, and substr then takes the rest. Empty fields are kept, so
    // "5,,L" has three and an empty text has one; the count and number checks in mouseItem refuse
    // both.
    auto comma = s.find(',');
    out.push_back(s.substr(0, comma));
    if (comma == std::string_view::npos) return out;
    s.remove_prefix(comma + 1);
  }
}

// The largest virtual pixel a <Pointer> item names: the mouse driver's 16-bit range.
constexpr int kMaxVirtualPixel = 32767;

// "c,r" or "c,r,buttons": a text cell (1-based, 8 virtual pixels each), or with `pixels`
// a virtual pixel itself.
bool mouseItem(std::string_view args, bool allowButtons, bool pixels, ScriptItem& item) {
  auto f = fields(args);
  int col = 0, row = 0;
  if (f.size() < 2 || f.size() > (allowButtons ? 3u : 2u)) return false;
  if (!number(f[0], col) || !number(f[1], row)) return false;
  if (pixels ? (col < 0 || col > kMaxVirtualPixel || row < 0 || row > kMaxVirtualPixel)
             : (col < 1 || col > kScreenCols || row < 1 || row > kScreenRows))
    return false;
  int buttons = 0;
  // Letters may come in either order and repeat, since each only sets its bit; an empty third
  // field means no button.
  if (f.size() == 3) {
    for (char c : f[2]) {
      if (c == 'L' || c == 'l') buttons |= kLeftButton;
      else if (c == 'R' || c == 'r') buttons |= kRightButton;
      else if (c != ' ') return false;
    }
  }
  item.kind = Kind::kMouse;
  // A cell becomes its top left pixel: cell 80,25 gives 79 * 8 = 632 and 24 * 8 = 192.
  item.mouse = pixels ? MouseState{col, row, buttons} : MouseState{(col - 1) * 8, (row - 1) * 8, buttons};
  return true;
}

// A key name with its modifiers, such as "Shift-F2" or "Ctrl+Y".
bool namedKey(std::string_view name, PcKey& out) {
  std::uint8_t mods = 0;
  for (;;) {
    auto sep = name.find_first_of("-+");
    // A separator at the start or end of what is left belongs to the key itself: "Alt--" loses
    // "Alt-", and the remaining "-" reaches altKeyFor.
    if (sep == std::string_view::npos || sep == 0 || sep + 1 >= name.size()) break;
    std::string_view mod = name.substr(0, sep);
    if (sameName(mod, "Shift")) mods |= kLeftShift;
    else if (sameName(mod, "Ctrl")) mods |= kCtrlHeld;
    else if (sameName(mod, "Alt")) mods |= kAltHeld;
    else return false;
    name.remove_prefix(sep + 1);
  }
  for (const auto& n : kNames) {
    if (sameName(name, n.name)) {
      out = pcKeyFor(n.key, mods);
      return true;
    }
  }
  if (sameName(name, "Space") && mods == 0) {
    out = charKey(' ');
    return true;
  }
  if (sameName(name, "Alt") && mods == 0) {
    out = extKey(kScanAlt);
    return true;
  }
  if (name.size() != 1) return false;
  auto c = std::uint8_t(name[0]);
  if (mods == kCtrlHeld && std::isalpha(c)) {
    out = PcKey{std::uint8_t(std::toupper(c) - 'A' + 1), 0, kCtrlHeld};
    return true;
  }
  if (mods == kAltHeld) {
    // altKeyFor hands back a plain character when there is no Alt code, so a result that is not
    // extended means the script named no such key.
    out = altKeyFor(c);
    return out.extended();
  }
  return false;
}

bool bracketItem(std::string_view body, ScriptItem& item) {
  int n = 0;
  if (sameName(body, "Dump")) {
    item.kind = Kind::kDump;
    return true;
  }
  if (body.size() > 5 && sameName(body.substr(0, 5), "Wait ")) {
    item.kind = Kind::kWait;
    return number(body.substr(5), item.waitMs) && item.waitMs >= 0;
  }
  if (body.size() > 6 && sameName(body.substr(0, 6), "Mouse ")) return mouseItem(body.substr(6), true, false, item);
  if (body.size() > 6 && sameName(body.substr(0, 6), "Click ")) return mouseItem(body.substr(6), false, false, item);
  if (body.size() > 8 && sameName(body.substr(0, 8), "Pointer ")) return mouseItem(body.substr(8), true, true, item);
  if (body.size() > 1 && body[0] == '#') {
    // Zero is refused because a character byte of 0 marks an extended key.
    if (!number(body.substr(1), n) || n < 1 || n > 255) return false;
    item.key = charKey(std::uint8_t(n));
    return true;
  }
  if (body.size() > 2 && body.substr(0, 2) == "0,") {
    if (!number(body.substr(2), n) || n < 1 || n > 255) return false;
    item.key = extKey(std::uint8_t(n));
    return true;
  }
  return namedKey(body, item.key);
}

std::string fault(std::size_t offset, const std::string& what) {
  return "key script, offset " + std::to_string(offset) + ": " + what;
}

}  // namespace

KeyScript parseKeyScript(std::string_view text) {
  KeyScript out;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '\t') {
      out.items.push_back(ScriptItem{Kind::kKey, pcKeyFor(BaseKey::kTab, 0), {}, 0});
      ++i;
      continue;
    }
    if (c == '<') {
      // Tested before the search for '>', or "<<" would be taken as the start of an item.
      if (i + 1 < text.size() && text[i + 1] == '<') {
        out.items.push_back(ScriptItem{Kind::kKey, charKey('<'), {}, 0});
        i += 2;
        continue;
      }
      auto close = text.find('>', i + 1);
      if (close == std::string_view::npos) return KeyScript{{}, fault(i, "'<' without '>'")};
      std::string_view body = text.substr(i + 1, close - i - 1);
      ScriptItem item;
      if (!bracketItem(body, item)) return KeyScript{{}, fault(i, "unknown item <" + std::string(body) + ">")};
      // A click needs two items, so that the button is down in one mouse state and up in the next.
      // bracketItem has filled in the release, with no button held; the copy with the left button
      // goes in ahead of it.
      if (body.size() > 6 && sameName(body.substr(0, 6), "Click ")) {
        ScriptItem press = item;
        press.mouse.buttons = kLeftButton;
        out.items.push_back(press);
      }
      out.items.push_back(item);
      i = close + 1;
      continue;
    }
    Utf8Char u = decodeUtf8(text.substr(i));
    if (u.status != Utf8Char::Status::kChar) return KeyScript{{}, fault(i, "bad UTF-8")};
    auto b = unicodeToCp437(u.cp);
    if (!b) return KeyScript{{}, fault(i, "character not in code page 437")};
    out.items.push_back(ScriptItem{Kind::kKey, charKey(*b), {}, 0});
    i += u.length;
  }
  return out;
}

}  // namespace pc
