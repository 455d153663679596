// A virtual X server of the test's own, the top-level window of a title on it, and keys
// typed into a window.
// Include it last: the X headers define macros (None, Cursor, Bool) that clash with
// names of other headers.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/support.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

extern char** environ;

inline constexpr const char* kXvfb = "/usr/bin/Xvfb";

// A virtual X server of 1600 x 1200 pixels on a free display number, stopped again at
// the end; display() is null when it did not start. The server takes the first display
// number that no other server holds and says which: a number chosen here from the lock
// files could be taken meanwhile by another test's server, and the tests would then share
// one server, the one stopped by the other test's end.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ready[1], kReadyFd);
    std::vector<std::string> args = {
        kXvfb, "-displayfd", std::to_string(kReadyFd), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, kXvfb, &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    const std::string number = pid_ ? readLine(ready[0]) : "";
    close(ready[0]);
    name_ = ":" + number;
    // Windows of other programs may go at any time: a request on one that is gone fails
    // that request only, instead of ending the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (!number.empty()) testsupport::waitUntil([this] { return (display_ = XOpenDisplay(name_.c_str())) != nullptr; });
  }
  ~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  pid_t pid_ = 0;
  Display* display_ = nullptr;

  // The descriptor on which the server writes its display number when it is ready.
  static constexpr int kReadyFd = 3;

  // The line read from `fd`, without its newline; empty when the writer ended first or
  // nothing came within the tests' generous deadline.
  static std::string readLine(int fd) {
    std::string line;
    char c = 0;
    const bool complete = testsupport::waitUntil([&] {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return false;
      if (read(fd, &c, 1) != 1) return true;
      if (c != '\n') line += c;
      return c == '\n';
    });
    return complete && c == '\n' ? line : "";
  }
};

// The top-level window named `title` (its WM_NAME in any encoding: a plain ASCII title
// has the same bytes in each); 0 when there is none.
inline Window findWindow(Display* d, const char* title) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XTextProperty name{};
    if (XGetWMName(d, children[i], &name) && name.value) {
      if (name.format == 8 && std::string(reinterpret_cast<char*>(name.value), name.nitems) == title)
        found = children[i];
      XFree(name.value);
    }
  }
  if (children) XFree(children);
  return found;
}

// A key event sent to the window, `state` the modifiers held.
inline void sendKeyEvent(Display* d, Window w, KeySym sym, unsigned int state, bool press) {
  XKeyEvent e{};
  e.type = press ? KeyPress : KeyRelease;
  e.display = d;
  e.window = w;
  e.root = DefaultRootWindow(d);
  e.same_screen = True;
  e.keycode = XKeysymToKeycode(d, sym);
  e.state = state;
  static Time now = 1000;
  e.time = now += 50;
  XSendEvent(d, w, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
}

// A key typed in the window, with the left Alt key held when `alt` is set.
inline void typeKey(Display* d, Window w, KeySym sym, bool alt = false) {
  if (alt) sendKeyEvent(d, w, XK_Alt_L, 0, true);
  const unsigned int state = alt ? Mod1Mask : 0;
  sendKeyEvent(d, w, sym, state, true);
  sendKeyEvent(d, w, sym, state, false);
  if (alt) sendKeyEvent(d, w, XK_Alt_L, Mod1Mask, false);
  XFlush(d);
}

// The window manager's close of a window: the WM_DELETE_WINDOW message of the window
// protocols, as a close button sends it.
inline void closeWindow(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.display = d;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}
