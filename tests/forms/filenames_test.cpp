/*
 * Checks that a path keeps its directory part unchanged while its last component is cut and
 * upper-cased.
 */
#include "forms/filenames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileBaseName, CutsAndUpperCasesTheLastComponentOnly) {
  struct Case { const char* in; const char* out; };
  // The cut falls at the component's first dot, so case1.v2.orv gives CASE1; behind a trailing
  // slash nothing is left to change.
  const Case cases[] = {
      {"untitled.orv", "UNTITLED"},
      {"abc", "ABC"},
      {"", ""},
      {"c:\\data\\test.xyz", "c:\\data\\TEST"},
      {"C:\\A.B\\X.ORV", "C:\\A.B\\X"},
      {"./data/x.orv", "./data/X"},
      {"../x.orv", "../X"},
      {"./case.orv", "./CASE"},
      {"/home/u/data/case1.orv", "/home/u/data/CASE1"},
      {"/home/u/.local/case1.v2.orv", "/home/u/.local/CASE1"},
      {"dir.d/", "dir.d/"},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::FileBaseName(c.in), c.out) << "input " << c.in;
}

}  // namespace
