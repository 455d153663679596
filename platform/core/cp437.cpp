/*
 * Translates text between the one-byte PC character set and Unicode, with UTF-8 as the outside
 * form. Two fixed lists and the ASCII range are joined on first use into a forward array and a
 * reverse map, which the conversions in both directions share. Outgoing text goes byte by byte
 * through the array to the UTF-8 encoder. Incoming text goes through the decoder, which checks
 * each sequence, and then through the reverse map, with a substitute for whatever has no byte.
 */
#include "platform/core/cp437.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace pc {

namespace {

// Byte -> code point. Bytes 32..126 are ASCII and filled in at run time.
constexpr std::array<char32_t, 32> kLow = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                           0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                           0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                           0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Begins at byte 127, so byte b is at index b - 127: byte 128 is at index 1, U+00C7, and byte 255
// at index 128, U+00A0. The order is the mapping; an entry moved or dropped shifts all that
// follow.
constexpr std::array<char32_t, 129> kHigh = {
    0x2302,  // 127
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

struct Tables {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, std::uint8_t> toCp437;
  Tables() {
    for (int b = 0; b < 256; ++b) {
      char32_t cp = b < 32 ? kLow.at(b) : b < 127 ? char32_t(b) : kHigh.at(b - 127);
      toUnicode.at(b) = cp;
    }
    // Byte 0 shows as a blank; a typed blank is byte 32, so 0 gets no reverse entry.
    for (int b = 1; b < 256; ++b) toCp437.emplace(toUnicode.at(b), std::uint8_t(b));
  }
};

const Tables& tables() {
  // Built at the first call and constant afterwards; the language makes this initialisation happen
  // once even with several threads.
  static const Tables t;
  return t;
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t ch) { return tables().toUnicode.at(ch); }

std::optional<std::uint8_t> unicodeToCp437(char32_t cp) {
  const auto& m = tables().toCp437;
  auto it = m.find(cp);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

// The size of the code point picks one to four bytes: the first carries the length and the top
// bits, the others six bits each. U+2502 becomes E2 94 82.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string cp437ToUtf8(std::string_view text) {
  std::string out;
  // Control bytes come out as their screen symbols, not as controls: byte 10 becomes U+25D9, so a
  // line feed does not survive as a line break.
  for (char c : text) appendUtf8(out, cp437ToUnicode(std::uint8_t(c)));
  return out;
}

std::string utf8ToCp437(std::string_view text, char missing) {
  std::string out;
  while (!text.empty()) {
    const Utf8Char u = decodeUtf8(text);
    // An incomplete sequence reports length 0; taking at least one byte keeps the loop moving. A
    // text cut off after E2 94 therefore yields two substitutes, one for each byte.
    const std::size_t used = u.status == Utf8Char::Status::kChar ? u.length : std::max<std::size_t>(u.length, 1);
    text.remove_prefix(std::min(used, text.size()));
    // Controls and DEL are replaced before any lookup, line breaks and tabs included.
    if (u.status != Utf8Char::Status::kChar || u.cp < 0x20 || u.cp == 0x7F) {
      out += missing;
    } else if (u.cp < 0x80) {
      out += char(u.cp);
    } else {
      const std::optional<std::uint8_t> b = unicodeToCp437(u.cp);
      // The result can still hold bytes below 32, since their symbols have reverse entries: U+263A
      // gives byte 1.
      out += b ? char(*b) : missing;
    }
  }
  return out;
}

Utf8Char decodeUtf8(std::string_view bytes) {
  using S = Utf8Char::Status;
  // Incomplete means that more bytes could still finish the character; it consumes nothing, so a
  // caller can keep the bytes and try again with more.
  if (bytes.empty()) return {S::kIncomplete, 0, 0};
  auto b0 = std::uint8_t(bytes[0]);
  if (b0 < 0x80) return {S::kChar, b0, 1};
  std::size_t len = 0;
  char32_t cp = 0;
  char32_t min = 0;
  // The lead byte's high bits give the length and its low bits start the value; `min` is the
  // smallest value that needs this length.
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else return {S::kInvalid, 0, 1};
  for (std::size_t i = 1; i < len; ++i) {
    if (i >= bytes.size()) return {S::kIncomplete, 0, 0};
    auto b = std::uint8_t(bytes[i]);
    // Only the lead byte is given up, so the byte that broke the sequence is decoded afresh: E2 41
    // loses E2 and keeps the "A".
    if ((b & 0xC0) != 0x80) return {S::kInvalid, 0, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past the Unicode range are refused: C0 80 decodes to 0,
  // which is below the two-byte minimum 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {S::kInvalid, 0, 1};
  return {S::kChar, cp, len};
}

}  // namespace pc
