// The headless graphics backend: the framebuffer without a window. Keys and pointer come
// from the headless keyboard and mouse script; the picture can be saved as PNG.
#include "platform/graphics/graphicsbackend.h"

namespace pc {

namespace {

class HeadlessBackend final : public GraphicsBackend {
 public:
  explicit HeadlessBackend(std::string pngPath) : pngPath_(std::move(pngPath)) {}

  void present(Framebuffer& fb, const Palette&) override { fb.dirty = false; }
  void pumpEvents(int) override {}
  void warpPointer(int, int) override {}
  void finish(const Framebuffer& fb, const Palette& palette) override {
    if (!pngPath_.empty()) writeFramebufferPng(pngPath_, fb, palette);
  }

 private:
  std::string pngPath_;
};

}  // namespace

std::unique_ptr<GraphicsBackend> makeHeadlessBackend(std::string pngPath) {
  return std::make_unique<HeadlessBackend>(std::move(pngPath));
}

}  // namespace pc
