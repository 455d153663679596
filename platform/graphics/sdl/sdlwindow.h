// The SDL2 window backend of the graphics screen, built into the window module.
#pragma once

#include <memory>

#include "platform/graphics/graphicsbackend.h"

namespace pc {

// A window for a screen of width x height pixels; empty when no window can be opened.
std::unique_ptr<GraphicsBackend> openSdlWindow(int width, int height, WindowInput input);

// The module's entry, looked up by name when the module is loaded.
inline constexpr const char* kWindowModuleEntry = "orvaOpenWindow";
using WindowModuleEntry = GraphicsBackend* (*)(int width, int height, WindowInput* input);

}  // namespace pc
