// Lenient text-to-number conversions and trims, for edit buffers and text files.
//
// The conversions never fail: text that is no number gives 0, or the part of it that
// is one. "Blank" means the character 32 only.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// s without leading blanks.
std::string TrimLeft(const std::string& s);

// The leading whole number of s ("  +42" 42, "1,234" 1234, "12.7" 12, "12abc" 12,
// "1-2" 0), limited to -32768..32767.
std::int16_t TextToInteger(const std::string& s);

// The leading decimal number of s ("-.5" -0.5, "5." 5, "1-2" 1, "1.2.3" 0, "1.5E3" 1.5:
// there is no exponent form). Callers store it in their own real type.
long double TextToReal(const std::string& s);

}  // namespace forms
