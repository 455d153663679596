// The integral curve drawn through GRAPH on the headless screen.
#include "shell/viewer/viewer.h"
#include "tests/plot/graph_fixture.h"

namespace {

// The whole page as mask 2, world x 0..4 and y 0..1, and a spectrum at x 0..4.
class IntegralDrawing : public graphtest::GraphVga {
 protected:
  void SetUp() override {
    GraphVga::SetUp();
    plot::SETUPMASK(2, 0, 0, 9999, 6999);
    plot::CPMASK(2);
    plot::CPRANGE(0, 0, 4, 1);
    state.xInvert = false;
  }
  // Draws the integral of y at x 0..4 over the plot range from xLow; returns the pixels
  // of the integral's colour left and right of the screen's middle.
  std::pair<int, int> draw(long double y, long double xLow) {
    state.points.clear();
    for (int i = 0; i < 5; ++i) state.points.push_back({i, y});
    shell::ScanDataRange(state);
    state.plotRange.xLow = xLow;
    shell::DrawIntegral(state);
    const pc::Framebuffer& fb = plot::graphics().framebuffer();
    int left = 0, right = 0;
    for (int row = 0; row < fb.height(); ++row)
      for (int x = 0; x < fb.width(); ++x)
        if (fb.pixel(x, row) == shell::kIntegralColour) ++(x < fb.width() * 45 / 100 ? left : right);
    return {left, right};
  }
  shell::ViewerState state;
};

TEST_F(IntegralDrawing, DrawsOverTheWholeRange) {
  const auto [left, right] = draw(1, 0);
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST_F(IntegralDrawing, DrawsOnlyInsideThePlotRange) {
  const auto [left, right] = draw(1, 2);
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 0);
}

TEST_F(IntegralDrawing, NothingForAZeroTotal) { EXPECT_EQ(draw(0, 0), std::make_pair(0, 0)); }

}  // namespace
