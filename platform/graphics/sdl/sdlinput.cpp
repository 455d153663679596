/*
 * Translates SDL keys, text and window positions into PC input. A key press goes through
 * pcKeyFromSdl, which returns nothing for plain characters; those come as text through
 * pcKeysFromText, so that one press is not typed twice. For the pointer, layoutPicture gives the
 * placement that pointerFromWindow and windowFromPixel take, and these two undo each other only
 * with the same layout.
 */
#include "platform/graphics/sdl/sdlinput.h"

#include <algorithm>
#include <array>

#include "platform/core/cp437.h"

namespace pc {

namespace {

// The window's keys that the keyboard's modifier table knows.
constexpr std::array<std::pair<SDL_Keycode, BaseKey>, 27> kBaseKeys = {{
    {SDLK_F1, BaseKey::kF1},          {SDLK_F2, BaseKey::kF2},         {SDLK_F3, BaseKey::kF3},
    {SDLK_F4, BaseKey::kF4},          {SDLK_F5, BaseKey::kF5},         {SDLK_F6, BaseKey::kF6},
    {SDLK_F7, BaseKey::kF7},          {SDLK_F8, BaseKey::kF8},         {SDLK_F9, BaseKey::kF9},
    {SDLK_F10, BaseKey::kF10},        {SDLK_F11, BaseKey::kF11},       {SDLK_F12, BaseKey::kF12},
    {SDLK_HOME, BaseKey::kHome},      {SDLK_UP, BaseKey::kUp},         {SDLK_PAGEUP, BaseKey::kPgUp},
    {SDLK_LEFT, BaseKey::kLeft},      {SDLK_RIGHT, BaseKey::kRight},   {SDLK_END, BaseKey::kEnd},
    {SDLK_DOWN, BaseKey::kDown},      {SDLK_PAGEDOWN, BaseKey::kPgDn}, {SDLK_INSERT, BaseKey::kIns},
    {SDLK_DELETE, BaseKey::kDel},     {SDLK_TAB, BaseKey::kTab},       {SDLK_RETURN, BaseKey::kEnter},
    {SDLK_KP_ENTER, BaseKey::kEnter}, {SDLK_ESCAPE, BaseKey::kEsc},    {SDLK_BACKSPACE, BaseKey::kBackspace},
}};

// The keypad's keys with Num Lock off, as the keys they stand for.
constexpr std::array<std::pair<SDL_Keycode, SDL_Keycode>, 10> kKeypad = {{
    {SDLK_KP_7, SDLK_HOME},
    {SDLK_KP_8, SDLK_UP},
    {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_4, SDLK_LEFT},
    {SDLK_KP_6, SDLK_RIGHT},
    {SDLK_KP_1, SDLK_END},
    {SDLK_KP_2, SDLK_DOWN},
    {SDLK_KP_3, SDLK_PAGEDOWN},
    {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
}};

}  // namespace

std::uint8_t shiftsFromSdl(std::uint16_t mod) {
  std::uint8_t shifts = 0;
  if (mod & KMOD_LSHIFT) shifts |= kLeftShift;
  if (mod & KMOD_RSHIFT) shifts |= kRightShift;
  if (mod & KMOD_CTRL) shifts |= kCtrlHeld;
  if (mod & KMOD_LALT) shifts |= kAltHeld;
  return shifts;
}

std::optional<PcKey> pcKeyFromSdl(SDL_Keycode key, std::uint16_t mod) {
  const std::uint8_t shifts = shiftsFromSdl(mod);
  // With Num Lock on, the keypad's digits match no table and end at nullopt, to arrive as text.
  if (!(mod & KMOD_NUM))
    for (const auto& [pad, stands] : kKeypad)
      if (key == pad) key = stands;
  for (const auto& [sdl, base] : kBaseKeys)
    if (key == sdl) return pcKeyFor(base, shifts);
  // Characters: Alt gives their Alt codes, Ctrl with a letter its control code.
  const bool letter = key >= SDLK_a && key <= SDLK_z;
  const bool character = letter || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_MINUS || key == SDLK_EQUALS;
  // SDL's codes for these keys are their ASCII values. Alt is tested before Ctrl, so Alt wins when
  // both are held.
  if (character && (shifts & kAltHeld)) {
    PcKey k = altKeyFor(static_cast<std::uint8_t>(key));
    k.shifts = shifts;
    return k;
  }
  // Ctrl+C gives 'c' - 'a' + 1 = 3.
  if (letter && (shifts & kCtrlHeld)) return PcKey{static_cast<std::uint8_t>(key - SDLK_a + 1), 0, shifts};
  return std::nullopt;
}

std::vector<PcKey> pcKeysFromText(std::string_view utf8) {
  std::vector<PcKey> keys;
  while (!utf8.empty()) {
    const Utf8Char c = decodeUtf8(utf8);
    if (c.status == Utf8Char::Status::kIncomplete) break;
    utf8.remove_prefix(c.length);
    if (c.status != Utf8Char::Status::kChar) continue;
    const auto byte = unicodeToCp437(c.cp);
    // Enter, Tab, Esc and Backspace have codes below 32 and already come from pcKeyFromSdl.
    if (byte && *byte >= 32 && *byte != 127) keys.push_back(charKey(*byte));
  }
  return keys;
}

PictureLayout layoutPicture(int windowWidth, int windowHeight, int width, int height) {
  // A 1300 x 1000 window with a 640 x 480 picture gives scale 2, left 10 and top 20. In a window
  // smaller than the picture the scale stays 1 and the margins turn negative, which crops the
  // picture evenly.
  const int scale = std::max(1, std::min(windowWidth / std::max(width, 1), windowHeight / std::max(height, 1)));
  return {scale, (windowWidth - scale * width) / 2, (windowHeight - scale * height) / 2};
}

PointerReport pointerFromWindow(const PictureLayout& layout, int windowX, int windowY, int width, int height,
                                std::uint8_t buttons) {
  auto toPixel = [&](int w, int origin, int size) {
    const int d = w - origin;
    const int p = d < 0 ? -1 : d / layout.scale;
    // Needs size to be at least 1. With scale 2 and origin 10, window position 15 gives 5 / 2 =
    // pixel 2.
    return std::clamp(p, 0, size - 1);
  };
  return {toPixel(windowX, layout.left, width), toPixel(windowY, layout.top, height), width, height, buttons};
}

SDL_Point windowFromPixel(const PictureLayout& layout, int x, int y) {
  // Half a scale step in from the pixel's corner: pixel 2 at scale 2 and left 10 gives 10 + 4 + 1
  // = 15, which pointerFromWindow turns back into 2.
  return {layout.left + x * layout.scale + layout.scale / 2, layout.top + y * layout.scale + layout.scale / 2};
}

}  // namespace pc
