// Whole runs of the batch tools in the sandbox: the parameter file (part 1) and the
// files F1, F2, ... (the other parts); OUT holds a mark that a refused job or a
// run-time error leaves in place, and what a finished job writes there must read back
// through the suite's own reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "shell/handover/handover.h"
#include "shell/viewer/viewer.h"
#include "suite/parameterfiles.h"
#include "tools/common/tools.h"

namespace fuzz {

inline constexpr std::string_view kUntouched = "untouched\r\n";

// The exit codes a tool may end with on bad files: file and path not found, access
// denied, disk read and write errors, a number that does not read, a range check.
inline constexpr std::initializer_list<int> kToolEndings = {0, 2, 3, 5, 100, 101, 106, 201};

struct ToolRun {
  Ending end;
  std::optional<std::string> out;
};

// Runs `toolMain` with every key wait answered by Esc (which also leaves the width editor).
template <typename Main>
ToolRun runTool(const std::string& parameterFile, const std::vector<std::string>& in, Main toolMain) {
  enterSandbox();
  writeFile(parameterFile, in.at(0));
  for (std::size_t i = 1; i < in.size(); ++i) writeFile("F" + std::to_string(i), in[i]);
  writeFile("OUT", kUntouched);
  std::string keys;
  for (int i = 0; i < 60; ++i) keys += "<Esc>";
  Session screen(keys);
  tools::ToolScreen ts(pc::screen(), pc::console());
  ToolRun r;
  r.end = run([&] { toolMain(ts); });
  r.out = readFile("OUT");
  return r;
}

// OUT as it must stand after the run: the mark after a run-time error; after a normal
// end the mark or a spectrum file that the viewer reads, every point line in it.
inline void expectSpectrumOutput(const ToolRun& r, std::initializer_list<int> endings, const char* tool) {
  expect(r.end.ended, std::string(tool) + " returned instead of ending");
  expectEnding(r.end, endings, tool);
  if (r.end.code != 0 || r.out == kUntouched) {
    expect(r.out == kUntouched, std::string(tool) + " changed its output and ended with " + std::to_string(r.end.code));
    return;
  }
  expect(r.out.has_value(), std::string(tool) + " removed its output");
  Session screen("");
  shell::ViewerState state;
  const shell::XyFileResult read = shell::ReadXyFile("OUT", state);
  expect(read.ok, std::string(tool) + " wrote a spectrum the viewer cannot read: " + read.message);
  pc::TextReader lines(false);
  lines.openText(*r.out);
  lines.skipLine();
  lines.skipLine();
  int points = 0;
  while (!lines.seekEof()) {
    lines.skipLine();
    ++points;
  }
  expect(shell::PointCount(state) == std::min(points, shell::kXyMaxPoints),
         std::string(tool) + " wrote point lines the viewer does not take as points");
}

// The parameter file that the shell writes for what a tool read from `text` reads back
// into the same parameters. `read(reader, params)` reads them (false: refused);
// `shellText(params)` is the shell's file for them.
template <typename Params, typename Read, typename ShellText>
void expectShellTextReadsBack(const std::string& text, Read read, ShellText shellText, const char* file) {
  auto parameters = [&](const std::string& t) -> std::optional<Params> {
    Params p;
    pc::TextReader ini;
    ini.openText(t);
    bool taken = false;
    if (run([&] { taken = read(ini, p); }).ended || !taken) return std::nullopt;
    return p;
  };
  const auto first = parameters(text);
  if (!first) return;
  const std::string written = shellText(*first);
  const auto back = parameters(written);
  expect(back.has_value(), std::string("the shell's ") + file + " does not read");
  expect(shellText(*back) == written, std::string("the shell's ") + file + " reads back changed");
}

}  // namespace fuzz
