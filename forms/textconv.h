// Text and number conversions, trims and repeated characters, for edit buffers, text
// files, listings and screen lines.
//
// The text-to-number conversions never fail: text that is no number gives 0, or the
// part of it that is one, and a value beyond the target type is limited to it. "Blank"
// means the character 32 only (a tab is not one). Number-to-text goes through the one
// fixed-point writer of platform/core/textio.h: halves round away from zero, a value that
// rounds to zero has no sign, and the text is never cut.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// s without leading blanks.
std::string TrimLeft(const std::string& s);
// s without trailing blanks.
std::string TrimRight(const std::string& s);

// The leading whole number of s ("  +42" 42, "1,234" 1234, "12.7" 12, "4 2" 4,
// "12abc" 12, "1-2" 0, "-" 0), limited to -32768..32767. A '+' may be followed by
// blanks, a '-' not ("- 5" gives 0).
std::int16_t TextToInteger(const std::string& s);
// As TextToInteger, limited to 0..65535 ("-5" 0, "70000" 65535).
std::uint16_t TextToWord(const std::string& s);
// TextToReal cut towards zero and limited to the 32-bit range ("12.9" 12, "3e10" 3).
std::int32_t TextToLongint(const std::string& s);

// The leading decimal number of s ("-.5" -0.5, "5." 5, "1-2" 1, "1.2.3" 0, "1,000.5"
// 1000.5, "- 5" -5, "1.5E3" 1.5: there is no exponent form). The value lies within
// the range of the 6-byte real (larger magnitudes are limited to its largest), never
// -0; callers store it in their own real type.
long double TextToReal(const std::string& s);

// x in fixed point with `decimals` digits after the point (none for 0), right-aligned
// in `width` columns and never cut: (3.5, 8, 3) gives "   3.500".
std::string RealToText(long double x, int width, int decimals);
// n in decimal, right-aligned in `width` columns and never cut.
std::string IntegerToText(std::int32_t n, int width);

// n blanks, or n copies of ch: none for n < 1, at most 255.
std::string Blanks(int n);
std::string RepeatChar(char ch, int n);

// The lowest `digits` hexadecimal digits of value (taken as unsigned 32 bits), upper
// case with leading zeros; digits is limited to 1..8: (255, 4) gives "00FF". The
// platform's number writer (pc::formatHex) under the forms library's name.
std::string HexStr(std::int32_t value, int digits);

}  // namespace forms
