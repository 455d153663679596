#include "run_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../platform/headless_run.h"
#include "support/support.h"

namespace toolstest {

using testsupport::readFile;

namespace {

std::vector<ScreenDump> parseDumps(const std::string& text) {
  std::vector<ScreenDump> dumps;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("=== dump ", 0) != 0) continue;
    ScreenDump d;
    d.why = line.substr(line.find(": ") + 2);
    d.why = d.why.substr(0, d.why.find(" ==="));
    std::getline(in, d.cursorLine);
    for (int r = 0; r < 25 && std::getline(in, line); ++r) d.text.push_back(line);
    std::getline(in, line);  // "attributes"
    for (int r = 0; r < 25 && std::getline(in, line); ++r) d.attrs.push_back(line);
    std::getline(in, line);  // "tones"
    while (in.peek() != '=' && std::getline(in, line)) {
      if (!line.empty()) d.tones.push_back(line);
    }
    dumps.push_back(d);
  }
  return dumps;
}

}  // namespace

std::string ScreenDump::cols(int row, int from, int to) const {
  const std::string& line = text.at(row - 1);
  std::string out;
  int col = 1;
  for (std::size_t i = 0; i < line.size(); ++col) {
    std::size_t len = 1;
    const auto lead = static_cast<unsigned char>(line[i]);
    if (lead >= 0xF0) len = 4;
    else if (lead >= 0xE0) len = 3;
    else if (lead >= 0xC0) len = 2;
    if (col >= from && col <= to) out += line.substr(i, len);
    i += len;
  }
  for (; col <= to; ++col)
    if (col >= from) out += ' ';
  return out;
}

std::string ScreenDump::textAt(int row, int col, const std::string& expected) const {
  int width = 0;
  for (char c : expected) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return cols(row, col, col + width - 1);
}

int ScreenDump::attr(int col, int row) const {
  return std::stoi(attrs.at(row - 1).substr(2 * (col - 1), 2), nullptr, 16);
}

std::vector<std::string> ScreenDump::toneList() const {
  std::vector<std::string> list;
  for (const std::string& t : tones) list.push_back(t.substr(0, t.find(" at ")));
  return list;
}

ToolRun runTool(const std::string& program, const std::string& dir, const std::string& keys) {
  const std::string dump = dir + "/.screen.dump", errPath = dir + "/.stderr.txt";
  std::filesystem::remove(dump);
  const std::string exe = std::string(ORVA_BIN_DIR) + "/" + program;
  ToolRun run;
  run.exitCode = runHeadless(exe, keys, dump, errPath, dir);
  run.errors = readFile(errPath);
  run.dumps = parseDumps(readFile(dump));
  std::filesystem::remove(dump);
  std::filesystem::remove(errPath);
  return run;
}

ToolRun runEngine(const std::string& dir) {
  std::fflush(stdout);
  const int saved = dup(1);
  const int console = ::open((dir + "/.console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(console, 1);
  ToolRun run = runTool("orva", dir, "");
  dup2(saved, 1);
  ::close(console);
  ::close(saved);
  return run;
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace toolstest
