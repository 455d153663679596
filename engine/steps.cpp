// The case's steps after the symmetry input: the spin parameters, the product basis,
// their report sections, and the functions and Hamiltonian of every block.
#include "engine/steps.h"

#include "engine/hamiltonian.h"

namespace engine {

void caseSpinParameters(CaseContext& c) {
  const CaseSymmetry& s = c.data.symmetry;
  c.work.parameters = ReadSpinParameters(c.files.dataset, s.spinCount, s.operatorList);
}

void caseProductBasis(CaseContext& c) {
  c.work.basis = BuildProductBasis(c.data.symmetry.spinCount);
}

void caseSpinParameterSections(CaseContext& c) {
  WriteSpinParameterSections(c.files.report, c.work.parameters);
}

void caseBlock(CaseContext& c, int species, int block) {
  const CaseData& d = c.data;
  const CaseSymmetry& s = d.symmetry;
  const std::size_t sp = static_cast<std::size_t>(species);
  RecordSink& report = c.files.report;
  const std::vector<BlockFunction> functions = BuildBlockFunctions(
      BlockStates(c.work.basis, block + 1), s.spinCount, s.operatorList,
      s.expandedCharacterTable.at(sp),
      d.dimensions.blockDimension.at(sp).at(static_cast<std::size_t>(block)), report);
  if (flagOn(d.record, 3)) WriteLinearCombinations(report, functions);
  // The eigensystem is what the block's levels and transitions are made from.
  HAMMAT(functions, c.work.parameters, report);
}

}  // namespace engine
