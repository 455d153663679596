// Code page 437, the character set of the text screen, and its Unicode equivalents.
//
// One table serves both directions: every byte has exactly one Unicode code point (the
// bytes below 32 and 127 as the glyphs the PC showed for them), and a code point maps
// back to its byte when the table holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The glyph of a code page 437 byte.
char32_t cp437ToUnicode(std::uint8_t ch);

// The byte of a code point, when code page 437 has it.
std::optional<std::uint8_t> unicodeToCp437(char32_t cp);

// Appends the UTF-8 form of a code point to `out`.
void appendUtf8(std::string& out, char32_t cp);

// A code page 437 text as UTF-8.
std::string cp437ToUtf8(std::string_view text);

// A UTF-8 text (a file name, say) as code page 437 for the screen: printable ASCII as it
// is, other characters by the table; what the table lacks, control characters and
// invalid bytes become `missing`.
std::string utf8ToCp437(std::string_view text, char missing = '?');

// One UTF-8 sequence at the start of `bytes`.
struct Utf8Char {
  enum class Status { kChar, kIncomplete, kInvalid } status;
  char32_t cp = 0;
  std::size_t length = 0;  // bytes taken (1 for an invalid byte, 0 when incomplete)
};
Utf8Char decodeUtf8(std::string_view bytes);

}  // namespace pc
