// The SDL2 window's input in the PC model: keys by table, typed text as code page 437,
// and the pointer through the picture's placement in the window. Pure functions.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/text/keyboard.h"

namespace pc {

// The PC shift states for SDL's modifier bits (KMOD_...). Alt is the left Alt key only,
// so that AltGr still types its characters.
std::uint8_t shiftsFromSdl(std::uint16_t mod);

// The PC key for a key press with its modifiers, through the keyboard's one modifier
// table; nothing for keys that arrive as typed text (plain and shifted characters) and
// keys without a PC code.
std::optional<PcKey> pcKeyFromSdl(SDL_Keycode key, std::uint16_t mod);

// Typed UTF-8 text as PC characters; control characters and characters outside code
// page 437 are dropped, and so are bytes that are not UTF-8.
std::vector<PcKey> pcKeysFromText(std::string_view utf8);

// Where the picture stands in the window: the largest whole scale that fits (at least 1),
// centred.
struct PictureLayout {
  int scale, left, top;
};
PictureLayout layoutPicture(int windowWidth, int windowHeight, int width, int height);

// The framebuffer pixel under a window position, clamped to the picture.
PointerReport pointerFromWindow(const PictureLayout& layout, int windowX, int windowY, int width, int height,
                                std::uint8_t buttons);

// The window position at the centre of a framebuffer pixel.
SDL_Point windowFromPixel(const PictureLayout& layout, int x, int y);

}  // namespace pc
