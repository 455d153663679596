// The 8 x 8 glyphs of the graphics text, taken from a PSF console font on the machine.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pc {

// One glyph per code page 437 character; row 0 is the top, bit 7 the leftmost pixel.
struct Font8x8 {
  std::array<std::array<std::uint8_t, 8>, 256> glyphs{};
  std::string file;  // the font file the glyphs came from
};

// Where Debian's console-setup-linux installs its fonts.
inline constexpr const char* kConsoleFontDir = "/usr/share/consolefonts";

// Reads a PSF (version 1) font of 8 x 8 glyphs with a Unicode table, from a plain or
// gzip-compressed file, and maps its glyphs onto code page 437. Empty when the file is
// missing, malformed, of another size or without a Unicode table. `covered` receives the
// number of code page 437 characters the font has a glyph for.
std::optional<Font8x8> readPsfFont8x8(const std::string& path, int* covered = nullptr);

// The 8 x 8 font of `dir` that covers most of code page 437 (the first by name among
// equals); empty when the directory holds none.
std::optional<Font8x8> findConsoleFont8x8(const std::string& dir = kConsoleFontDir);

// findConsoleFont8x8 once per process for each directory: later calls give what the
// first one found.
const std::optional<Font8x8>& consoleFont8x8(const std::string& dir = kConsoleFontDir);

}  // namespace pc
