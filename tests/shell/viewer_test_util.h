// Shared by the viewer tests: a fresh viewer state, and tables filled by hand.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "shell/viewer/viewer.h"

namespace viewertest {

// Points (x, y) for rows 1..n.
using Points = std::vector<std::pair<long double, long double>>;

// Puts the points in the table and scans the ranges, as a read would.
inline void loadPoints(shell::ViewerState& state, const Points& points) {
  state.points.clear();
  for (const auto& [x, y] : points) state.points.push_back({x, y});
  shell::ScanDataRange(state);
}

class ViewerTest : public ::testing::Test {
 protected:
  void load(const Points& points) { loadPoints(state, points); }

  Points table() const {
    Points out;
    for (const shell::XyPoint& p : state.points) out.emplace_back(p.x, p.y);
    return out;
  }

  shell::ViewerState state;
};

}  // namespace viewertest
