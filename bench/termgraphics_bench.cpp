// Timings of the graphics screen drawn in the terminal, run by hand
// (build/bin/termgraphics_bench); not a test. Each row is the median of repeated
// renders of the encoder, the bytes it writes beside:
//   symbols, zoom      an 80 x 25 terminal in braille, a new picture in every cell
//   symbols, one line  the same, a crosshair line moved (the cells that changed)
//   sixel, kitty       the 640 x 480 screen as one image at 10 x 20 pixels a cell
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/graphics/termgraphics/termpicture.h"

namespace {

// A spectrum-like picture: a frame, a baseline and peaks whose width depends on `zoom`.
void drawSpectrum(pc::Framebuffer& fb, double zoom) {
  fb.fill(0);
  for (int x = 40; x < 620; ++x) {
    fb.setPixel(x, 40, 7);
    fb.setPixel(x, 440, 7);
    double y = 0;
    for (double centre : {200.0, 290.0, 400.0, 500.0}) {
      const double d = (x - centre) / (3 * zoom);
      y += 350 / (1 + d * d);
    }
    for (int py = 430 - int(y); py <= 430; ++py) fb.setPixel(x, py, 14);
  }
  for (int y = 40; y <= 440; ++y) {
    fb.setPixel(40, y, 7);
    fb.setPixel(619, y, 7);
  }
}

template <typename F>
double medianMs(int runs, F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f(i);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
  return ms[std::size_t(runs / 2)];
}

}  // namespace

int main() {
  const auto font = pc::findConsoleFont8x8();
  if (!font) {
    std::fprintf(stderr, "no 8x8 console font\n");
    return 1;
  }
  const pc::Palette& palette = pc::egaPalette();
  pc::Framebuffer fb(640, 480);
  std::size_t bytes = 0;
  std::printf("%-20s %10s %10s\n", "render", "ms", "bytes");

  pc::TerminalPicture symbols(pc::TerminalCaps{}, *font);
  const pc::TerminalSize small{80, 25, 8, 16};
  const double zoom = medianMs(50, [&](int i) {
    drawSpectrum(fb, 1 + i % 2);
    bytes = symbols.render(fb, palette, small).size();
  });
  std::printf("%-20s %10.2f %10zu\n", "symbols, zoom", zoom, bytes);
  const double line = medianMs(50, [&](int i) {
    for (int y = 41; y < 440; ++y) fb.setPixel(100 + i % 40, y, 12, pc::PixelOp::kXor);
    bytes = symbols.render(fb, palette, small).size();
  });
  std::printf("%-20s %10.2f %10zu\n", "symbols, one line", line, bytes);

  for (const auto mode : {pc::PictureMode::kSixel, pc::PictureMode::kKitty}) {
    pc::TerminalCaps caps;
    caps.mode = mode;
    pc::TerminalPicture picture(caps, *font);
    const double ms = medianMs(20, [&](int i) {
      drawSpectrum(fb, 1 + i % 2);
      bytes = picture.render(fb, palette, {100, 30, 10, 20}).size();
    });
    std::printf("%-20s %10.2f %10zu\n", mode == pc::PictureMode::kSixel ? "sixel 640x480" : "kitty 640x480", ms, bytes);
  }
}
