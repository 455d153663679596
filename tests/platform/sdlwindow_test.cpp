// The SDL2 window on a virtual X server: it opens, shows the picture scaled, and hands a
// key and the pointer on in the PC model. Skipped when Xvfb is not installed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/graphics/pointermap.h"
#include "tests/platform/testpicture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Last: the X headers define macros (None, Cursor, Bool) that clash with names above.
#include "tests/platform/xvfb.h"

namespace {

// Pumps the window's events until `done` holds or two seconds have passed.
bool pumpUntil(pc::Graphics& g, const std::function<bool()>& done) {
  return testsupport::waitUntil([&] {
    g.pumpEvents(10);
    return done();
  });
}

// Pumps until the window is on the screen; the window, or 0 when it did not show.
Window shownWindow(pc::Graphics& g, Display* d) {
  Window w = 0;
  const bool shown = pumpUntil(g, [&] {
    w = findWindow(d, "ORVA-PC");
    XWindowAttributes a;
    return w && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
  });
  return shown ? w : 0;
}

pc::GraphicsOptions windowOptions() {
  pc::GraphicsOptions o;
  o.backend = pc::GraphicsBackendKind::kWindow;
  return o;
}

// Opens the graphics screen (VGA, detected) in its window; false when it did not open.
bool openInWindow(pc::Graphics& g) {
  int driver = pc::kDetect, mode = 0;
  g.initGraph(driver, mode, "\\");
  return g.graphResult() == pc::kGrOk;
}

unsigned long rgb(const pc::Rgb& c) { return (static_cast<unsigned long>(c.r) << 16) | (c.g << 8) | c.b; }

// A virtual X server for each test, named by DISPLAY.
class OnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kXvfb)) GTEST_SKIP() << "Xvfb is not installed";
    x.emplace();
    ASSERT_TRUE(x->display()) << "Xvfb did not start on " << x->name();
    setenv("DISPLAY", x->name().c_str(), 1);
  }
#if defined(__SANITIZE_ADDRESS__)
  // The display libraries below SDL (D-Bus, the GL driver) keep allocations to the end.
  __lsan::ScopedDisabler ignoreLibraryLeaks;
#endif
  std::optional<VirtualDisplay> x;
};

TEST_F(OnXvfb, WindowShowsThePictureAndPassesKeysAndPointer) {
  std::vector<pc::PcKey> keys;
  std::vector<pc::PointerReport> pointer;
  pc::GraphicsOptions o;
  o.backend = pc::GraphicsBackendKind::kWindow;
  o.input.key = [&](pc::PcKey k) { keys.push_back(k); };
  o.input.pointer = [&](const pc::PointerReport& p) { pointer.push_back(p); };
  pc::Graphics g(o);
  int driver = pc::kDetect, mode = 0;
  g.initGraph(driver, mode, "\\");
  ASSERT_EQ(g.graphResult(), pc::kGrOk);
  EXPECT_EQ(driver, pc::kVga);
  // The window leaves the program's signal handling alone.
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
  }

  testpicture::draw(g);

  Display* d = x->display();
  const Window w = shownWindow(g, d);
  ASSERT_TRUE(w) << "no window";
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  EXPECT_EQ(a.width, 1280);  // scaled by 2 on the 1600 x 1200 screen
  EXPECT_EQ(a.height, 960);

  // The screenshot shows the picture, each pixel as a 2 x 2 block.
  const pc::Palette& ega = pc::egaPalette();
  struct Probe {
    int x, y;
    unsigned long colour;
  };
  const Probe probes[] = {{0, 0, rgb(ega[0])},     {400, 300, rgb(ega[1])},  {152, 42, rgb(ega[2])},
                          {153, 43, rgb(ega[2])},  {100, 959, rgb(ega[14])}, {1279, 958, rgb(ega[14])},
                          {1278, 0, rgb(ega[12])}, {1279, 1, rgb(ega[12])},  {1277, 0, rgb(ega[0])}};
  std::string wrong;
  ASSERT_TRUE(pumpUntil(g,
                        [&] {
                          XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
                          if (!image) return false;
                          wrong.clear();
                          for (const Probe& p : probes)
                            if ((XGetPixel(image, p.x, p.y) & 0xFFFFFF) != p.colour)
                              wrong += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
                          XDestroyImage(image);
                          return wrong.empty();
                        }))
      << "screenshot differs at" << wrong;

  // The pointer over picture pixel (100, 50).
  XWarpPointer(d, None, w, 0, 0, 0, 0, 2 * 100 + 1, 2 * 50 + 1);
  XFlush(d);
  ASSERT_TRUE(pumpUntil(g, [&] { return !pointer.empty() && pointer.back().x == 100; }));
  EXPECT_EQ(pointer.back(), (pc::PointerReport{100, 50, 640, 480, 0}));

  // Keys: F2 and Alt+F2 by the key table, a typed 'a' as its character.
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);
  g.pumpEvents(10);
  keys.clear();
  typeKey(d, w, XK_F2);
  typeKey(d, w, XK_F2, true);
  typeKey(d, w, XK_a);
  typeKey(d, w, XK_x, true);  // Alt+X, and not also the letter
  typeKey(d, w, XK_Return);
  ASSERT_TRUE(pumpUntil(g, [&] { return keys.size() >= 5; })) << keys.size() << " keys";
  g.pumpEvents(20);
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(pc::keyName(keys[0]), "F2");
  EXPECT_EQ(pc::keyName(keys[1]), "Alt-F2");
  EXPECT_EQ(pc::keyName(keys[2]), "'a'");
  EXPECT_EQ(pc::keyName(keys[3]), "Alt-X");
  EXPECT_EQ(pc::keyName(keys[4]), "Enter");

  // The window manager's close (the close button) is one F9; the window stays open.
  keys.clear();
  closeWindow(d, w);
  ASSERT_TRUE(pumpUntil(g, [&] { return !keys.empty(); })) << "no key for the close";
  g.pumpEvents(20);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(pc::keyName(keys[0]), "F9");
  EXPECT_EQ(findWindow(d, "ORVA-PC"), w);

  // A left button press where the pointer stands.
  XButtonEvent b{};
  b.type = ButtonPress;
  b.display = d;
  b.window = w;
  b.root = DefaultRootWindow(d);
  b.same_screen = True;
  b.button = Button1;
  b.x = 2 * 100 + 1;
  b.y = 2 * 50 + 1;
  XSendEvent(d, w, True, ButtonPressMask, reinterpret_cast<XEvent*>(&b));
  XFlush(d);
  ASSERT_TRUE(pumpUntil(g, [&] { return pointer.back().buttons == 1; }));
  EXPECT_EQ(pointer.back(), (pc::PointerReport{100, 50, 640, 480, 1}));

  // Set position puts the pointer on the middle of the pixel's block.
  g.setPointer(639, 479);
  XSync(d, False);
  Window root, child;
  int rx, ry, wx, wy;
  unsigned int mask_;
  XQueryPointer(d, w, &root, &child, &rx, &ry, &wx, &wy, &mask_);
  EXPECT_EQ(wx, 1279);
  EXPECT_EQ(wy, 959);

  g.closeGraph();
  XSync(d, False);
  EXPECT_EQ(findWindow(d, "ORVA-PC"), 0u);
}

// Another program that looks for the window by its title while it opens finds the window
// that stays: no window is shown before it, to be made anew by the renderer.
TEST_F(OnXvfb, OnlyTheWindowThatStaysIsShown) {
  Display* d = x->display();
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  pc::Graphics g(windowOptions());
  ASSERT_TRUE(openInWindow(g));
  const Window w = shownWindow(g, d);
  ASSERT_TRUE(w) << "no window";
  std::vector<Window> shown;
  for (XEvent e; XCheckTypedWindowEvent(d, DefaultRootWindow(d), MapNotify, &e);) shown.push_back(e.xmap.window);
  EXPECT_EQ(shown, std::vector<Window>{w});
  g.closeGraph();
}

// A display that cannot be opened is a failed start (graphics hardware not detected),
// never a supported adapter.
TEST(SdlWindow, UnreachableDisplayFailsTheStart) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler ignoreLibraryLeaks;
#endif
  setenv("DISPLAY", ":9917", 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  pc::GraphicsOptions o;
  o.backend = pc::GraphicsBackendKind::kWindow;
  pc::Graphics g(o);
  int driver = pc::kDetect, mode = 0;
  g.initGraph(driver, mode, "\\");
  EXPECT_EQ(driver, pc::kGrNotDetected);
  EXPECT_EQ(g.graphResult(), pc::kGrNotDetected);
  EXPECT_FALSE(g.isOpen());
  g.pumpEvents(1);  // closed: nothing to pump, no crash
}

// With no sinks of its own the window is the PC keyboard and mouse: key reads and mouse
// polls pump it, the pointer lands in the range the program set, and set position moves
// the pointer.
TEST_F(OnXvfb, WindowIsThePcKeyboardAndMouse) {
  pc::setMouseHardware(false, 0);  // a terminal without mouse reporting
  int earlierPolls = 0;            // the poll of the backend below the window
  pc::setMousePoll([&earlierPolls] { ++earlierPolls; });
  pc::Graphics g(windowOptions());
  ASSERT_TRUE(openInWindow(g));
  ASSERT_EQ(pc::mouseReset(), 2);
  pc::setMouseRangeX(0, 999);
  pc::setMouseRangeY(0, 699);

  Display* d = x->display();
  Window w = 0;
  ASSERT_TRUE(pumpUntil(g, [&] { return (w = findWindow(d, "ORVA-PC")) != 0; }));
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XWarpPointer(d, None, w, 0, 0, 0, 0, 2 * 639 + 1, 2 * 479 + 1);
  XSync(d, False);
  pc::MouseState m{};
  testsupport::waitUntil([&] { return (m = pc::mouseState()).x == 999; });
  EXPECT_EQ(m.x, 999);  // the last pixel is the end of the range
  EXPECT_EQ(m.y, 699);

  // Set position moves the pointer onto the pixel of the position, and the position stays
  // exactly as set until the pointer moves on.
  pc::setMousePosition(500, 350);
  XSync(d, False);
  for (int i = 0; i < 20; ++i) m = pc::mouseState();
  EXPECT_EQ(m.x, 500);
  EXPECT_EQ(m.y, 350);
  Window root, child;
  int rx, ry, wx, wy;
  unsigned int buttons;
  XQueryPointer(d, w, &root, &child, &rx, &ry, &wx, &wy, &buttons);
  EXPECT_EQ(wx / 2, pc::pixelFromVirtual(500, 640, 0, 999));
  EXPECT_EQ(wy / 2, pc::pixelFromVirtual(350, 480, 0, 699));

  // A key typed in the window is read as a PC key; the blocking read pumps the window.
  pc::clearKeyQueue();
  typeKey(d, w, XK_F5);
  EXPECT_EQ(pc::readKey(), 0);
  EXPECT_EQ(pc::readKey(), 63);
  typeKey(d, w, XK_b);
  EXPECT_EQ(pc::readKey(), 'b');
  EXPECT_FALSE(pc::keyPressed());

  // At close the key wait and the mouse are as before, and the earlier poll is back.
  EXPECT_EQ(earlierPolls, 0);
  g.closeGraph();
  EXPECT_FALSE(pc::inputWait());
  EXPECT_FALSE(pc::keyPressed());
  EXPECT_EQ(pc::mouseReset(), 0);
  pc::mouseState();
  EXPECT_EQ(earlierPolls, 1);
}

// With the text screen's wait beside it, a key wait sleeps in that wait, which watches
// the window's event descriptor: a key typed in the window makes it readable and is
// read; the descriptor is watched only during the window's waits.
TEST_F(OnXvfb, AKeyWaitSleepsInTheTextWaitUntilTheWindowHasInput) {
  Display* d = x->display();
  Window w = 0;
  int waits = 0, blockingWaits = 0;
  bool typed = false, woken = false;
  pc::setInputWait([&](int timeoutMs) {
    const int fd = pc::inputWakeDescriptor();
    const bool blocking = timeoutMs == pc::kWaitForInput && fd >= 0;
    // The key comes while the wait sleeps (and, should it never sleep, after a while).
    if (!typed && (blocking || ++waits == 100)) {
      typed = true;
      typeKey(d, w, XK_b);
    }
    if (!blocking) return;
    ++blockingWaits;
    pollfd p{fd, POLLIN, 0};
    woken = poll(&p, 1, 5000) == 1;  // as the terminal's wait does, with a limit for the test
  });
  pc::Graphics g(windowOptions());
  ASSERT_TRUE(openInWindow(g));
  ASSERT_TRUE(pumpUntil(g, [&] { return (w = findWindow(d, "ORVA-PC")) != 0; }));
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);

  pc::clearKeyQueue();
  EXPECT_EQ(pc::readKey(), 'b');
  EXPECT_TRUE(typed);
  EXPECT_TRUE(woken);
  EXPECT_GE(blockingWaits, 1);
  EXPECT_EQ(pc::inputWakeDescriptor(), -1);
  g.closeGraph();
  pc::setInputWait(nullptr);
}

// A program that ends from within the window's key wait (an end request in the text
// screen's wait) closes the graphics in its exit chain: the text screen's later waits
// (a breakdown screen's) no longer watch the window's descriptor, closed by then.
[[noreturn]] void endFromWithinAWindowWait() {
  alarm(10);  // a wait that never sleeps fails the test instead of hanging it
  pc::Graphics g(windowOptions());
  pc::setInputWait([&g](int timeoutMs) {
    if (timeoutMs != pc::kWaitForInput || pc::inputWakeDescriptor() < 0) return;
    g.closeGraph();  // as the exit chain does, never coming back
    _exit(pc::inputWakeDescriptor() == -1 ? 0 : 1);
  });
  if (!openInWindow(g)) _exit(3);
  pc::readKey();
  _exit(2);
}

TEST_F(OnXvfb, AnEndFromWithinAWindowWaitLeavesNoDescriptorWatched) {
  EXPECT_EXIT(endFromWithinAWindowWait(), testing::ExitedWithCode(0), "");
}

}  // namespace
