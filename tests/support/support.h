// What the tests of every folder share: files read and written whole, CR LF texts, a
// temporary directory, a scoped change of the current directory, golden files with one
// update switch, pictures of the text screen and of headless dumps, and runs of built
// programs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/headless/screendump.h"
#include "platform/core/textscreen.h"

namespace testsupport {

namespace fs = std::filesystem;

// The whole file; empty when it cannot be read.
std::string readFile(const fs::path& path);
// Writes `bytes` as the whole file, creating its directory when missing.
void writeFile(const fs::path& path, std::string_view bytes);

// Joins lines with CR LF, a line end after the last one, as the suite's files have them.
std::string crlf(const std::vector<std::string>& lines);
// The lines of a CR LF text; a line without its CR LF is reported by the test.
std::vector<std::string> crlfLines(const std::string& text);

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
std::string rowText(const pc::TextScreen& s, int row, int from = 1, int to = pc::kScreenCols, bool trim = false);
// The same of pc::screen().
std::string rowText(int row, int from = 1, int to = pc::kScreenCols, bool trim = false);

// ---- Screen pictures ----
//
// A picture is the smallest rectangle of a screen that shows a behaviour: its text as
// rows of UTF-8 joined by '\n', or its attributes as one letter a cell by a legend.
// Compared with a raw literal (picture()), it shows the area as it looks.

using pc::ScreenDump;
using pc::Snapshot;

// Columns left..right of rows top..bottom, all from 1.
struct Rect {
  int left, top, right, bottom;
};

// The attributes' letters; an attribute the legend lacks shows as '?'.
using Legend = std::vector<std::pair<std::uint8_t, char>>;

// pc::screen() now, cells and cursor.
Snapshot liveScreen();
// The dumps of a headless session's dump file (none when it is missing).
std::vector<ScreenDump> readDumps(const fs::path& path);
// The screens it dumped at the <Dump> marks of its script (not those at the end).
std::vector<Snapshot> markerDumps(const fs::path& path);

// The rectangle's text, rows joined by '\n'; with `trim`, each row's trailing blanks cut.
std::string textPicture(const Snapshot& s, Rect r, bool trim = false);
// The text of `len` cells from (col, row).
std::string textAt(const Snapshot& s, int col, int row, int len);
// The text of the cells from (col, row) that `expected` would cover, one a glyph.
std::string textAt(const Snapshot& s, int col, int row, std::string_view expected);
// Row `row` as UTF-8, trailing blanks cut, as the dump holds it.
std::string screenRow(const Snapshot& s, int row);
// The rectangle's attributes, one letter a cell, rows joined by '\n'.
std::string attrPicture(const Snapshot& s, Rect r, const Legend& legend);
// Text and attributes side by side: one line a row, "|" + the glyphs + "|" + the
// letters + "|\n", for golden files and areas where both matter.
std::string screenPicture(const Snapshot& s, Rect r, const Legend& legend);
// Compares the screen's cursor and the pictures (screenPicture) of `rects` with the
// golden file `golden` (as expectGolden does), each picture under a line that names its
// rectangle.
void expectGoldenPicture(const fs::path& golden, const Snapshot& s, std::initializer_list<Rect> rects,
                         const Legend& legend);
// Whether two screens hold the same cells; the first difference when not.
testing::AssertionResult sameCells(const Snapshot& got, const Snapshot& want);

// A picture written as a raw literal that starts on the line after its opening quote.
std::string picture(const char* literal);
// `piece` (a glyph in UTF-8, a key of a script) `n` times.
std::string repeat(const std::string& piece, int n);

// The tones of a dump without their start times: "2200 Hz 400 ms".
std::vector<std::string> toneList(const ScreenDump& d);

// ---- Runs of programs ----

// The exit code of a run whose program could not be started, as a shell has it.
constexpr int kCannotStart = 127;

// How a run ended.
struct ProgramEnd {
  int exitCode = -1;  // -1 when it did not exit by itself
  int signal = 0;     // the signal it died of, 0 when none did
  bool timedOut = false;
  // The exit code, or 1000 + the signal's number.
  int code() const { return signal != 0 ? 1000 + signal : exitCode; }
};

// Runs `exe` (looked up on PATH when it has no '/') with `args`, started directly, so
// that no argument is parsed by a shell; in `dir` when it is not empty. Standard input
// reads `input` (/dev/null when empty); standard output and error go to `output` and
// `errors` (both to `output` when `errors` is the same path; the test's own when
// empty). `env` changes the environment: "NAME=value" sets, "NAME" alone removes. The
// program runs in a process group of its own without core dumps; the group is killed
// when it has not ended within `timeout`.
ProgramEnd runProgram(const fs::path& exe, const std::vector<std::string>& args, const fs::path& dir = {},
                      const fs::path& input = {}, const fs::path& output = {}, const fs::path& errors = {},
                      const std::vector<std::string>& env = {},
                      std::chrono::seconds timeout = std::chrono::seconds(120));

// A built program under the headless backend typing `keys` and dumping to `dump`, its
// error output in `errPath`, its standard output in `output` (the test's when empty), in
// `dir` when that is not empty: exit code, or 1000 + the signal it died of.
int runHeadless(const std::string& exe, const std::string& keys, const std::string& dump, const std::string& errPath,
                const std::string& dir = "", const char* videoMode = "3", const std::string& output = "");

// ---- Waiting in a real terminal ----

// The pause between two polls.
void pauseBriefly();

// Polls `ready` until it holds or `timeout` has passed; whether it held. Tests in tmux and
// Xvfb wait with it for what the screen or a file shows: the machine may be busy with
// other tests, so the default is generous.
template <class Condition>
bool waitUntil(Condition ready, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (ready()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    pauseBriefly();
  }
}

}  // namespace testsupport
