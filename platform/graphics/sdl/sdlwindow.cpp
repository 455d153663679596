// The SDL2 window backend: shows the framebuffer scaled by a whole factor and hands the
// window's keys and pointer to the PC keyboard and mouse; its close is the key F9.
#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/graphics/sdl/sdlinput.h"
#include "platform/graphics/sdl/sdlwindow.h"
#include "platform/graphics/graphicsbackend.h"
#include "platform/graphics/sdl/sdlevents.h"

namespace pc {

namespace {

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// The video subsystem, held for the window's life.
class VideoSubsystem {
 public:
  // SDL would otherwise turn SIGINT and SIGTERM into window events; the program's own
  // signal handling (terminal restore, the launcher's end kinds) must stay as it is.
  VideoSubsystem() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~VideoSubsystem() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// The largest whole factor by which the picture fits on the desktop, at least 1.
int startScale(int width, int height) {
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return 1;
  return std::max(1, std::min(bounds.w * 9 / 10 / width, bounds.h * 9 / 10 / height));
}

class WindowBackend final : public GraphicsBackend {
 public:
  WindowBackend(int width, int height, WindowInput input)
      : width_(width), height_(height), input_(std::move(input)), argb_(static_cast<std::size_t>(width) * height) {}

  bool open() {
    if (!video_.ok()) return false;
    const int scale = startScale(width_, height_);
    // Hidden until its renderer is there: a renderer may make the window anew, and a
    // window shown before that would appear, vanish and come back as another window.
    window_.reset(SDL_CreateWindow("ORVA-PC", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_ * scale,
                                   height_ * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!window_) return false;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) return false;
    texture_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_));
    if (!texture_) return false;
    SDL_ShowWindow(window_.get());
    SDL_RaiseWindow(window_.get());  // keys go to the window from the start
    SDL_StartTextInput();
    displayFd_ = displayDescriptor(window_.get());
    return true;
  }

  void present(Framebuffer& fb, const Palette& palette) override {
    if (!fb.dirty && !exposed_ && palette == shown_) return;
    const std::vector<std::uint8_t>& pixels = fb.pixels();
    for (std::size_t i = 0; i < argb_.size() && i < pixels.size(); ++i) {
      const Rgb c = palette[pixels[i] & 0x0F];
      argb_[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
    SDL_UpdateTexture(texture_.get(), nullptr, argb_.data(), width_ * 4);
    const PictureLayout l = layout();
    const SDL_Rect dest{l.left, l.top, width_ * l.scale, height_ * l.scale};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &dest);
    SDL_RenderPresent(renderer_.get());
    fb.dirty = false;
    exposed_ = false;
    shown_ = palette;
  }

  void pumpEvents(int waitMs) override {
    closeSent_ = false;
    SDL_Event e;
    bool have = waitMs != 0 ? SDL_WaitEventTimeout(&e, waitMs) : SDL_PollEvent(&e);
    while (have) {
      handle(e);
      have = SDL_PollEvent(&e);
    }
  }

  // Events that a present read from the display while it waited for its replies sit in
  // the queues, not on the connection: then there is nothing to wait on.
  int eventDescriptor() override {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) ? -1 : displayFd_;
  }

  void warpPointer(int x, int y) override {
    const SDL_Point p = windowFromPixel(layout(), x, y);
    SDL_WarpMouseInWindow(window_.get(), p.x, p.y);
  }

  void finish(const Framebuffer&, const Palette&) override { SDL_StopTextInput(); }

 private:
  PictureLayout layout() const {
    int w = width_, h = height_;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return layoutPicture(w, h, width_, height_);
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN: {
        sendShifts(e.key.keysym.mod);
        const auto key = pcKeyFromSdl(e.key.keysym.sym, e.key.keysym.mod);
        // Alt with a key also types its character on some systems; that text is not a key.
        skipText_ = key && (e.key.keysym.mod & KMOD_LALT);
        if (key) sendKey(*key);
        break;
      }
      case SDL_KEYUP: sendShifts(e.key.keysym.mod); break;
      case SDL_TEXTINPUT:
        if (!std::exchange(skipText_, false)) {
          const std::uint8_t shifts = shiftsFromSdl(SDL_GetModState());
          for (PcKey k : pcKeysFromText(e.text.text)) {
            k.shifts = shifts;
            sendKey(k);
          }
        }
        break;
      case SDL_MOUSEMOTION: sendPointer(e.motion.x, e.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const std::uint8_t bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
        if (e.type == SDL_MOUSEBUTTONDOWN) buttons_ |= bit;
        else buttons_ &= static_cast<std::uint8_t>(~bit);
        sendPointer(e.button.x, e.button.y);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) sendClose();
        exposed_ = true;
        break;
      case SDL_QUIT: sendClose(); break;
      default: break;
    }
  }

  // The window's close button, or the window manager's close, is F9, which leaves the
  // viewer; one close brings both a window event and a quit event, and gives one key.
  void sendClose() {
    if (!std::exchange(closeSent_, true)) sendKey(fKey(9));
  }

  void sendKey(PcKey k) {
    if (input_.key) input_.key(k);
  }

  void sendShifts(std::uint16_t mod) {
    if (input_.shifts) input_.shifts(shiftsFromSdl(mod));
  }

  void sendPointer(int x, int y) {
    if (input_.pointer) input_.pointer(pointerFromWindow(layout(), x, y, width_, height_, buttons_));
  }

  int width_, height_;
  WindowInput input_;
  VideoSubsystem video_;
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  std::vector<std::uint32_t> argb_;
  Palette shown_{};
  bool exposed_ = true;
  bool skipText_ = false;
  bool closeSent_ = false;  // in this pump of the events
  std::uint8_t buttons_ = 0;
  int displayFd_ = -1;
};

}  // namespace

std::unique_ptr<GraphicsBackend> openSdlWindow(int width, int height, WindowInput input) {
  auto backend = std::make_unique<WindowBackend>(width, height, std::move(input));
  if (!backend->open()) return nullptr;
  return backend;
}

}  // namespace pc
