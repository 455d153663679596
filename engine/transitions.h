// The levels and transitions of one species: after HAMMAT each Fz block's levels are
// numbered (flags 4 and 5) and its eigenvalues reported (flag 4); from the second block
// on, every level pair of the block before (Fz one higher) and this block gives a
// transition whose amplitude is the matrix element of the total lowering operator F-.
// The transitions that pass the case's filters go to the ScratchFile in chunks.
#pragma once

#include "engine/case.h"
#include "engine/hamiltonian.h"
#include "engine/linelist.h"

#include <string>
#include <vector>

namespace engine {

// A block after HAMMAT: its functions, its eigensystem and its level numbers (empty
// unless flag 4 or flag 5 is on).
struct SolvedBlock {
  int species = -1;  // from 0; -1 for none
  int block = -1;    // F-1
  std::vector<BlockFunction> functions;
  EigenSystem eigen;
  std::vector<int> level;
};

// <b | F- | a> for function a of the upper block and function b of the lower block
// (indices from 0), one entry for every pair that shares a lowered product state.
struct LoweringEntry {
  int a = 0;
  int b = 0;
  double value = 0.0;
};
using LoweringMatrix = std::vector<LoweringEntry>;

// Gives the block's levels the next numbers of the case's counter; with
// `writeEigenvalues` the eigenvalue heading and one line per level go to the report.
// `species` and `block` count from 0.
std::vector<int> NumberLevels(RecordSink& report, int species, int block, const std::vector<double>& energies,
                              bool writeEigenvalues, int& levelCounter);

LoweringMatrix BuildLoweringMatrix(const std::vector<BlockFunction>& upper, const std::vector<BlockFunction>& lower,
                                   int spinCount);

// Where kept transitions go: the scratch file, in chunks of at most kChunkSlots lines;
// with levels (flag 5) the records carry the species name and the level numbers.
struct ChunkTarget {
  ScratchFile& scratch;
  bool withLevels = false;
  std::string speciesName;
};

// Every transition between the levels q of `upper` and p of `lower` (p outer, q inner):
// numbered, filtered by the window (the first failing filter counts) and kept.
void CollectTransitions(const SolvedBlock& upper, const SolvedBlock& lower, const LoweringMatrix& lowering,
                        const FrequencyWindow& window, CaseCounters& counters, ChunkTarget& target);

// Writes one chunk's records and counts the chunk.
void FlushTransitionChunk(ChunkTarget& target, const std::vector<TransitionLine>& chunk, CaseCounters& counters);

// The block just treated becomes the block before the next one.
void KeepPreviousBlock(SolvedBlock& previous, SolvedBlock&& current);

}  // namespace engine
