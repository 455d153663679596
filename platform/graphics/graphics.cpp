#include "platform/graphics/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/graphics/graphicsbackend.h"

namespace pc {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Adds a viewport offset without overflowing: a coordinate that far out stays far out.
std::int64_t offset(std::int64_t base, std::int64_t v) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  if (base > 0 && v > kMax - base) return kMax;
  if (base < 0 && v < kMin - base) return kMin;
  return base + v;
}

}  // namespace

std::string graphErrorMsg(int result) {
  switch (result) {
    case kGrOk: return "No error";
    case kGrNoInitGraph: return "Graphics not initialized";
    case kGrNotDetected:
      return "Graphics hardware not detected (no display, no colour terminal and no headless screen)";
    case kGrFontNotFound:
      return std::string("8 x 8 console font not found in ") + kConsoleFontDir + " (install console-setup-linux)";
    case kGrInvalidMode: return "Invalid graphics mode for selected driver";
    case kGrError: return "Graphics error (invalid parameter)";
    case kGrInvalidFontNum: return "Invalid font number";
  }
  return "Graphics error (" + std::to_string(result) + ")";
}

GraphicsOptions graphicsOptionsFromEnvironment() {
  GraphicsOptions o;
  o.adapter = adapterFromEnvironment();
  o.backend = graphicsBackendFromEnvironment();
  o.terminalFallback = environment("ORVA_GRAPHICS").empty() && terminalCanShowGraphics();
  if (const std::string dir = environment("ORVA_FONT_DIR"); !dir.empty()) o.fontDir = dir;
  o.pngPath = environment("ORVA_GRAPHICS_PNG");
  return o;
}

GraphDetection detectGraph(const GraphicsOptions& options) { return detectAdapter(options.adapter, options.backend); }

Graphics::Graphics(GraphicsOptions options) : options_(std::move(options)) {}

Graphics::~Graphics() { closeGraph(); }

void Graphics::detectGraph(int& driver, int& mode) const {
  const GraphDetection d = pc::detectGraph(options_);
  driver = d.driver;
  mode = d.mode;
}

void Graphics::initGraph(int& driver, int& mode, std::string_view /*path*/) {
  closeGraph();
  auto fail = [&](int result) {
    result_ = result;
    driver = result;
  };
  const GraphDetection found = pc::detectGraph(options_);
  if (found.driver < 0 || (driver != kDetect && driver != found.driver)) return fail(kGrNotDetected);
  if (driver == kDetect) mode = found.mode;
  if (mode != found.mode) return fail(kGrInvalidMode);
  font_ = consoleFont8x8(options_.fontDir);
  if (!font_) return fail(kGrFontNotFound);
  const AdapterGeometry g = geometryOf(options_.adapter);
  maxX_ = g.maxX;
  maxY_ = g.maxY;
  maxColor_ = g.maxColor;
  if (!openBackend()) return fail(kGrNotDetected);

  driver = found.driver;
  fb_.emplace(g.maxX + 1, g.maxY + 1);
  viewport_ = {0, 0, maxX_, maxY_, true};
  cpX_ = cpY_ = 0;
  colour_ = maxColor_;
  bkColour_ = 0;
  fill_ = {kSolidFill, maxColor_};
  writeMode_ = kCopyPut;
  text_ = {kDefaultFont, kHorizDir, 1, kLeftText, kTopText};
  result_ = kGrOk;
  backend_->present(*fb_, palette());
}

// The window or the terminal (with the PC keyboard and mouse, unless the options name
// other sinks; the terminal where the window does not open and the options allow it), or
// the headless backend; false when neither the window nor the terminal can be opened.
bool Graphics::openBackend() {
  if (options_.backend == GraphicsBackendKind::kHeadless) {
    backend_ = makeHeadlessBackend(options_.pngPath);
    return true;
  }
  WindowInput input = options_.input;
  if (!input.key) {
    connection_ = std::make_unique<WindowInputConnection>(*this);
    input = connection_->input();
  }
  bool terminal = options_.backend == GraphicsBackendKind::kTerminal;
  if (!terminal) backend_ = makeWindowBackend(maxX_ + 1, maxY_ + 1, input);
  if (!backend_ && (terminal || options_.terminalFallback)) {
    terminal = true;
    backend_ = makeTerminalBackend(*font_, std::move(input));
  }
  if (!backend_) {
    connection_.reset();
    return false;
  }
  if (connection_) connection_->install(terminal);
  return true;
}

int Graphics::graphResult() { return std::exchange(result_, kGrOk); }

void Graphics::closeGraph() {
  if (!fb_) return;
  backend_->finish(*fb_, palette());
  backend_.reset();
  connection_.reset();
  fb_.reset();
}

bool Graphics::refuseClosed() {
  if (fb_) return false;
  result_ = kGrNoInitGraph;
  return true;
}

Palette Graphics::palette() const {
  Palette p = egaPalette();
  if (geometryOf(options_.adapter).monochrome) {
    for (Rgb& c : p) c = egaPalette()[15];
    p[0] = egaPalette()[0];
  } else {
    p[0] = egaPalette()[bkColour_ & 0x0F];
  }
  return p;
}

bool Graphics::savePng(const std::string& path) const { return fb_ && writeFramebufferPng(path, *fb_, palette()); }

void Graphics::pumpEvents(int waitMs) {
  if (!fb_) return;
  backend_->present(*fb_, palette());
  backend_->pumpEvents(waitMs);
  backend_->present(*fb_, palette());  // the window may have asked to be drawn again
}

int Graphics::eventDescriptor() { return backend_ ? backend_->eventDescriptor() : -1; }

void Graphics::setPointer(int x, int y) {
  if (backend_) backend_->warpPointer(std::clamp(x, 0, maxX_), std::clamp(y, 0, maxY_));
}

ClipRect Graphics::clipRect() const {
  if (viewport_.clip) return {viewport_.left, viewport_.top, viewport_.right, viewport_.bottom};
  return {0, 0, maxX_, maxY_};
}

PixelPoint Graphics::toScreen(std::int64_t x, std::int64_t y) const {
  return {offset(viewport_.left, x), offset(viewport_.top, y)};
}

void Graphics::clearDevice() {
  if (refuseClosed()) return;
  fb_->fill(0);
  cpX_ = cpY_ = 0;
}

void Graphics::setViewPort(int left, int top, int right, int bottom, bool clip) {
  if (refuseClosed()) return;
  if (left < 0 || top < 0 || right > maxX_ || bottom > maxY_ || left > right || top > bottom) {
    result_ = kGrError;
    return;
  }
  viewport_ = {left, top, right, bottom, clip};
  cpX_ = cpY_ = 0;
}

void Graphics::clearViewPort() {
  if (refuseClosed()) return;
  fb_->fillRect({viewport_.left, viewport_.top, viewport_.right, viewport_.bottom}, 0);
  cpX_ = cpY_ = 0;
}

void Graphics::setColor(int colour) {
  if (refuseClosed()) return;
  if (colour < 0 || colour > maxColor_) {
    result_ = kGrError;
    return;
  }
  colour_ = colour;
}

void Graphics::setBkColor(int colour) {
  if (refuseClosed()) return;
  if (colour < 0 || colour > 15) {
    result_ = kGrError;
    return;
  }
  bkColour_ = colour;
  fb_->dirty = true;
}

void Graphics::setFillStyle(int pattern, int colour) {
  if (refuseClosed()) return;
  if (pattern < kEmptyFill || pattern > kLastFillPattern || colour < 0 || colour > maxColor_) {
    result_ = kGrError;
    return;
  }
  fill_ = {pattern, colour};
}

void Graphics::setWriteMode(int mode) {
  if (mode == kCopyPut || mode == kXorPut) writeMode_ = mode;
}

void Graphics::moveTo(std::int64_t x, std::int64_t y) {
  cpX_ = x;
  cpY_ = y;
}

void Graphics::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  if (refuseClosed()) return;
  drawLine(*fb_, toScreen(x1, y1), toScreen(x2, y2), static_cast<std::uint8_t>(colour_),
           writeMode_ == kXorPut ? PixelOp::kXor : PixelOp::kCopy, clipRect());
}

void Graphics::lineTo(std::int64_t x, std::int64_t y) {
  line(cpX_, cpY_, x, y);
  moveTo(x, y);
}

void Graphics::rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  line(left, top, right, top);
  line(right, top, right, bottom);
  line(right, bottom, left, bottom);
  line(left, bottom, left, top);
}

void Graphics::putPixel(std::int64_t x, std::int64_t y, int colour) {
  if (refuseClosed()) return;
  const PixelPoint p = toScreen(x, y);
  const ClipRect c = clipRect();
  if (p.x < c.left || p.x > c.right || p.y < c.top || p.y > c.bottom) return;
  fb_->setPixel(p.x, p.y, static_cast<std::uint8_t>(colour & 0x0F));
}

int Graphics::getPixel(std::int64_t x, std::int64_t y) const {
  if (!fb_) return 0;
  const PixelPoint p = toScreen(x, y);
  return fb_->pixel(p.x, p.y);
}

void Graphics::fillPoly(std::span<const PointType> points) {
  if (refuseClosed() || points.empty()) return;
  std::vector<PixelPoint> screen;
  screen.reserve(points.size());
  for (const PointType& p : points) screen.push_back(toScreen(p.x, p.y));
  const std::uint8_t inside = fill_.pattern == kEmptyFill ? 0 : static_cast<std::uint8_t>(fill_.colour);
  fillPolygonInterior(*fb_, screen, inside, clipRect());
  for (std::size_t i = 0; i < screen.size(); ++i)
    drawLine(*fb_, screen[i], screen[(i + 1) % screen.size()], static_cast<std::uint8_t>(colour_), PixelOp::kCopy,
             clipRect());
}

void Graphics::setTextStyle(int font, int direction, int charSize) {
  if (font != kDefaultFont) {
    result_ = kGrInvalidFontNum;
    return;
  }
  if (direction != kHorizDir) {
    result_ = kGrError;
    return;
  }
  text_.font = font;
  text_.direction = direction;
  text_.charSize = std::clamp(charSize, 1, 10);
}

void Graphics::setTextJustify(int horiz, int vert) {
  if (horiz < kLeftText || horiz > kRightText || vert < kBottomText || vert > kTopText) {
    result_ = kGrError;
    return;
  }
  text_.horiz = horiz;
  text_.vert = vert;
}

void Graphics::outText(std::string_view text) {
  drawText(cpX_, cpY_, text);
  if (text_.horiz == kLeftText) cpX_ = offset(cpX_, static_cast<std::int64_t>(text.size()) * 8 * text_.charSize);
}

void Graphics::outTextXY(std::int64_t x, std::int64_t y, std::string_view text) { drawText(x, y, text); }

// The text's box is placed by the justification: left and top put its first column and
// row at (x, y), right and bottom its last, centre its middle.
void Graphics::drawText(std::int64_t x, std::int64_t y, std::string_view text) {
  if (refuseClosed() || !font_) return;
  const std::int64_t size = text_.charSize;
  const std::int64_t width = static_cast<std::int64_t>(text.size()) * 8 * size;
  const std::int64_t height = 8 * size;
  if (text_.horiz == kCenterText) x = offset(x, -width / 2);
  if (text_.horiz == kRightText) x = offset(x, 1 - width);
  if (text_.vert == kCenterText) y = offset(y, -height / 2);
  if (text_.vert == kBottomText) y = offset(y, 1 - height);
  const PixelPoint origin = toScreen(x, y);
  const ClipRect c = clipToBuffer(*fb_, clipRect());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& glyph = font_->glyphs[static_cast<std::uint8_t>(text[i])];
    const std::int64_t left = offset(origin.x, static_cast<std::int64_t>(i) * 8 * size);
    for (std::int64_t row = 0; row < height; ++row) {
      const std::int64_t py = offset(origin.y, row);
      if (py < c.top || py > c.bottom) continue;
      for (std::int64_t col = 0; col < 8 * size; ++col) {
        const std::int64_t px = offset(left, col);
        if (px < c.left || px > c.right) continue;
        if ((glyph[row / size] >> (7 - col / size)) & 1) fb_->setPixel(px, py, static_cast<std::uint8_t>(colour_));
      }
    }
  }
}

}  // namespace pc
