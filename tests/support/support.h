// What the tests of every folder share: files read and written whole, a temporary
// directory, a scoped change of the current directory, golden files with one update
// switch, and pictures of the text screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/textscreen.h"

namespace testsupport {

namespace fs = std::filesystem;

// The whole file; empty when it cannot be read.
std::string readFile(const fs::path& path);
// Writes `bytes` as the whole file, creating its directory when missing.
void writeFile(const fs::path& path, std::string_view bytes);

// A fresh directory under the system's temporary directory ($TMPDIR), removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }
  // The path of `name` in the directory.
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // The names in the directory, sorted, hidden ones included, each followed by a blank.
  std::string listing() const;

 private:
  fs::path path_;
};

// The current directory changed for the object's lifetime; put back however the scope
// ends, a failed assertion included.
class ScopedChdir {
 public:
  explicit ScopedChdir(const fs::path& to);
  ~ScopedChdir();
  ScopedChdir(const ScopedChdir&) = delete;
  ScopedChdir& operator=(const ScopedChdir&) = delete;

 private:
  fs::path before_;
};

// A file of the source tree: ORVA_SOURCE_DIR / `relative`.
fs::path sourcePath(const fs::path& relative);

// True when ORVA_UPDATE_GOLDEN=1: golden comparisons write their files instead.
bool updatingGoldens();
// Compares `got` with the golden file (a path in the source tree, e.g.
// "tests/tools/golden/kelb.dump"); when updating, writes it instead.
void expectGolden(const fs::path& golden, std::string_view got);

// One screen row (columns from..to) as its bytes; with `trim`, trailing blanks cut.
std::string rowText(const pc::TextScreen& s, int row, int from = 1, int to = pc::kScreenCols,
                    bool trim = false);
// The same of pc::screen().
std::string rowText(int row, int from = 1, int to = pc::kScreenCols, bool trim = false);

// The letters that stand for attributes in a screen picture.
using Legend = std::vector<std::pair<char, std::uint8_t>>;

// A rectangle of a screen as text: one line a row, "|" + the cells as UTF-8 glyphs +
// "|" + one letter a cell for its attribute (from `legend`, '?' for one it lacks) + "|".
// Compared with a multi-line literal, it shows text and colours of the area at once.
std::string screenPicture(const pc::TextScreen& s, int left, int top, int right, int bottom,
                          const Legend& legend);

}  // namespace testsupport
