// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/support.h"

class TempDirTest : public testing::Test {
 protected:
  std::string path(const std::string& name) const { return temp_.file(name); }
  void put(const std::string& name, const std::string& bytes) const { testsupport::writeFile(path(name), bytes); }
  std::string get(const std::string& name) const { return testsupport::readFile(path(name)); }
  // The names in the directory, sorted, hidden ones included.
  std::string listing() const { return temp_.listing(); }

  testsupport::TempDir temp_;
  const std::string dir_ = temp_.path().string();
};
