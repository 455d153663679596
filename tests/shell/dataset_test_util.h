// Shared by the dataset tests: a scratch directory and whole-file reads and writes.
#pragma once

#include "shell/dataset/dataset.h"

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

using testsupport::crlf;

// A new dataset as File, New leaves it: the defaults with the flags decoded.
inline shell::Dataset newDataset() {
  shell::Dataset d;
  shell::SetNewDatasetDefaults(d);
  shell::DecodeOutputOptions(d.outputOptions);
  return d;
}

// The AB spin system the typing tests type into the data windows of a new dataset: its
// title, frequency range, two frequencies and J(1,2) = 7.5 marked with Alt+F2, the plot's
// limits, line width and steps, and the flags 2, 7 and 8 (mask 194).
inline shell::Dataset typedAbDataset() {
  shell::Dataset d = newDataset();
  d.title = "AB SPIN SYSTEM" + std::string(68 - 14, ' ');
  d.minFrequency = -100.0L;
  d.maxFrequency = 500.0L;
  d.frequencyAndJ[0][1] = 100.0L;
  d.frequencyAndJ[0][2] = 130.0L;
  d.frequencyAndJ[1][2] = 7.5L;
  d.marks[1][2] = true;
  d.spectrum.lowerLimit = 50.0L;
  d.spectrum.upperLimit = 180.0L;
  d.spectrum.lineWidth = 0.5L;
  d.spectrum.steps = 1000;
  d.outputOptions.mask = 194;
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
