#include "platform/graphics/framebuffer.h"

#include <algorithm>

namespace pc {

const Palette& egaPalette() {
  static const Palette palette = {{
      {0x00, 0x00, 0x00},
      {0x00, 0x00, 0xAA},
      {0x00, 0xAA, 0x00},
      {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00},
      {0xAA, 0x00, 0xAA},
      {0xAA, 0x55, 0x00},
      {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55},
      {0x55, 0x55, 0xFF},
      {0x55, 0xFF, 0x55},
      {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55},
      {0xFF, 0x55, 0xFF},
      {0xFF, 0xFF, 0x55},
      {0xFF, 0xFF, 0xFF},
  }};
  return palette;
}

Framebuffer::Framebuffer(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

std::uint8_t Framebuffer::pixel(std::int64_t x, std::int64_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
}

void Framebuffer::setPixel(std::int64_t x, std::int64_t y, std::uint8_t colour, PixelOp op) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t& p = pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  const std::uint8_t value = (op == PixelOp::kXor ? p ^ colour : colour) & 0x0F;
  if (p != value) {
    p = value;
    dirty = true;
  }
}

void Framebuffer::fill(std::uint8_t colour) {
  std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint8_t>(colour & 0x0F));
  dirty = true;
}

void Framebuffer::fillRect(const ClipRect& area, std::uint8_t colour) {
  const ClipRect r = clipToBuffer(*this, area);
  for (std::int64_t y = r.top; y <= r.bottom; ++y)
    for (std::int64_t x = r.left; x <= r.right; ++x) setPixel(x, y, colour);
}

std::uint8_t Framebuffer::planeByte(int plane, std::int64_t y, std::int64_t xByte) const {
  if (plane < 0 || plane > 3 || xByte < 0 || xByte >= (width_ + 7) / 8) return 0;
  std::uint8_t byte = 0;
  for (int bit = 0; bit < 8; ++bit)
    if ((pixel(8 * xByte + bit, y) >> plane) & 1) byte |= static_cast<std::uint8_t>(0x80 >> bit);
  return byte;
}

ClipRect clipToBuffer(const Framebuffer& fb, const ClipRect& clip) {
  return {std::max<std::int64_t>(clip.left, 0), std::max<std::int64_t>(clip.top, 0),
          std::min<std::int64_t>(clip.right, fb.width() - 1), std::min<std::int64_t>(clip.bottom, fb.height() - 1)};
}

}  // namespace pc
