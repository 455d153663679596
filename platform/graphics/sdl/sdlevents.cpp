// The X connection's descriptor, apart from the window code: the system window manager
// header brings in Xlib's macros.
#include "platform/graphics/sdl/sdlevents.h"

#include <SDL2/SDL_syswm.h>

namespace pc {

int displayDescriptor(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

}  // namespace pc
