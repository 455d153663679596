// A picture of 8-bit RGB pixels, read from and written to PNG files: the goldens of the
// graphics screen and the screenshots compared with them.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row
  std::uint32_t at(int x, int y) const {
    const std::size_t i = 3 * (static_cast<std::size_t>(y) * width + x);
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

// The picture of a PNG file; empty when it cannot be read.
inline RgbPicture readPng(const std::string& path) {
  RgbPicture pic;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return pic;
  image.format = PNG_FORMAT_RGB;
  pic.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pic.rgb.data(), 0, nullptr)) {
    pic.width = static_cast<int>(image.width);
    pic.height = static_cast<int>(image.height);
  }
  png_image_free(&image);
  return pic;
}

// Keeps a picture for a look after a failure.
inline void writePng(const RgbPicture& pic, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pic.width);
  image.height = static_cast<png_uint_32>(pic.height);
  image.format = PNG_FORMAT_RGB;
  png_image_write_to_file(&image, path.c_str(), 0, pic.rgb.data(), 0, nullptr);
}
