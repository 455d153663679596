// The records of one case of the engine: what the case line, the window line and the
// symmetry input give, the submatrix dimensions, and the per-case counters. Every
// case overwrites them. Indices are counted from 0 (species, class, operator, Fz
// block F-1); the output flags keep their numbers 1..8.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "suite/limits.h"

namespace engine {

// Table sizes: the shell writes up to 8 spins and 24 operators; hand-written datasets
// may hold up to 10 spins (suite/limits.h). Anything beyond is refused with exit code 1.
inline constexpr int kMaxSpins = suite::kEngineMaxSpins;
inline constexpr int kMaxSpecies = suite::kMaxClasses;
inline constexpr int kMaxClasses = suite::kMaxClasses;
inline constexpr int kMaxOperators = suite::kMaxOperators;
inline constexpr int kOperatorFields = suite::kOperatorSpinFields;  // spin fields of an operator line
inline constexpr int kMaxCycleLengths = 3;                          // distinct cycle lengths above 1 (10 spins)

// The case line: number, OutputOptions mask, title (68 characters, blank-padded) and
// the flags decoded from the mask; flag[k] is flag k (index 0 unused). A flag is on
// only when it is exactly 1.
struct CaseRecord {
  int number = 0;
  int mask = 0;
  std::string title;
  std::array<int, 9> flag{};
};

inline bool FlagOn(const CaseRecord& c, int k) { return c.flag.at(static_cast<std::size_t>(k)) == 1; }

// The window line: the frequency window of the calculated lines (Hz) and the minimum
// intensity.
struct FrequencyWindow {
  double frmin = 0.0;
  double frmax = 0.0;
  double minimumIntensity = 0.0;
};

// Counters zeroed at the start of every case.
struct CaseCounters {
  int levelCounter = 0;  // numbers the levels of the case
  int lineNumber = 0;
  int chunkCount = 0;
  int suppressedByIntensity = 0;
  int suppressedByFrmin = 0;
  int suppressedByFrmax = 0;
};

// The cycle structure of a class representative: cycles of true length 1, and up to
// three lengths above 1 with their cycle counts, in the order first met.
struct CycleStatistics {
  int fixedPoints = 0;
  int lengthCount = 0;
  std::array<int, kMaxCycleLengths> length{};
  std::array<int, kMaxCycleLengths> count{};
};

// The symmetry of a case. An operator is stored as its line gives it: N1 (written
// cycles), N2 (written length of every cycle), then the N1 x N2 spins cycle after
// cycle. `currentOperator` is the operator selected last by OperatorTable.
struct CaseSymmetry {
  int spinCount = 0;
  int speciesCount = 0;
  int classCount = 0;
  std::string groupName;                 // 4 characters
  int groupOrder = 0;                    // h, the number of operators = sum of the class sizes
  std::vector<int> classSize;            // per class
  std::vector<std::string> speciesName;  // per species, 4 characters
  std::vector<double> speciesPlusFlag;   // per species: 1.0 for '+', else 0.0
  // ExpandedCharacterTable: per species, the character of every operator 1..h
  // (index e-1), each operator carrying the character of its class.
  std::vector<std::vector<double>> expandedCharacterTable;
  std::vector<std::vector<double>> classCharacterSum;  // [species][class]
  std::vector<CycleStatistics> cycleStatistics;        // per class
  std::vector<std::vector<int>> operatorList;          // per operator: N1, N2, spins
  std::vector<int> operatorFixedPoints;                // per operator: its class's count
  std::vector<int> currentOperator;                    // N1, N2, spins
};

// The submatrix dimensions of every species in every Fz block F (index F-1).
struct BlockDimensions {
  std::vector<std::vector<int>> classPolynomial;       // [class][F-1]
  std::vector<std::vector<double>> blockReductionSum;  // [species][F-1]
  // As computed, before the degeneracy step (what the report shows; may be negative
  // for an invalid character table).
  std::vector<std::vector<int>> reportedDimension;  // [species][F-1]
  // The block orders used by the case: negative values clamped to 0; the degeneracy
  // step scales an entry in place when its block is treated.
  std::vector<std::vector<int>> blockDimension;  // [species][F-1]
  std::vector<std::string> labels;               // species names, then "NOSM"
};

// Everything the case loop holds for one case.
struct CaseData {
  CaseRecord record;
  FrequencyWindow window;
  CaseCounters counters;
  CaseSymmetry symmetry;
  BlockDimensions dimensions;
  double startTime = 0.0;  // seconds of the day
};

}  // namespace engine
