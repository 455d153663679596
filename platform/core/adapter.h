// The graphics adapter the PC presents, and what detection reports for it.
//
// It is a VGA adapter (640 x 480, 16 colours); EGA, EGA monochrome and Hercules
// geometries, and an adapter the plot library does not support, can be selected for
// tests. Detection finds an adapter only where the graphics screen can be shown: a
// headless screen, a window on a display, or the terminal of the text screen.
//
// Selection from the environment:
//   ORVA_SCREEN=headless     no window: the framebuffer only
//   ORVA_GRAPHICS            window, terminal or headless: that backend and no other
//   ORVA_GRAPHICS_ADAPTER    vga (default), ega, egamono, hercules, or unsupported
// Otherwise the window is used when DISPLAY or WAYLAND_DISPLAY is set (the terminal
// where it does not open), else the terminal when the text screen is shown in one with
// colours; without either no adapter is detected.
//
// Text-mode programs that only ask which adapter there is use this unit and need no
// graphics library.
#pragma once

namespace pc {

// Driver and mode numbers as detection reports them.
enum GraphDriver : int { kDetect = 0, kCga = 1, kEga = 3, kEgaMono = 5, kHercMono = 7, kVga = 9 };
enum GraphMode : int { kHercMonoHi = 0, kEgaHi = 1, kVgaHi = 2, kEgaMonoHi = 3, kCgaHi = 4 };

// Graphics results: 0 success, negative an error.
enum GraphResult : int {
  kGrOk = 0,
  kGrNoInitGraph = -1,
  kGrNotDetected = -2,
  kGrFontNotFound = -8,
  kGrInvalidMode = -10,
  kGrError = -11,
  kGrInvalidFontNum = -14,
};

enum class GraphicsAdapter { kVga, kEga, kEgaMono, kHercules, kUnsupported };
enum class GraphicsBackendKind { kNone, kHeadless, kWindow, kTerminal };

// The screen of an adapter: its driver and mode, the largest pixel and colour.
struct AdapterGeometry {
  int driver, mode, maxX, maxY, maxColor;
  bool monochrome;
};
AdapterGeometry geometryOf(GraphicsAdapter adapter);

// The adapter and the backend the environment selects.
GraphicsAdapter adapterFromEnvironment();
GraphicsBackendKind graphicsBackendFromEnvironment();
// Standard input and output are a terminal with a type, and the text screen has colours.
bool terminalCanShowGraphics();

struct GraphDetection {
  int driver, mode;
};

// The adapter's driver and mode, or driver kGrNotDetected when there is no backend.
GraphDetection detectAdapter(GraphicsAdapter adapter, GraphicsBackendKind backend);

}  // namespace pc
