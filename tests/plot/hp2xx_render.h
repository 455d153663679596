// An HP-GL plot file rendered by an independent reader (hp2xx) into a grey picture of
// the whole A4 landscape paper (10900 x 7650 plotter units), for tests that look where
// the ink lies.
#pragma once

#include <png.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/support.h"

namespace hp2xxtest {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> gray;
  // Ink at a paper position in plotter units (the picture spans the whole A4 paper).
  bool inkNear(double xPu, double yPu, int radius) const {
    int cx = static_cast<int>(std::lround(xPu / 10900.0 * (width - 1)));
    int cy = height - 1 - static_cast<int>(std::lround(yPu / 7650.0 * (height - 1)));
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x)
        if (x >= 0 && y >= 0 && x < width && y < height && ink(x, y)) return true;
    return false;
  }
  bool ink(int x, int y) const { return gray.at(static_cast<std::size_t>(y) * width + x) < 128; }
  double xPu(int x) const { return x * 10900.0 / (width - 1); }
  double yPu(int y) const { return (height - 1 - y) * 7650.0 / (height - 1); }
};

inline bool readPng(const std::string& path, Picture& pic) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_GRAY;
  pic.width = static_cast<int>(image.width);
  pic.height = static_cast<int>(image.height);
  pic.gray.resize(PNG_IMAGE_SIZE(image));
  bool ok = png_image_finish_read(&image, nullptr, pic.gray.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

// Renders the plot file as a PNG at `png` (100 dpi) and reads it; returns hp2xx's exit
// code (-1 when hp2xx is missing: Debian package hp2xx, which scripts/test installs).
inline int render(const std::string& plotFile, const std::string& png, Picture& pic) {
  const testsupport::ProgramEnd end =
      testsupport::runProgram("hp2xx", {"-q",   "-m", "png",   "-x", "0",      "-X", "10900", "-y", "0", "-Y",
                                        "7650", "-w", "272.5", "-h", "191.25", "-d", "100",   "-f", png, plotFile});
  const int rc = end.exitCode == testsupport::kCannotStart ? -1 : end.exitCode;
  if (rc == 0 && !readPng(png, pic)) return -2;
  return rc;
}

}  // namespace hp2xxtest
