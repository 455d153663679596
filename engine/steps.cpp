// The case's steps after the symmetry input: spin parameters, product basis, the
// blocks of every species (functions, Hamiltonian, levels, transitions) and the line
// list.
#include "engine/steps.h"

#include "engine/hamiltonian.h"
#include "engine/linelist.h"

namespace engine {

void CaseSpinParameters(CaseContext& c) {
  const CaseSymmetry& s = c.data.symmetry;
  c.work.parameters = ReadSpinParameters(c.files.dataset, s.spinCount, s.operatorList);
}

void CaseProductBasis(CaseContext& c) { c.work.basis = BuildProductBasis(c.data.symmetry.spinCount); }

void CaseSpinParameterSections(CaseContext& c) { WriteSpinParameterSections(c.files.report, c.work.parameters); }

void CaseBlock(CaseContext& c, int species, int block) {
  const CaseData& d = c.data;
  const CaseSymmetry& s = d.symmetry;
  const std::size_t sp = static_cast<std::size_t>(species);
  RecordSink& report = c.files.report;
  SolvedBlock current;
  current.species = species;
  current.block = block;
  current.functions = BuildBlockFunctions(
      BlockStates(c.work.basis, block + 1), s.spinCount, s.operatorList, s.expandedCharacterTable.at(sp),
      d.dimensions.blockDimension.at(sp).at(static_cast<std::size_t>(block)), report);
  if (FlagOn(d.record, 3)) WriteLinearCombinations(report, current.functions);
  current.eigen = HAMMAT(current.functions, c.work.parameters, report);
  if (FlagOn(d.record, 4) || FlagOn(d.record, 5))
    current.level = NumberLevels(report, species, block, current.eigen.E, FlagOn(d.record, 4), c.work.levelCounter);

  // A block of dimension 0 never becomes the previous block, so the block before is
  // there only when it had functions.
  const SolvedBlock& previous = c.work.previous;
  if (previous.species == species && previous.block == block - 1) {
    LoweringMatrix lowering = BuildLoweringMatrix(previous.functions, current.functions, s.spinCount);
    ChunkTarget target{c.files.scratch, FlagOn(d.record, 5), s.speciesName.at(sp)};
    CollectTransitions(previous, current, lowering, d.window, c.data.counters, target);
  }
  KeepPreviousBlock(c.work.previous, std::move(current));
}

void CaseLineList(CaseContext& c) {
  RunFiles& f = c.files;
  LineListTargets targets{f.scratch, f.dataset, f.report, f.lineList, f.spectrum, c.console};
  ReportTransitions(targets, c.data.counters.chunkCount, c.data.record);
}

}  // namespace engine
