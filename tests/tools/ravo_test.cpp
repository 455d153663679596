/*
 * Runs the built ravo program on small spectra and checks the mixed spectrum it writes, its
 * screens, its tones and its error output. The fixture puts two input spectra in a temporary
 * directory, ini() writes the parameter file that names them, and runTool then starts the program
 * with a key script, so the files must be in place before that call. A <Dump> key keeps the screen
 * of a message before <Enter> dismisses it, while last() gives the screen at the end of the run.
 * Refusals show a message and still exit with 0; unreadable input ends the run with an error code
 * instead.
 */
#include "tools/ravo/ravo.h"

#include <gtest/gtest.h>

#include "run_support.h"

namespace {

using testsupport::crlf;
using testsupport::screenRow;
using testsupport::textAt;
using testsupport::textPicture;
using testsupport::toneList;

using toolstest::runTool;

std::string spectrum(const std::string& count, const std::vector<std::string>& points) {
  std::vector<std::string> lines = {count, "one"};
  lines.insert(lines.end(), points.begin(), points.end());
  return crlf(lines);
}

// Both spectra have steps of 1 and y values that add up to 4, so each has an integral of 4 and the
// normalised results can be worked out by hand.
const std::vector<std::string> kS1 = {"0 0", "1 1", "2 2", "3 1", "4 0"};
const std::vector<std::string> kS2 = {"0 0", "1 0", "2 4", "3 0", "4 0"};

class RavoTest : public TempDirTest {
 protected:
  void SetUp() override {
    // The base class finishes its set-up before any file is put into its directory.
    TempDirTest::SetUp();
    put("S1.XYP", spectrum("5", kS1));
    put("S2.XYP", spectrum("5", kS2));
  }
  // The order of the lines is the format the program reads: number of spectra, their paths,
  // weights, spins, output path, title, method. Weights and spins come as whole lines, so a test
  // controls their columns, and they move down one line with each further path.
  void ini(const std::vector<std::string>& paths, const std::string& weights, const std::string& spins, int method) {
    std::vector<std::string> lines = {" " + std::to_string(paths.size())};
    lines.insert(lines.end(), paths.begin(), paths.end());
    lines.insert(lines.end(), {weights, spins, "OUT.XYP", "mixed", "  " + std::to_string(method)});
    put("RAVO.INI", crlf(lines));
  }
  // Builds the expected output for the x values 0 to 4, each in 15 columns with 5 decimals, with
  // the y text appended as given. The count is fixed at 5, so the caller must pass five results.
  static std::vector<std::string> result(const std::vector<std::string>& r) {
    std::vector<std::string> lines = {"5", "mixed"};
    for (std::size_t i = 0; i < r.size(); ++i)
      lines.push_back(pc::formatFixed(static_cast<long double>(i), 15, 5) + r[i]);
    return lines;
  }
};

// Method 0 gives y times weight times spins over the integral: the peak of S1 becomes 2 x 2 x 3 /
// 4 = 3. Method 1 subtracts the normalised spectra, 2/4 - 4/4 = -0.5 at the peak, and method 2 the
// plain intensities, 2 - 4 = -2.
TEST_F(RavoTest, MixesByMethod) {
  struct Case {
    std::vector<std::string> paths;
    std::string weights, spins;
    int method;
    std::vector<std::string> r;
    // For the results 0.25, -0.5 and 0.25 the squares add up to 0.375; over the 5 points that is
    // 0.075, whose root is 0.273861. Method 2 gives 6 / 5 = 1.2 and the root 1.095445.
    std::string variance;  // row 10 from column 4, empty: no line
  } cases[] = {
      {{"S1.XYP"},
       "   2.00",
       "  3",
       0,
       {"        0.00000", "        1.50000", "        3.00000", "        1.50000", "        0.00000"},
       ""},
      {{"S1.XYP", "S2.XYP"},
       "   1.00  -1.00",
       "  1  1",
       1,
       {"        0.00000", "        0.25000", "       -0.50000", "        0.25000", "        0.00000"},
       "Variance...... : \u03c3 =   0.273861"},
      // Method 0 with a negative second weight also shows the variance; spins 0 count as 1.
      {{"S1.XYP", "S2.XYP"},
       "   1.00  -1.00",
       "  0  0",
       0,
       {"        0.00000", "        0.25000", "       -0.50000", "        0.25000", "        0.00000"},
       "Variance...... : \u03c3 =   0.273861"},
      // A third spectrum takes no part in the subtraction but is checked.
      {{"S1.XYP", "S2.XYP", "S1.XYP"},
       "   1.00   1.00   1.00",
       "  0  0  0",
       2,
       {"        0.00000", "        1.00000", "       -2.00000", "        1.00000", "        0.00000"},
       "Variance...... : \u03c3 =   1.095445"},
  };
  for (const Case& c : cases) {
    ini(c.paths, c.weights, c.spins, c.method);
    toolstest::ToolRun run = runTool("ravo", dir_, "<Enter>");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(get("OUT.XYP"), crlf(result(c.r))) << c.method;
    const testsupport::ScreenDump& end = run.last();
    if (c.variance.empty()) {
      EXPECT_EQ(screenRow(end, 10).find("Variance"), std::string::npos);
    } else {
      EXPECT_EQ(textAt(end, 4, 10, c.variance), c.variance) << c.method;
    }
    // The nine blanks make up the 44 columns compared, so remains of a longer text there would be
    // noticed.
    EXPECT_EQ(textPicture(end, {3, 22, 46, 22}), "Process finished, press any key ..." + std::string(9, ' '));
    EXPECT_EQ(toneList(end), std::vector<std::string>{"2200 Hz 400 ms"});
    // Without this a later case that wrote nothing could pass on the file of the case before it.
    std::filesystem::remove(path("OUT.XYP"));
  }
}

TEST_F(RavoTest, ParameterBoxAndSummary) {
  // The first line claims 999 points where five follow.
  put("S1.XYP", spectrum("999", kS1));
  ini({"S1.XYP", "S2.XYP"}, "   1.00  -1.00", "  1  2", 1);
  toolstest::ToolRun run = runTool("ravo", dir_, "<Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const testsupport::ScreenDump& end = run.last();
  EXPECT_EQ(textPicture(end, {3, 5, 77, 5}), " No. of spectra :  2" + std::string(55, ' '));
  for (auto [row, text] : {std::pair{6, " Spectrum No.   :     1      2 "},
                           {7, " Weight factor:    1.00  -1.00 "},
                           {8, " No. of spins . :     1      2 "},
                           {9, " Connection method: Subtracting normalized integrals.          "}})
    EXPECT_EQ(textAt(end, 3, row, text), text);
  // Column 25 holds the last digit of the first spectrum's entry in both rows, the 1 in row 6 and
  // the final 0 of 1.00 in row 7, so the two checks tell the attributes of these rows apart.
  EXPECT_EQ(end.at(25, 6).attr, 0x0B);
  EXPECT_EQ(end.at(25, 7).attr, 0x02);
  // The block shows the spectrum read last, number 2, with its first and last x as the limits.
  EXPECT_EQ(textPicture(end, {4, 13, 19, 13}), " Spectrum-No.  2");
  EXPECT_EQ(end.at(4, 13).attr, 0x70);
  EXPECT_EQ(textPicture(end, {4, 16, 25, 16}), " Data points   :     5");
  EXPECT_EQ(textPicture(end, {4, 17, 42, 17}), " limits        :     0.000 |      4.000");
  EXPECT_EQ(textPicture(end, {4, 18, 29, 18}), " Step width    :     1.000");
  // The count on the first line is not used: the result counts the points read.
  EXPECT_EQ(get("OUT.XYP").substr(0, 3), "5\r\n");
}

// A shift of 0.01 in x is still accepted and one of 0.0101 is refused; a missing last point is
// refused too, as the spectrum then ends at 3 instead of 4. Method 2 is needed because the second
// spectra are 0 throughout, and a spectrum with an integral of 0 is refused under method 0.
TEST_F(RavoTest, SpectraOffTheGridAreRefused) {
  auto shifted = [](const std::string& by) {
    std::vector<std::string> points;
    for (int i = 0; i < 5; ++i) points.push_back(std::to_string(i) + by + " 0");
    return points;
  };
  struct Case {
    std::vector<std::string> second;
    int messages;
  } cases[] = {
      {shifted(".0101"), 1}, {shifted(".01"), 0}, {{"0 0", "1 0", "2 0", "3 0"}, 1},  // one point fewer
  };
  for (const Case& c : cases) {
    put("S2.XYP", spectrum("5", c.second));
    ini({"S1.XYP", "S2.XYP"}, "   1.00  -1.00", "  1  1", 2);
    // A refused run waits twice, at the message and at the common end, hence two <Enter> keys. An
    // accepted run waits only at the end, and there the dump shows the finished screen.
    toolstest::ToolRun run = runTool("ravo", dir_, "<Dump><Enter><Enter>");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    if (c.messages == 0) {
      EXPECT_TRUE(std::filesystem::exists(path("OUT.XYP")));
    } else {
      EXPECT_EQ(textPicture(run.dumps.at(0), {3, 22, 79, 22}),
                "LORENTZ spectra do not have identical limits, press any key..." + std::string(15, ' '));
      EXPECT_EQ(run.dumps.at(0).at(3, 22).attr, 0x8B);
      EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
      EXPECT_EQ(toneList(run.last()), std::vector<std::string>{"2200 Hz 400 ms"});
    }
    std::filesystem::remove(path("OUT.XYP"));
  }
}

TEST_F(RavoTest, SpectraThatCannotBeMixedAreRefusedWithAMessage) {
  std::vector<std::string> big, uneven = {"0 1", "1 1", "2 1", "4 1", "5 1"};
  // 2002 points are one above the limit. Their steps are even and their y values are 1, so that
  // nothing but the count can cause the refusal.
  for (int i = 0; i < 2002; ++i) big.push_back(std::to_string(i) + " 1");
  struct Case {
    std::string file;
    int method;
    std::string message;
  } cases[] = {
      {spectrum("2002", big), 0, "LORENTZ spectrum  1 has more than 2001 points"},
      {spectrum("5", uneven), 0, "LORENTZ spectrum  1 has uneven x steps"},
      {spectrum("1", {"7 1"}), 0, "LORENTZ spectrum  1 has fewer than 2 points"},
      {spectrum("5", {"0 0", "1 0", "2 0", "3 0", "4 0"}), 0, "LORENTZ spectrum  1 has an integral of 0"},
      {spectrum("5", kS1), 2, "Subtracting intensities needs two LORENTZ spectra"},
  };
  for (const Case& c : cases) {
    put("ONE.XYP", c.file);
    ini({"ONE.XYP"}, "   1.00", "  1", c.method);
    toolstest::ToolRun run = runTool("ravo", dir_, "<Dump><Enter><Enter>");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The columns compared are exactly as many as the message is long, so what follows it in the
    // row is left open.
    EXPECT_EQ(textPicture(run.dumps.at(0), {3, 22, 2 + static_cast<int>(c.message.size()), 22}), c.message);
    // These two tones go with a message that stops the work; the single 2200 Hz tone of 400 ms
    // belongs to the common end.
    EXPECT_EQ(toneList(run.dumps.at(0)), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP"))) << c.message;
  }
  // More than ten spectra in RAVO.INI.
  put("RAVO.INI", crlf({"11"}));
  // The parameter file ends after its count, yet the answer is a message and exit code 0, not a
  // run-time error for the lines that do not follow.
  toolstest::ToolRun many = runTool("ravo", dir_, "<Dump><Enter><Enter>");
  EXPECT_EQ(many.exitCode, 0);
  EXPECT_NE(screenRow(many.dumps.at(0), 22).find("1 to 10 LORENTZ spectra"), std::string::npos);
}

// Arithmetic the 6-byte real cannot hold refuses the mix; results wider than their fields
// stay apart from their x.
TEST_F(RavoTest, ValuesBeyondTheRealAndWideResults) {
  // Each x fits the 6-byte real, but the step between them, 3.4e38, does not.
  put("ONE.XYP", spectrum("2", {"-1.7e38 0", "1.7e38 1"}));
  ini({"ONE.XYP"}, "   1.00", "  1", 0);
  toolstest::ToolRun run = runTool("ravo", dir_, "<Dump><Enter><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string message(tools::kOutOfRangeText);
  EXPECT_EQ(textAt(run.dumps.at(0), 3, 22, message), message);
  EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));

  // x steps of 1e-12 give an integral of 4e-12 and results near 2.5e11 and 5e11.
  put("ONE.XYP", spectrum("5", {"0 0", "1e-12 1", "2e-12 2", "3e-12 1", "4e-12 0"}));
  ASSERT_EQ(runTool("ravo", dir_, "<Enter>").exitCode, 0);
  const std::string out = get("OUT.XYP");
  // The peak is 2 / 4e-12 = 5e11. At that size neighbouring 6-byte reals lie 0.5 apart, so the
  // .50000 is one rounding step. The number needs 18 columns instead of 15 and must still have a
  // blank before it.
  EXPECT_NE(out.find("\r\n        0.00000 500000000000.50000\r\n"), std::string::npos) << out;
  // This text would appear if 2.5e11 were written straight after its x without a blank.
  EXPECT_EQ(out.find("0.00000250"), std::string::npos) << out;
}

// The fourth point has a bad y, so reading stops with three points and the last x is 2, not 3.
// This holds for later points only: a bad number in the second point ends the run with error 106,
// as the test of file failures shows.
TEST_F(RavoTest, AGarbledPointEndsThePointsWithoutCounting) {
  put("G.XYP", spectrum("5", {"0 0", "1 1", "2 2", "3 x", "4 0"}));
  ini({"G.XYP"}, "   1.00", "  1", 2);  // refused (no second spectrum) after the summary
  toolstest::ToolRun run = runTool("ravo", dir_, "<Dump><Enter><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(textPicture(run.dumps.at(0), {4, 16, 25, 16}), " Data points   :     3");
  EXPECT_EQ(textPicture(run.dumps.at(0), {4, 17, 42, 17}), " limits        :     0.000 |      2.000");
}

TEST_F(RavoTest, FailuresOfFilesAreShownOrEndTheRun) {
  ini({"S1.XYP"}, "   1.00", "  1", 0);
  // Only the output path is changed, to a directory that does not exist, so the inputs are read
  // normally and creating the result is what fails.
  put("RAVO.INI", get("RAVO.INI").replace(get("RAVO.INI").find("OUT.XYP"), 7, "NO/DIR/OUT.XYP"));
  toolstest::ToolRun noDir = runTool("ravo", dir_, "<Dump><Enter><Enter>");
  EXPECT_EQ(noDir.exitCode, 0) << noDir.errors;
  const std::string created = "File  <NO/DIR/OUT.XYP> could not be created!       ";
  EXPECT_EQ(textAt(noDir.dumps.at(0), 3, 22, created), created);
  EXPECT_EQ(toneList(noDir.dumps.at(0)), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
  // After the message the run still goes through the common end; the dump holds only the tones
  // sounded since the dump before.
  EXPECT_EQ(toneList(noDir.last()), std::vector<std::string>{"2200 Hz 400 ms"});

  // The error output names the error, the file and, for a number, its line.
  struct Case {
    std::string s1;
    int code;
    const char* errors;
  } cases[] = {
      {"", 2, "Runtime error 2 (File not found): S1.XYP"},
      {spectrum("x", kS1), 106, "Runtime error 106 (Invalid numeric format): S1.XYP, line 1"},
      {spectrum("5", {"0 0", "1 y"}), 106, "Runtime error 106 (Invalid numeric format): S1.XYP, line 4"},
      {spectrum("5", {"0 0", "1 1.7e39"}), 106, "Runtime error 106 (Invalid numeric format): S1.XYP, line 4"},
  };
  for (const Case& c : cases) {
    // The fixture has already written S1.XYP. It must go, so that the case with empty text really
    // runs without the file.
    std::filesystem::remove(path("S1.XYP"));
    if (!c.s1.empty()) put("S1.XYP", c.s1);
    ini({"S1.XYP"}, "   1.00", "  1", 0);
    // No keys are given, because a run-time error ends the program without waiting for one.
    toolstest::ToolRun run = runTool("ravo", dir_, "");
    EXPECT_EQ(run.exitCode, c.code) << c.s1;
    EXPECT_EQ(run.errors, std::string(c.errors) + "\n");
  }
  put("RAVO.INI", crlf({" 2", "S1.XYP", "S2.XYP", "   1.00   x"}));
  toolstest::ToolRun badWeight = runTool("ravo", dir_, "");
  EXPECT_EQ(badWeight.exitCode, 106);
  EXPECT_EQ(badWeight.errors, "Runtime error 106 (Invalid numeric format): RAVO.INI, line 4\n");
}

}  // namespace
