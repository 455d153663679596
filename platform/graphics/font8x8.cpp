#include "platform/graphics/font8x8.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/cp437.h"

namespace pc {

namespace {

constexpr std::size_t kMaxFontBytes = 1 << 20;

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
  for (int ch = 0; ch < 256; ++ch) {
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
    if (font && covered > bestCovered) {
      best = std::move(font);
      bestCovered = covered;
    }
  }
  return best;
}

const std::optional<Font8x8>& consoleFont8x8(const std::string& dir) {
  static std::map<std::string, std::optional<Font8x8>> found;
  auto it = found.find(dir);
  if (it == found.end()) it = found.emplace(dir, findConsoleFont8x8(dir)).first;
  return it->second;
}

}  // namespace pc
