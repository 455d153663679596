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

#include "support/support.h"

namespace datasettest {

// A fresh directory, removed again when the test ends.
using ScratchDir = testsupport::TempDir;

using testsupport::readFile;
using testsupport::writeFile;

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
