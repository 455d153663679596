// The graphics window as the PC keyboard and mouse.
#include <algorithm>

#include "platform/graphics/graphicsbackend.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/graphics/pointermap.h"

namespace pc {

namespace {

// Without an event descriptor a key wait handles the window in slices of this length,
// the text screen's input between them; a blocking read simply waits again.
constexpr int kWaitSliceMs = 10;
// A key test or a mouse poll yields this long, so that polling loops do not spin.
constexpr int kPollMs = 1;

// The window's event descriptor, watched by the text screen's wait while it runs.
class WakeOn {
 public:
  explicit WakeOn(int fd) { setInputWakeDescriptor(fd); }
  ~WakeOn() { setInputWakeDescriptor(-1); }
  WakeOn(const WakeOn&) = delete;
  WakeOn& operator=(const WakeOn&) = delete;
};

}  // namespace

WindowInput WindowInputConnection::input() {
  return {[this](PcKey k) {
            arrived_ = true;
            pushKey(k);
          },
          [](std::uint8_t shifts) { setShiftState(shifts); }, [this](const PointerReport& p) { pointer(p); }};
}

void WindowInputConnection::install(bool terminal) {
  previous_ = inputWait();
  previousPoll_ = mousePoll();
  previousMouse_ = mouseHardware();
  if (terminal) {
    setInputWait([this](int timeoutMs) {
      graphics_.pumpEvents(0);
      if (previous_) previous_(timeoutMs);
    });
    setMousePoll([this] {
      graphics_.pumpEvents(0);
      if (previous_) previous_(0);
    });
  } else {
    setInputWait([this](int timeoutMs) { wait(timeoutMs); });
    setMousePoll([this] { graphics_.pumpEvents(kPollMs); });
    setMouseHardware(true, 2);
  }
  setMouseMover([this](int x, int y) { moveTo(x, y); });
  installed_ = true;
}

WindowInputConnection::~WindowInputConnection() {
  if (!installed_) return;
  // Also when the program ends from within a wait (an end request, say), whose own reset
  // then never comes: the text screen's waits must not watch a closed descriptor.
  setInputWakeDescriptor(-1);
  setMouseMover(nullptr);
  setMousePoll(previousPoll_);
  setMouseHardware(previousMouse_.present, previousMouse_.buttons);
  setInputWait(previous_);
}

// A key test looks at both sides and yields a moment. A wait takes what came from the
// window first; with nothing from there it sleeps in the text screen's wait (which draws
// the text screen) until input comes from either side or the time is up. Without a
// descriptor to watch it goes in slices; with no text screen it is the window's own wait.
void WindowInputConnection::wait(int timeoutMs) {
  if (timeoutMs != 0) {
    arrived_ = false;
    graphics_.pumpEvents(0);
    if (arrived_) return;
    if (!previous_) {
      graphics_.pumpEvents(timeoutMs);
      return;
    }
    if (const int fd = graphics_.eventDescriptor(); fd >= 0) {
      {
        WakeOn wake(fd);
        previous_(timeoutMs);
      }
      graphics_.pumpEvents(0);
      return;
    }
  }
  if (previous_) previous_(0);
  graphics_.pumpEvents(timeoutMs < 0 ? kWaitSliceMs : std::clamp(timeoutMs, kPollMs, kWaitSliceMs));
}

// A report changes the mouse only when it names another pixel or other buttons, so that
// a position the program set stays as set until the pointer really moves.
void WindowInputConnection::pointer(const PointerReport& p) {
  if (p == last_) return;
  last_ = p;
  arrived_ = true;
  const MouseRange r = mouseRange();
  setMouseState(virtualFromPixel(p.x, p.width, r.minX, r.maxX), virtualFromPixel(p.y, p.height, r.minY, r.maxY),
                p.buttons);
}

void WindowInputConnection::moveTo(int x, int y) {
  const MouseRange r = mouseRange();
  const int width = graphics_.getMaxX() + 1, height = graphics_.getMaxY() + 1;
  const int px = pixelFromVirtual(x, width, r.minX, r.maxX);
  const int py = pixelFromVirtual(y, height, r.minY, r.maxY);
  last_ = {px, py, width, height, last_.buttons};
  graphics_.setPointer(px, py);
}

}  // namespace pc
