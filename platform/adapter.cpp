/*
 * Maps environment settings to a graphics adapter and a way to show it, then combines the two into
 * the driver and mode that detection reports. The adapter alone fixes the geometry; the backend
 * only decides whether anything is detected. Both choices are made afresh from the environment at
 * each call, as no state is kept here.
 */
#include "platform/adapter.h"

#include <cstdlib>
#include <string>

namespace pc {

namespace {

std::string environment(const char* name) {
  // An unset variable and one set to nothing look the same to the callers.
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
  // Leaving the switch by break gives VGA, which also covers a value outside the enumeration.
  return {kVga, kVgaHi, 639, 479, 15, false};
}

GraphicsAdapter adapterFromEnvironment() {
  const std::string adapter = environment("ORVA_GRAPHICS_ADAPTER");
  if (adapter == "ega") return GraphicsAdapter::kEga;
  if (adapter == "egamono") return GraphicsAdapter::kEgaMono;
  if (adapter == "hercules") return GraphicsAdapter::kHercules;
  if (adapter == "unsupported") return GraphicsAdapter::kUnsupported;
  return GraphicsAdapter::kVga;
}

GraphicsBackendKind graphicsBackendFromEnvironment() {
  if (environment("ORVA_SCREEN") == "headless") return GraphicsBackendKind::kHeadless;
  // Either display variable is enough, but the headless setting above takes precedence over both.
  if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty())
    return GraphicsBackendKind::kWindow;
  return GraphicsBackendKind::kNone;
}

GraphDetection detectAdapter(GraphicsAdapter adapter, GraphicsBackendKind backend) {
  if (backend == GraphicsBackendKind::kNone) return {kGrNotDetected, 0};
  const AdapterGeometry g = geometryOf(adapter);
  return {g.driver, g.mode};
}

}  // namespace pc
