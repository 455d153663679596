// GRAPH open on the headless graphics screen, with a headless text session whose key
// script feeds the keyboard; framebuffer pictures compared with golden PNG files.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/text/headless/headless.h"
#include "platform/text/textsession.h"
#include "plot/graph.h"
#include "support/support.h"

namespace graphtest {

namespace fs = std::filesystem;

// The environment that selects the headless screen with the given adapter.
inline void useHeadless(const char* adapter = "vga") {
  setenv("ORVA_SCREEN", "headless", 1);
  setenv("ORVA_GRAPHICS_ADAPTER", adapter, 1);
  unsetenv("ORVA_GRAPHICS_PNG");
  unsetenv("ORVA_FONT_DIR");
}

using testsupport::readFile;

// The colour indices of an 8-bit indexed PNG, row after row; empty when it cannot be read.
inline std::vector<std::uint8_t> readPngIndices(const fs::path& path, int& width, int& height) {
  // The file and libpng's structures close with this frame, also after libpng's longjmp.
  struct Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reader() {
      if (png) png_destroy_read_struct(&png, &info, nullptr);
      if (file) std::fclose(file);
    }
  } r;
  r.file = std::fopen(path.c_str(), "rb");
  if (!r.file) return {};
  r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  r.info = png_create_info_struct(r.png);
  std::vector<std::uint8_t> pixels;
  if (setjmp(png_jmpbuf(r.png))) return {};
  png_init_io(r.png, r.file);
  png_read_info(r.png, r.info);
  width = static_cast<int>(png_get_image_width(r.png, r.info));
  height = static_cast<int>(png_get_image_height(r.png, r.info));
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    png_read_row(r.png, pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), nullptr);
  return pixels;
}

// Goldens live in tests/plot/golden; with ORVA_UPDATE_GOLDEN=1 the tests write them.
inline fs::path goldenPath(const std::string& file) { return testsupport::sourcePath("tests/plot/golden") / file; }

using testsupport::updatingGoldens;

// Compares the screen with <name>.png; a mismatch leaves the picture in the test's
// temporary directory.
inline void expectGolden(const std::string& name) {
  const fs::path golden = goldenPath(name + ".png");
  const pc::Graphics& g = plot::graphics();
  if (updatingGoldens()) {
    ASSERT_TRUE(g.savePng(golden.string())) << golden;
    return;
  }
  int width = 0, height = 0;
  const std::vector<std::uint8_t> want = readPngIndices(golden, width, height);
  ASSERT_FALSE(want.empty()) << "no golden picture " << golden;
  const pc::Framebuffer& fb = g.framebuffer();
  ASSERT_EQ(width, fb.width());
  ASSERT_EQ(height, fb.height());
  std::size_t differing = 0, first = 0;
  for (std::size_t i = 0; i < want.size(); ++i)
    if (want[i] != fb.pixels().at(i) && differing++ == 0) first = i;
  if (differing == 0) return;
  const fs::path got = fs::path(testing::TempDir()) / (name + ".png");
  g.savePng(got.string());
  ADD_FAILURE() << name << ": " << differing << " pixels differ, the first at (" << first % width << ", "
                << first / width << "); the screen is in " << got;
}

// A test with GRAPH closed at its start (as every test starts on a fresh PC).
class GraphClosed : public testing::Test {
 protected:
  void TearDown() override { session_.reset(); }
  // A headless text session typing `keys`.
  void startSession(const std::string& keys = "") {
    session_.reset();
    session_ = std::make_unique<pc::TextSession>(std::make_unique<pc::HeadlessBackend>(pc::parseKeyScript(keys), ""));
  }
  pc::HeadlessBackend& backend() { return static_cast<pc::HeadlessBackend&>(session_->backend()); }
  // CPINIT(7) on the headless screen of the adapter, with the session typing `keys`.
  void open(const char* adapter = "vga", const std::string& keys = "") {
    useHeadless(adapter);
    startSession(keys);
    plot::CPINIT(7);
  }
  static int px(std::int64_t x, std::int64_t y) { return plot::graphics().framebuffer().pixel(x, y); }
  static const std::vector<std::uint8_t>& pixels() { return plot::graphics().framebuffer().pixels(); }

 private:
  std::unique_ptr<pc::TextSession> session_;
};

// GRAPH open on VGA.
class GraphVga : public GraphClosed {
 protected:
  void SetUp() override { open(); }
};

}  // namespace graphtest
