// The point scratch file of KELB and DUNO, and the spectrum file written from it.
#include <array>
#include <charconv>

#include "tools/common/tools.h"

namespace tools {

namespace {

// The shortest decimal text that reads back to `v`, right-aligned in 12 columns.
std::string exactField(long double v) {
  std::array<char, 64> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  std::string text(buf.data(), r.ptr);
  if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
  return text;
}

}  // namespace

void WriteScratchPoint(pc::TextWriter& scratch, const SpectrumPoint& p) {
  scratch.writeLine(exactField(p.x) + " " + exactField(p.y));
}

SpectrumPoint ReadScratchPoint(pc::TextReader& scratch) {
  SpectrumPoint p;
  p.x = scratch.readReal();
  p.y = scratch.readReal();
  scratch.skipLine();
  return p;
}

void EmptyScratchFile(std::string_view name) {
  pc::TextWriter scratch;
  scratch.create(name);
  scratch.close();
}

void WriteSpectrumPoint(pc::TextWriter& out, const SpectrumPoint& p, long double maxY) {
  out.writeLine(pc::joinFields({pc::formatFixed(p.x, 10, 3), pc::formatFixed(p.y / maxY, 10, 5)}));
}

void CopyScratchToSpectrum(std::string_view scratchName, std::string_view outputPath, std::string_view countText,
                           std::string_view title, int count, long double maxY, const std::function<void()>& tick) {
  pc::TextReader scratch;
  // The scratch file is opened first, so if it is missing the program ends before a spectrum file
  // is created.
  scratch.open(scratchName);
  pc::TextWriter out;
  out.create(outputPath);
  out.writeLine(countText);
  out.writeLine(title);
  // count must not exceed the number of points written to the scratch file; the loop does not test
  // for its end. Points pass through one at a time, so none are held in memory.
  for (int i = 0; i < count; ++i) {
    tick();
    WriteSpectrumPoint(out, ReadScratchPoint(scratch), maxY);
  }
  out.close();
  scratch.close();
}

}  // namespace tools
