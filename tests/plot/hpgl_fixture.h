// A writer in file mode in a fresh directory, and the bytes it wrote.
#pragma once

#include "plot/hpgl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "support/support.h"

namespace hpgltest {

namespace fs = std::filesystem;

// The bytes of HPPAPER(1) in a file.
inline const std::string kPaper1 = "IN;DF;CS0;CA2;IW0,0,10900,7650;IP0,0,10900,7650;";

using testsupport::readFile;

// Shows control bytes by name, so that a failing stream comparison can be read.
inline std::string visible(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == '\r') out += "\\r";
    else if (c == 3) out += "\\x03";
    else if (c == 0x0E) out += "\\x0E";
    else if (c == 0x0F) out += "\\x0F";
    else out += static_cast<char>(c);
  }
  return out;
}

class HpglFile : public testing::Test {
 protected:
  void SetUp() override {
    w.HpglOutputMode = 2;
    w.HpglDeviceClass = 3;
    w.HpglCharSet = 1;
    w.HpglTarget = (dir_ / "TEST.PLT").string();
  }
  // BEGINPLOT and HPPAPER(1), both without error.
  void begin() {
    plot::BEGINPLOT(w);
    ASSERT_FALSE(w.error.flag) << w.error.text;
    plot::HPPAPER(w, 1);
    ASSERT_FALSE(w.error.flag) << w.error.text;
  }
  // The shell's plot start: pen speed 20, solid line, pen 1.
  void shellPens() {
    plot::HPSPEED(w, 20);
    plot::HPLINETYPE(w, 7);
    plot::HPPEN(w, 1);
  }
  // The shell's default window (PU 1470,1420 to 9470,5420) with a linear scale.
  void windowAndScale(double xFrom, double xTo, double yFrom = 0, double yTo = 1) {
    plot::HPWINDOW(w, 36.75, 35.5, 236.75, 135.5);
    plot::HPSCALE(w, xFrom, xTo, false, yFrom, yTo, false, false, false, 0);
  }
  std::string written() const { return readFile(w.HpglTarget); }
  // What was written since HPPAPER(1).
  std::string afterPaper() const {
    std::string all = written();
    EXPECT_EQ(all.substr(0, kPaper1.size()), kPaper1);
    return all.size() < kPaper1.size() ? std::string() : all.substr(kPaper1.size());
  }

  plot::HpglWriter w;
  testsupport::TempDir temp_;
  const fs::path dir_ = temp_.path();
  testsupport::ScopedChdir inDir_{dir_};
};

}  // namespace hpgltest
