// DUNO run as the built program in a temporary directory under the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "golden.h"
#include "platform/core/textio.h"
#include "run_support.h"
#include "tools/common/tools.h"

namespace {

using testsupport::crlf;
using testsupport::textAt;
using testsupport::textPicture;
using testsupport::toneList;

using toolstest::runTool;

// Runs the real program for each case: the test writes DUNO.INI and the line list into a temporary
// directory, starts DUNO with a key script and examines the files, pictures and tones it leaves.
class DunoRunTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The default list has a single line at 100 with intensity 1, which lets the expected points
    // be worked out by hand.
    put("TEST.FRE", crlf({"  1   T", "   100.000     1.000"}));
  }
  // DUNO.INI in the shell's layout.
  void ini(const std::string& window, const std::string& numbers, const std::string& title = "Title") {
    // The order of the six lines is fixed: line list, output, N to skip the editor (Y opens it),
    // window, numbers and title.
    put("DUNO.INI", crlf({"TEST.FRE", "OUT.XYP", "N", window, numbers, title}));
  }
  // The y text of each x text of the output.
  std::map<std::string, std::string> points() const {
    std::map<std::string, std::string> byX;
    const std::string text = get("OUT.XYP");
    // Skips two header lines, the number of points and the title: the inner search finds the end
    // of the first, the outer one the end of the second.
    std::size_t at = text.find("\r\n", text.find("\r\n") + 2) + 2;
    // A point is ten characters of x and ten of y. Both stay text, so the number format is checked
    // along with the value. Every line, the last included, must end in CR LF for the loop to end.
    for (; at < text.size(); at = text.find("\r\n", at) + 2) byX[text.substr(at, 10)] = text.substr(at + 10, 10);
    return byX;
  }
  void expectPoints(const std::vector<std::pair<std::string, std::string>>& expected) const {
    const auto byX = points();
    for (const auto& [x, y] : expected) {
      // A missing x stops this helper with its name, before at() could throw.
      ASSERT_TRUE(byX.count(x)) << x;
      EXPECT_EQ(byX.at(x), y) << "x " << x;
    }
  }
};

const char* kWindow = "    90.000    110.000      90.000    110.000";

TEST_F(DunoRunTest, AbsorptionMatchesItsGoldenSpectrumAndScreen) {
  ini(kWindow, "     0.001      1.000   20    1 100.00");
  const toolstest::ToolRun run = runTool("duno", dir_, "<Dump><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  toolstest::expectGolden("duno_absorption.xyp", get("OUT.XYP"));
  toolstest::expectGoldenPicture("duno_absorption.txt", run.dumps.at(0), {{2, 4, 79, 22}});
  EXPECT_EQ(run.dumps.at(0).tones, std::vector<std::string>{"2200 Hz 400 ms at 2500 ms"});
  EXPECT_EQ(get("OUT.XYP").substr(0, 13), "  21\r\nTitle\r\n");
  EXPECT_EQ(points().size(), 21u);
  // For width 1 a point at distance d from the line has 1 / (1 + 4d²): 1/5 at 1 Hz, 1/17 at 2,
  // 1/37 at 3 and 1/401 at 10. Twenty steps over 90-110 put the points 1 Hz apart.
  expectPoints({{"    97.000", "   0.02703"},
                {"    98.000", "   0.05882"},
                {"    99.000", "   0.20000"},
                {"   100.000", "   1.00000"},
                {"   101.000", "   0.20000"},
                {"   102.000", "   0.05882"},
                {"   103.000", "   0.02703"},
                {"    90.000", "   0.00249"},
                {"   110.000", "   0.00249"}});
  EXPECT_EQ(std::filesystem::file_size(path("DUNO.TMP")), 0u);
  EXPECT_EQ(toneList(run.dumps[0]).back(), "2200 Hz 400 ms");
}

TEST_F(DunoRunTest, DispersionIsAntisymmetric) {
  ini(kWindow, "     0.001      1.000   20    1   0.00");
  ASSERT_EQ(runTool("duno", dir_, "<Enter>").exitCode, 0);
  toolstest::expectGolden("duno_dispersion.xyp", get("OUT.XYP"));
  // Dispersion goes as 2d / (1 + 4d²), which is 0.4 at 1 Hz and 4/17 at 2 Hz. The output is scaled
  // to its largest point, so these become 1 and 0.58824, with the sign changing at the line.
  expectPoints({{"    98.000", "  -0.58824"},
                {"    99.000", "  -1.00000"},
                {"   100.000", "   0.00000"},
                {"   101.000", "   1.00000"},
                {"   102.000", "   0.58824"}});
}

TEST_F(DunoRunTest, HalfAbsorptionHalfDispersion) {
  ini(kWindow, "     0.001      1.000   20    1  50.00");
  ASSERT_EQ(runTool("duno", dir_, "<Enter>").exitCode, 0);
  // The halves are added and then scaled by the 0.5 at the centre: at 101 0.1 + 0.2 = 0.3 gives
  // 0.6, at 99 0.1 - 0.2 = -0.1 gives -0.2.
  expectPoints({{"    99.000", "  -0.20000"}, {"   100.000", "   1.00000"}, {"   101.000", "   0.60000"}});
}

// Lines farther than 30 widest widths from a point add nothing to it.
TEST_F(DunoRunTest, CutOffAtThirtyWidths) {
  ini("    60.000    140.000      60.000    140.000", "     0.001      1.000   80    1 100.00");
  ASSERT_EQ(runTool("duno", dir_, "<Enter>").exitCode, 0);
  EXPECT_EQ(points().size(), 81u);
  // 70 and 130 are exactly 30 widths away and still count, with 1/3601 = 0.00028. One step farther
  // the sum would be 0.00026, but the line is left out and the point is zero.
  expectPoints({{"    70.000", "   0.00028"},
                {"   130.000", "   0.00028"},
                {"    69.000", "   0.00000"},
                {"   131.000", "   0.00000"},
                {"   140.000", "   0.00000"}});
}

// The editor reaches every cell: line 2's intensity raised from 0.5 to 2 makes it the
// top; line 1 is then (1 + 2/401) / (2 + 1/401) of it.
TEST_F(DunoRunTest, EditorChangesAnIntensity) {
  put("TEST.FRE", crlf({"  1   T", "    95.000     1.000", "   105.000     0.500"}));
  put("DUNO.INI", crlf({"TEST.FRE", "OUT.XYP", "Y", kWindow, "     0.001      1.000   20    2 100.00", "Title"}));
  const toolstest::ToolRun run = runTool("duno", dir_, "<Down><Right>2<Enter><Dump><Esc><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(textPicture(run.dumps.at(0), {42, 7, 76, 7}), " Frequency    Intens.     w.a.h-h. ");
  EXPECT_EQ(textPicture(run.dumps.at(0), {37, 9, 76, 9}), "   2    105.0000      2.0000      1.0000");
  expectPoints({{"    95.000", "   0.50187"}, {"   105.000", "   1.00000"}});
}

TEST_F(DunoRunTest, TitleIsCutTo68Characters) {
  ini(kWindow, "     0.001      1.000   20    1 100.00", std::string(80, 'T'));
  const toolstest::ToolRun run = runTool("duno", dir_, "<Enter>");
  ASSERT_EQ(run.exitCode, 0);
  // The title starts after the six characters of the count line, "  21" and CR LF; 70 characters
  // are its 68 and its line end.
  EXPECT_EQ(get("OUT.XYP").substr(6, 70), std::string(68, 'T') + "\r\n");
}

TEST_F(DunoRunTest, MissingParameterFileAndRefusedJobs) {
  toolstest::ToolRun run = runTool("duno", dir_, "<Enter>");
  EXPECT_EQ(run.exitCode, 0);
  // The spaces fill the message of 51 characters up to the 77 columns of the row, so no rest of
  // other text may stand behind it.
  EXPECT_EQ(textPicture(run.last(), {3, 22, 79, 22}),
            "File <DUNO.INI> could not be read, press any key..." + std::string(26, ' '));

  std::vector<std::string> many = {"  1   T"};
  // 2728 lines are one more than the limit. They run from 10 to 146.35 in steps of 0.05, so all
  // are inside the window of 0 to 500.
  for (int i = 0; i < 2728; ++i) many.push_back(pc::formatFixed(10 + i * 0.05L, 10, 3) + "     1.000");
  put("MANY.FRE", crlf(many));
  put("DUNO.INI", crlf({"MANY.FRE", "OUT.XYP", "N", "0 500 0 500", "0.001 1 20 2728 100", "T"}));
  run = runTool("duno", dir_, "<Enter>");
  EXPECT_EQ(run.exitCode, 0);
  const std::string message = "More than 2727 lines in the window, nothing saved, press any key...";
  EXPECT_EQ(textAt(run.last(), 3, 22, message), message);
  EXPECT_EQ(toneList(run.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
  EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));

  // No line in the window, no step (a step of width infinity), only a negative line
  // (no maximum to scale by): the message, no output; the scratch file stays empty.
  put("TEST.FRE", crlf({"  1   T", "   100.000    -1.000"}));
  const struct {
    const char* window;
    const char* numbers;
    std::string message;
  } refused[] = {
      {"   150.000    160.000     150.000    160.000", "     0.001      1.000   20    1 100.00",
       "No line in the window, nothing saved, press any key..."},
      {kWindow, "   -10.000      1.000    0    1 100.00", "Less than one data step, nothing saved, press any key..."},
      {kWindow, "   -10.000      1.000   20    1 100.00", std::string(tools::kNoMaximumText)},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.message);
    ini(c.window, c.numbers);
    run = runTool("duno", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(textAt(run.last(), 3, 22, c.message), c.message);
    EXPECT_EQ(toneList(run.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
    // Depending on how far a job gets, the scratch file may not exist; if it does, it must be
    // empty.
    if (std::filesystem::exists(path("DUNO.TMP"))) { EXPECT_EQ(std::filesystem::file_size(path("DUNO.TMP")), 0u); }
  }
}

// A width of 1e-38 Hz makes the absorption of a line of intensity 10 leave the 6-byte
// range: the job is refused instead of ending with a floating overflow.
TEST_F(DunoRunTest, ArithmeticBeyondTheRealIsRefused) {
  put("TEST.FRE", crlf({"  1   T", "   100.000    10.000"}));
  // 1e-38 still fits the 6-byte real, so the parameter itself can be read and it is the arithmetic
  // that goes out of range.
  ini(kWindow, "     0.001      1e-38   20    1 100.00");
  const toolstest::ToolRun run = runTool("duno", dir_, "<Enter>");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::string message(tools::kOutOfRangeText);
  EXPECT_EQ(textAt(run.last(), 3, 22, message), message);
  EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
  EXPECT_EQ(std::filesystem::file_size(path("DUNO.TMP")), 0u);
}

TEST_F(DunoRunTest, RunTimeErrorShowsTheErrorBox) {
  ini(kWindow, "     0.001      1.000   20    1 abs");
  const toolstest::ToolRun run = runTool("duno", dir_, "<Dump><Enter>");
  EXPECT_EQ(run.exitCode, 106);
  const std::string shown = textPicture(run.dumps.at(0), {1, 1, 80, 25}, true);
  EXPECT_NE(shown.find("Run-time error 106"), std::string::npos) << shown;
  EXPECT_NE(shown.find("║ DUNO.INI, line 5 "), std::string::npos) << shown;
}

// An output path that names the line list is refused before anything is written.
TEST_F(DunoRunTest, OutputNamingTheLineListIsRefused) {
  const std::string list = get("TEST.FRE");
  // The output is written in small letters and the list in capitals: names are compared without
  // regard to case.
  put("DUNO.INI", crlf({"TEST.FRE", "test.fre", "N", kWindow, "     0.001      1.000   20    1 100.00", "T"}));
  const toolstest::ToolRun run = runTool("duno", dir_, "<Enter>");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::string message = "The output file is the line list itself, nothing saved, press any key...";
  EXPECT_EQ(textAt(run.last(), 3, 22, message), message);
  EXPECT_EQ(get("TEST.FRE"), list);
  // The directory holds just the two input files, so the refusal came before the scratch file was
  // made.
  EXPECT_EQ(listing(), "DUNO.INI TEST.FRE ");
}

}  // namespace
