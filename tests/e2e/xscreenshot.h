// Whether a window on the X server is shown, and its picture. Include it last, after the other headers: it
// brings the X headers (through xvfb.h), whose macros clash with names of others.
#pragma once

#include "rgbpicture.h"

#include "../platform/xvfb.h"

inline bool mapped(Display* d, Window w) {
  XWindowAttributes a;
  return w && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// The window's picture; empty when it cannot be had.
inline RgbPicture screenshot(Display* d, Window w) {
  RgbPicture pic;
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return pic;
  XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return pic;
  pic.width = a.width;
  pic.height = a.height;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      pic.rgb.insert(pic.rgb.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
    }
  XDestroyImage(image);
  return pic;
}
