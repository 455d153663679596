/*
 * Checks a converter that turns a column-formatted header and a list of numbers into a spectrum
 * file, optionally scaled to a maximum of 1. Most tests write the parameter file and the input
 * into a temporary directory, run the tool with scripted keys, then compare the output file, the
 * screen, the tones and the exit code. Both files must be in place before the run, since the tool
 * reads the parameters first and finds its input through them. The header parser and the progress
 * mark are also called directly. Refused input ends with exit code 0 and a message, while run-time
 * errors end with their own number.
 */
#include "tools/jovk/jovk.h"

#include <gtest/gtest.h>

#include "run_support.h"

namespace {

using testsupport::crlf;
using testsupport::screenRow;
using testsupport::textAt;
using testsupport::textPicture;
using testsupport::toneList;

using toolstest::runTool;

class JovkTest : public TempDirTest {
 protected:
  // The order of the four lines matters: input, output, title, then the flag. Upper case Y
  // normalises; N and lower case y leave the values as read.
  void ini(const std::string& flag) { put("JOVK.INI", crlf({"IN.EXP", "OUT.XYP", "Converted", flag})); }
};

// The count ends at column 34 and the last field at column 39. That last field must hold an
// integer right up to its end, so a 1 followed by blanks is refused, while -7 passes.
TEST(JovkHeader, FieldsByColumn) {
  struct Case {
    std::string line;
    int points;
    bool valid;
  } cases[] = {
      {"     0.000   100.000     1.000   4    1", 4, true},
      {"     0.000   100.000     1.000   4 1   ", 4, false},  // trailing blanks
      {"     0.000   100.000     1.000   4     ", 4, false},  // blank field
      {"     0.000   100.000     1.000   4", 4, false},       // the line ends early
      {"     0.000   100.000     1.000  x4    1", 0, true},   // n no integer: 0 points
      {"                              2001   -7", 2001, true},
      {"                              2002    1", 2002, false},  // more than the tables
      {"                                -1    1", -1, false},
  };
  for (const Case& c : cases) {
    // The count is reported even when the header is refused, as with 2002 and -1, so a caller has
    // to look at valid before using points. An unreadable count gives 0 and is still valid.
    jovk::ExperimentHeader h = jovk::ParseExperimentHeader(c.line);
    EXPECT_EQ(h.points, c.points) << c.line;
    EXPECT_EQ(h.valid, c.valid) << c.line;
  }
}

TEST_F(JovkTest, ConvertsWithAndWithoutNormalising) {
  const std::string header = "     0.000   100.000     1.000   4    1";
  // The first n numbers are the x values and the next n the y values, however they are spread over
  // lines. With n = 4, the values 5 10 20 10 have the maximum 20, so Y turns the first into 5 / 20
  // = 0.250.
  struct Case {
    std::string values, flag;
    std::vector<std::string> points;
  } cases[] = {
      {crlf({"0 1 2 3", "5 10 20", "10"}),
       "Y",
       {"          0.000          0.250", "          1.000          0.500", "          2.000          1.000",
        "          3.000          0.500"}},
      {crlf({"0", "1", "2", "3", "5", "10", "20", "10", "", ""}),
       "y",
       {"          0.000          5.000", "          1.000         10.000", "          2.000         20.000",
        "          3.000         10.000"}},
      // Values beyond 2n are passed over.
      {"0 1 2 3 5 10 20 10 99 98 97",
       "N",
       {"          0.000          5.000", "          1.000         10.000", "          2.000         20.000",
        "          3.000         10.000"}},
  };
  for (const Case& c : cases) {
    put("IN.EXP", crlf({header}) + c.values);
    ini(c.flag);
    toolstest::ToolRun run = runTool("jovk", dir_, "<Enter>");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The count is right-aligned in 10 columns, and the title comes from the third parameter line,
    // not from the input.
    std::vector<std::string> expected = {"         4", "Converted"};
    expected.insert(expected.end(), c.points.begin(), c.points.end());
    EXPECT_EQ(get("OUT.XYP"), crlf(expected)) << c.values;
    const testsupport::ScreenDump& end = run.last();
    EXPECT_EQ(textPicture(end, {4, 6, 21, 6}), " Data points:    4");
    EXPECT_EQ(textPicture(end, {4, 15, 30, 15}), " Title         : Converted ");
    EXPECT_EQ(textPicture(end, {4, 13, 31, 13}), " Spectrum in ORVA-PC format ");
    EXPECT_EQ(end.at(4, 13).attr, 0x0B);
    EXPECT_EQ(textPicture(end, {4, 17, 29, 17}), " Lower limit   :     0.000");
    EXPECT_EQ(textPicture(end, {4, 18, 29, 18}), " Step width    :     1.000");
    EXPECT_EQ(screenRow(end, 22), "\u2551 Process finished, press any key. . ." + std::string(41, ' ') + "\u2551");
    EXPECT_EQ(toneList(end), std::vector<std::string>{"2200 Hz 400 ms"});
  }
}

TEST_F(JovkTest, InvalidHeadersAreRefusedWithTheReadMessage) {
  // The three headers fail for different reasons: a last field with trailing blanks, an empty
  // line, and a count of 2500 above the limit of 2001.
  for (const std::string header :
       {"     0.000   100.000     1.000   4 1   ", "", "                              2500    1"}) {
    put("IN.EXP", crlf({header, "1 2"}));
    ini("Y");
    toolstest::ToolRun run = runTool("jovk", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The picture spans 77 columns, 52 of text and 25 blanks, so leftovers of an earlier status
    // message would fail the comparison.
    EXPECT_EQ(textPicture(run.last(), {3, 22, 79, 22}),
              "File:  IN.EXP could not be read, press any key . . ." + std::string(25, ' '));
    EXPECT_EQ(toneList(run.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
    // The early end leaves the cursor off.
    EXPECT_TRUE(run.last().cursorHidden);
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP"))) << header;
  }
}

TEST_F(JovkTest, NoCountGivesAnEmptySpectrum) {
  // The count x4 reads as 0 points in a valid header, so the four values lie beyond 2n = 0 and are
  // ignored. The result is a file with just its count and title.
  put("IN.EXP", crlf({"     0.000   100.000     1.000  x4    1", "1 2 3 4"}));
  ini("N");
  toolstest::ToolRun run = runTool("jovk", dir_, "<Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(get("OUT.XYP"), crlf({"         0", "Converted"}));
  EXPECT_EQ(textPicture(run.last(), {4, 6, 21, 6}), " Data points:    0");
}

TEST_F(JovkTest, NormalisingMarkTogglesEveryTenthPoint) {
  std::string values;
  for (int i = 0; i < 25; ++i) values += std::to_string(i) + " ";
  for (int i = 0; i < 25; ++i) values += std::to_string(i + 1) + "\r\n";
  // The x values share one line and the y values stand one to a line. The last pair is 24 and 25,
  // and with the maximum 25 it becomes 24.000 and 1.000.
  put("IN.EXP", crlf({std::string(32, ' ') + "25    0"}) + values);
  ini("Y");
  toolstest::ToolRun run = runTool("jovk", dir_, "<Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(get("OUT.XYP").find("         24.000          1.000\r\n"), std::string::npos);
  // The finished message clears the status row, so the mark is checked on its own:
  // points 10 and 20 toggle it twice, from the lower half block to the upper one.
  tools::ToolScreen ts(pc::screen(), pc::console());
  jovk::ToggleBlockState t;
  for (int i = 0; i < 2; ++i) jovk::ToggleBlock(ts, t, 5, 5);
  EXPECT_EQ(pc::screen().cell(5, 5).ch, 0xDF);
  EXPECT_EQ(t.state, 1);
}

TEST_F(JovkTest, NoPositiveMaximumLeavesTheSpectrumAsItIs) {
  // The y values are -5 and 0, so the maximum is 0 and cannot serve as a divisor.
  put("IN.EXP", crlf({std::string(33, ' ') + "2    0", "1 2 -5 0"}));
  ini("Y");
  // The dump catches the message while it waits. The first Enter dismisses it, and the second
  // answers the finished message after the spectrum is written.
  toolstest::ToolRun run = runTool("jovk", dir_, "<Dump><Enter><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(screenRow(run.dumps.at(0), 22).find("not normalized"), std::string::npos);
  EXPECT_EQ(get("OUT.XYP"),
            crlf({"         2", "Converted", "          1.000         -5.000", "          2.000          0.000"}));
}

// A value wider than its field stays apart from the x before it; a quotient beyond the
// 6-byte real leaves the spectrum as it was read, after a message.
TEST_F(JovkTest, WideValuesAndQuotientsBeyondTheReal) {
  // 1e12 with three decimals takes 17 characters in a field of 15, so a separating blank is needed
  // to keep it from running into the x value.
  put("IN.EXP", crlf({std::string(33, ' ') + "2    0", "1 2 1e12 -1.7e38"}));
  ini("N");
  ASSERT_EQ(runTool("jovk", dir_, "<Enter>").exitCode, 0);
  EXPECT_EQ(get("OUT.XYP"), crlf({"         2", "Converted", "          1.000 1000000000000.000",
                                  "          2.000 " + pc::formatFixed(pc::Real48(-1.7e38L), 0, 3)}));
  // Here the maximum is 1e-30, and -1.7e38 / 1e-30 is about -1.7e68, far outside the 6-byte real.
  put("IN.EXP", crlf({std::string(33, ' ') + "2    0", "1 2 1e-30 -1.7e38"}));
  ini("Y");
  toolstest::ToolRun run = runTool("jovk", dir_, "<Dump><Enter><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_NE(screenRow(run.dumps.at(0), 22).find("leave the number range, spectrum not normalized"), std::string::npos)
      << screenRow(run.dumps.at(0), 22);
  // The unscaled 1e-30 prints as 0.000. Had the first point been normalised before the second
  // failed, it would read 1.000, so this shows that no partial scaling remains.
  EXPECT_NE(get("OUT.XYP").find("          1.000          0.000\r\n"), std::string::npos);
}

// The error output names the error, the file and, for a number, its line.
TEST_F(JovkTest, RunTimeErrorsEndWithTheirNumber) {
  ini("Y");
  toolstest::ToolRun missing = runTool("jovk", dir_, "");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.errors, "Runtime error 2 (File not found): IN.EXP\n");
  put("IN.EXP", crlf({std::string(33, ' ') + "2    0", "1 2", "x 0"}));
  toolstest::ToolRun bad = runTool("jovk", dir_, "");
  EXPECT_EQ(bad.exitCode, 106);
  EXPECT_EQ(bad.errors, "Runtime error 106 (Invalid numeric format): IN.EXP, line 3\n");
  EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
  // A value beyond the 6-byte real is a number that does not read.
  put("IN.EXP", crlf({std::string(33, ' ') + "2    0", "1 2 1.7e39 0"}));
  EXPECT_EQ(runTool("jovk", dir_, "").exitCode, 106);
  EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
  // IN.EXP still holds the value that gave 106, so getting 100 shows that the missing parameter
  // line is met before the values are read.
  put("JOVK.INI", crlf({"IN.EXP"}));
  toolstest::ToolRun noOutput = runTool("jovk", dir_, "");
  EXPECT_EQ(noOutput.exitCode, 100);
  EXPECT_EQ(noOutput.errors, "Runtime error 100 (Disk read error): JOVK.INI, line 2 is missing\n");
}

// A file with fewer values than its header promises is refused with the count found:
// nothing is padded with zeros, nothing written.
TEST_F(JovkTest, ShortFileIsRefused) {
  ini("Y");
  // Four points need 8 values. Seven lack the last y, four give the x values without any y, and
  // the blank line counts as 0 values.
  const std::pair<const char*, int> cases[] = {{"0 1 2 3 5 10 20", 7}, {"", 0}, {"0 1 2 3", 4}};
  for (const auto& [values, found] : cases) {
    SCOPED_TRACE(values);
    put("IN.EXP", crlf({"     0.000   100.000     1.000   4    1", values}));
    toolstest::ToolRun run = runTool("jovk", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string message =
        "File:  IN.EXP holds " + std::to_string(found) + " of its 8 values, press any key . . .";
    EXPECT_EQ(textAt(run.last(), 3, 22, message), message);
    EXPECT_EQ(toneList(run.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
  }
}

}  // namespace
