#pragma once
// EXPECT_NEAR for the suite's long double values: GoogleTest compares in double, so the
// operands are narrowed here, once and explicitly.

#include <gtest/gtest.h>

#define EXPECT_REAL_NEAR(a, b, tolerance) \
  EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), static_cast<double>(tolerance))
