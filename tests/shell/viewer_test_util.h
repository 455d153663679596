// Shared by the viewer tests: a fresh XyTable and viewer state, and tables filled by hand.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "forms/datagrid.h"
#include "shell/viewer/viewer.h"

namespace viewertest {

// Points (x, y) for rows 1..n.
using Points = std::vector<std::pair<long double, long double>>;

// Puts the points in the table and scans the ranges, as a read would.
inline void loadPoints(shell::ViewerState& state, const Points& points) {
  forms::GridClear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    forms::GridSetCell(static_cast<int>(i) + 1, 1, points[i].first);
    forms::GridSetCell(static_cast<int>(i) + 1, 2, points[i].second);
  }
  state.pointCount = static_cast<std::uint16_t>(points.size());
  shell::ScanDataRange(state);
}

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shell::CreateXyTable()); }

  void load(const Points& points) { loadPoints(state, points); }

  Points table() const {
    Points out;
    for (int i = 1; i <= state.pointCount; ++i) out.emplace_back(shell::XyX(i), shell::XyY(i));
    return out;
  }

  shell::ViewerState state;
};

}  // namespace viewertest
