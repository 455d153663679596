// The error box and the run-time error end that shows it.
#include <algorithm>
#include <cstdint>

#include "platform/text/keyboard.h"
#include "platform/core/runerror.h"
#include "platform/core/textscreen.h"
#include "toolbox/toolbox.h"

namespace toolbox {

namespace {

// Shows a framed message box and waits for a key, either on request or when the program ends with
// a run-time error. Both ways draw through drawBox, which hands back the covered cells: ErrorBox
// restores them after the key, while the exit procedure drops them and leaves the box standing.
// The error's lines are built from its number, its text in the table and the place, if there is
// one.
constexpr std::uint8_t kBoxAttr = pc::makeAttr(15, 4);

struct RunErrorName {
  int code;
  const char* text;
};

constexpr RunErrorName kRunErrorNames[] = {
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {6, "Invalid file handle"},
    {8, "Not enough memory"},
    {15, "Invalid drive number"},
    {82, "Directory cannot be written"},
    {100, "Disk read error"},
    {101, "Disk write error"},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Invalid numeric format"},
    {150, "Disk is write-protected"},
    {152, "Drive not ready"},
    {160, "Device write fault"},
    {200, "Division by zero"},
    {201, "Range check error"},
    {205, "Floating point overflow"},
    {207, "Invalid floating point operation"},
};

// Draws the box and returns what lay below it.
pc::CellRect drawBox(const std::vector<std::string>& lines) {
  constexpr std::size_t kMaxText = pc::kScreenCols - 4;
  const int textRows = std::min<int>(static_cast<int>(lines.size()), pc::kScreenRows - 2);
  std::size_t width = 0;
  // The extra column leaves a blank before the right frame line. A longest line of 20 characters
  // gives an inner width of 21 and a box 23 wide.
  for (int i = 0; i < textRows; ++i) width = std::max(width, std::min(lines[i].size() + 1, kMaxText));
  const int inner = static_cast<int>(width);
  const CellPos corner = CentredCorner(inner + 2, textRows + 2);
  const int left = corner.col, top = corner.row;

  pc::TextScreen& s = pc::screen();
  // Must come before the fill, or the box itself would be saved. The corners are inclusive, hence
  // inner + 1 and textRows + 1 for a box two larger than its inside.
  const pc::CellRect below = s.saveRect(left, top, left + inner + 1, top + textRows + 1);
  FillArea(left, top, inner + 2, textRows + 2, ' ', kBoxAttr);
  DrawFrame(left, top, inner + 2, textRows + 2, FrameStyle::Double, kBoxAttr);
  for (int i = 0; i < textRows; ++i)
    WriteText(left + 1, top + 1 + i, std::string_view(lines[i]).substr(0, kMaxText - 1), kBoxAttr);
  return below;
}

}  // namespace

std::string RunErrorText(int code) {
  for (const RunErrorName& e : kRunErrorNames)
    if (e.code == code) return e.text;
  return "Unknown error";
}

std::vector<std::string> RunErrorLines(int code, std::string_view place) {
  std::vector<std::string> lines{" >>>  Run-time error " + std::to_string(code) + "  <<<", " " + RunErrorText(code)};
  if (!place.empty()) lines.push_back(" " + std::string(place));
  lines.insert(lines.end(), {"", " Press any key..."});
  return lines;
}

void ErrorBox(const std::vector<std::string>& lines) {
  const pc::CellRect below = drawBox(lines);
  pc::readPcKey();
  pc::screen().restoreRect(below);
}

void InstallErrorBox() {
  // The box stays: the program ends behind it.
  pc::addExitProc([] {
    // A normal end has code 0 and shows nothing.
    if (int code = pc::lastRunError(); code != 0) {
      drawBox(RunErrorLines(code, pc::runErrorPlace()));
      pc::readPcKey();
    }
  });
}

}  // namespace toolbox
