// The error box and the run-time error end that shows it.
#include <algorithm>
#include <cstdint>

#include "platform/keyboard.h"
#include "platform/runerror.h"
#include "platform/textscreen.h"
#include "toolbox/toolbox.h"

namespace toolbox {

namespace {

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

// CP437 double-frame characters.
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD', kVertical = '\xBA';

// Draws the box and returns what lay below it.
pc::CellRect DrawBox(const std::vector<std::string>& lines) {
  constexpr std::size_t kMaxText = pc::kScreenCols - 4;
  const int textRows = std::min<int>(static_cast<int>(lines.size()), pc::kScreenRows - 2);
  std::size_t width = 0;
  for (int i = 0; i < textRows; ++i) width = std::max(width, std::min(lines[i].size() + 1, kMaxText));
  const int inner = static_cast<int>(width);
  const int left = (pc::kScreenCols - inner - 2) / 2 + 1, right = left + inner + 1;
  const int top = (pc::kScreenRows - textRows - 2) / 2 + 1, bottom = top + textRows + 1;

  pc::TextScreen& s = pc::screen();
  const pc::CellRect below = s.saveRect(left, top, right, bottom);
  s.fillRect(left, top, right, bottom, pc::Cell{' ', kBoxAttr});
  s.writeText(left, top, std::string(1, kTopLeft) + std::string(inner, kHorizontal) + kTopRight, kBoxAttr);
  s.writeText(left, bottom, std::string(1, kBottomLeft) + std::string(inner, kHorizontal) + kBottomRight, kBoxAttr);
  for (int i = 0; i < textRows; ++i) {
    const int row = top + 1 + i;
    s.setCell(left, row, pc::Cell{static_cast<std::uint8_t>(kVertical), kBoxAttr});
    s.setCell(right, row, pc::Cell{static_cast<std::uint8_t>(kVertical), kBoxAttr});
    s.writeText(left + 1, row, std::string_view(lines[i]).substr(0, kMaxText - 1), kBoxAttr);
  }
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
  const pc::CellRect below = DrawBox(lines);
  pc::readPcKey();
  pc::screen().restoreRect(below);
}

void InstallErrorBox() {
  // The box stays: the program ends behind it.
  pc::addExitProc([] {
    if (int code = pc::lastRunError(); code != 0) {
      DrawBox(RunErrorLines(code, pc::runErrorPlace()));
      pc::readPcKey();
    }
  });
}

}  // namespace toolbox
