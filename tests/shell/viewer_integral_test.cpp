/*
 * Checks the running integral of a spectrum on small point tables whose sums can be worked out by
 * hand. Each test loads points into the fixture's state and runs ComputeIntegral, which returns
 * the total and leaves the running sums in the state, where the later steps read them.
 */
#include <cmath>
#include <vector>

#include "tests/support/near.h"
#include "tests/shell/viewer_test_util.h"

namespace {

using viewertest::Points;

class ViewerIntegral : public viewertest::ViewerTest {
 protected:
  // Must compute before it copies: the sums are read from the table that call fills, and only the
  // first PointCount entries belong to the loaded points.
  std::vector<long double> integral(long double& total) {
    total = shell::ComputeIntegral(state);
    return {state.integralTable.begin(), state.integralTable.begin() + shell::PointCount(state)};
  }
};

void ExpectValues(const std::vector<long double>& got, const std::vector<long double>& want, const char* what) {
  // A wrong size ends this helper here, so the loop cannot index past the shorter vector.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_REAL_NEAR(got[i], want[i], 1e-9) << what << " row " << i + 1;
}

TEST_F(ViewerIntegral, RunningSumsWithHalfWeightAtTheEnds) {
  const struct {
    const char* what;
    Points points;
    std::vector<long double> integral;
  } cases[] = {
      {"even steps", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, {0.5L, 1.5L, 2.5L, 3.5L, 4}},
      {"signs add their sizes", {{0, 1}, {1, -1}, {2, 1}}, {0.5L, 1.5L, 2}},
      // Step 1 until the spacing changes, then the forward difference 2.
      {"uneven steps", {{0, 1}, {1, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}}, {0.5L, 1.5L, 2.5L, 4.5L, 6.5L, 7.5L}},
      {"two points", {{0, 2}, {3, 4}}, {3, 9}},
      {"one point has no area", {{5, 1}}, {0}},
  };
  // For the uneven steps the sum runs 0.5 + 1 + 1 + 2 + 2 + 1 = 7.5.
  for (const auto& c : cases) {
    load(c.points);
    long double total = 0;
    ExpectValues(integral(total), c.integral, c.what);
    EXPECT_REAL_NEAR(total, c.integral.back(), 1e-9) << c.what;
  }
}

TEST_F(ViewerIntegral, CurveValuesRunFromNearlyOneToZero) {
  load({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
  const long double total = shell::ComputeIntegral(state);
  // One minus the running sum over the total 4: the first point gives 1 - 0.5/4 = 0.875.
  const long double want[] = {0.875L, 0.625L, 0.375L, 0.125L, 0};
  for (int i = 1; i <= 5; ++i) EXPECT_REAL_NEAR(shell::IntegralCurveValue(state, i, total), want[i - 1], 1e-9);
}

// The mean step of 101 points 10 Hz apart is 1000/101: "uneven", yet each step is 10.
TEST_F(ViewerIntegral, EqualStepsGiveOneResultEitherWay) {
  // Both tables span 1000, so with y = 1 both totals are 1000.
  for (int count : {101, 2001}) {
    const long double step = count == 101 ? 10 : 0.5L;
    Points points;
    for (int i = 0; i < count; ++i) points.emplace_back(i * step, 1);
    load(points);
    EXPECT_REAL_NEAR(shell::ComputeIntegral(state), (count - 1) * step, 1e-6) << count;
  }
}

TEST_F(ViewerIntegral, NoPointsOrZeroYGiveTotalZero) {
  // Nothing is loaded yet, so this is the empty table.
  EXPECT_EQ(shell::ComputeIntegral(state), 0);
  load({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(shell::ComputeIntegral(state), 0);
}

}  // namespace
