// The steps a case takes from the engine's later units, called by the case loop in
// this order: CaseSpinParameters and CaseProductBasis before the dimension rows;
// CaseSpinParameterSections after the window section; CaseBlock for every species
// and Fz block of non-zero dimension, after the degeneracy step; CaseLineList after
// the line-list header.
#pragma once

#include "engine/engine.h"
#include "engine/productbasis.h"
#include "engine/spinparameters.h"
#include "engine/transitions.h"

namespace engine {

// What the later steps keep through a case: the spin parameters, the product basis,
// the level counter and the block before the current one.
struct CaseWork {
  SpinParameters parameters;
  ProductBasis basis;
  int levelCounter = 0;
  SolvedBlock previous;
};

// What a step may use: the run's files, the console and the case's data.
struct CaseContext {
  RunFiles& files;
  ConsoleOutput& console;
  CaseData& data;
  CaseWork work;
};

// The resonance and coupling lines, completed by symmetry.
void CaseSpinParameters(CaseContext& c);
// The product basis of the case's spins.
void CaseProductBasis(CaseContext& c);
// The coupling-constant and chemical-shift sections of the report.
void CaseSpinParameterSections(CaseContext& c);
// Block `block` (F-1) of species `species`: its functions, the linear combinations,
// the Hamiltonian, the levels and eigenvalues, the transitions to the block before.
void CaseBlock(CaseContext& c, int species, int block);
// The case's transitions read back from the scratch file: the report tables, the
// line list and the spectrum.
void CaseLineList(CaseContext& c);

}  // namespace engine
