// Spin product basis and symmetry-adapted functions.
//
// A product function of N spins is a StateCode of N bits: spin k is the bit of value
// 2^(N-k) (spin 1 the highest bit), a set bit is alpha. The basis is ordered by Fz
// block: block F = 1..N+1 holds the codes with F-1 beta spins, in descending order.
// For one symmetry species and one block the functions are projected with the
// species' characters, pruned, and orthonormalised.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/case.h"
#include "engine/io.h"

namespace engine {

using StateCode = std::int32_t;

// Coefficients, overlaps and coefficient differences below this count as zero.
inline constexpr double kCoefficientTolerance = 1.0e-8;

struct ProductBasis {
  int spinCount = 0;
  std::vector<StateCode> codes;  // all 2^N codes, block after block
  std::vector<int> blockSize;    // BlockSize(F) = C(N, F-1) at index F-1
  std::vector<int> blockStart;   // index into codes of block F's first code, at F-1
};

// Builds the Fz-ordered basis for 1..kMaxSpins spins.
ProductBasis BuildProductBasis(int spinCount);

// The codes of block F (1..N+1), in basis order.
std::span<const StateCode> BlockStates(const ProductBasis& basis, int block);

// The image of a product function under a permutation operator, given as
// `CurrentOperator` holds it: N1, N2, then N1 x N2 spin numbers, cycle after cycle.
// alpha[k-1] tells whether spin k is alpha in the image. The state of each spin moves
// to the next spin of its cycle; spins outside 1..N read as beta and are never written,
// so an operator that names such a spin loses that spin's alpha.
struct PermutedState {
  StateCode code = 0;
  std::array<bool, kMaxSpins> alpha{};
};
PermutedState PermuteProductState(StateCode code, int spinCount, const std::vector<int>& currentOperator);

// One term of a function: a product function and its coefficient.
struct Term {
  StateCode code = 0;
  double coefficient = 0.0;
};

// A function as its terms (TermCodes, TermCoefficients; TermCount is the size).
using BlockFunction = std::vector<Term>;

// A block's terms by state code, for the sums over shared product states.
struct TermOccurrence {
  int function = 0;  // index of the function in the block
  int term = 0;      // index of the term in that function
  double coefficient = 0.0;
};
struct TermIndex {
  std::vector<std::size_t> start;           // occurrences of code c: [start[c], start[c + 1])
  std::vector<TermOccurrence> occurrences;  // by code, then function, then term
};
TermIndex BuildTermIndex(const std::vector<BlockFunction>& functions);

// The product of an occurrence's coefficient with the coefficient of entry `source` of
// another list of terms that holds the same code.
struct TermMatch {
  int function = 0;
  int term = 0;
  int source = 0;
  double value = 0.0;
};

// The matches of a term list with an index and the tables their ordering uses.
struct TermMatches {
  std::vector<TermMatch> list;  // the result
  std::vector<TermMatch> found;
  std::vector<std::size_t> start;
};

// Every match of the entries of `list` with the indexed terms of functions 0..lastFunction,
// into out.list ordered by function, term and source: the order in which a sum over each
// function's terms and, for each, over the list's entries of its code takes them.
void MatchTerms(const TermIndex& index, const std::vector<Term>& list, int lastFunction, TermMatches& out);

// The block set-up: row k holds block state k under operators 1..h (operators[0] is the
// identity and is not applied), each term carrying the character of its operator.
std::vector<BlockFunction> PrepareBlock(std::span<const StateCode> states, int spinCount,
                                        const std::vector<std::vector<int>>& operators,
                                        std::span<const double> characters);

// Merges equal codes of each row, drops coefficients below the tolerance, removes the
// rows left empty and normalises the others.
void OrthonormalizeFunction(std::vector<BlockFunction>& rows);

// The block's orthonormal symmetry-adapted functions from its prepared rows. The
// expected count is the block's dimension; the result may hold another number of
// functions, which the caller reports. An expected count of 1 takes the first
// non-empty projection as it stands; otherwise the terms are sorted by code and the
// projections orthonormalised by Gram-Schmidt in row order, for every species: the
// projections of a degenerate species span all its partners, so they are
// orthonormalised like the others. A species marked '+' is one whose real character
// already spans its partners (E of the cyclic group of order 3), so its reduced count
// is the full count.
std::vector<BlockFunction> SymmetrizeFunctions(std::vector<BlockFunction> rows, int expectedCount);

// Group C1: function m is block state m with coefficient 1.0, for m = 1..count
// (at most the block's size).
std::vector<BlockFunction> ProductFunctions(std::span<const StateCode> states, int count);

// The functions of one species in one block as the case loop builds them: the C1
// shortcut when the group has one operator, else the block set-up and
// SymmetrizeFunctions. A count other than `dimension` writes the diagnostic and its
// functions to the report.
std::vector<BlockFunction> BuildBlockFunctions(std::span<const StateCode> states, int spinCount,
                                               const std::vector<std::vector<int>>& operators,
                                               std::span<const double> characters, int dimension, RecordSink& report);

// The LINEAR COMBINATIONS lines of a block (OutputOptions flag 3).
void WriteLinearCombinations(RecordSink& report, const std::vector<BlockFunction>& functions);

}  // namespace engine
