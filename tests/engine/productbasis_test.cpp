// Product basis, permutation of product functions and symmetry-adapted functions.
#include "engine/productbasis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/engine/reference.h"

namespace engine {
namespace {

using enginetest::CaseGroup;

TEST(ProductBasis, OrdersCodesByFzBlockDescending) {
  const ProductBasis two = BuildProductBasis(2);
  EXPECT_EQ(two.codes, (std::vector<StateCode>{3, 2, 1, 0}));
  EXPECT_EQ(two.blockSize, (std::vector<int>{1, 2, 1}));
  const ProductBasis three = BuildProductBasis(3);
  const auto block2 = BlockStates(three, 2);
  EXPECT_EQ(std::vector<StateCode>(block2.begin(), block2.end()), (std::vector<StateCode>{6, 5, 3}));
  const ProductBasis ten = BuildProductBasis(10);
  EXPECT_EQ(ten.blockSize.at(5), 252);
  EXPECT_EQ(ten.codes.size(), 1024u);
  EXPECT_THROW(BuildProductBasis(11), std::out_of_range);
  EXPECT_THROW(BuildProductBasis(0), std::out_of_range);
}

TEST(PermuteProductState, MovesEachSpinStateAlongItsCycle) {
  struct Case {
    int spins;
    std::vector<int> op;
    StateCode code, image;
  };
  const Case cases[] = {
      {2, {1, 2, 1, 2}, 2, 1},  // swap (1 2)
      {2, {1, 2, 1, 2}, 3, 3},       {2, {1, 2, 1, 2}, 0, 0},
      {3, {1, 3, 1, 2, 3}, 4, 2},                                    // (1 2 3): spin 1's alpha goes to spin 2
      {3, {1, 3, 1, 2, 3}, 1, 4},                                    // spin 3's alpha goes to spin 1
      {3, {2, 2, 1, 1, 2, 3}, 2, 1},                                 // filler (1 1) keeps spin 1
      {3, {2, 2, 1, 1, 2, 3}, 6, 5}, {4, {1, 4, 1, 2, 1, 2}, 8, 4},  // repeated 2-cycle (1 2 1 2)
      {3, {3, 1, 1, 2, 3}, 5, 5},                                    // identity with N2 = 1
      {2, {2, 2, 2, 2, 1, 1}, 2, 2},                                 // every cycle a filler (N2 = 2)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PermuteProductState(c.code, c.spins, c.op).code, c.image) << "spins " << c.spins << " code " << c.code;
  }
}

TEST(PermuteProductState, SpinsOutsideTheCaseReadAsBetaAndAreNotWritten) {
  // (1 3) with N = 2: spin 1 takes spin 3's (beta) state, spin 3 is never written.
  const PermutedState image = PermuteProductState(2, 2, {1, 2, 1, 3});
  EXPECT_EQ(image.code, 0);
  EXPECT_FALSE(image.alpha.at(0));
  EXPECT_FALSE(image.alpha.at(1));
  EXPECT_FALSE(image.alpha.at(2));
  // An operator that fixes every spin still leaves the image's spin states.
  const PermutedState fixed = PermuteProductState(2, 2, {2, 1, 1, 2});
  EXPECT_TRUE(fixed.alpha.at(0));
  EXPECT_FALSE(fixed.alpha.at(1));
}

std::vector<BlockFunction> Functions(const CaseGroup& g, std::size_t species, int spins, int block, int expected) {
  const ProductBasis basis = BuildProductBasis(spins);
  return SymmetrizeFunctions(PrepareBlock(BlockStates(basis, block), spins, g.symmetry.operatorList,
                                          g.symmetry.expandedCharacterTable.at(species)),
                             expected);
}

void ExpectFunction(const BlockFunction& f, const std::vector<StateCode>& codes,
                    const std::vector<double>& coefficients) {
  ASSERT_EQ(f.size(), codes.size());
  for (std::size_t t = 0; t < f.size(); ++t) {
    EXPECT_EQ(f[t].code, codes[t]) << "term " << t;
    EXPECT_NEAR(f[t].coefficient, coefficients[t], 1e-4) << "term " << t;
  }
}

TEST(SymmetrizeFunctions, SingleFunctionKeepsOperatorOrder) {
  // A2 in C2, species B, block Fz = 0: unsorted because one function is expected.
  const auto b = Functions(enginetest::SwapGroup(), 1, 2, 2, 1);
  ASSERT_EQ(b.size(), 1u);
  ExpectFunction(b[0], {2, 1}, {0.7071, -0.7071});
  // Species A, block Fz = 1: both operators map state 3 onto itself.
  const auto a = Functions(enginetest::SwapGroup(), 0, 2, 1, 1);
  ASSERT_EQ(a.size(), 1u);
  ExpectFunction(a[0], {3}, {1.0});
}

TEST(SymmetrizeFunctions, ThreeSpinsWithOneSwap) {
  const CaseGroup g = enginetest::PairSwapGroup();
  const auto a = Functions(g, 0, 3, 2, 2);
  ASSERT_EQ(a.size(), 2u);
  ExpectFunction(a[0], {6}, {1.0});
  ExpectFunction(a[1], {3, 5}, {0.7071, 0.7071});
  const auto b = Functions(g, 1, 3, 2, 1);
  ASSERT_EQ(b.size(), 1u);
  ExpectFunction(b[0], {5, 3}, {0.7071, -0.7071});
}

TEST(SymmetrizeFunctions, CountFoundMayDifferFromTheExpectedOne) {
  // An inconsistent table (identity character 2 on a two-spin B row) predicts 4 functions
  // in block 2, where the projection spans only 2; block 1 yields one instead of 2.
  CaseGroup g = enginetest::SwapGroup();
  g.symmetry.expandedCharacterTable.at(1) = {2.0, 0.0};
  EXPECT_EQ(Functions(g, 1, 2, 2, 4).size(), 2u);
  EXPECT_EQ(Functions(g, 1, 2, 1, 2).size(), 1u);
  // A species absent from the block leaves nothing, also when one function is expected.
  EXPECT_TRUE(Functions(enginetest::SwapGroup(), 1, 2, 1, 1).empty());
}

TEST(ProductFunctions, OneProductStatePerFunctionAtMostTheBlockSize) {
  const ProductBasis basis = BuildProductBasis(3);
  const auto f = ProductFunctions(BlockStates(basis, 2), 3);
  ASSERT_EQ(f.size(), 3u);
  ExpectFunction(f[1], {5}, {1.0});
  EXPECT_EQ(ProductFunctions(BlockStates(basis, 2), 6).size(), 3u);
}

// Orthonormal functions in every block of every species, whose counts add up to the
// block size: the functions of all species together span the block.
void ExpectOrthonormalSpanningSets(const CaseGroup& g, int spins) {
  const ProductBasis basis = BuildProductBasis(spins);
  for (int block = 1; block <= spins + 1; ++block) {
    std::size_t total = 0;
    for (int s = 0; s < g.symmetry.speciesCount; ++s) {
      const auto functions = enginetest::BlockFunctionsOf(g, s, basis, block);
      const int expected = enginetest::FunctionCount(g, s, block);
      EXPECT_EQ(static_cast<int>(functions.size()), expected)
          << g.symmetry.groupName << " species " << s << " block " << block;
      total += functions.size();
      for (std::size_t a = 0; a < functions.size(); ++a) {
        for (std::size_t b = 0; b <= a; ++b) {
          std::map<StateCode, double> fa;
          for (const Term& t : functions[a]) fa[t.code] += t.coefficient;
          double dot = 0.0;
          for (const Term& t : functions[b]) dot += fa[t.code] * t.coefficient;
          EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-12)
              << g.symmetry.groupName << " species " << s << " block " << block << " functions " << a << "," << b;
        }
      }
    }
    EXPECT_EQ(total, static_cast<std::size_t>(basis.blockSize.at(block - 1)))
        << g.symmetry.groupName << " block " << block;
  }
}

TEST(SymmetrizeFunctions, OrthonormalInEveryBlockOfEverySpecies) {
  ExpectOrthonormalSpanningSets(enginetest::C1(4), 4);
  ExpectOrthonormalSpanningSets(enginetest::AAprimeBBprimeGroup(), 4);
  ExpectOrthonormalSpanningSets(enginetest::AB2Group(), 3);
  ExpectOrthonormalSpanningSets(enginetest::C3v(), 3);
  ExpectOrthonormalSpanningSets(enginetest::C3(), 3);
  ExpectOrthonormalSpanningSets(enginetest::RingGroup(), 6);
}

TEST(MatchTerms, OrderedByFunctionTermAndSourceWithinTheLastFunction) {
  // Code 5 stands in functions 0 (term 1) and 2 (term 0), code 3 in function 0 (term 0)
  // and function 1; the list meets them in another order, code 5 twice.
  const std::vector<BlockFunction> functions = {{{3, 2.0}, {5, 3.0}}, {{3, 5.0}}, {{5, 7.0}}};
  const TermIndex index = BuildTermIndex(functions);
  const std::vector<Term> list = {{5, 1.0}, {9, 1.0}, {3, 10.0}, {5, 100.0}, {-1, 1.0}};
  TermMatches found;
  MatchTerms(index, list, 2, found);
  struct Expected {
    int function, term, source;
    double value;
  };
  const std::vector<Expected> expected = {{0, 0, 2, 20.0}, {0, 1, 0, 3.0}, {0, 1, 3, 300.0},
                                          {1, 0, 2, 50.0}, {2, 0, 0, 7.0}, {2, 0, 3, 700.0}};
  ASSERT_EQ(found.list.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(found.list[k].function, expected[k].function) << k;
    EXPECT_EQ(found.list[k].term, expected[k].term) << k;
    EXPECT_EQ(found.list[k].source, expected[k].source) << k;
    EXPECT_EQ(found.list[k].value, expected[k].value) << k;
  }
  MatchTerms(index, list, 0, found);
  EXPECT_EQ(found.list.size(), 3u);

  // A long list, met in ascending code order, each code twice: function k holds code
  // 39 - k in its second term, so the functions come last first.
  std::vector<BlockFunction> many;
  std::vector<Term> ascending;
  for (int k = 0; k < 40; ++k) many.push_back({{100 + k, 1.0}, {39 - k, 1.0}});
  for (int code = 0; code < 40; ++code) ascending.insert(ascending.end(), 2, Term{code, 1.0});
  MatchTerms(BuildTermIndex(many), ascending, 39, found);
  ASSERT_EQ(found.list.size(), 80u);
  for (std::size_t k = 0; k < 80; ++k) {
    EXPECT_EQ(found.list[k].function, static_cast<int>(k / 2)) << k;
    EXPECT_EQ(found.list[k].term, 1) << k;
    EXPECT_EQ(found.list[k].source, static_cast<int>(2 * (39 - k / 2) + k % 2)) << k;
  }
}

}  // namespace
}  // namespace engine
