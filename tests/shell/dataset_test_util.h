// Shared by the dataset tests: a scratch directory and whole-file reads and writes.
#pragma once

#include "shell/dataset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace datasettest {

// A fresh directory, removed again when the test ends.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orva-dataset-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Lines joined with CR LF, each line ended.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// A new dataset as File, New leaves it: the defaults with the flags decoded.
inline shell::Dataset newDataset() {
  shell::Dataset d;
  shell::SetNewDatasetDefaults(d);
  shell::DecodeOutputOptions(d.outputOptions);
  return d;
}

// The new dataset's file, line by line.
inline std::vector<std::string> newDatasetLines() {
  return {" 1 192 " + std::string(68, ' '),
          "     0.000     0.000     0.001",
          " 2 1 1  C1",
          " 1",
          "    A   1.0",
          " 2 1 1 2",
          " 1 1         0.00000",
          " 2 1         0.00000",
          "",
          " 1 2        0.00000        0.00000",
          "",
          "     0.000     0.000     0.001     1.000",
          "    20.000    10.000     0.300      2000",
          std::string(77, ' ') + " 0",
          ""};
}

}  // namespace datasettest
