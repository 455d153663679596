// Test helpers: LAPACK as the reference eigensolver, a brute-force Hamiltonian of the
// full 2^N product space, and the permutation groups the tests use.
#pragma once

#include <string>
#include <vector>

#include "engine/productbasis.h"
#include "engine/spinparameters.h"

namespace enginetest {

// Eigenvalues (ascending) and eigenvectors (column-major) of a full symmetric matrix.
struct ReferenceEigen {
  std::vector<double> values;
  std::vector<double> vectors;
};
ReferenceEigen LapackEigen(int n, std::vector<double> columnMajor);

// A spin system as a dataset gives it, before the coupling transformation.
struct SpinSystem {
  std::vector<double> w;
  std::vector<int> iso;
  struct Coupling {
    int i, j;  // 1-based, i < j
    double j_hz, d_hz;
  };
  std::vector<Coupling> couplings;
  int size() const { return static_cast<int>(w.size()); }
};

// The full 2^N Hamiltonian built from spin matrices, indexed by StateCode.
std::vector<double> FullHamiltonian(const SpinSystem& s);

// The Fz sector with the given number of beta spins, its eigenvalues ascending.
std::vector<double> SectorEigenvalues(const SpinSystem& s, int betaSpins);

// The engine's coefficients for the system (values set, then transformed).
engine::SpinParameters Parameters(const SpinSystem& s);

// A permutation group: operators in CurrentOperator layout (identity first) and the
// expanded character rows of its species.
struct Group {
  std::string name;
  std::vector<std::vector<int>> operators;
  std::vector<std::vector<double>> characters;
};
Group C1(int spins);
Group SwapGroup();           // two spins, {E, (1 2)}
Group PairSwapGroup();       // three spins, {E, (1 2)}
Group AB2Group();            // three spins, {E, (2 3)}
Group AAprimeBBprimeGroup(); // four spins, {E, (1 2)(3 4)}
Group C3v();                 // three spins, classes E, 2 C3, 3 sigma
Group D6Ring();              // six spins on a ring, order 12, two degenerate species

// The number of functions of a species in a block: (1/h) sum chi(g) fix(g) times the
// identity character (the degeneracy).
int IsotypicDimension(const Group& g, std::size_t species, std::span<const engine::StateCode> states,
                      int spins);

// The block's symmetry-adapted functions, as the case driver builds them.
std::vector<engine::BlockFunction> BlockFunctionsOf(const Group& g, std::size_t species,
                                                    const engine::ProductBasis& basis, int block);

}  // namespace enginetest
