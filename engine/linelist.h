// The case's lines: the kept transitions in the scratch file's chunks, their read-back
// with the report's transition tables, the sort by frequency, the merge of degenerate
// lines, the LineListFile block and, on request, the Lorentzian spectrum appended to
// the SpectrumFile.
#pragma once

#include "engine/case.h"
#include "engine/io.h"
#include "suite/limits.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kChunkSlots = 600;     // lines of one TransitionChunk
inline constexpr int kMaxCaseLines = 4186;  // kept lines a case may hold
inline constexpr int kExitTooManyLines = 10;
inline constexpr double kDegeneracyTolerance = 0.00055;     // Hz
inline constexpr int kMaxPlotSteps = suite::kMaxDataSteps;  // the spectrum has at most 2001 points
inline constexpr double kDefaultLineWidth = 0.3;            // Hz, used for a width of 0
inline constexpr double kLorentzPi = 3.1415927;

// One transition: frequency (Hz), intensity (squared amplitude, not normalised), the
// case's line number and the level numbers of its upper (higher Fz) and lower level.
struct TransitionLine {
  double frequency = 0.0;
  double intensity = 0.0;
  int lineNumber = 0;
  int upperLevel = 0;
  int lowerLevel = 0;
};

// ---- ScratchFile records ------------------------------------------------------------

// Record A: the line count, with levels also the 8-character species name (the four
// characters of the character table and four blanks). Record B: per line frequency,
// intensity and line number, with levels also the upper and lower level.
void WriteChunk(ScratchFile& scratch, std::span<const TransitionLine> lines, bool withLevels,
                const std::string& speciesName);
struct ChunkHeader {
  int count = 0;
  std::string speciesName;
};
ChunkHeader ReadChunkHeader(ScratchFile& scratch, bool withLevels);
// Appends the chunk's `count` lines to `lines`.
void ReadChunkLines(ScratchFile& scratch, int count, bool withLevels, std::vector<TransitionLine>& lines);

// ---- Line list ----------------------------------------------------------------------

// Sorts by frequency into exactly the order of the selection sort in which a later
// position becomes the candidate only when its frequency is strictly smaller (not
// stable), in O(n log n).
void SortLinesByFrequency(std::vector<TransitionLine>& lines);
// Merges the sorted lines in place: a line joins the current group when it lies within
// the tolerance of the group's first frequency, and the group keeps that frequency and
// sums the intensities.
void MergeDegenerateLines(std::vector<TransitionLine>& lines);

// The rows of a table ordered by frequency: with `positions` the merged table's
// positions 1..n in the number column, else the lines' own line numbers.
void WriteFrequencyRows(RecordSink& report, const std::vector<TransitionLine>& lines, bool positions);
// The case's merged lines in the LineListFile, an empty line when there are none.
void WriteLineList(RecordSink& lineList, const std::vector<TransitionLine>& lines);

// What the case's line list and spectrum read and write.
struct LineListTargets {
  ScratchFile& scratch;
  DatasetInput& dataset;  // the plot sections
  RecordSink& report;
  RecordSink& lineList;
  TextOutputFile& spectrum;
  RecordSink& console;
};

// Reads the case's `chunkCount` chunks back, writes the tables of flags 5, 6 and 8,
// the line count and the merged lines to the LineListFile, and with flag 7 the
// spectrum. More than kMaxCaseLines lines stop the run with code 10.
void ReportTransitions(LineListTargets& t, int chunkCount, const CaseRecord& c);

// ---- Lorentzian spectrum ------------------------------------------------------------

// One plot section: limits (Hz), minimum intensity (raw), line width at half height
// (Hz) and the number of steps.
struct PlotSection {
  double lower = 0.0;
  double upper = 0.0;
  double minimumIntensity = 0.0;
  double width = 0.0;
  int steps = 0;
};

// Grid and values of a spectrum, points 0..S.
struct Spectrum {
  std::vector<double> x;
  std::vector<double> y;
};

// The plot sections of the case, each appended as a block to the SpectrumFile, until
// the continuation digit ends them.
void GenerateLineShape(LineListTargets& t, const CaseRecord& c, const std::vector<TransitionLine>& lines);

// The lines with intensity >= m and L <= frequency <= U, in their order.
std::vector<TransitionLine> SelectPlotLines(const std::vector<TransitionLine>& lines, const PlotSection& s);
// The profile reach K = INT((w / hs) x 30), held to the grid's length S + 1: a table
// entry farther out never reaches a point of the grid.
int LorentzProfileReach(double width, float step, int steps);
// table(k) = (2/pi) w / (1 + 4 k^2 (hs/w)^2) as 32-bit reals, k = 0..K.
std::vector<float> LorentzProfileTable(double width, float step, int reach);
// The grid x(k) = L + k hs with hs = (U - L)/S as a 32-bit real, and the sum of the
// lines' profiles; a profile that reaches an end of the grid gives point 0 no tail.
Spectrum AddLorentzLines(const PlotSection& s, const std::vector<TransitionLine>& plotLines);

// The largest absolute value, starting from -1e6 and 1e6 (so 1e6 for no values).
double Norm3Scale(std::span<const double> values);
// Mode 1 checks the values, mode 2 also divides them by their largest absolute value.
// A largest absolute value of 0 writes the error line, leaves the SpectrumFile with
// only this run's blocks and ends the run with code 0.
void NORM3(LineListTargets& t, std::span<double> values, int mode);

// One block: the point count (I4), the title (A68), the points as 32-bit values (2F15.5).
void WriteSpectrumFile(RecordSink& spectrum, const std::string& title, const Spectrum& s);

}  // namespace engine
