/*
 * Writes the screen as dump text and reads such text back. Writing goes over the cells twice,
 * first for the characters and then for the attributes; dumpHeader makes the header line
 * separately. Reading consumes one string_view from the front: readScreenDumps looks for a header,
 * and readDump then takes the sections in their fixed order from the same view, so the search
 * resumes where the dump ended. Text that breaks off early leaves the remaining cells at their
 * defaults.
 */
#include "platform/text/headless/screendump.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/cp437.h"

namespace pc {

namespace {

constexpr std::string_view kHeaderStart = "=== dump ";
constexpr std::string_view kHeaderEnd = " ===";

// Takes the next line off `rest` (without its line end); false at the end of the text.
bool nextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const std::size_t end = rest.find('\n');
  line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return true;
}

void readMode(std::string_view line, Snapshot& s) {
  char shown[8] = {};
  // Values that sscanf cannot read keep the defaults of Snapshot. The 7 in %7s leaves room in
  // shown for the terminating zero.
  std::sscanf(std::string(line).c_str(), "mode %d cursor %d,%d %7s", &s.videoMode, &s.cursorCol, &s.cursorRow, shown);
  s.cursorHidden = std::string_view(shown) == "hidden";
}

void readText(std::string_view line, int row, Snapshot& s) {
  for (int col = 1; col <= kScreenCols && !line.empty(); ++col) {
    const Utf8Char c = decodeUtf8(line);
    s.cells.at(static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)).ch = unicodeToCp437(c.cp).value_or('?');
    // Steps at least one byte, so that a decoded length of 0 cannot hold the loop on the same
    // byte.
    line.remove_prefix(std::max<std::size_t>(c.length, 1));
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

void readAttributes(std::string_view line, int row, Snapshot& s) {
  // Each pair of digits is one cell: "1F" gives 16 * 1 + 15 = 31.
  for (int col = 1; col <= kScreenCols && line.size() >= 2; ++col, line.remove_prefix(2))
    s.cells.at(static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)).attr =
        static_cast<std::uint8_t>(16 * hexDigit(line[0]) + hexDigit(line[1]));
}

// The dump after a header line: mode, text, attributes and tones, up to the next header.
ScreenDump readDump(std::string_view why, std::string_view& rest) {
  ScreenDump d;
  d.why = std::string(why);
  std::string_view line;
  if (nextLine(rest, line)) readMode(line, d);
  for (int row = 1; row <= kScreenRows && nextLine(rest, line); ++row) readText(line, row, d);
  if (!nextLine(rest, line) || line != "attributes") return d;
  for (int row = 1; row <= kScreenRows && nextLine(rest, line); ++row) readAttributes(line, row, d);
  if (!nextLine(rest, line) || line != "tones") return d;
  // The header test comes before nextLine takes the line, so that the next dump's header stays in
  // rest for readScreenDumps to find.
  while (!rest.starts_with(kHeaderStart) && nextLine(rest, line))
    if (!line.empty()) d.tones.emplace_back(line);
  return d;
}

}  // namespace

Snapshot snapshotOf(const TextScreen& s) {
  Snapshot shot;
  shot.cells = s.saveAll();
  shot.videoMode = s.videoMode();
  shot.cursorCol = s.cursorCol();
  shot.cursorRow = s.cursorRow();
  shot.cursorHidden = s.cursorHidden();
  return shot;
}

std::string screenDumpText(const TextScreen& s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "mode %d cursor %d,%d %s\n", s.videoMode(), s.cursorCol(), s.cursorRow(),
                s.cursorHidden() ? "hidden" : "shown");
  std::string out = buf;
  for (int row = 1; row <= kScreenRows; ++row) {
    // Character 0 counts as blank here, like a space. Only the end of the row is cut, so columns
    // keep their places; a row of blanks still writes its line end, because readDump finds the
    // attributes by counting rows.
    int last = kScreenCols;
    while (last > 0 && (s.cell(last, row).ch == ' ' || s.cell(last, row).ch == 0)) --last;
    for (int col = 1; col <= last; ++col) appendUtf8(out, cp437ToUnicode(s.cell(col, row).ch));
    out += '\n';
  }
  out += "attributes\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      std::snprintf(buf, sizeof buf, "%02X", s.cell(col, row).attr);
      out += buf;
    }
    out += '\n';
  }
  return out;
}

std::string dumpHeader(int n, const std::string& why) {
  return std::string(kHeaderStart) + std::to_string(n) + ": " + why + std::string(kHeaderEnd) + "\n";
}

std::vector<ScreenDump> readScreenDumps(std::string_view text) {
  std::vector<ScreenDump> dumps;
  std::string_view line;
  while (nextLine(text, line)) {
    if (!line.starts_with(kHeaderStart) || !line.ends_with(kHeaderEnd)) continue;
    std::string_view why = line.substr(0, line.size() - kHeaderEnd.size());
    // For "=== dump 3: marker" find gives 10, so 12 characters go and "marker" stays. The first ":
    // " decides, so the reason may contain another.
    why.remove_prefix(std::min(why.size(), why.find(": ") + 2));
    dumps.push_back(readDump(why, text));
  }
  return dumps;
}

}  // namespace pc
