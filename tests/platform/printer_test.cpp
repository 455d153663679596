#include "platform/core/printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using testsupport::readFile;

// Each test runs in a fresh directory with both ports unset and closed.
class PrinterPorts : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("ORVA_LPT1");
    unsetenv("ORVA_LPT2");
  }
  void TearDown() override {
    unsetenv("ORVA_LPT1");
    unsetenv("ORVA_LPT2");
  }
  testsupport::TempDir temp_;
  const fs::path dir_ = temp_.path();
  testsupport::ScopedChdir inDir_{dir_};
};

TEST_F(PrinterPorts, DefaultSinksAreFilesInTheCurrentDirectoryOpenedForAppending) {
  EXPECT_EQ(pc::printerStatus(0), pc::kPrinterReady);
  EXPECT_TRUE(pc::printerWrite(0, "AB"));
  pc::closePrinters();
  EXPECT_TRUE(pc::printerWrite(0, "C"));
  EXPECT_TRUE(pc::printerWrite(1, "x"));
  pc::closePrinters();
  EXPECT_EQ(readFile(dir_ / "LPT1.PRN"), "ABC");
  EXPECT_EQ(readFile(dir_ / "LPT2.PRN"), "x");
}

TEST_F(PrinterPorts, EnvironmentNamesThePath) {
  setenv("ORVA_LPT2", (dir_ / "plotter.out").c_str(), 1);
  EXPECT_TRUE(pc::printerWrite(1, std::string("\x1b"
                                              "E\0\xff",
                                              4)));
  pc::closePrinters();
  EXPECT_EQ(readFile(dir_ / "plotter.out"), std::string("\x1b"
                                                        "E\0\xff",
                                                        4));
  EXPECT_FALSE(fs::exists(dir_ / "LPT1.PRN"));
  EXPECT_FALSE(fs::exists(dir_ / "LPT2.PRN"));
}

TEST_F(PrinterPorts, UnwritableSinksAreNotReady) {
  const std::string targets[] = {
      (dir_ / "missing" / "lpt").string(),  // directory does not exist
      "|/nonexistent/program",              // program cannot be started
      "|",                                  // no program at all
      "| \t ",
  };
  for (const std::string& target : targets) {
    setenv("ORVA_LPT1", target.c_str(), 1);
    pc::closePrinters();
    EXPECT_NE(pc::printerStatus(0), pc::kPrinterReady) << target;
    EXPECT_FALSE(pc::printerWrite(0, "A")) << target;
  }
  EXPECT_EQ(pc::printerStatus(2), pc::kPrinterError);
  EXPECT_FALSE(pc::printerWrite(-1, "A"));
}

TEST_F(PrinterPorts, StatusOpensAFailedSinkAgain) {
  setenv("ORVA_LPT1", (dir_ / "later" / "lpt").c_str(), 1);
  EXPECT_FALSE(pc::printerWrite(0, "A"));
  fs::create_directory(dir_ / "later");
  EXPECT_FALSE(pc::printerWrite(0, "B")) << "a failed sink stays failed for writes";
  EXPECT_EQ(pc::printerStatus(0), pc::kPrinterReady);
  EXPECT_TRUE(pc::printerWrite(0, "C"));
  pc::closePrinters();
  EXPECT_EQ(readFile(dir_ / "later" / "lpt"), "C");
}

TEST_F(PrinterPorts, ProgramSinkReadsTheBytesOnItsInput) {
  // Arguments are split at blanks; no shell sees them, so ';' is just a file name part.
  std::string target = "|tee " + (dir_ / "a;b").string();
  setenv("ORVA_LPT1", target.c_str(), 1);
  EXPECT_EQ(pc::printerStatus(0), pc::kPrinterReady);
  EXPECT_TRUE(pc::printerWrite(0, "IN;PG;"));
  pc::closePrinters();  // closes the pipe and waits for the program
  EXPECT_EQ(readFile(dir_ / "a;b"), "IN;PG;");
}

// A write to a program that has ended fails (EPIPE); the SIGPIPE it raises is taken back.
TEST_F(PrinterPorts, ProgramThatEndsFailsTheWriteWithoutEndingUs) {
  pc::PrinterSink sink("|head -c 1", 2s);
  EXPECT_TRUE(sink.write("a"));  // into the pipe; the program reads it and ends
  bool failed = false;
  for (int i = 0; i < 5000 && !failed; ++i) {  // at most about 10 s on a busy machine
    failed = !sink.write("b");
    if (!failed) usleep(2000);
  }
  EXPECT_TRUE(failed);
  EXPECT_FALSE(sink.write("c")) << "a failed sink stays failed";
  pc::PrinterSink bigWrite("|true", 2s);
  EXPECT_FALSE(bigWrite.write(std::string(256 * 1024, 'x')));
}

TEST_F(PrinterPorts, ProgramThatReadsNothingTimesOut) {
  auto start = std::chrono::steady_clock::now();
  {
    pc::PrinterSink sink("|sleep 30", 100ms);
    EXPECT_EQ(sink.status(), pc::kPrinterReady);
    EXPECT_FALSE(sink.write(std::string(1024 * 1024, 'x')));
    EXPECT_EQ(sink.status(), pc::kPrinterReady) << "status starts the program anew";
  }  // the destructor kills the program after its time-out
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
