// Printer streams of the shell's listings, captured through ORVA_LPT1/ORVA_LPT2.
#include "platform/core/printer.h"
#include "platform/core/runerror.h"
#include "shell/printing/printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/support.h"

namespace fs = std::filesystem;

namespace {

using testsupport::readFile;

using testsupport::writeFile;

// LPT1 and LPT2 captured to files of a fresh directory; the listings go to LPT1.
class Printing : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ORVA_LPT1", (dir_ / "lpt1.out").c_str(), 1);
    setenv("ORVA_LPT2", (dir_ / "lpt2.out").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ORVA_LPT1");
    unsetenv("ORVA_LPT2");
  }
  // Closes the printers before reading, so that the output has reached the file. The next send or
  // listing of the same test then opens its port again.
  std::string printed(const char* file = "lpt1.out") {
    pc::closePrinters();
    return readFile(dir_ / file);
  }
  // Must stay above dir_: members are initialised in the order of their declaration, and dir_
  // takes its value from temp_.path().
  testsupport::TempDir temp_;
  const fs::path dir_ = temp_.path();
  shell::ShellSettings settings_;
};

TEST_F(Printing, PrinterReadyOnlyForAWritablePort) {
  EXPECT_TRUE(shell::PrinterReady(1));
  EXPECT_TRUE(shell::PrinterReady(2));
  EXPECT_FALSE(shell::PrinterReady(0));
  EXPECT_FALSE(shell::PrinterReady(3));
  // No test creates the directory "missing", so the file cannot be opened for writing. Port 2 has
  // already been asked about under its old name, and closing the printers makes the next question
  // use the new one.
  setenv("ORVA_LPT2", (dir_ / "missing" / "lpt2.out").c_str(), 1);
  pc::closePrinters();
  EXPECT_FALSE(shell::PrinterReady(2));
  EXPECT_TRUE(shell::PrinterReady(1));
}

TEST_F(Printing, InitStringSendsTheTerminatedValidCodes) {
  // A code counts only once its ~ has come: "27~69~" sends 1B 45, while "27~69" sends 1B alone.
  // Blanks, empty codes and codes that are not numbers send nothing. 300 is 256 + 44 and so gives
  // 2C. The E stands in a literal of its own because \x1bE would be read as one hex escape, and
  // the NUL case needs a counted string because a plain literal would end before it.
  const struct {
    const char* init;
    std::string bytes;
  } cases[] = {
      {"                             ", ""},
      {"27~", "\x1b"},
      {"  27~69~  ",
       "\x1b"
       "E"},
      {"27~x~69~",
       "\x1b"
       "E"},
      {"27~69", "\x1b"},
      {"~~300~", "\x2c"},  // 300 keeps its low 8 bits
      {"0~", std::string(1, '\0')},
  };
  for (const auto& c : cases) {
    settings_.printerInitString = c.init;
    EXPECT_TRUE(shell::SendPrinterInit(settings_)) << c.init;
    EXPECT_EQ(printed(), c.bytes) << c.init;
    // Each case starts without a file, so no byte of one case can be taken for output of the next.
    // printed() has closed the port by then.
    fs::remove(dir_ / "lpt1.out");
  }
}

TEST_F(Printing, TextFileGoesBehindTheMarginAndEndsWithAFormFeed) {
  // Four line shapes in one file: one ending in CR LF, an empty one, one ending in a bare LF, and
  // one of 300 characters. The listing ends each in CR LF, puts the margin even before the empty
  // one, and cuts the last to 255 characters. The init bytes come before the first margin without
  // a line end of their own.
  writeFile(dir_ / "run.lst", "first\r\n\r\nthird\n" + std::string(300, 'x') + "\r\n");
  settings_.printerInitString = "27~69~";
  EXPECT_EQ(shell::PrintTextFile((dir_ / "run.lst").string(), settings_), 0);
  EXPECT_EQ(printed(),
            "\x1b"
            "E    first\r\n    \r\n    third\r\n    " +
                std::string(255, 'x') + "\r\n\f");
}

TEST_F(Printing, TextFileWithMarginZeroToTheSecondPort) {
  // The last line has no line end, yet it is printed with CR LF before the form feed.
  writeFile(dir_ / "run.lst", "a\r\nb");
  settings_.printerLeftMargin = 0;
  settings_.printerPort = 2;
  EXPECT_EQ(shell::PrintTextFile((dir_ / "run.lst").string(), settings_), 0);
  EXPECT_EQ(printed("lpt2.out"), "a\r\nb\r\n\f");
  // The file of port 1 would exist if that port had been opened, so its absence shows that the
  // listing used port 2 alone.
  EXPECT_FALSE(fs::exists(dir_ / "lpt1.out"));
}

TEST_F(Printing, MissingTextFilePrintsNothing) {
  EXPECT_EQ(shell::PrintTextFile((dir_ / "none.lst").string(), settings_), pc::kFileNotFound);
  // The text file has to be opened before the port is: a missing one sends neither init codes nor
  // a form feed.
  EXPECT_FALSE(fs::exists(dir_ / "lpt1.out"));
}

TEST_F(Printing, PrinterFailureIsReportedNotSuccess) {
  writeFile(dir_ / "run.lst", "line\r\n");
  // On Linux /dev/full can be opened, but writes to it fail with "no space left". The failure
  // therefore shows up while printing and not when the port is opened, and it has to be carried
  // back into the result.
  setenv("ORVA_LPT1", "/dev/full", 1);
  pc::closePrinters();
  shell::DatasetDocument doc;
  EXPECT_EQ(shell::PrintTextFile((dir_ / "run.lst").string(), settings_), pc::kDeviceFault);
  EXPECT_FALSE(shell::PrintDatasetReport(doc, settings_));
  settings_.printerInitString = "27~";
  EXPECT_FALSE(shell::SendPrinterInit(settings_));
  settings_.printerPort = 3;  // no such port
  EXPECT_FALSE(shell::PrintDatasetReport(doc, settings_));
}

shell::DatasetDocument twoSpins() {
  shell::DatasetDocument doc;
  doc.fileName = "AB.ORV";
  shell::Dataset& d = doc.data;
  d.title = "AB test";
  d.minFrequency = 100.0L;
  d.maxFrequency = 200.0L;
  // Row 0 holds the resonance frequencies, with the spin number as column. Row i, column k with i
  // < k holds J(i,k), and dipolar is indexed by the same pair. Spins count from 1.
  d.frequencyAndJ.at(0).at(1) = 120.5L;
  d.frequencyAndJ.at(0).at(2) = 180.25L;
  d.frequencyAndJ.at(1).at(2) = 7.0L;
  d.dipolar.at(1).at(2) = -1.5L;
  d.spectrum.lowerLimit = 50.0L;
  d.spectrum.upperLimit = 250.0L;
  d.spectrum.steps = 1000;
  d.operatorCount = 7;  // recomputed from the class sizes
  return doc;
}

TEST_F(Printing, DatasetListingOfTwoSpinsWithTheIdentity) {
  shell::DatasetDocument doc = twoSpins();
  settings_.printerInitString = "27~";
  ASSERT_TRUE(shell::PrintDatasetReport(doc, settings_));
  // The report stores the count in the document it is given: one class of one operation gives 1 in
  // place of the 7.
  EXPECT_EQ(doc.data.operatorCount, 1);
  const std::string m = "    ";
  // Blank lines of the listing are a bare CR LF without the margin, so they are written out below
  // instead of going through this helper. PrintTextFile differs: it indents empty lines too.
  const auto line = [&](const std::string& t) { return m + t + "\r\n"; };
  // Compared byte for byte, so widths, rules and blank lines are all fixed here. The 1001 data
  // points are the 1000 steps plus one, as both ends of the plot range count.
  const std::string expected =
      "\x1b" + line("================ ORVA-PC  NMR spin system dataset ==================") + "\r\n" +
      line("Filename : AB.ORV") + "\r\n" + line("Title : AB test") + "\r\n" + line("Number of Spins :  2") +
      line("Minimum resonance frequency [Hz]:    100.000") + line("Maximum resonance frequency [Hz]:    200.000") +
      line("Minimum relative intensity      :      0.001") + "\r\n" + line("Iso-values : 1 1") + "\r\n" +
      line("Molecular symmetry :C1") + "\r\n" + line("Number of irreducible representations    :  1") +
      line("Number of classes of conjugate elements  :  1") + "\r\n" + line(" SYMMETRY OPERATIONS IN THE I-th CLASS ") +
      line("----------------------------------------") + line(" 1") + "\r\n" +
      line("CHARACTER TABLE FOR SPIN SYMMETRY ") + line("----------------------------------") + line("    A   1.0") +
      "\r\n" + line("N1  N2  ELEMENTS OF PERMUTATION OPERATORS  ") +
      line("--  --  -----------------------------------") + line(" 2   1   1 2") + "\r\n" +
      line("RESONANCE FREQUENCIES [Hz]") + line("--------------------------") + line(" 1      120.50000") +
      line(" 2      180.25000") + "\r\n" + line("COUPLING CONSTANTS [Hz] / DIPOLE-DIPOLE COUPLING CONSTANTS [Hz]") +
      line("---------------------------------------------------------------") +
      line(" 1 2        7.00000       -1.50000") + "\r\n" + line("Minimum frequency of plots [Hz] :     50.000") +
      line("Maximum frequency of plots [Hz] :    250.000") + line("Minimum relative intensity      :      0.001") +
      line("Line widths at half height [Hz] :      0.300") + "\r\n" + line("Number of data points : 1001") + "\f";
  EXPECT_EQ(printed(), expected);
}

// Marked values are left out; a group of more operators than the Dataset holds lists
// only those it holds; every line starts at column 1 with margin 0.
TEST_F(Printing, DatasetListingLeavesOutMarkedValuesAndStaysInTheTables) {
  shell::DatasetDocument doc = twoSpins();
  shell::Dataset& d = doc.data;
  d.spinCount = 3;
  d.frequencyAndJ.at(0).at(3) = 130.0L;
  // marks is indexed like frequencyAndJ: [0][2] hides the frequency of spin 2, and [1][3] hides
  // the line of the pair 1-3. Spins 1 and 3 and the pairs 1-2 and 2-3 remain. The pair 2-3 was
  // given no values and is still listed, with zeros.
  d.marks.at(0).at(2) = true;
  d.marks.at(1).at(3) = true;
  d.group.classes = 3;
  // 10 + 10 + 10 asks for 30 operators, more than the tables hold, so the count has to stop at
  // kMaxOperators.
  d.group.classSizes = {10, 10, 10};
  settings_.printerLeftMargin = 0;
  ASSERT_TRUE(shell::PrintDatasetReport(doc, settings_));
  EXPECT_EQ(d.operatorCount, shell::kMaxOperators);
  const std::string out = printed();
  EXPECT_NE(out.find("\r\nRESONANCE FREQUENCIES [Hz]\r\n--------------------------\r\n"
                     " 1      120.50000\r\n 3      130.00000\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(out.find(" 1 2        7.00000       -1.50000\r\n"
                     " 2 3        0.00000        0.00000\r\n\r\n"),
            std::string::npos);
  // Class sizes are printed two columns wide with no separator, so three tens run together.
  EXPECT_NE(out.find("\r\n101010\r\n"), std::string::npos);
  const std::size_t operators = out.find("--  --");
  const auto operatorLines = out.substr(operators, out.find("RESONANCE") - operators);
  // The cut-out text runs from the rule under the heading to the next table: one rule line, 24
  // operator lines and one blank line.
  EXPECT_EQ(std::count(operatorLines.begin(), operatorLines.end(), '\n'), 1 + 24 + 1);
  // rfind with position 0 tests whether the listing begins with the banner, that is, without a
  // margin before it.
  EXPECT_EQ(out.rfind("================", 0), 0u);
  EXPECT_NE(out.find("\r\nN1  N2  ELEMENTS"), std::string::npos);
}

}  // namespace
