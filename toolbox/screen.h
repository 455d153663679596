// The kit's screen services: its colours, clipped text output, the status row, the
// text cursor and the mouse cursor, and upper-casing in code page 437.
//
// Coordinates are screen columns and rows from 1. Nothing here leaves the 80 x 25
// screen: a text or an area that would run past an edge is cut there, never wrapped
// into the next row. Attributes are foreground + 16 x background (pc::makeAttr).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/textscreen.h"
#include "toolbox/frame.h"

namespace toolbox {

// The kit's appearance: the colours of the menu bar, its pull-downs, the boxes and the
// dialogs, the status row's colour, and the shadow and frame of the menu windows. A
// caller keeps one (the menu bar holds its own, MenuBar::look()) and hands it to the
// boxes.
struct Look {
  std::uint8_t menu = pc::makeAttr(0, 7);          // bar and pull-downs, their frames
  std::uint8_t hot = pc::makeAttr(4, 7);           // a hot letter
  std::uint8_t selected = pc::makeAttr(15, 1);     // the highlighted title or item
  std::uint8_t selectedHot = pc::makeAttr(14, 1);  // its hot letter
  std::uint8_t disabled = pc::makeAttr(8, 7);      // a disabled item or title
  std::uint8_t box = pc::makeAttr(0, 7);           // message and yes/no boxes, their frames
  std::uint8_t button = pc::makeAttr(0, 7);        // a box's button
  std::uint8_t focusButton = pc::makeAttr(15, 1);  // the button Enter takes
  std::uint8_t field = pc::makeAttr(0, 3);         // a dialog's input line, a list's unfocused bar
  std::uint8_t status = pc::makeAttr(0, 7);        // row 25: the kit's status colour
  bool shadow = true;                              // shadows under menu windows and boxes
  FrameStyle menuFrame = FrameStyle::Single;       // frame of the pull-downs
  FrameStyle boxFrame = FrameStyle::Double;        // frame of the boxes
};

// `text` from (col, row) in `attr`, cut at column 80 (and nothing off the screen).
void WriteText(int col, int row, std::string_view text, std::uint8_t attr);
// Fills the area (col, row, width, height) with `ch` in `attr`, clipped to the screen.
void FillArea(int col, int row, int width, int height, std::uint8_t ch, std::uint8_t attr);
// Row 25 blank in `attr` (the status colour: Look::status).
void ClearStatusRow(std::uint8_t attr);

// The text cursor off; true when it was shown before.
bool TextCursorOff();
// The text cursor on, in the screen mode's normal shape.
void TextCursorOn();

// The mouse cursor off (true when it was shown before) and on, as the mouse driver
// counts them: every off needs its on.
bool MouseCursorOff();
void MouseCursorOn();
// The pointer to a cell.
void SetMouseCell(int col, int row);

// The text-mode mouse cursor: the cell below the pointer is shown as
// ((attr << 8 | char) & screen) ^ cursor.
struct MouseCursorMasks {
  std::uint16_t screen;
  std::uint16_t cursor;
};
inline constexpr MouseCursorMasks kColourMouseCursor{0x0000, 0x04DB};  // a red full block
inline constexpr MouseCursorMasks kMonoMouseCursor{0x77FF, 0x7700};    // the cell inverted
void SetMouseCursorMasks(MouseCursorMasks masks);

// `text` upper-cased in code page 437: a..z, and the umlauts ä ö ü (132, 148, 129) to
// Ä Ö Ü (142, 153, 154); every other byte stays.
std::string UpperCase(std::string_view text);

}  // namespace toolbox
