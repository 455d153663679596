// The window's keys, typed text and pointer in the PC model, by table.
#include "platform/graphics/sdl/sdlinput.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/pointermap.h"

namespace {

using pc::PcKey;

// Gives a missing key a name too, so "no key" and a wrong key fail the same comparison with
// readable text.
std::string name(const std::optional<PcKey>& k) { return k ? pc::keyName(*k) : "none"; }

std::optional<PcKey> chr(int c) { return pc::charKey(static_cast<std::uint8_t>(c)); }
// For keys without a character, known by their scan code; the table's codes go up to 130, which
// still fits the 8 bits.
std::optional<PcKey> scan(int s) { return pc::extKey(static_cast<std::uint8_t>(s)); }

TEST(SdlKeys, MapToPcKeys) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t mod;
    std::optional<PcKey> want;
  };
  // Function keys count up from a base for each shift state: 59 plain, 84 with Shift, 94 with
  // Ctrl, 104 with Alt, so Alt+F2 is 104 + 1 = 105. With Alt and Ctrl both held, Alt decides. Ctrl
  // with a letter gives its place in the alphabet, 1 for a and 26 for z. In the Alt digit row 0
  // comes after 9, hence 129 for 0 when 1 is 120.
  const Case cases[] = {
      {SDLK_F1, KMOD_NONE, scan(59)},
      {SDLK_F10, KMOD_NONE, scan(68)},
      {SDLK_F1, KMOD_LSHIFT, scan(84)},
      {SDLK_F10, KMOD_RSHIFT, scan(93)},
      {SDLK_F1, KMOD_LCTRL, scan(94)},
      {SDLK_F10, KMOD_RCTRL, scan(103)},
      {SDLK_F1, KMOD_LALT, scan(104)},
      {SDLK_F2, KMOD_LALT, scan(105)},
      {SDLK_F10, KMOD_LALT, scan(113)},
      {SDLK_F2, KMOD_LALT | KMOD_LCTRL, scan(105)},
      {SDLK_HOME, KMOD_NONE, scan(71)},
      {SDLK_UP, KMOD_NONE, scan(72)},
      {SDLK_PAGEUP, KMOD_NONE, scan(73)},
      {SDLK_LEFT, KMOD_NONE, scan(75)},
      {SDLK_RIGHT, KMOD_NONE, scan(77)},
      {SDLK_END, KMOD_NONE, scan(79)},
      {SDLK_DOWN, KMOD_NONE, scan(80)},
      {SDLK_PAGEDOWN, KMOD_NONE, scan(81)},
      {SDLK_INSERT, KMOD_NONE, scan(82)},
      {SDLK_DELETE, KMOD_NONE, scan(83)},
      {SDLK_LEFT, KMOD_LCTRL, scan(115)},
      {SDLK_RIGHT, KMOD_LCTRL, scan(116)},
      {SDLK_END, KMOD_LCTRL, scan(117)},
      {SDLK_HOME, KMOD_LCTRL, scan(119)},
      {SDLK_LEFT, KMOD_LSHIFT, scan(75)},
      {SDLK_RETURN, KMOD_NONE, chr(13)},
      {SDLK_KP_ENTER, KMOD_NONE, chr(13)},
      {SDLK_ESCAPE, KMOD_NONE, chr(27)},
      {SDLK_BACKSPACE, KMOD_NONE, chr(8)},
      {SDLK_TAB, KMOD_NONE, chr(9)},
      {SDLK_TAB, KMOD_LSHIFT, scan(15)},
      {SDLK_a, KMOD_LCTRL, chr(1)},
      {SDLK_z, KMOD_RCTRL, chr(26)},
      {SDLK_a, KMOD_LALT, scan(30)},
      {SDLK_q, KMOD_LALT, scan(16)},
      {SDLK_m, KMOD_LALT, scan(50)},
      {SDLK_x, KMOD_LALT, scan(45)},
      {SDLK_1, KMOD_LALT, scan(120)},
      {SDLK_0, KMOD_LALT, scan(129)},
      {SDLK_MINUS, KMOD_LALT, scan(130)},
      {SDLK_KP_8, KMOD_NONE, scan(72)},
      {SDLK_RETURN, KMOD_LALT, scan(28)},
      {SDLK_KP_PERIOD, KMOD_NONE, scan(83)},
      // Left to typed text: plain and shifted characters, the keypad with Num Lock, and
      // AltGr (the right Alt) so that it keeps typing its characters.
      {SDLK_a, KMOD_NONE, std::nullopt},
      {SDLK_a, KMOD_LSHIFT, std::nullopt},
      {SDLK_1, KMOD_NONE, std::nullopt},
      {SDLK_SPACE, KMOD_NONE, std::nullopt},
      {SDLK_KP_8, KMOD_NUM, std::nullopt},
      {SDLK_q, KMOD_RALT, std::nullopt},
      {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
      {SDLK_CAPSLOCK, KMOD_NONE, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(name(pc::pcKeyFromSdl(c.key, c.mod)), name(c.want)) << SDL_GetKeyName(c.key) << " mod " << c.mod;
  // The key carries the shift states it was typed with.
  EXPECT_EQ(pc::pcKeyFromSdl(SDLK_F3, KMOD_RSHIFT)->shifts, pc::kRightShift);
  // The table compares names only, so the shift states are checked here. Both calls must return a
  // key, since the optional is dereferenced without a test.
  EXPECT_EQ(pc::pcKeyFromSdl(SDLK_q, KMOD_LALT)->shifts, pc::kAltHeld);
}

TEST(SdlKeys, ShiftStates) {
  struct Case {
    std::uint16_t mod;
    std::uint8_t shifts;
  };
  // Shift keeps its two sides apart, while the right Ctrl alone already gives the common Ctrl
  // state. Num Lock and Caps Lock leave no trace.
  const Case cases[] = {
      {KMOD_NONE, 0},
      {KMOD_LSHIFT, pc::kLeftShift},
      {KMOD_RSHIFT | KMOD_LSHIFT, pc::kShiftHeld},
      {KMOD_RCTRL, pc::kCtrlHeld},
      {KMOD_LALT | KMOD_LCTRL, pc::kAltHeld | pc::kCtrlHeld},
      {KMOD_RALT, 0},  // AltGr
      {KMOD_NUM | KMOD_CAPS, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::shiftsFromSdl(c.mod), c.shifts) << c.mod;
}

TEST(SdlKeys, TypedTextBecomesCodePage437) {
  struct Case {
    std::string utf8;
    // Held as int so that codes above 127, such as 225, compare and print as plain numbers.
    std::vector<int> want;
  };
  const Case cases[] = {
      {"a", {'a'}},
      {"A!~", {'A', '!', '~'}},
      {"\xC3\xA9", {130}},           // é
      {"\xC3\x9F", {225}},           // ß
      {"\xE2\x95\x94", {201}},       // ╔
      {"\xE2\x82\xAC", {}},          // € has no code
      {"\xF0\x9F\x98\x80x", {'x'}},  // an emoji is dropped, the rest kept
      {"\xC3", {}},                  // cut short
      {"\xFFz", {'z'}},              // a byte that is not UTF-8 is dropped
      {"a\xC3(", {'a', '('}},        // bad continuation
      {"\x01\x7F ", {' '}},          // control characters are no typing
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    for (const PcKey& k : pc::pcKeysFromText(c.utf8)) {
      // Typed text yields character keys only, so no scan code may come with them.
      EXPECT_EQ(k.scan, 0);
      got.push_back(k.ch);
    }
    EXPECT_EQ(got, c.want) << c.utf8;
  }
}

TEST(SdlPointer, LayoutAndWindowPositions) {
  struct Case {
    int windowW, windowH;
    pc::PictureLayout want;
  };
  // The scale is the largest whole number that fits both ways, but at least 1, and the rest is
  // halved into margins. For 1919 x 1440 the width allows 2 and the height 3, so 2 is used: left
  // is (1919 - 1280) / 2 = 319, rounded down, and top is (1440 - 960) / 2 = 240. A window smaller
  // than the picture gets negative margins, as in (300 - 640) / 2 = -170.
  const Case cases[] = {
      {640, 480, {1, 0, 0}},       {1280, 960, {2, 0, 0}},      {1400, 1000, {2, 60, 20}},
      {1919, 1440, {2, 319, 240}}, {300, 200, {1, -170, -140}},
  };
  for (const Case& c : cases) {
    const pc::PictureLayout l = pc::layoutPicture(c.windowW, c.windowH, 640, 480);
    EXPECT_EQ(l.scale, c.want.scale) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(l.left, c.want.left) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(l.top, c.want.top) << c.windowW << "x" << c.windowH;
  }
  const pc::PictureLayout l{2, 60, 20};
  struct Point {
    int wx, wy, x, y;
  };
  // A position loses the margin and is divided by the scale: x 61 gives (61 - 60) / 2 = 0 and x 62
  // gives 1. Positions outside the picture are held at its nearest edge, each axis by itself, so
  // (-7, 500) becomes (0, 240).
  const Point points[] = {
      {60, 20, 0, 0}, {61, 21, 0, 0},         {62, 22, 1, 1},    {1339, 979, 639, 479},
      {0, 0, 0, 0},   {5000, 5000, 639, 479}, {-7, 500, 0, 240},
  };
  for (const Point& p : points) {
    const pc::PointerReport r = pc::pointerFromWindow(l, p.wx, p.wy, 640, 480, 3);
    EXPECT_EQ(r, (pc::PointerReport{p.x, p.y, 640, 480, 3})) << p.wx << "," << p.wy;
  }
  const SDL_Point centre = pc::windowFromPixel(l, 639, 0);
  // Left margin, 639 pixels of 2 points each, and 1 more to reach the middle of the block; that
  // makes 1339, which must lead back to pixel 639.
  EXPECT_EQ(centre.x, 60 + 1278 + 1);
  EXPECT_EQ(centre.y, 21);
  const pc::PointerReport back = pc::pointerFromWindow(l, centre.x, centre.y, 640, 480, 0);
  EXPECT_EQ(back.x, 639);
}

// The plot library sets the mouse to 0..999 x 0..699 on a 640 x 480 screen: both ends
// of the range are reached, and set position comes back to the pixel it names.
TEST(PointerMap, VirtualRange) {
  struct Case {
    int pixel, size, min, max, value;
  };
  // The first and last pixel land exactly on min and max, so the scale is (max - min) over (size -
  // 1): pixel 320 gives 320 * 999 / 639, about 500.3, hence 500. Pixels off the screen are held at
  // the ends. The last two cases have a range of one value and a screen of one pixel, where that
  // scale has nothing to spread or would divide by 0.
  const Case cases[] = {
      {0, 640, 0, 999, 0},     {639, 640, 0, 999, 999}, {320, 640, 0, 999, 500}, {-5, 640, 0, 999, 0},
      {900, 640, 0, 999, 999}, {479, 480, 0, 699, 699}, {0, 480, 100, 199, 100}, {10, 640, 0, 639, 10},
      {10, 640, 5, 5, 5},      {0, 1, 0, 999, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pc::virtualFromPixel(c.pixel, c.size, c.min, c.max), c.value)
        << c.pixel << " of " << c.size << " in " << c.min << ".." << c.max;
  // Works for every pixel because the range is wider than the screen: neighbouring pixels lie
  // about 1.56 values apart, so no two share a value.
  for (int p = 0; p < 640; ++p)
    ASSERT_EQ(pc::pixelFromVirtual(pc::virtualFromPixel(p, 640, 0, 999), 640, 0, 999), p) << p;
  EXPECT_EQ(pc::pixelFromVirtual(5000, 640, 0, 999), 639);
  EXPECT_EQ(pc::pixelFromVirtual(-5, 640, 0, 999), 0);
  // A range of a single value names no particular pixel; the answer is the first one instead of a
  // division by 0.
  EXPECT_EQ(pc::pixelFromVirtual(3, 640, 7, 7), 0);
}

}  // namespace
