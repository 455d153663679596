/*
 * Turns SDL key codes, typed UTF-8 and window positions into PC keys, code page 437 bytes and
 * picture pixels. A key press is answered by pcKeyFromSdl when it has a code of its own, while
 * ordinary characters come through pcKeysFromText, so a plain letter gives nothing in the first.
 * layoutPicture yields the scale and margins that pointerFromWindow and windowFromPixel use in
 * opposite directions. The functions keep no state between calls.
 */
#include "platform/sdl/sdlinput.h"

#include <algorithm>
#include <array>

#include "platform/font8x8.h"

namespace pc {

namespace {

// A character key has its byte first and scan 0; an extended key has character 0 and its scan code
// second.
constexpr WindowKey ch(int c) { return {static_cast<std::uint8_t>(c), 0}; }
constexpr WindowKey ext(int scan) { return {0, static_cast<std::uint8_t>(scan)}; }
constexpr WindowKey kNone{0, 0};

// A key and what it gives alone, with Shift, with Ctrl and with Alt ({0, 0}: nothing).
struct KeyRow {
  SDL_Keycode key;
  WindowKey plain, shift, ctrl, alt;
};

// Rows with kNone under plain and Shift belong to keys whose characters arrive as text; they are
// here for their Alt or Ctrl codes alone.
constexpr std::array<KeyRow, 32> kKeys = {{
    {SDLK_F1, ext(59), ext(84), ext(94), ext(104)},
    {SDLK_F2, ext(60), ext(85), ext(95), ext(105)},
    {SDLK_F3, ext(61), ext(86), ext(96), ext(106)},
    {SDLK_F4, ext(62), ext(87), ext(97), ext(107)},
    {SDLK_F5, ext(63), ext(88), ext(98), ext(108)},
    {SDLK_F6, ext(64), ext(89), ext(99), ext(109)},
    {SDLK_F7, ext(65), ext(90), ext(100), ext(110)},
    {SDLK_F8, ext(66), ext(91), ext(101), ext(111)},
    {SDLK_F9, ext(67), ext(92), ext(102), ext(112)},
    {SDLK_F10, ext(68), ext(93), ext(103), ext(113)},
    {SDLK_F11, ext(133), ext(135), ext(137), ext(139)},
    {SDLK_F12, ext(134), ext(136), ext(138), ext(140)},
    {SDLK_HOME, ext(71), ext(71), ext(119), ext(151)},
    {SDLK_UP, ext(72), ext(72), ext(141), ext(152)},
    {SDLK_PAGEUP, ext(73), ext(73), ext(132), ext(153)},
    {SDLK_LEFT, ext(75), ext(75), ext(115), ext(155)},
    {SDLK_RIGHT, ext(77), ext(77), ext(116), ext(157)},
    {SDLK_END, ext(79), ext(79), ext(117), ext(159)},
    {SDLK_DOWN, ext(80), ext(80), ext(145), ext(154)},
    {SDLK_PAGEDOWN, ext(81), ext(81), ext(118), ext(161)},
    {SDLK_INSERT, ext(82), ext(82), ext(146), ext(162)},
    {SDLK_DELETE, ext(83), ext(83), ext(147), ext(163)},
    {SDLK_RETURN, ch(13), ch(13), ch(10), ext(28)},
    {SDLK_KP_ENTER, ch(13), ch(13), ch(10), ext(166)},
    {SDLK_ESCAPE, ch(27), ch(27), ch(27), ext(1)},
    {SDLK_BACKSPACE, ch(8), ch(8), ch(127), ext(14)},
    {SDLK_TAB, ch(9), ext(15), ext(148), ext(165)},
    {SDLK_MINUS, kNone, kNone, kNone, ext(130)},
    {SDLK_EQUALS, kNone, kNone, kNone, ext(131)},
    {SDLK_0, kNone, kNone, kNone, ext(129)},
    {SDLK_LEFTBRACKET, kNone, kNone, ch(27), ext(26)},
    {SDLK_RIGHTBRACKET, kNone, kNone, ch(29), ext(27)},
}};

// The keypad's keys with Num Lock off, as the keys they stand for.
constexpr std::array<std::pair<SDL_Keycode, SDL_Keycode>, 10> kKeypad = {{
    {SDLK_KP_7, SDLK_HOME}, {SDLK_KP_8, SDLK_UP}, {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_4, SDLK_LEFT}, {SDLK_KP_6, SDLK_RIGHT}, {SDLK_KP_1, SDLK_END},
    {SDLK_KP_2, SDLK_DOWN}, {SDLK_KP_3, SDLK_PAGEDOWN}, {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
}};

// Scan codes of the letter keys a..z, for Alt with a letter.
constexpr std::array<std::uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

// Alt wins over Ctrl and Ctrl over Shift: Ctrl-Shift-F1 gives scan 94, and with Alt added 104. An
// empty cell gives no key and does not fall back to the plain one.
std::optional<WindowKey> pick(const KeyRow& row, bool shift, bool ctrl, bool alt) {
  const WindowKey k = alt ? row.alt : ctrl ? row.ctrl : shift ? row.shift : row.plain;
  if (k == kNone) return std::nullopt;
  return k;
}

}  // namespace

std::optional<WindowKey> pcKeyFromSdl(SDL_Keycode key, std::uint16_t mod) {
  // Only the left Alt counts, since the right one is AltGr on many layouts and serves to type
  // characters.
  const bool shift = mod & KMOD_SHIFT, ctrl = mod & KMOD_CTRL, alt = mod & KMOD_LALT;
  // Must come before the table search, which has no rows for these keypad keys. With Num Lock on
  // they therefore give nothing here.
  if (!(mod & KMOD_NUM))
    for (const auto& [pad, stands] : kKeypad)
      if (key == pad) key = stands;
  for (const KeyRow& row : kKeys)
    if (row.key == key) return pick(row, shift, ctrl, alt);
  // SDL names letter keys by their lower-case code even with Shift. For C, i is 2: Ctrl gives 3
  // and Alt gives scan 46.
  if (key >= SDLK_a && key <= SDLK_z) {
    const int i = key - SDLK_a;
    if (alt) return ext(kLetterScan[i]);
    if (ctrl) return ch(i + 1);
  }
  // Alt-1 to Alt-9 give 120 to 128; Alt-0, which gives 129, has its row in the table.
  if (alt && key >= SDLK_1 && key <= SDLK_9) return ext(120 + (key - SDLK_1));
  return std::nullopt;
}

std::vector<WindowKey> pcKeysFromText(std::string_view utf8) {
  std::vector<WindowKey> keys;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x06 ? 2 : (lead >> 4) == 0x0E ? 3
                     : (lead >> 3) == 0x1E ? 4 : 0;
    // The length check also keeps the loop below from reading past the end of the text.
    if (length == 0 || i + length > utf8.size()) break;  // not UTF-8: the rest is dropped
    // The mask strips the length bits of the lead byte. For C3 A9 the length is 2 and the mask
    // 0x1F, leaving 3; the second byte adds 0x29, which makes U+00E9.
    char32_t u = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const unsigned char c = static_cast<unsigned char>(utf8[i + k]);
      valid = valid && (c & 0xC0) == 0x80;
      u = (u << 6) | (c & 0x3F);
    }
    i += length;
    if (!valid) break;
    // A well-formed character without a code page 437 byte is skipped and decoding goes on, unlike
    // after a broken sequence.
    if (const auto b = unicodeToCp437(u)) keys.push_back(ch(*b));
  }
  return keys;
}

// Takes the largest whole scale that fits, but at least 1. A 320x200 picture in a 1000x700 window
// gets scale 3 and margins 20 and 50. In a window smaller than the picture the margins turn
// negative and the edges are cut off evenly.
PictureLayout layoutPicture(int windowWidth, int windowHeight, int width, int height) {
  const int scale = std::max(1, std::min(windowWidth / std::max(width, 1),
                                         windowHeight / std::max(height, 1)));
  return {scale, (windowWidth - scale * width) / 2, (windowHeight - scale * height) / 2};
}

PointerReport pointerFromWindow(const PictureLayout& layout, int windowX, int windowY, int width,
                                int height, std::uint8_t buttons) {
  // Positions in the margins go to the nearest edge pixel. With origin 20, scale 3 and size 320,
  // 26 gives 2, 5 gives 0 and 990 gives 319. size must be at least 1, as clamp needs ordered
  // bounds.
  auto toPixel = [&](int w, int origin, int size) {
    const int d = w - origin;
    const int p = d < 0 ? -1 : d / layout.scale;
    return std::clamp(p, 0, size - 1);
  };
  return {toPixel(windowX, layout.left, width), toPixel(windowY, layout.top, height), width, height,
          buttons};
}

// Aims at the middle of the scaled pixel, so that pointerFromWindow leads back to it: x = 2 with
// margin 20 and scale 3 gives 27, and (27 - 20) / 3 is 2.
SDL_Point windowFromPixel(const PictureLayout& layout, int x, int y) {
  return {layout.left + x * layout.scale + layout.scale / 2,
          layout.top + y * layout.scale + layout.scale / 2};
}

}  // namespace pc
