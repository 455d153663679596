// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

// Gives each test its own directory under the system's temporary path and deletes the whole tree
// afterwards. The helpers take names relative to that directory, so tests never build absolute
// paths themselves.
class TempDirTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "orva-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  void put(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  // A file that cannot be opened reads as empty, just like an empty file.
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The names in the directory, sorted, hidden ones included.
  std::string listing() const {
    // Directory order is unspecified; the set makes the result comparable, such as "a b " with a
    // space after each name.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      names.insert(e.path().filename().string());
    std::string all;
    for (const auto& n : names) all += n + " ";
    return all;
  }

  std::string dir_;
};
