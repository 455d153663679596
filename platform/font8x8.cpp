#include "platform/font8x8.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace pc {

namespace {

// Code page 437 as Unicode. 0 stays a blank glyph.
constexpr std::array<char16_t, 256> kCp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 32..126 are ASCII
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E,
    0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D,
    0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C,
    0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B,
    0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A,
    0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79,
    0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x2302,
    // 128..255
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr std::size_t kMaxFontBytes = 1 << 20;

// gzread passes uncompressed data through unchanged, so one loop serves both kinds of file. An
// empty result stands for a failed open, a read error or a size of 1 MiB or more; the header check
// then rejects it.
std::vector<std::uint8_t> readPossiblyGzipped(const std::string& path) {
  std::vector<std::uint8_t> data;
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return data;
  std::array<std::uint8_t, 4096> chunk;
  int n;
  while ((n = gzread(f, chunk.data(), chunk.size())) > 0 && data.size() < kMaxFontBytes)
    data.insert(data.end(), chunk.begin(), chunk.begin() + n);
  const bool failed = n < 0;
  gzclose(f);
  if (failed || data.size() >= kMaxFontBytes) data.clear();
  return data;
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t ch) { return kCp437[ch]; }

std::optional<std::uint8_t> unicodeToCp437(char32_t u) {
  static const std::unordered_map<char32_t, std::uint8_t> reverse = [] {
    std::unordered_map<char32_t, std::uint8_t> m;
    for (int ch = 32; ch < 256; ++ch) m.emplace(kCp437[ch], static_cast<std::uint8_t>(ch));
    m.erase(0x2302);  // 127 is Delete, not a character to type
    return m;
  }();
  const auto it = reverse.find(u);
  if (it == reverse.end()) return std::nullopt;
  return it->second;
}

std::optional<Font8x8> readPsfFont8x8(const std::string& path, int* covered) {
  const std::vector<std::uint8_t> data = readPossiblyGzipped(path);
  // PSF1 header: magic 36h 04h, mode, bytes per glyph.
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04 || data[3] != 8) return std::nullopt;
  const std::uint8_t mode = data[2];
  if ((mode & 0x06) == 0) return std::nullopt;  // no Unicode table
  const std::size_t count = (mode & 0x01) ? 512 : 256;
  const std::size_t tableStart = 4 + count * 8;
  if (data.size() < tableStart) return std::nullopt;

  // Unicode table: for each glyph, 16-bit little-endian code points up to FFFFh; FFFEh
  // starts sequences of several code points, which do not name a single character.
  std::unordered_map<char32_t, std::size_t> glyphOf;
  std::size_t glyph = 0;
  bool inSequence = false;
  for (std::size_t at = tableStart; at + 1 < data.size() && glyph < count; at += 2) {
    const char32_t u = data[at] | (data[at + 1] << 8);
    if (u == 0xFFFF) {
      ++glyph;
      inSequence = false;
    } else if (u == 0xFFFE) {
      inSequence = true;
    } else if (!inSequence) {
      glyphOf.emplace(u, glyph);
    }
  }

  Font8x8 font;
  font.file = path;
  int found = 0;
  for (int ch = 1; ch < 256; ++ch) {
    const auto it = glyphOf.find(cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    if (it == glyphOf.end()) continue;
    ++found;
    std::copy_n(data.begin() + 4 + it->second * 8, 8, font.glyphs[ch].begin());
  }
  if (covered) *covered = found;
  return font;
}

std::optional<Font8x8> findConsoleFont8x8(const std::string& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".psf") || name.ends_with(".psf.gz")) files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  std::optional<Font8x8> best;
  int bestCovered = 0;
  for (const std::string& file : files) {
    int covered = 0;
    std::optional<Font8x8> font = readPsfFont8x8(file, &covered);
    // The strict comparison keeps the earlier file on a tie and passes over a font that covers
    // nothing.
    if (font && covered > bestCovered) {
      best = std::move(font);
      bestCovered = covered;
    }
  }
  return best;
}

}  // namespace pc
