// Frames and shadows around screen areas: the one drawing that the kit's windows, its
// pull-downs, its boxes, the error box and the shell's data and launch windows share.
//
// Coordinates are screen columns and rows from 1; a frame occupies the outer cells of
// the rectangle (left, top) .. (left + width - 1, top + height - 1). Everything is
// clipped to the 80 x 25 screen.
#pragma once

#include <cstdint>

#include "platform/core/textscreen.h"

namespace toolbox {

enum class FrameStyle { Single, Double };

// The frame characters of a style.
const pc::FrameGlyphs& FrameCharsOf(FrameStyle style);

// Draws the frame lines of the rectangle in `attr`; the interior is left as it is.
void DrawFrame(int left, int top, int width, int height, FrameStyle style, std::uint8_t attr);

// A separator across a frame at `row`: a single line from the frame's left edge at
// `left` to its right edge at left + width - 1, joined to the frame's sides by tees.
void DrawSeparator(int left, int row, int width, FrameStyle style, std::uint8_t attr);

// The cells a shadow of the rectangle covers: two columns right of it (from its second
// row down to one row below it) and the row below it (from its third column on).
pc::CellRect ShadowArea(int left, int top, int width, int height);

// Darkens the shadow cells (their characters stay, the attribute becomes dark grey on
// black, or black on black on a monochrome screen).
void DrawShadow(int left, int top, int width, int height);

}  // namespace toolbox
