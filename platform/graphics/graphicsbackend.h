// What the graphics screen asks of a backend: show the framebuffer, handle window
// events, put the pointer somewhere, and finish at close.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/framebuffer.h"
#include "platform/graphics/graphics.h"
#include "platform/text/mouse.h"

namespace pc {

class GraphicsBackend {
 public:
  virtual ~GraphicsBackend() = default;
  // Shows the framebuffer when it changed since the last call (or the window needs it).
  virtual void present(Framebuffer& fb, const Palette& palette) = 0;
  // Handles pending window events, waiting up to waitMs (-1: without end) for the first.
  virtual void pumpEvents(int waitMs) = 0;
  // For a wait that watches the window beside other input, once pumpEvents has handled
  // what had come: the descriptor that becomes readable when the window's next events
  // arrive. -1 when there is none to wait on now (events are pending already, or the
  // backend has no such descriptor): such a wait pumps the window in short slices.
  virtual int eventDescriptor() { return -1; }
  virtual void warpPointer(int x, int y) = 0;
  // The last picture, at close.
  virtual void finish(const Framebuffer& fb, const Palette& palette) = 0;
};

// The graphics window as the PC keyboard and mouse: its keys and pointer go into them,
// and while it is installed, key waits and mouse polls pump the window and the mouse's
// set position moves the window's pointer; every poll yields the processor for a moment.
// The previous input wait (the text screen's) keeps running beside it and comes back at
// the end; a key wait sleeps in it, watching the window's event descriptor too, until
// input comes from either side or its time is up. The mouse counts as present (two
// buttons) while the window is open; the text screen's mouse (or its absence) comes back
// at the end.
class WindowInputConnection {
 public:
  explicit WindowInputConnection(Graphics& graphics) : graphics_(graphics) {}
  ~WindowInputConnection();
  WindowInputConnection(const WindowInputConnection&) = delete;
  WindowInputConnection& operator=(const WindowInputConnection&) = delete;

  // The sinks for the window backend.
  WindowInput input();
  // Takes over the waits and polls, once the window is open. A backend in the terminal
  // (`terminal`) is shown before each wait, and the terminal's wait runs as in text mode.
  void install(bool terminal = false);

 private:
  void wait(int timeoutMs);
  void pointer(const PointerReport& p);
  void moveTo(int x, int y);

  Graphics& graphics_;
  InputWait previous_;
  std::function<void()> previousPoll_;
  MouseHardware previousMouse_{false, 0};
  bool installed_ = false;
  bool arrived_ = false;  // a key or a pointer report came from the window
  PointerReport last_{-1, -1, 0, 0, 0};
};

// No window; at close the picture is saved as PNG to `pngPath` when it is not empty.
std::unique_ptr<GraphicsBackend> makeHeadlessBackend(std::string pngPath);

// An SDL2 window for a screen of width x height pixels, from the window module (loaded at
// the first call); empty when the module or no window can be opened. Its close button
// (and the window manager's close) is typed as F9.
std::unique_ptr<GraphicsBackend> makeWindowBackend(int width, int height, WindowInput input);

// The graphics screen drawn in the text screen's terminal; empty when the text screen is
// not shown in a terminal that can show it.
std::unique_ptr<GraphicsBackend> makeTerminalBackend(const Font8x8& font, WindowInput input);

// Writes the framebuffer as an indexed PNG (through a temporary file and a rename).
bool writeFramebufferPng(const std::string& path, const Framebuffer& fb, const Palette& palette);

}  // namespace pc
