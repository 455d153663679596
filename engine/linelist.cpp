// The case's kept transitions: scratch records, read-back, tables, sort, merge and the
// LineListFile block.
#include "engine/linelist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Carries a case's transitions from the scratch chunks to the report tables and the line list.
// WriteChunk packs lines into binary records, which ReadChunkHeader and ReadChunkLines must unpack
// in the same order and with the same withLevels setting. ReportTransitions drives the rest on one
// vector: read back, sort, merge, write, with tables printed in between as the flags ask. The
// order matters, since the merge compares neighbours and so needs sorted lines, and the table of
// flag 6 has to be printed before the merge shortens the vector.
constexpr std::size_t kNameLength = 8;

// Appends the raw bytes of the value with no padding, so take must be called with the same types
// in the same order.
template <typename T>
void put(std::vector<unsigned char>& bytes, T value) {
  unsigned char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

// Copies with memcpy because packed values need not be aligned for T, and moves the caller's
// pointer on. The caller must have sized the buffer for all its takes.
template <typename T>
T take(const unsigned char*& at) {
  T value;
  std::memcpy(&value, at, sizeof(T));
  at += sizeof(T);
  return value;
}

// Gives 20 bytes for a line, or 28 with levels. It must agree with the puts in WriteChunk and the
// takes in ReadChunkLines, or later chunks are read from the wrong place.
std::size_t lineBytes(bool withLevels) { return 2 * sizeof(double) + (withLevels ? 3 : 1) * sizeof(std::int32_t); }

}  // namespace

// The number of lines must lie in 1 to kChunkSlots, since ReadChunkHeader stops the run on any
// other count.
void WriteChunk(ScratchFile& scratch, std::span<const TransitionLine> lines, bool withLevels,
                const std::string& speciesName) {
  std::vector<unsigned char> a;
  put<std::int32_t>(a, static_cast<std::int32_t>(lines.size()));
  if (withLevels) {
    std::string name = speciesName.substr(0, 4);
    name.resize(kNameLength, ' ');
    a.insert(a.end(), name.begin(), name.end());
  }
  scratch.write(a.data(), a.size());

  std::vector<unsigned char> b;
  b.reserve(lines.size() * lineBytes(withLevels));
  for (const TransitionLine& line : lines) {
    put(b, line.frequency);
    put(b, line.intensity);
    put<std::int32_t>(b, line.lineNumber);
    if (withLevels) {
      put<std::int32_t>(b, line.upperLevel);
      put<std::int32_t>(b, line.lowerLevel);
    }
  }
  scratch.write(b.data(), b.size());
}

ChunkHeader ReadChunkHeader(ScratchFile& scratch, bool withLevels) {
  ChunkHeader h;
  std::int32_t count = 0;
  scratch.read(&count, sizeof count);
  // The count is checked before it is used to size a buffer or to read lines.
  if (count < 1 || count > kChunkSlots)
    throw EngineStop{1, "orva: the scratch file holds a chunk of " + std::to_string(count) + " lines"};
  h.count = count;
  if (withLevels) {
    h.speciesName.resize(kNameLength);
    scratch.read(h.speciesName.data(), kNameLength);
  }
  return h;
}

void ReadChunkLines(ScratchFile& scratch, int count, bool withLevels, std::vector<TransitionLine>& lines) {
  std::vector<unsigned char> b(static_cast<std::size_t>(count) * lineBytes(withLevels));
  scratch.read(b.data(), b.size());
  const unsigned char* at = b.data();
  for (int i = 0; i < count; ++i) {
    TransitionLine line;
    line.frequency = take<double>(at);
    line.intensity = take<double>(at);
    line.lineNumber = take<std::int32_t>(at);
    // Without levels both level numbers keep their default of 0.
    if (withLevels) {
      line.upperLevel = take<std::int32_t>(at);
      line.lowerLevel = take<std::int32_t>(at);
    }
    lines.push_back(line);
  }
}

void SortLinesByFrequency(std::vector<TransitionLine>& lines) {
  // The selection sort takes, for each position m in turn, the first of the smallest
  // frequencies from m on and exchanges it with the line at m. Lines of one frequency
  // therefore leave in the order in which they stand when the first of them is taken,
  // and each exchange moves the line at m to where the taken line stood. Both are
  // played here group by group, in O(n log n). A NaN is never taken and never smaller:
  // one that stands at position m stays there.
  const std::size_t n = lines.size();
  std::vector<std::uint32_t> byFrequency;  // line indices, ascending frequency
  byFrequency.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isnan(lines[i].frequency)) byFrequency.push_back(static_cast<std::uint32_t>(i));
  // How this sort leaves equal frequencies does not matter, as each group is put in order of its
  // current positions below.
  std::sort(byFrequency.begin(), byFrequency.end(),
            [&](std::uint32_t a, std::uint32_t b) { return lines[a].frequency < lines[b].frequency; });
  std::vector<std::uint32_t> lineAt(n);  // position -> line index
  std::vector<std::uint32_t> where(n);   // line index -> position
  for (std::size_t i = 0; i < n; ++i) lineAt[i] = where[i] = static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> positions;
  std::size_t m = 0;
  for (std::size_t first = 0; first < byFrequency.size();) {
    const double frequency = lines[byFrequency[first]].frequency;
    std::size_t last = first + 1;
    while (last < byFrequency.size() && !(frequency < lines[byFrequency[last]].frequency)) ++last;
    positions.clear();
    // Positions are looked up only now, because placing the earlier groups may have moved these
    // lines. For frequencies a=2, b=2, c=1, taking c swaps it with a, so b stands before a and the
    // result is c, b, a.
    for (std::size_t g = first; g < last; ++g) positions.push_back(where[byFrequency[g]]);
    std::sort(positions.begin(), positions.end());
    // Going up through the positions keeps the list valid during the exchanges: if the line at m
    // belonged to this group, m would itself be the next p, so a swap never displaces a member
    // still to be placed.
    for (std::uint32_t p : positions) {
      while (std::isnan(lines[lineAt[m]].frequency)) ++m;
      if (p != m) {
        const std::uint32_t taken = lineAt[p];
        const std::uint32_t moved = lineAt[m];
        lineAt[m] = taken;
        where[taken] = static_cast<std::uint32_t>(m);
        lineAt[p] = moved;
        where[moved] = p;
      }
      ++m;
    }
    first = last;
  }
  // The lines stay untouched until here, since the index tables refer to their original order.
  std::vector<TransitionLine> sorted;
  sorted.reserve(n);
  for (std::uint32_t i : lineAt) sorted.push_back(lines[i]);
  lines = std::move(sorted);
}

// Compacts in place: groups never exceeds j, so no unread line is overwritten. Comparing with the
// group's first frequency stops chains from growing: 10.0000, 10.0005 and 10.0010 give two groups,
// as the third lies 0.0010 from the first. A NaN fails the comparison and starts its own group.
// The first line's number and levels are kept too.
void MergeDegenerateLines(std::vector<TransitionLine>& lines) {
  std::size_t groups = 0;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    if (groups > 0 && std::fabs(lines[groups - 1].frequency - lines[j].frequency) <= kDegeneracyTolerance) {
      lines[groups - 1].intensity += lines[j].intensity;
    } else {
      lines[groups] = lines[j];
      ++groups;
    }
  }
  lines.resize(groups);
}

void WriteFrequencyRows(RecordSink& report, const std::vector<TransitionLine>& lines, bool positions) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = positions ? static_cast<int>(i + 1) : lines[i].lineNumber;
    WriteFormatted(report, "(1X,7X,I6,10X,F12.3,10X,F12.3)"_fmt, {number, lines[i].frequency, lines[i].intensity});
  }
}

void WriteLineList(RecordSink& lineList, const std::vector<TransitionLine>& lines) {
  if (lines.empty()) lineList.writeRecord("");
  for (const TransitionLine& line : lines)
    WriteFormatted(lineList, "(F10.3,F10.3)"_fmt, {line.frequency, line.intensity});
}

namespace {

// Reads the chunks back; with flag 5 each chunk's lines go to the line-number table.
std::vector<TransitionLine> readCaseLines(LineListTargets& t, int chunkCount, bool flag5) {
  std::vector<TransitionLine> lines;
  for (int chunk = 0; chunk < chunkCount; ++chunk) {
    ChunkHeader h = ReadChunkHeader(t.scratch, flag5);
    std::size_t first = lines.size();
    // Tested before the lines are read, so the vector never passes the limit. After six full
    // chunks (3600 lines) a chunk of 586 still fits and one of 587 stops the run, with the reason
    // written to the report first.
    if (first + static_cast<std::size_t>(h.count) > kMaxCaseLines) {
      const std::string reason = " MORE THAN 4186 LINES WERE FOUND";
      WriteFormatted(t.report, "(/,/,A,/,/)"_fmt, {reason});
      throw EngineStop{kExitTooManyLines, "", true, reason};
    }
    ReadChunkLines(t.scratch, h.count, flag5, lines);
    if (!flag5) continue;
    WriteFormatted(t.report, "(/,1X,5X,'SYMMETRIE-SPECIES ',A4,/)"_fmt, {h.speciesName.substr(0, 4)});
    // The running number continues across chunks: after a first chunk of 600 lines the second
    // starts at 601.
    for (std::size_t i = first; i < lines.size(); ++i)
      WriteFormatted(t.report, "(1X,4X,I4,7X,F9.3,3X,F9.3,4X,I7,8X,I5,' - ',I5)"_fmt,
                     {static_cast<int>(i + 1), lines[i].frequency, lines[i].intensity, lines[i].lineNumber,
                      lines[i].upperLevel, lines[i].lowerLevel});
  }
  return lines;
}

}  // namespace

// Does not rewind the scratch file, which must already stand at the case's first chunk. The chunks
// must have been written with levels exactly when flag 5 is on, because that flag also decides how
// they are unpacked.
void ReportTransitions(LineListTargets& t, int chunkCount, const CaseRecord& c) {
  const bool flag5 = FlagOn(c, 5);
  if (flag5) {
    WriteFormatted(t.report, "(/,2X,' TRANSITIONS ORDERED BY LINE NUMBERS',/)"_fmt);
    WriteFormatted(t.report,
                   "(/,1X,5X,'NO.',7X,'FREQUENCY',3X,'INTENSITY',4X,"
                   "'LINE NUMBER',4X,'ENERGY LEVELS',/)"_fmt);
  }
  std::vector<TransitionLine> lines = readCaseLines(t, chunkCount, flag5);
  WriteFormatted(t.report, "(/,I10,' LINES WERE CALCULATED')"_fmt, {static_cast<int>(lines.size())});

  // Runs whatever the flags say, because the merge and the line list depend on the order.
  SortLinesByFrequency(lines);
  if (FlagOn(c, 6)) {
    WriteFormatted(t.report,
                   "(2X,' TRANSITIONS ORDERED BY FREQUENCY',/,/,1X,5X,"
                   "'LINE NUMBER',10X,'FREQUENCY',13X,'INTENSITY')"_fmt);
    WriteFrequencyRows(t.report, lines, false);
  }
  MergeDegenerateLines(lines);
  if (FlagOn(c, 8)) {
    WriteFormatted(t.report,
                   "(/,/,2X,' TRANSITIONS ORDERED BY FREQUENCY AFTER DEGENERACY',/,/,"
                   "1X,5X,'LINE NUMBER',10X,'FREQUENCY',13X,'INTENSITY',/)"_fmt);
    WriteFrequencyRows(t.report, lines, true);
  }

  WriteFormatted(t.console, "(/,/,19X,' Creating frequencies/intensities file.... ')"_fmt);
  WriteLineList(t.lineList, lines);

  // The spectrum is built from the merged lines, so a degenerate group enters as one line with the
  // summed intensity.
  if (FlagOn(c, 7)) {
    WriteFormatted(t.console, "(/,/,25X,'Generating Lorentzian lineshape')"_fmt);
    GenerateLineShape(t, c, lines);
  }
}

}  // namespace engine
