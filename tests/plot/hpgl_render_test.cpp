// A whole plot file rendered by an independent HP-GL reader (hp2xx): the picture has
// ink along the curve and the axes and nowhere else.
#include "hpgl_fixture.h"

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <vector>

extern char** environ;

namespace {

using namespace hpgltest;
using namespace plot;

// Runs a program with standard input closed off; returns its exit code, -1 when it
// could not be started.
int run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

bool readPng(const std::string& path, Picture& pic) {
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

// The curve of the plot, in world values, and where a world point lands on the paper.
double curve(double x) { return 0.5 + 0.4 * std::sin(x / 10.0); }
double paperX(double x) { return 1470 + x * 80; }      // window 1470..9470 for x 0..100
double paperY(double y) { return 1420 + y * 4000; }    // window 1420..5420 for y 0..1

TEST_F(HpglFile, PlotFileRendersWithInkOnlyOnCurveAndAxes) {
  begin();
  shellPens();
  windowAndScale(0, 100);
  HPAXIS(w, 0, 0, 0, 3, "[Hz]");
  HPAXIS(w, 0, 1, 0, 3, "Int");
  for (int i = 0; i <= 100; ++i) HPDRAWTO(w, i, curve(i), false);
  HPDRAWTO(w, 0, 0, true);
  ENDPLOT(w);
  ASSERT_FALSE(w.error.flag) << w.error.text;

  const std::string png = (dir_ / "plot.png").string();
  int rc = run({"hp2xx", "-q", "-m", "png", "-x", "0", "-X", "10900", "-y", "0", "-Y", "7650",
                "-w", "272.5", "-h", "191.25", "-d", "100", "-f", png, w.HpglTarget});
  ASSERT_NE(rc, -1) << "hp2xx is missing (Debian package hp2xx; scripts/test installs it)";
  ASSERT_EQ(rc, 0);
  Picture pic;
  ASSERT_TRUE(readPng(png, pic));
  ASSERT_GT(pic.width, 1000);

  for (double x = 0; x <= 100; x += 2.5) {
    EXPECT_TRUE(pic.inkNear(paperX(x), paperY(curve(x)), 2)) << "curve at x " << x;
    EXPECT_TRUE(pic.inkNear(paperX(x), paperY(0), 1)) << "x axis at " << x;
  }
  for (double y = 0; y <= 1; y += 0.05) EXPECT_TRUE(pic.inkNear(paperX(0), paperY(y), 1)) << "y axis at " << y;

  // Every inked pixel belongs to the curve, or to an axis with its ticks, tick labels
  // and caption (the band below the x axis, the band left of the y axis).
  int stray = 0;
  for (int py = 0; py < pic.height; ++py) {
    for (int px = 0; px < pic.width; ++px) {
      if (!pic.ink(px, py)) continue;
      const double x = pic.xPu(px), y = pic.yPu(py);
      const bool xAxisBand = y >= 400 && y <= 1460 && x >= 1000 && x <= 9800;
      const bool yAxisBand = x >= 500 && x <= 1510 && y >= 1200 && y <= 5700;
      const double wx = (x - 1470) / 80;
      const bool nearCurve = wx >= -0.5 && wx <= 100.5 &&
                             std::fabs(y - paperY(curve(std::clamp(wx, 0.0, 100.0)))) < 120;
      if (!xAxisBand && !yAxisBand && !nearCurve) ++stray;
    }
  }
  EXPECT_EQ(stray, 0);
}

}  // namespace
