// The integral curve drawn through GRAPH on the headless screen.
#include "shell/viewer.h"
#include "forms/datagrid.h"
#include "tests/plot/graph_fixture.h"

namespace {

// The whole page as mask 2, world x 0..4 and y 0..1, and a spectrum at x 0..4.
class IntegralDrawing : public graphtest::GraphVga {
 protected:
  void SetUp() override {
    GraphVga::SetUp();
    ASSERT_TRUE(shell::CreateXyTable());
    plot::SETUPMASK(2, 0, 0, 9999, 6999);
    plot::CPMASK(2);
    plot::CPRANGE(0, 0, 4, 1);
    state.xInvert = false;
  }
  void TearDown() override {
    forms::GridFree();
    GraphVga::TearDown();
  }
  void load(long double y) {
    for (int i = 1; i <= 5; ++i) {
      forms::GridSetCell(i, 1, i - 1);
      forms::GridSetCell(i, 2, y);
    }
    state.pointCount = 5;
    shell::ScanDataRange(state);
  }
  // Pixels of the integral's colour left and right of the screen's middle.
  std::pair<int, int> integralPixels() const {
    const pc::Framebuffer& fb = plot::graphics().framebuffer();
    int left = 0, right = 0;
    for (int y = 0; y < fb.height(); ++y)
      for (int x = 0; x < fb.width(); ++x)
        if (fb.pixel(x, y) == shell::kIntegralColour) ++(x < fb.width() * 45 / 100 ? left : right);
    return {left, right};
  }
  shell::ViewerState state;
};

TEST_F(IntegralDrawing, DrawsOverTheWholeRange) {
  load(1);
  shell::DrawIntegral(state);
  const auto [left, right] = integralPixels();
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST_F(IntegralDrawing, DrawsOnlyInsideThePlotRange) {
  load(1);
  state.plotRange.xLow = 2;
  shell::DrawIntegral(state);
  const auto [zoomedLeft, zoomedRight] = integralPixels();
  EXPECT_EQ(zoomedLeft, 0);
  EXPECT_GT(zoomedRight, 0);
}

TEST_F(IntegralDrawing, NothingForAZeroTotal) {
  load(0);
  shell::DrawIntegral(state);
  EXPECT_EQ(integralPixels(), std::make_pair(0, 0));
}

}  // namespace
