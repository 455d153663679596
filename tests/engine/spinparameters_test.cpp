// Completion of shifts and couplings by symmetry, and the coupling transformation.
#include "engine/spinparameters.h"

#include <gtest/gtest.h>

#include "tests/engine/reference.h"

namespace engine {
namespace {

SpinParameters Empty(int spins) {
  SpinParameters p;
  p.spinCount = spins;
  return p;
}

TEST(CompleteResonance, EquivalentSpinTakesTheGivenValue) {
  // A2 in C2: spin 2 is left out and gets W(1) and ISO(1), without being marked given.
  SpinParameters p = Empty(2);
  EXPECT_EQ(CompleteResonance(p, 1, 1, 100.0, enginetest::SwapGroup().symmetry.operatorList), 0);
  EXPECT_DOUBLE_EQ(p.w.at(1), 100.0);
  EXPECT_EQ(p.iso.at(1), 1);
  EXPECT_EQ(p.given.at(0), 1);
  EXPECT_EQ(p.given.at(1), 0);
}

TEST(CompleteResonance, LaterLineOverwritesTheWholeSet) {
  const auto ops = enginetest::C3v().symmetry.operatorList;
  SpinParameters p = Empty(3);
  EXPECT_EQ(CompleteResonance(p, 1, 1, 100.0, ops), 0);
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(p.w.at(k), 100.0);
  EXPECT_EQ(CompleteResonance(p, 3, 2, 50.0, ops), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(p.w.at(k), 50.0);
    EXPECT_EQ(p.iso.at(k), 2);
  }
}

TEST(CompleteCoupling, ImagesAreStoredWithTheLowerSpinFirst) {
  // The ring's rotation (1 2 3 4 5 6) carries J(1,2) to every neighbour pair, J(6,1)
  // landing in (1,6).
  const auto ops = enginetest::RingGroup().symmetry.operatorList;
  SpinParameters p = Empty(6);
  EXPECT_EQ(CompleteCoupling(p, 1, 2, 7.5, 0.5, ops), 0);
  for (const auto& [i, j] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 6}}) {
    EXPECT_DOUBLE_EQ(p.j.at(i - 1).at(j - 1), 7.5) << i << "," << j;
    EXPECT_DOUBLE_EQ(p.d.at(i - 1).at(j - 1), 0.5) << i << "," << j;
  }
  EXPECT_DOUBLE_EQ(p.j.at(5).at(0), 0.0);
  EXPECT_DOUBLE_EQ(p.j.at(0).at(2), 0.0);
  EXPECT_EQ(p.pairGiven.at(0).at(1), 1);
  EXPECT_EQ(p.pairGiven.at(1).at(2), 0);
}

TEST(Completion, StopsWhenAnImageLeavesTheSpins) {
  const std::vector<int> identity{2, 1, 1, 2};
  // Stop 3: (1 3) maps spin 1 outside spins 1..2.
  SpinParameters p = Empty(2);
  EXPECT_EQ(CompleteResonance(p, 1, 1, 10.0, {identity, {1, 2, 1, 3}}), kStopSpinImage);
  // Spin 2 is left in place: no stop; the pair (1, 2) keeps only spin 2: stop 5.
  p = Empty(2);
  EXPECT_EQ(CompleteResonance(p, 2, 1, 10.0, {identity, {1, 2, 1, 3}}), 0);
  EXPECT_EQ(CompleteCoupling(p, 1, 2, 5.0, 0.0, {identity, {1, 2, 1, 3}}), kStopPairPartner);
  // Stop 4: (1 3)(2 4) maps both spins of the pair outside.
  p = Empty(2);
  EXPECT_EQ(CompleteCoupling(p, 1, 2, 5.0, 0.0, {identity, {2, 2, 1, 3, 2, 4}}), kStopPairImage);
  // An operator that fixes every spin completes nothing and stops nothing.
  p = Empty(2);
  EXPECT_EQ(CompleteResonance(p, 1, 1, 10.0, {identity, identity}), 0);
  EXPECT_EQ(CompleteCoupling(p, 1, 2, 5.0, 0.0, {identity, identity}), 0);
  EXPECT_DOUBLE_EQ(p.w.at(1), 0.0);
}

TEST(TransformCoupling, GivesTheZzAndFlipFlopCoefficients) {
  SpinParameters p = Empty(2);
  p.j.at(0).at(1) = 10.0;
  p.d.at(0).at(1) = 2.0;
  TransformCoupling(p, 1, 2);
  EXPECT_DOUBLE_EQ(p.j.at(0).at(1), 14.0);
  EXPECT_DOUBLE_EQ(p.j.at(1).at(0), 4.0);
  EXPECT_DOUBLE_EQ(p.d.at(0).at(1), 2.0);
  SpinParameters q = Empty(2);
  q.iso = {1, 2};
  q.j.at(0).at(1) = 10.0;
  q.d.at(0).at(1) = 2.0;
  TransformCoupling(q, 1, 2);
  EXPECT_DOUBLE_EQ(q.j.at(0).at(1), 14.0);
  EXPECT_DOUBLE_EQ(q.j.at(1).at(0), 0.0);
}

}  // namespace
}  // namespace engine
