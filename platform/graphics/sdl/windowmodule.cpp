// The window module's one exported entry: opens the SDL2 window and hands it to the
// program that loaded the module (which then owns it).
#include "platform/graphics/sdl/sdlwindow.h"

extern "C" __attribute__((visibility("default"))) pc::GraphicsBackend* orvaOpenWindow(int width, int height,
                                                                                      pc::WindowInput* input) {
  return pc::openSdlWindow(width, height, std::move(*input)).release();
}
