// The mouse's virtual coordinates for a pointer on the graphics screen: the screen's
// pixels spread evenly over the range the program set, so that every value of the range
// can be reached with an absolute pointer, and back again for the set-position call.
#pragma once

namespace pc {

// A pixel 0..size-1 as a value in min..max (pixel 0 gives min, the last pixel max).
int virtualFromPixel(int pixel, int size, int min, int max);

// A value of min..max (clamped) as the pixel 0..size-1 nearest to it.
int pixelFromVirtual(int value, int size, int min, int max);

}  // namespace pc
