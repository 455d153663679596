// The readers of the job files on texts the shell would not write: what they keep, and
// where they end the program with a run-time error.
#include "suite/parameterfiles.h"
#include "suite/suite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reader has checking on by default, which is why the bad texts below end the program instead
// of returning an error.
pc::TextReader textReader(const std::string& text) {
  pc::TextReader ini;
  ini.openText(text);
  return ini;
}

TEST(LorentzParameters, KelbReadsTheLinesAndKeepsTheWholeTitle) {
  pc::TextReader ini = textReader(
      "TEST.FRE\r\nOUT.XYP\r\nN\r\n     0.000    200.000     10.000    190.000\r\n"
      "     0.001      1.000   61         30    1\r\n" +
      std::string(100, 't') + "\r\n");
  // The fourth line holds the plot's limits and then the lines' limits; the fifth holds intensity,
  // width, data steps, band width factor and number of lines.
  const suite::BandspecificLorentzParameters p = suite::ReadBandspecificLorentzParameters(ini);
  EXPECT_EQ(p.lorentz.lineListPath, "TEST.FRE");
  EXPECT_EQ(p.lorentz.outputPath, "OUT.XYP");
  EXPECT_EQ(p.lorentz.lineSpecificWidths, "N");
  EXPECT_EQ(static_cast<long double>(p.lorentz.plotMaximum), 200.0L);
  EXPECT_EQ(static_cast<long double>(p.lorentz.lineMinimum), 10.0L);
  EXPECT_EQ(static_cast<long double>(p.lorentz.lineMaximum), 190.0L);
  // 0.001 has no exact binary form, so it is compared after the same rounding to the 6-byte real.
  // The whole numbers around it are exact and can be compared as long double.
  EXPECT_EQ(p.lorentz.minimumIntensity, pc::Real48(0.001L));
  EXPECT_EQ(static_cast<long double>(p.lorentz.lineWidth), 1.0L);
  EXPECT_EQ(p.lorentz.dataSteps, 61);
  EXPECT_EQ(p.bandWidthFactor, 30);
  EXPECT_EQ(p.lorentz.numberOfLines, 1);
  EXPECT_EQ(p.lorentz.title, std::string(100, 't'));
}

TEST(LorentzParameters, DunoCutsTheTitleAndKeepsTheFlagAsWritten) {
  pc::TextReader ini = textReader(
      "TEST.FRE\r\nOUT.XYP\r\ny\r\n    90.000    110.000      90.000    110.000\r\n"
      "     0.001      1.000   20    1  50.00\r\n" +
      std::string(80, 't') + "\r\n");
  // On this job's fifth line the number of lines follows the data steps directly and the part of
  // absorption comes last, so the two readers' texts are not interchangeable.
  const suite::NormalLorentzParameters p = suite::ReadNormalLorentzParameters(ini);
  EXPECT_EQ(p.lorentz.lineSpecificWidths, "y");
  EXPECT_EQ(static_cast<long double>(p.lorentz.lineMinimum), 90);
  EXPECT_EQ(p.lorentz.dataSteps, 20);
  EXPECT_EQ(p.lorentz.numberOfLines, 1);
  EXPECT_EQ(static_cast<long double>(p.partOfAbsorption), 50);
  // 80 characters are written and 68 kept, whereas the other reader keeps all 100 of its title.
  EXPECT_EQ(p.lorentz.title, std::string(68, 't'));
}

TEST(LorentzParameters, AnEmptyFlagLineIsKeptEmpty) {
  // The empty third line must be consumed as the flag. If it were skipped, "0 1 0 1" would become
  // the flag and every later value would move up a line.
  pc::TextReader ini = textReader("a\r\nb\r\n\r\n0 1 0 1\r\n0 1 10 30 1\r\nT\r\n");
  EXPECT_EQ(suite::ReadBandspecificLorentzParameters(ini).lorentz.lineSpecificWidths, "");
}

TEST(LorentzParameters, ABadNumberOrAMissingLineEndsTheProgram) {
  struct Case {
    const char* text;
    int code;
  };
  // Code 106 stands for text that is no number and for reals beyond the 6-byte range (1.7e39,
  // -2e38), 201 for an integer out of range, and 100 for a text that ends too early. In the third
  // case -2e38 ends the program before the missing values are asked for.
  const std::vector<Case> cases = {
      {"a\r\nb\r\nN\r\n0 x 0 1\r\n0 1 10 30 1\r\n", 106},
      {"a\r\nb\r\nN\r\n0 1.7e39 0 1\r\n0 1 10 30 1\r\n", 106},
      {"a\r\nb\r\nN\r\n0 1 0 1\r\n0.001 -2e38\r\n", 106},
      {"a\r\nb\r\nN\r\n0 1 0 1\r\n0.001 1 32768 30 1\r\n", 201},  // 16-bit data steps
      {"a\r\nb\r\nN\r\n", 100},
  };
  for (const Case& c : cases) {
    pc::TextReader ini = textReader(c.text);
    // The reading runs in a child process, so the exit does not end the test program and the loop
    // goes on to the next case.
    EXPECT_EXIT(suite::ReadBandspecificLorentzParameters(ini), testing::ExitedWithCode(c.code), "") << c.text;
  }
}

TEST(ReadInt16, OutsideTheRangeIsARangeError) {
  // 32768 is one more than the largest 16-bit signed value, 32767.
  pc::TextReader ini = textReader("32768");
  EXPECT_EXIT(suite::ReadInt16(ini), testing::ExitedWithCode(201), "");
}

TEST(ConnectedFiles, ReadAsWrittenWithSpinsUnsigned) {
  // The count comes first, then that many names, one to a line, then all weights, then all spins;
  // weights and spins are matched to the names by position.
  pc::TextReader ini =
      textReader(" 3\r\nA.XYP\r\nB.XYP\r\nC.XYP\r\n   1.00  -0.50   2.25\r\n  0  3 -1\r\nOUT.XYP\r\nThe title\r\n");
  suite::LineSpectrumAdditionParameters f;
  ASSERT_TRUE(suite::ReadLineSpectrumAdditionParameters(ini, f));
  // The spin -1 wraps in 16 bits to 65536 - 1 = 65535.
  const std::vector<suite::ConnectedFile> files = {{"A.XYP", 1.0L, 0}, {"B.XYP", -0.5L, 3}, {"C.XYP", 2.25L, 65535}};
  EXPECT_EQ(f.files, files);  // -1 is used unsigned
  EXPECT_EQ(f.outputPath, "OUT.XYP");
  EXPECT_EQ(f.title, "The title");

  // A count of 11 is refused by the return value, not by ending the program, and the three files
  // of the reading before are gone from `f`.
  ini.openText("11\r\nA\r\n");
  EXPECT_FALSE(suite::ReadLineSpectrumAdditionParameters(ini, f));
  EXPECT_TRUE(f.files.empty());
}

TEST(ConnectedFiles, AWeightBeyondTheRealIsABadNumber) {
  pc::TextReader ini = textReader(" 1\r\nS.XYP\r\n 1e39\r\n 1\r\nOUT\r\nT\r\n");
  suite::LorentzMixParameters p;
  // A weight goes through the same range check as the other reals: 1e39 ends the program with 106.
  EXPECT_EXIT(suite::ReadLorentzMixParameters(ini, p), testing::ExitedWithCode(106), "");
}

TEST(ConnectedFiles, TheConnectionMethodKeepsItsLowEightBits) {
  pc::TextReader ini = textReader(" 1\r\nS1.XYP\r\n   1.00\r\n  1\r\nOUT.XYP\r\nT\r\n258\r\n");
  suite::LorentzMixParameters p;
  ASSERT_TRUE(suite::ReadLorentzMixParameters(ini, p));
  // 258 = 256 + 2, so the low eight bits leave 2. The method stands on the line after the title.
  EXPECT_EQ(p.connectionMethod, 2);
  EXPECT_EQ(p.title, "T");
}

TEST(ConverterParameters, OnlyTheFlagsFirstCharacterIsKept) {
  pc::TextReader ini = textReader("IN.EXP\r\nOUT.XYP\r\nTitle\r\nYes\r\n");
  const suite::ConverterParameters p = suite::ReadConverterParameters(ini);
  EXPECT_EQ(p, (suite::ConverterParameters{"IN.EXP", "OUT.XYP", "Title", "Y"}));
  // After the first name the text is at its end, so asking for the output path ends the program
  // with 100.
  ini.openText("IN.EXP\r\n");
  EXPECT_EXIT(suite::ReadConverterParameters(ini), testing::ExitedWithCode(100), "");
}

TEST(EngineControl, NamesThatDoNotMakeFiveAreRefused) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // A name must close on the line it opens on. Two apostrophes with nothing around them are an
  // empty name, and a slash standing alone ends the list, so only 'A' is counted in the last case.
  const std::vector<Case> cases = {
      {"'A' 'B' 'C' 'D'", "holds 4 file names instead of five"},
      {"'A'\r\n'B\r\n'C' 'D' 'E'", "a name lacks its closing apostrophe"},
      {"'A','','C','D','E'", "file name 2 is empty"},
      {"'A' / 'C'", "holds 1 file names instead of five"},
  };
  for (const Case& c : cases) EXPECT_EQ(suite::ReadEngineControl(c.text).problem, c.problem) << c.text;
  // Commas, blanks, tabs and line ends all separate names, and quotes are optional. Inside quotes
  // a doubled apostrophe stands for one, and a slash at the start of an unquoted name belongs to
  // the name.
  const suite::EngineControlReading read = suite::ReadEngineControl("A.ORV,'B''S.LST' /C.SCR\tD.XYP\r\n'E.FRE'");
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.names, (suite::RunFileNames{"A.ORV", "B'S.LST", "/C.SCR", "D.XYP", "E.FRE"}));
}

TEST(LaunchCode, TheLowEightBitsOfTheFirstItem) {
  struct Case {
    const char* text;
    std::uint8_t code;
  };
  // Blank lines before the number are passed over and a text without any item gives 0; 258 keeps
  // its low eight bits, 2. An item that is no number gives RunShell.
  const std::vector<Case> cases = {
      {" 4\r\n", 4}, {"\r\n  8 rest\r\n 3", 8}, {"", 0}, {"   \r\n", 0}, {"258", 2}, {"x1", suite::RunShell},
  };
  for (const Case& c : cases) EXPECT_EQ(suite::ReadLaunchCode(c.text), c.code) << c.text;
  // Every code is written and read back. The counter has eight bits, so the last code must stay
  // below 255, or it would wrap to 0 and the loop would not end.
  for (std::uint8_t code = 0; code <= suite::RunLineSpectrumAddition; ++code)
    EXPECT_EQ(suite::ReadLaunchCode(suite::LaunchCodeText(code)), code);
}

}  // namespace
