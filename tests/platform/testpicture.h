// The picture the graphics tests draw and look for in the PNG and the window.
#pragma once

#include "platform/graphics/graphics.h"

namespace testpicture {

// A mask filled in 1 and outlined in 2 at (76, 21)-(625, 434), a line in 14 along the
// bottom row, a pixel in 12 at the top right corner and "ORVA" in 15 at (0, 470).
inline void draw(pc::Graphics& g) {
  g.setFillStyle(pc::kSolidFill, 1);
  g.setColor(2);
  const pc::PointType mask[] = {{76, 21}, {625, 21}, {625, 434}, {76, 434}};
  g.fillPoly(mask);
  g.setColor(14);
  g.line(0, 479, 639, 479);
  g.putPixel(639, 0, 12);
  g.setColor(15);
  g.outTextXY(0, 470, "ORVA");
}

}  // namespace testpicture
