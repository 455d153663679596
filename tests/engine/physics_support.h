// The physics suite's helpers: a brute-force reference line list (the full 2^N
// Hamiltonian, LAPACK eigenvectors in every Fz sector, F- intensities, the engine's
// filters and merge), datasets written as the shell writes them, and the LineListFile
// of a run read back and compared.
#pragma once

#include "engine/linelist.h"
#include "reference.h"
#include "run_support.h"

#include <string>
#include <vector>

namespace enginetest {

// The kept transitions of the spin system, unsorted: every eigenstate pair of
// neighbouring Fz sectors, intensity |<lower|F-|upper>|^2, filtered as the engine does.
std::vector<engine::TransitionLine> ReferenceTransitions(const SpinSystem& s, const engine::FrequencyWindow& w);
// The same, sorted by frequency and merged.
std::vector<engine::TransitionLine> ReferenceLineList(const SpinSystem& s, const engine::FrequencyWindow& w);

// One case of a dataset. Only one spin of every set of symmetry-equivalent spins, and
// one pair of every equivalent set, is written, as the shell leaves the marked ones out.
struct DatasetCase {
  int number = 1;
  int mask = 0;
  std::string title;
  engine::FrequencyWindow window;
  SpinSystem system;
  Group group;
  std::vector<std::string> plotLines;  // with flag 7: the plot and continuation lines
};
std::vector<std::string> DatasetLines(const DatasetCase& c);
// A fixed field of ten columns with as many decimals as fit (at most 6).
std::string Field10(double v);

// Writes ORVA.CON and CASE.ORV (the lines, then an empty terminating case line) and
// runs the engine.
RunResult RunDataset(const TempDir& dir, const std::vector<std::string>& lines);
// The merged lines of the run's LineListFile (CASE.FRE), one block expected.
std::vector<engine::TransitionLine> EngineLineList(const TempDir& dir);

// Same count, frequencies and intensities within 0.001 each.
void ExpectSameLines(const std::vector<engine::TransitionLine>& expected,
                     const std::vector<engine::TransitionLine>& actual);
double TotalIntensity(const std::vector<engine::TransitionLine>& lines);

}  // namespace enginetest
