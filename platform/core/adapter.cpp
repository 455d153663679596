/*
 * Chooses the emulated adapter and the place where its picture appears, and turns the pair into a
 * detection result. The adapter comes from one variable alone, while the backend is settled by
 * explicit settings first, then by the display variables, then by what the terminal can do.
 * Without a backend the adapter's geometry is never consulted.
 */
#include "platform/core/adapter.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/textscreen.h"

namespace pc {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

AdapterGeometry geometryOf(GraphicsAdapter adapter) {
  switch (adapter) {
    case GraphicsAdapter::kEga: return {kEga, kEgaHi, 639, 349, 15, false};
    case GraphicsAdapter::kEgaMono: return {kEgaMono, kEgaMonoHi, 639, 349, 3, true};
    case GraphicsAdapter::kHercules: return {kHercMono, kHercMonoHi, 719, 347, 1, true};
    case GraphicsAdapter::kUnsupported: return {kCga, kCgaHi, 639, 199, 1, true};
    case GraphicsAdapter::kVga: break;
  }
  // Maxima are inclusive, so 639 and 479 mean 640 by 480 pixels, and 15 means 16 colours.
  return {kVga, kVgaHi, 639, 479, 15, false};
}

GraphicsAdapter adapterFromEnvironment() {
  const std::string adapter = environment("ORVA_GRAPHICS_ADAPTER");
  if (adapter == "ega") return GraphicsAdapter::kEga;
  if (adapter == "egamono") return GraphicsAdapter::kEgaMono;
  if (adapter == "hercules") return GraphicsAdapter::kHercules;
  if (adapter == "unsupported") return GraphicsAdapter::kUnsupported;
  // Names match exactly and in lower case; "EGA" or a misspelt name selects VGA.
  return GraphicsAdapter::kVga;
}

bool terminalCanShowGraphics() {
  const std::string term = environment("TERM");
  // The text screen is asked last, only after both streams and TERM have qualified. Mode 7 is the
  // monochrome text mode.
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && !term.empty() && term != "dumb" && screen().videoMode() != 7;
}

GraphicsBackendKind graphicsBackendFromEnvironment() {
  const std::string forced = environment("ORVA_GRAPHICS");
  if (environment("ORVA_SCREEN") == "headless" || forced == "headless") return GraphicsBackendKind::kHeadless;
  if (forced == "window") return GraphicsBackendKind::kWindow;
  const GraphicsBackendKind terminal =
      terminalCanShowGraphics() ? GraphicsBackendKind::kTerminal : GraphicsBackendKind::kNone;
  // A forced terminal that cannot show graphics gives kNone here, before the display variables
  // could select a window. An unknown ORVA_GRAPHICS value passes all these tests and counts as
  // unset.
  if (forced == "terminal") return terminal;
  if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty()) return GraphicsBackendKind::kWindow;
  return terminal;
}

GraphDetection detectAdapter(GraphicsAdapter adapter, GraphicsBackendKind backend) {
  if (backend == GraphicsBackendKind::kNone) return {kGrNotDetected, 0};
  const AdapterGeometry g = geometryOf(adapter);
  return {g.driver, g.mode};
}

}  // namespace pc
