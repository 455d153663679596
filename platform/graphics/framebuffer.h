// The graphics screen's memory: one colour index per pixel, read back plane by plane as
// the adapter's video memory would be, and the rasteriser that writes into it.
//
// Coordinates are absolute screen pixels in 64-bit integers; every routine clips to a
// rectangle it is given, so no coordinate, however large, writes outside the buffer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pc {

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 16>;

// The 16 standard EGA colours, indexed by colour number.
const Palette& egaPalette();

// An inclusive pixel rectangle.
struct ClipRect {
  std::int64_t left, top, right, bottom;
};

struct PixelPoint {
  std::int64_t x, y;
};

// How a line pixel combines with the pixel below it.
enum class PixelOp { kCopy, kXor };

class Framebuffer {
 public:
  Framebuffer(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // The colour index at (x, y); 0 outside the buffer.
  std::uint8_t pixel(std::int64_t x, std::int64_t y) const;
  // Writes one pixel; outside the buffer nothing happens.
  void setPixel(std::int64_t x, std::int64_t y, std::uint8_t colour, PixelOp op = PixelOp::kCopy);
  void fill(std::uint8_t colour);
  void fillRect(const ClipRect& area, std::uint8_t colour);

  // Eight pixels of one bit plane as the video memory holds them: the byte for pixels
  // 8 * xByte .. 8 * xByte + 7 of row y, the leftmost pixel in the most significant bit,
  // bit `plane` of each colour index. 0 outside the buffer or for planes beyond 0..3.
  std::uint8_t planeByte(int plane, std::int64_t y, std::int64_t xByte) const;

  // Set whenever a pixel changes; the presenting backend clears it.
  bool dirty = false;

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// The clip rectangle cut down to the buffer.
ClipRect clipToBuffer(const Framebuffer& fb, const ClipRect& clip);

// A straight line between two pixels, both ends included, clipped to `clip`. The pixels
// drawn are those of the unclipped line, however far outside the ends lie.
void drawLine(Framebuffer& fb, PixelPoint a, PixelPoint b, std::uint8_t colour, PixelOp op, const ClipRect& clip);

// The inside of a closed polygon (even-odd rule, pixel centres) in `colour`.
void fillPolygonInterior(Framebuffer& fb, std::span<const PixelPoint> points, std::uint8_t colour,
                         const ClipRect& clip);

}  // namespace pc
