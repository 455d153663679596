// The terminal backend of the graphics screen: takes the text screen's terminal while
// open, draws the framebuffer there through the encoder, and turns the terminal's mouse
// reports into framebuffer pixels. Keys come from the terminal as in text mode.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graphicsbackend.h"
#include "platform/graphics/termgraphics/termpicture.h"
#include "platform/text/textsession.h"

extern char** environ;

namespace pc {

namespace {

// How long the terminal has to answer its queries, once per process.
constexpr int kAnswerMs = 500;

void writeAll(std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = write(STDOUT_FILENO, s.data(), s.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    s.remove_prefix(std::size_t(n));
  }
}

// Sends the queries and reads until the device attributes (the last answer) came.
TerminalAnswers askTerminal() {
  writeAll(kTerminalQueries);
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int r = poll(&p, 1, int(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char buf[256];
    const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, std::size_t(n));
    if (parseTerminalAnswers(got).answered) break;
  }
  return parseTerminalAnswers(got);
}

// The terminal's caps, found at the first opening.
const TerminalCaps& terminalCaps() {
  static const TerminalCaps caps = [] {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    return detectTerminalCaps(environment, askTerminal());
  }();
  return caps;
}

TerminalSize currentSize(const TerminalCaps& caps) {
  TerminalSize s;
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return s;
  s.cols = ws.ws_col;
  s.rows = ws.ws_row;
  if (caps.cellWidth > 0 && caps.cellHeight > 0) {
    s.cellWidth = caps.cellWidth;
    s.cellHeight = caps.cellHeight;
  } else if (ws.ws_xpixel >= ws.ws_col && ws.ws_ypixel >= ws.ws_row) {
    s.cellWidth = ws.ws_xpixel / ws.ws_col;
    s.cellHeight = ws.ws_ypixel / ws.ws_row;
  }
  return s;
}

class TerminalGraphicsBackend final : public GraphicsBackend {
 public:
  TerminalGraphicsBackend(const TerminalCaps& caps, const Font8x8& font, WindowInput input)
      : picture_(caps, font), input_(std::move(input)) {}

  ~TerminalGraphicsBackend() override { giveBack(); }
  TerminalGraphicsBackend(const TerminalGraphicsBackend&) = delete;
  TerminalGraphicsBackend& operator=(const TerminalGraphicsBackend&) = delete;

  bool open() {
    DisplayLease lease;
    lease.pixelMouse = picture_.caps().pixelMouse;
    lease.pointer = [this](const TerminalPointer& p) { pointer(p); };
    lease.resized = [this] {
      if (last_) present(*last_, palette_);
    };
    held_ = releaseScreen(std::move(lease));
    return held_;
  }

  void present(Framebuffer& fb, const Palette& palette) override {
    last_ = &fb;
    palette_ = palette;
    const TerminalSize size = currentSize(picture_.caps());
    if (!fb.dirty && shown_ && *shown_ == palette && size == size_) return;
    std::string out;
    if (size != size_) {  // the old picture goes; the new one is laid out afresh
      out = clearText();
      picture_.reset();
      size_ = size;
    }
    out += picture_.render(fb, palette, size);
    writeAll(out);
    fb.dirty = false;
    shown_ = palette;
  }

  void pumpEvents(int) override {}
  void warpPointer(int, int) override {}  // the terminal's pointer is the user's
  void finish(const Framebuffer&, const Palette&) override { giveBack(); }

 private:
  std::string clearText() const {
    std::string s = "\x1b[0m";
    if (picture_.caps().mode == PictureMode::kKitty) s += "\x1b_Ga=d\x1b\\";
    return s + "\x1b[H\x1b[2J";
  }

  void giveBack() {
    if (!held_) return;
    held_ = false;
    writeAll(clearText());
    reclaimScreen();
  }

  void pointer(const TerminalPointer& p) {
    if (!last_ || !input_.pointer) return;
    input_.pointer(
        pointerFromTerminal(picture_.layout(), size_, p, last_->width(), last_->height(), std::uint8_t(p.buttons)));
  }

  TerminalPicture picture_;
  WindowInput input_;
  bool held_ = false;
  Framebuffer* last_ = nullptr;
  Palette palette_{};
  std::optional<Palette> shown_;
  TerminalSize size_{0, 0, 0, 0};
};

}  // namespace

std::unique_ptr<GraphicsBackend> makeTerminalBackend(const Font8x8& font, WindowInput input) {
  auto backend = std::make_unique<TerminalGraphicsBackend>(terminalCaps(), font, std::move(input));
  if (!backend->open()) return nullptr;
  return backend;
}

}  // namespace pc
