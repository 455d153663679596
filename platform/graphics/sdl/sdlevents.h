// What a wait for the SDL window's events needs beside SDL: the descriptor of the
// window's connection to its display.
#pragma once

#include <SDL2/SDL_video.h>

namespace pc {

// The descriptor that becomes readable when the display sends the window events; -1 when
// the video driver gives none (only the X11 driver does).
int displayDescriptor(SDL_Window* window);

}  // namespace pc
