// The 6-byte real and the checked conversions of reals to whole numbers.
//
// A Real48 holds a value rounded to the 6-byte format: a sign, 39 stored mantissa bits
// below an implicit leading 1, and an exponent byte with bias 129 (0 means the value 0).
// Storing rounds to the nearest such value, a tie to the even mantissa. A magnitude that
// rounds above the largest (about 1.7e38) ends the program with run-time error 205, a NaN
// with 207; one that rounds below the smallest (about 2.9e-39) is stored as 0, and so is
// -0. Arithmetic happens in long double: a Real48 converts to long double implicitly,
// and storing a long double into a Real48 rounds it.
//
// Raw layout (byte 0 first): byte 0 the exponent, bytes 1 to 5 the mantissa from its
// lowest bits up, the top bit of byte 5 the sign.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace pc {

using Real48Bytes = std::array<std::uint8_t, 6>;

class Real48 {
 public:
  Real48() = default;
  Real48(long double value);  // NOLINT: storing a value rounds it, as an assignment should

  operator long double() const { return value_; }  // NOLINT: expressions run in long double

  static Real48 fromBytes(const Real48Bytes& bytes);
  Real48Bytes bytes() const;

  Real48& operator+=(long double v) { return *this = value_ + v; }
  Real48& operator-=(long double v) { return *this = value_ - v; }
  Real48& operator*=(long double v) { return *this = value_ * v; }
  Real48& operator/=(long double v) { return *this = value_ / v; }

 private:
  long double value_ = 0;
};

// The largest and the smallest positive 6-byte reals.
inline constexpr long double kReal48Max = 0x1.fffffffffep+126L;
inline constexpr long double kReal48Min = 0x1p-128L;

// Whether a value can be stored as a Real48 without ending the program: finite and no
// larger in magnitude than kReal48Max.
inline bool fitsReal48(long double value) { return std::isfinite(value) && std::fabs(value) <= kReal48Max; }

// Trunc and Round of the programs: towards zero, and to the nearest whole number with
// halves away from zero. A NaN or a result outside the 32-bit range ends the program
// with run-time error 207.
std::int32_t truncToLongint(long double value);
std::int32_t roundToLongint(long double value);

}  // namespace pc
