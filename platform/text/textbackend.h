// What a text backend offers the session (platform/text/textsession.h): it shows changed
// cells and the cursor, waits for input and pushes it into the key queue and the mouse
// state, waits, and sounds the speaker.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/textscreen.h"

namespace pc {

struct CellChange {
  int col = 1, row = 1;
  Cell cell;
};

// A mouse report of the terminal while the graphics screen holds it: a cell or, where
// the terminal reports pixels, a pixel (both 1-based), and the held buttons.
struct TerminalPointer {
  int x = 1, y = 1;
  bool pixels = false;
  int buttons = 0;
};

// What the graphics screen drawn in the terminal asks of the text backend while it holds
// the display: pixel mouse reports (where the terminal offers them), and where the
// pointer and a change of the terminal's size are reported.
struct DisplayLease {
  bool pixelMouse = false;
  std::function<void(const TerminalPointer&)> pointer;
  std::function<void()> resized;
};

struct CursorView {
  int col = 1, row = 1;
  CursorShape shape;
  bool hidden = false;
  bool operator==(const CursorView&) const = default;
};

class TextBackend {
 public:
  virtual ~TextBackend() = default;
  // The video mode the backend presents: 3 colour, 7 monochrome.
  virtual int videoMode() const = 0;
  // Shows the changed cells and puts the cursor; one write to the device.
  virtual void draw(const std::vector<CellChange>& changes, const CursorView& cursor) = 0;
  // True once after the device lost its picture (resize, resume): redraw every cell.
  virtual bool takeFullRedraw() { return false; }
  // Waits at most timeoutMs (-1 without end) for input and pushes what arrived.
  virtual void waitInput(int timeoutMs) = 0;
  // Pushes, without waiting, the input that has arrived, so that a typed Ctrl-C is seen
  // during long work (pc::checkBreak).
  virtual void pollBreak() {}
  virtual void delay(int ms) = 0;
  // Speaker on at hz (rings the bell once where there is no speaker), and off.
  virtual void sound(int hz) = 0;
  virtual void noSound() = 0;
  // The graphics screen takes the device (cleared, cursor hidden; the text screen is not
  // drawn until it comes back) and gives it back (every cell drawn again). False when
  // the device cannot show the graphics screen.
  virtual bool releaseDisplay(DisplayLease) { return false; }
  virtual void reclaimDisplay() {}
  // Gives the terminal back (child shell) and takes it again.
  virtual void suspend() {}
  virtual void resume() {}
};

}  // namespace pc
