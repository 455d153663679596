// Windows: framed areas of the text screen, shown over what lies beneath and taken
// away again with every cell and attribute beneath put back.
//
// A window is an object its caller owns. Created, it is not yet on the screen;
// Activate shows it (the cells beneath, its shadow's included, are saved), Hide takes
// it off (keeping what it showed, so that Activate brings it back as it was), Remove
// takes it off for good. A window that goes out of scope while shown is removed.
// Windows stack: hide or remove them in the reverse order of their activation for the
// screen beneath to come back exactly.
//
// The window saves and restores the cells of pc::screen() themselves, so whatever was
// written there beneath it or inside it (SayGet forms, the DataGrid, direct writes) is
// what it saves and brings back.
//
// A window draws its frame and shadow with DrawFrame and DrawShadow (toolbox/frame.h),
// which serve plain screen areas (the shell's data and launch windows) too.
//
// Coordinates: the window's rectangle is given in screen columns and rows from 1 and
// includes its frame; text positions are interior ones, (1, 1) the first cell inside the
// frame. Everything is clipped to the window's interior and to the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/textscreen.h"
#include "toolbox/frame.h"

namespace toolbox {

// The kit's error code: what the last call on a menu bar or window found wrong. The
// call then did nothing else.
enum class KitError {
  None = 0,
  UnknownId,  // no menu holds the item id
  NoWindow,   // the window was never created or is removed
  BadMenu,    // menu records without a title, without the end record, or not fitting the bar
};

// What a window is made of.
struct WindowLayout {
  int col = 1, row = 1;       // top-left corner of the frame
  int width = 3, height = 3;  // with the frame; at least 3 x 3
  bool shadow = true;         // the kit's shadow beside and below it
  FrameStyle frame = FrameStyle::Single;
  std::uint8_t frameAttr = pc::makeAttr(0, 7);
  std::uint8_t textAttr = pc::makeAttr(0, 7);  // the interior and its text
  std::string title;                           // centred in the top frame line; empty: none
};

class Window {
 public:
  // No window: every call sets error() to NoWindow.
  Window() = default;
  // Creates the window; nothing is drawn yet. A width or height below 3 is taken as 3.
  explicit Window(WindowLayout layout);
  ~Window();
  Window(Window&& other) noexcept;
  Window& operator=(Window&& other) noexcept;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // WinAktivieren: shows the window on top, saving what lies beneath. The first time it
  // draws the frame, the title, the blank interior and the shadow; after Hide it brings
  // back what the window showed. A shown window stays as it is.
  void Activate();
  // Takes a shown window off the screen, keeping its cells for the next Activate.
  void Hide();
  // Takes the window off for good (what lay beneath comes back when it is shown); then
  // it is no window.
  void Remove();

  // Text at interior (col, row) in the text colour, or in `attr`; cut at the frame. On a
  // hidden window it goes into the cells kept for the next Activate.
  void Text(int col, int row, std::string_view text);
  void Text(int col, int row, std::string_view text, std::uint8_t attr);
  // The interior blank in the text colour.
  void Clear();

  bool exists() const { return exists_; }
  bool shown() const { return shown_; }
  KitError error() const { return error_; }
  const WindowLayout& layout() const { return layout_; }
  // The interior in screen coordinates, for forms and grids placed inside the window.
  int interiorLeft() const { return layout_.col + 1; }
  int interiorTop() const { return layout_.row + 1; }
  int interiorWidth() const { return layout_.width - 2; }
  int interiorHeight() const { return layout_.height - 2; }

 private:
  bool check();
  pc::CellRect saveArea() const;
  void drawFace();
  void keepFace();
  void putText(int col, int row, std::string_view text, std::uint8_t attr);
  WindowLayout layout_;
  bool exists_ = false;
  bool shown_ = false;
  bool drawn_ = false;  // face_ holds the window's cells
  KitError error_ = KitError::None;
  pc::CellRect beneath_;  // the window's and its shadow's cells before it was shown
  pc::CellRect face_;     // the window's own cells while it is not shown
};

// The top-left corner of a width x height rectangle centred on the screen.
struct CellPos {
  int col = 1, row = 1;
};
CellPos CentredCorner(int width, int height);

}  // namespace toolbox
