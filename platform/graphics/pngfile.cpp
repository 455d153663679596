// The framebuffer as an indexed-colour PNG: pixel values are the colour indices, so tests
// read them back exactly, and the palette gives what the screen showed.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/graphics/graphicsbackend.h"

namespace pc {

namespace {

bool writePngStream(std::FILE* out, const Framebuffer& fb, const Palette& palette) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports errors by longjmp; nothing with a destructor lives across it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, fb.width(), fb.height(), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  for (int y = 0; y < fb.height(); ++y)
    png_write_row(png, fb.pixels().data() + static_cast<std::size_t>(y) * fb.width());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writeFramebufferPng(const std::string& path, const Framebuffer& fb, const Palette& palette) {
  const std::string temp = path + ".tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) return false;
  bool ok = writePngStream(out, fb, palette);
  ok = (std::fclose(out) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace pc
