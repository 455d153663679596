// Block Hamiltonians in symmetry-adapted functions against the full 2^N Hamiltonian.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/hamiltonian.h"
#include "tests/engine/reference.h"

namespace engine {
namespace {

using enginetest::CaseGroup;
using enginetest::SpinSystem;

TEST(HamiltonianElement, DiagonalAndFlipFlopTerms) {
  // Equal iso-values, D = 2, J = 0: zz coefficient 4, flip-flop -1.
  const SpinParameters p = enginetest::Parameters(SpinSystem{{0, 0}, {1, 1}, {{1, 2, 0.0, 2.0}}});
  std::vector<Term> list;
  HamiltonianElement(p, 2, 0.5, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].code, 2);
  EXPECT_DOUBLE_EQ(list[0].coefficient, 0.5 * -1.0);
  EXPECT_EQ(list[1].code, 1);
  EXPECT_DOUBLE_EQ(list[1].coefficient, 0.5 * -1.0);
}

TEST(HAMMAT, TwoCoupledSpinsInTheFzZeroBlock) {
  const ProductBasis basis = BuildProductBasis(2);
  const auto functions = ProductFunctions(BlockStates(basis, 2), 2);
  RecordBuffer report;
  const EigenSystem same =
      HAMMAT(functions, enginetest::Parameters(SpinSystem{{0, 0}, {1, 1}, {{1, 2, 10.0, 0.0}}}), report);
  ASSERT_EQ(same.E.size(), 2u);
  EXPECT_NEAR(same.E[0], -7.5, 1e-12);
  EXPECT_NEAR(same.E[1], 2.5, 1e-12);
  const EigenSystem hetero =
      HAMMAT(functions, enginetest::Parameters(SpinSystem{{0, 0}, {1, 2}, {{1, 2, 10.0, 0.0}}}), report);
  EXPECT_NEAR(hetero.E[0], -2.5, 1e-12);
  EXPECT_NEAR(hetero.E[1], -2.5, 1e-12);
  EXPECT_TRUE(HAMMAT({}, enginetest::Parameters(SpinSystem{{0, 0}, {1, 1}, {}}), report).E.empty());
  EXPECT_TRUE(report.records.empty());
}

TEST(HAMMAT, ReportsAFailedIterationAndGoesOn) {
  const ProductBasis basis = BuildProductBasis(2);
  RecordBuffer report;
  const EigenSystem r = HAMMAT(ProductFunctions(BlockStates(basis, 2), 2),
                               enginetest::Parameters(SpinSystem{{0, 0}, {1, 1}, {{1, 2, 10.0, 0.0}}}), report, 0);
  EXPECT_EQ(r.error, 1);
  EXPECT_EQ(r.E.size(), 2u);
  EXPECT_EQ(report.records, std::vector<std::string>{" =>=> ERROR IN HAMMAT <=<=   1"});
}

// For every Fz block, the eigenvalues of all species' blocks together equal those of
// the block's sector of the full Hamiltonian, and each block solves H v = E v.
void ExpectBlocksMatchFullHamiltonian(const SpinSystem& s, const CaseGroup& g) {
  const int n = s.size();
  const ProductBasis basis = BuildProductBasis(n);
  const SpinParameters p = enginetest::Parameters(s);
  for (int block = 1; block <= n + 1; ++block) {
    std::vector<double> merged;
    for (int species = 0; species < g.symmetry.speciesCount; ++species) {
      const auto functions = enginetest::BlockFunctionsOf(g, species, basis, block);
      RecordBuffer report;
      const EigenSystem r = HAMMAT(functions, p, report);
      EXPECT_EQ(r.error, 0);
      EXPECT_TRUE(std::is_sorted(r.E.begin(), r.E.end()));
      merged.insert(merged.end(), r.E.begin(), r.E.end());
    }
    std::sort(merged.begin(), merged.end());
    const auto expected = enginetest::SectorEigenvalues(s, block - 1);
    ASSERT_EQ(merged.size(), expected.size()) << g.symmetry.groupName << " block " << block;
    for (std::size_t k = 0; k < merged.size(); ++k) {
      EXPECT_NEAR(merged[k], expected[k], 1e-9 * (1.0 + std::abs(expected[k])))
          << g.symmetry.groupName << " block " << block << " level " << k;
    }
  }
}

TEST(HAMMAT, BlocksAgreeWithTheFullHamiltonian) {
  // AB (the quartet of the reference dataset R1), in C1.
  ExpectBlocksMatchFullHamiltonian(SpinSystem{{100, 120}, {1, 1}, {{1, 2, 10.0, 0.0}}}, enginetest::C1(2));
  // AB2 in Cs.
  const SpinSystem ab2{{100, 130, 130}, {1, 1, 1}, {{1, 2, 8.0, 0.0}, {1, 3, 8.0, 0.0}, {2, 3, 3.0, 0.0}}};
  ExpectBlocksMatchFullHamiltonian(ab2, enginetest::AB2Group());
  ExpectBlocksMatchFullHamiltonian(ab2, enginetest::C1(3));
  // ABX with X another isotope, and a dipolar coupling within AB.
  ExpectBlocksMatchFullHamiltonian(
      SpinSystem{{100, 115, 400}, {1, 1, 2}, {{1, 2, 12.0, 1.5}, {1, 3, 7.0, 0.5}, {2, 3, 3.0, 0.0}}},
      enginetest::C1(3));
  // AA'BB' (an ortho-disubstituted benzene) in C2.
  const SpinSystem aabb{
      {700, 700, 720, 720},
      {1, 1, 1, 1},
      {{1, 2, 7.5, 0.0}, {1, 3, 8.0, 0.0}, {1, 4, 1.2, 0.0}, {2, 3, 1.2, 0.0}, {2, 4, 8.0, 0.0}, {3, 4, 0.3, 0.0}}};
  ExpectBlocksMatchFullHamiltonian(aabb, enginetest::AAprimeBBprimeGroup());
  ExpectBlocksMatchFullHamiltonian(aabb, enginetest::C1(4));
}

TEST(HAMMAT, DegenerateSpeciesGiveTheFullSpectrumExactlyOnce) {
  // A3 in C3v: the E species is orthonormalised like the others; in the cyclic group
  // the real E marked '+' already counts both partners.
  const SpinSystem a3{{100, 100, 100}, {1, 1, 1}, {{1, 2, 7.0, 0.0}, {1, 3, 7.0, 0.0}, {2, 3, 7.0, 0.0}}};
  ExpectBlocksMatchFullHamiltonian(a3, enginetest::C3v());
  ExpectBlocksMatchFullHamiltonian(a3, enginetest::C3());
  // A3B: the groups act on spins 1 to 3 and leave spin 4 in place.
  const SpinSystem a3b{
      {100, 100, 100, 150},
      {1, 1, 1, 1},
      {{1, 2, 7.0, 0.0}, {1, 3, 7.0, 0.0}, {2, 3, 7.0, 0.0}, {1, 4, 10.0, 0.0}, {2, 4, 10.0, 0.0}, {3, 4, 10.0, 0.0}}};
  ExpectBlocksMatchFullHamiltonian(a3b, enginetest::analyseGroup(enginetest::c3v(), 4));
  ExpectBlocksMatchFullHamiltonian(a3b, enginetest::analyseGroup(enginetest::c3(), 4));
  // A six-spin ring in its group of order 12: ortho, meta and para couplings.
  SpinSystem ring{{300, 300, 300, 300, 300, 300}, {1, 1, 1, 1, 1, 1}, {}};
  for (int i = 1; i <= 6; ++i) {
    for (int j = i + 1; j <= 6; ++j) {
      const int distance = std::min(j - i, 6 - (j - i));
      const double values[] = {0.0, 7.6, 1.4, 0.7};
      ring.couplings.push_back({i, j, values[distance], distance == 1 ? 0.4 : 0.0});
    }
  }
  ExpectBlocksMatchFullHamiltonian(ring, enginetest::RingGroup());
}

}  // namespace
}  // namespace engine
