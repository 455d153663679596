/*
 * Scales between pixels and range values in both directions, clamping the input and rounding to
 * nearest in 64-bit integers.
 */
#include "platform/graphics/pointermap.h"

#include <algorithm>
#include <cstdint>

namespace pc {

int virtualFromPixel(int pixel, int size, int min, int max) {
  if (size <= 1 || max <= min) return min;
  const std::int64_t p = std::clamp(pixel, 0, size - 1);
  const std::int64_t span = std::int64_t{max} - min;
  // Size 320 over 0..639 turns pixel 160 into (102240 + 159) / 319 = 321.
  return static_cast<int>(min + (p * span + (size - 1) / 2) / (size - 1));
}

int pixelFromVirtual(int value, int size, int min, int max) {
  if (size <= 1 || max <= min) return 0;
  const std::int64_t v = std::clamp(value, min, max) - std::int64_t{min};
  const std::int64_t span = std::int64_t{max} - min;
  return static_cast<int>((v * (size - 1) + span / 2) / span);
}

}  // namespace pc
