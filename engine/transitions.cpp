// Level numbers, the eigenvalue section, the lowering operator between neighbouring Fz
// blocks and the filtered transitions in scratch chunks.
#include "engine/transitions.h"

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include <stdexcept>
#include <utility>

namespace engine {

// The result has one number per energy, in the same order. The counter is the caller's, so
// numbering runs on from block to block, whether or not anything is written.
std::vector<int> NumberLevels(RecordSink& report, int species, int block, const std::vector<double>& energies,
                              bool writeEigenvalues, int& levelCounter) {
  if (writeEigenvalues)
    WriteFormatted(report, "(' ',/,' EIGENVALUES OF SUBMATRIX NO ',I2,'   SUBSUBMATRIX NO ',I2,/)"_fmt,
                   {species + 1, block + 1});
  std::vector<int> level;
  for (std::size_t p = 0; p < energies.size(); ++p) {
    level.push_back(++levelCounter);
    if (writeEigenvalues)
      WriteFormatted(report, "(1X,I4,T43,I4,10X,F12.3)"_fmt, {level.back(), static_cast<int>(p + 1), energies[p]});
  }
  return level;
}

LoweringMatrix BuildLoweringMatrix(const std::vector<BlockFunction>& upper, const std::vector<BlockFunction>& lower,
                                   int spinCount) {
  LoweringMatrix m;
  // The lower block is indexed once and serves every upper function.
  const TermIndex index = BuildTermIndex(lower);
  const int lastLower = static_cast<int>(lower.size()) - 1;
  std::vector<Term> work;
  TermMatches found;
  for (std::size_t a = 0; a < upper.size(); ++a) {
    work.clear();
    for (const Term& t : upper[a])
      for (int s = 1; s <= spinCount; ++s) {
        // Spin 1 is the highest of the spinCount bits. With three spins, code 6 (110) lowers to 2
        // (010) through spin 1 and to 4 (100) through spin 2; spin 3 is already down and adds
        // nothing.
        const StateCode bit = StateCode{1} << (spinCount - s);
        // Two terms can reach the same code, as 6 and 5 both lower to 4. They stay separate here
        // and are added up through their matches.
        if (t.code & bit) work.push_back({t.code & ~bit, t.coefficient});
      }
    // Each pair's element sums over the lower function's terms and, for each, over
    // the lowered terms of its code.
    MatchTerms(index, work, lastLower, found);
    const std::vector<TermMatch>& matches = found.list;
    // The matches are sorted by function, so each lower function is one run, and the inner loop
    // moves k past it. Each pair (a, b) therefore gets at most one entry.
    for (std::size_t k = 0; k < matches.size();) {
      LoweringEntry entry{static_cast<int>(a), matches[k].function, 0.0};
      for (; k < matches.size() && matches[k].function == entry.b; ++k) entry.value += matches[k].value;
      m.push_back(entry);
    }
  }
  return m;
}

// The chunk is left filled; a caller that goes on using it must clear it.
void FlushTransitionChunk(ChunkTarget& target, const std::vector<TransitionLine>& chunk, CaseCounters& counters) {
  WriteChunk(target.scratch, chunk, target.withLevels, target.speciesName);
  ++counters.chunkCount;
}

namespace {

// A block without level numbers gives 0 instead of an index into an empty list.
int levelOf(const SolvedBlock& b, std::size_t i) { return b.level.empty() ? 0 : b.level[i]; }

using Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor>;
using MatrixView = Eigen::Map<const Matrix>;

// A view of the block's own cells, not a copy, so the block must outlive it. Column q belongs to
// level q.
MatrixView eigenvectors(const SolvedBlock& b) {
  const int m = static_cast<int>(b.eigen.E.size());
  // Checked first because the map reads m * m cells without knowing how many there are.
  if (b.eigen.Z.order != m) throw std::logic_error("eigenvectors of another order");
  return MatrixView(b.eigen.Z.cells.data(), m, m);
}

// amplitude(p, q) = <lower level p | F- | upper level q>: F- applied to the upper
// block's eigenvectors, then the lower block's eigenvectors transposed times that.
Matrix transitionAmplitudes(const SolvedBlock& upper, const SolvedBlock& lower, const LoweringMatrix& lowering) {
  const MatrixView zUpper = eigenvectors(upper);
  const MatrixView zLower = eigenvectors(lower);
  // F- from the upper block's functions (columns) to the lower block's (rows).
  std::vector<Eigen::Triplet<double>> entries;
  entries.reserve(lowering.size());
  for (const LoweringEntry& e : lowering) {
    // setFromTriplets does not report a bad index in release builds, so the entries are checked
    // here.
    if (e.a < 0 || e.a >= zUpper.rows() || e.b < 0 || e.b >= zLower.rows())
      throw std::logic_error("a lowering entry outside its blocks");
    // Row first, then column: the lower function b comes before the upper function a.
    entries.emplace_back(e.b, e.a, e.value);
  }
  Eigen::SparseMatrix<double> fMinus(zLower.rows(), zUpper.rows());
  fMinus.setFromTriplets(entries.begin(), entries.end());
  const Matrix lowered = fMinus * zUpper;
  // The product is evaluated into the returned Matrix before lowered goes out of scope; returning
  // auto would leave an expression that refers to it.
  return zLower.transpose() * lowered;
}

}  // namespace

void CollectTransitions(const SolvedBlock& upper, const SolvedBlock& lower, const LoweringMatrix& lowering,
                        const FrequencyWindow& window, CaseCounters& counters, ChunkTarget& target) {
  const std::vector<double>& eUpper = upper.eigen.E;
  const std::vector<double>& eLower = lower.eigen.E;
  // An empty list is accepted and stands for unnumbered levels.
  if ((!upper.level.empty() && upper.level.size() != eUpper.size()) ||
      (!lower.level.empty() && lower.level.size() != eLower.size()))
    throw std::logic_error("level numbers of another count");
  const Matrix amplitude = transitionAmplitudes(upper, lower, lowering);
  std::vector<TransitionLine> chunk;
  for (std::size_t p = 0; p < eLower.size(); ++p) {
    for (std::size_t q = 0; q < eUpper.size(); ++q) {
      const double a = amplitude(static_cast<Eigen::Index>(p), static_cast<Eigen::Index>(q));
      // Squaring removes the arbitrary sign of the eigenvectors.
      const double intensity = a * a;
      const double frequency = eUpper[q] - eLower[p];
      // Numbered before the filters, so suppressed transitions use up numbers and the kept lines
      // can have gaps.
      const int lineNumber = ++counters.lineNumber;
      // Values equal to a limit are kept. A weak line that also lies outside the frequency window
      // counts under intensity alone.
      if (intensity < window.minimumIntensity) {
        ++counters.suppressedByIntensity;
      } else if (frequency < window.frmin) {
        ++counters.suppressedByFrmin;
      } else if (frequency > window.frmax) {
        ++counters.suppressedByFrmax;
      } else {
        // A full chunk is written only when another line arrives, so exactly kChunkSlots kept
        // lines make one chunk, written after the loops.
        if (chunk.size() == static_cast<std::size_t>(kChunkSlots)) {
          FlushTransitionChunk(target, chunk, counters);
          chunk.clear();
        }
        chunk.push_back({frequency, intensity, lineNumber, levelOf(upper, q), levelOf(lower, p)});
      }
    }
  }
  if (!chunk.empty()) FlushTransitionChunk(target, chunk, counters);
}

// Moves the vectors instead of copying them; the caller must not rely on the contents of current
// afterwards.
void KeepPreviousBlock(SolvedBlock& previous, SolvedBlock&& current) { previous = std::move(current); }

}  // namespace engine
