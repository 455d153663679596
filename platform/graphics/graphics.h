// The graphics screen: the BGI-style operations the plot library and the viewer use,
// over a 16-colour indexed framebuffer shown in a window (SDL2), drawn in the terminal
// of the text screen (platform/graphics/termgraphics/termpicture.h), or kept headless.
//
// It presents the adapter of platform/adapter.h. Coordinates are relative to the current
// viewport and carried in 64-bit integers; drawing clips to the viewport (clipping on)
// or to the screen (clipping off).
//
// Selection from the environment (see graphicsOptionsFromEnvironment and adapter.h):
//   ORVA_SCREEN=headless     no window: the framebuffer only (keys come from the script
//                            of the text screen's headless backend)
//   ORVA_GRAPHICS            window, terminal or headless: that backend only
//   ORVA_GRAPHICS_PNG=path   headless: the framebuffer is saved there as PNG at close
//   ORVA_GRAPHICS_ADAPTER    vga (default), ega, egamono, hercules, or unsupported
//   ORVA_FONT_DIR            where the PSF console fonts are (/usr/share/consolefonts)
// Otherwise the window opens when DISPLAY or WAYLAND_DISPLAY is set, and the terminal
// takes its place where it does not open or no display is set; with neither no adapter
// is detected.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/adapter.h"
#include "platform/graphics/font8x8.h"
#include "platform/graphics/framebuffer.h"
#include "platform/text/keyboard.h"

namespace pc {

// The message text for a graphics result.
std::string graphErrorMsg(int result);

enum FillPattern : int { kEmptyFill = 0, kSolidFill = 1, kLastFillPattern = 11 };
enum WriteMode : int { kCopyPut = 0, kXorPut = 1 };
enum TextJustify : int { kLeftText = 0, kCenterText = 1, kRightText = 2, kBottomText = 0, kTopText = 2 };
enum TextFont : int { kDefaultFont = 0 };
enum TextDirection : int { kHorizDir = 0 };

struct ViewPortType {
  int left, top, right, bottom;
  bool clip;
};

struct FillSettingsType {
  int pattern, colour;
};

struct TextSettingsType {
  int font, direction, charSize, horiz, vert;
};

using PointType = PixelPoint;

// The window pointer on the framebuffer: a pixel (clamped to the screen), the screen's
// size, and the held buttons (bit 0 left, bit 1 right).
struct PointerReport {
  int x = 0, y = 0;
  int width = 0, height = 0;
  std::uint8_t buttons = 0;
  friend bool operator==(const PointerReport&, const PointerReport&) = default;
};

// Where the window's keys, shift states and pointer go.
struct WindowInput {
  std::function<void(PcKey)> key;
  std::function<void(std::uint8_t shifts)> shifts;
  std::function<void(const PointerReport&)> pointer;
};

struct GraphicsOptions {
  GraphicsAdapter adapter = GraphicsAdapter::kVga;
  GraphicsBackendKind backend = GraphicsBackendKind::kNone;
  std::string fontDir = kConsoleFontDir;
  std::string pngPath;            // headless: saved at close when not empty
  bool terminalFallback = false;  // the terminal where the window does not open
  // Empty: the window feeds the PC keyboard and mouse (platform/text/keyboard.h, mouse.h),
  // and key waits and mouse polls pump the window while it is open.
  WindowInput input;
};

GraphicsOptions graphicsOptionsFromEnvironment();

// What detection finds for these options: the adapter's driver and mode, or driver
// kGrNotDetected when there is no backend.
GraphDetection detectGraph(const GraphicsOptions& options);

class GraphicsBackend;
class WindowInputConnection;

// The graphics screen. It owns the framebuffer and, while open, the window.
class Graphics {
 public:
  explicit Graphics(GraphicsOptions options = graphicsOptionsFromEnvironment());
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Detection and start. `driver` kDetect takes what detection finds; on failure driver
  // receives the (negative) result. The path is accepted and not used.
  void detectGraph(int& driver, int& mode) const;
  void initGraph(int& driver, int& mode, std::string_view path);
  // The result of the last operation that failed, then 0 again.
  int graphResult();
  void closeGraph();
  bool isOpen() const { return fb_.has_value(); }
  // Open in a window of its own, beside the text screen.
  bool inOwnWindow() const { return isOpen() && options_.backend == GraphicsBackendKind::kWindow; }

  void clearDevice();
  void setViewPort(int left, int top, int right, int bottom, bool clip);
  ViewPortType getViewSettings() const { return viewport_; }
  void clearViewPort();

  int getMaxX() const { return maxX_; }
  int getMaxY() const { return maxY_; }
  int getMaxColor() const { return maxColor_; }

  void setColor(int colour);
  int getColor() const { return colour_; }
  void setBkColor(int colour);
  int getBkColor() const { return bkColour_; }
  void setFillStyle(int pattern, int colour);
  FillSettingsType getFillSettings() const { return fill_; }
  void setWriteMode(int mode);

  void moveTo(std::int64_t x, std::int64_t y);
  std::int64_t getX() const { return cpX_; }
  std::int64_t getY() const { return cpY_; }
  void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  void lineTo(std::int64_t x, std::int64_t y);
  void rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
  void putPixel(std::int64_t x, std::int64_t y, int colour);
  int getPixel(std::int64_t x, std::int64_t y) const;
  // Inside in the fill colour (solid; the empty pattern fills with 0), outline in the
  // drawing colour; the polygon is closed.
  void fillPoly(std::span<const PointType> points);

  // 8 x 8 text in the drawing colour, transparent, code page 437 bytes.
  void setTextStyle(int font, int direction, int charSize);
  void setTextJustify(int horiz, int vert);
  TextSettingsType getTextSettings() const { return text_; }
  void outText(std::string_view text);
  void outTextXY(std::int64_t x, std::int64_t y, std::string_view text);

  // The whole screen, read plane by plane (hardcopy) or pixel by pixel. Only while open.
  const Framebuffer& framebuffer() const { return *fb_; }
  // The colours the screen shows for each colour index.
  Palette palette() const;
  // Saves the screen as an indexed PNG; false when it cannot be written or nothing is open.
  bool savePng(const std::string& path) const;

  // Shows what was drawn and handles the window's events, waiting up to `waitMs` (-1:
  // without end) for one.
  void pumpEvents(int waitMs = 0);
  // The descriptor to wait on for the window's next events (GraphicsBackend); -1: none.
  int eventDescriptor();
  // Puts the pointer on a screen pixel (the mouse's set position).
  void setPointer(int x, int y);

 private:
  bool openBackend();
  bool refuseClosed();
  ClipRect clipRect() const;
  PixelPoint toScreen(std::int64_t x, std::int64_t y) const;
  void drawText(std::int64_t x, std::int64_t y, std::string_view text);

  GraphicsOptions options_;
  std::optional<Framebuffer> fb_;
  std::optional<Font8x8> font_;
  std::unique_ptr<WindowInputConnection> connection_;
  std::unique_ptr<GraphicsBackend> backend_;
  int result_ = kGrOk;
  int maxX_ = 0, maxY_ = 0, maxColor_ = 0;
  ViewPortType viewport_{0, 0, 0, 0, true};
  std::int64_t cpX_ = 0, cpY_ = 0;
  int colour_ = 0, bkColour_ = 0;
  FillSettingsType fill_{kSolidFill, 0};
  int writeMode_ = kCopyPut;
  TextSettingsType text_{kDefaultFont, kHorizDir, 1, kLeftText, kTopText};
};

}  // namespace pc
