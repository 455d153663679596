// Real48: rounding to the 6-byte format, its bytes, and checked whole-number conversions.
#include "real48.h"

#include <cmath>

#include "platform/core/runerror.h"

namespace pc {

namespace {

constexpr int kMantissaBits = 40;  // with the implicit leading 1
constexpr int kBias = 129;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kMantissaBits - 1);

std::int32_t checkedLongint(long double whole) {
  // The range is tested before the cast, since converting an out-of-range floating value to an
  // integer is undefined. Callers round first, so 2147483647.4 truncates to 2147483647 and passes.
  if (std::isnan(whole) || whole < -2147483648.0L || whole > 2147483647.0L) runError(kInvalidFloatingPointOperation);
  return static_cast<std::int32_t>(whole);
}

}  // namespace

Real48::Real48(long double value) {
  if (std::isnan(value)) runError(kInvalidFloatingPointOperation);
  if (std::isinf(value)) runError(kFloatingPointOverflow);
  if (value == 0) return;
  int exponent = 0;
  long double fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
  long double scaled = std::ldexp(fraction, kMantissaBits);        // [2^39, 2^40), exact
  long double whole = std::floor(scaled);
  auto mantissa = static_cast<std::uint64_t>(whole);
  long double rest = scaled - whole;
  // On an exact half only an odd mantissa goes up: 2^39 + 1.5 becomes 2^39 + 2, and 2^39 + 2.5
  // stays at 2^39 + 2.
  if (rest > 0.5L || (rest == 0.5L && (mantissa & 1u) != 0)) ++mantissa;
  // Rounding up a mantissa of 40 one bits carries to 2^40, one bit too wide. Halving it and
  // raising the exponent keeps the value, and must come before the range checks because it can
  // cause the overflow.
  if (mantissa == kHiddenBit << 1) {
    mantissa = kHiddenBit;
    ++exponent;
  }
  // frexp yields a fraction below 1, so its exponent is one above that of the 1.x form: 1.0 is 0.5
  // * 2^1 and gets the byte 1 - 1 + 129 = 129.
  int biased = exponent - 1 + kBias;
  if (biased > 255) runError(kFloatingPointOverflow);
  if (biased < 1) return;
  long double magnitude = std::ldexp(static_cast<long double>(mantissa), exponent - kMantissaBits);
  value_ = value < 0 ? -magnitude : magnitude;
}

Real48 Real48::fromBytes(const Real48Bytes& bytes) {
  Real48 r;
  if (bytes[0] == 0) return r;
  std::uint64_t stored = 0;
  // Byte 5 goes in first and ends up on top, which puts the sign at bit 39.
  for (int i = 5; i >= 1; --i) stored = (stored << 8) | bytes[static_cast<std::size_t>(i)];
  const bool negative = (stored >> 39) != 0;
  std::uint64_t mantissa = (stored & (kHiddenBit - 1)) | kHiddenBit;
  // With exponent byte 129 and a mantissa of 2^39, the scale is 2^-39 and the result is 1.0.
  long double magnitude = std::ldexp(static_cast<long double>(mantissa), bytes[0] - kBias - (kMantissaBits - 1));
  r.value_ = negative ? -magnitude : magnitude;
  return r;
}

Real48Bytes Real48::bytes() const {
  Real48Bytes b{};
  if (value_ == 0) return b;
  int exponent = 0;
  long double fraction = std::frexp(std::fabs(value_), &exponent);
  // Nothing is lost in this cast: value_ already has at most 40 significant bits.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
  // The leading 1 is implied by a non-zero exponent byte, so its bit is free to carry the sign.
  std::uint64_t stored = (mantissa & (kHiddenBit - 1)) | (value_ < 0 ? kHiddenBit : 0);
  b[0] = static_cast<std::uint8_t>(exponent - 1 + kBias);
  for (std::size_t i = 1; i <= 5; ++i) {
    b[i] = static_cast<std::uint8_t>(stored);
    stored >>= 8;
  }
  return b;
}

std::int32_t truncToLongint(long double value) { return checkedLongint(std::trunc(value)); }

std::int32_t roundToLongint(long double value) { return checkedLongint(std::round(value)); }

}  // namespace pc
