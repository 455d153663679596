// KELB run as the built program in a temporary directory under the headless backend.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "golden.h"
#include "run_support.h"
#include "tools/kelb/kelb.h"

namespace {

using testsupport::crlf;
using testsupport::textAt;
using testsupport::textPicture;
using testsupport::toneList;

using toolstest::runTool;

// Lays out KELB's input files in dir_ and takes its output apart. The helpers use fixed file
// names, so a test that runs the tool several times overwrites its own files and has to save what
// it wants to compare later.
class KelbRunTest : public TempDirTest {
 protected:
  // KELB.INI in the shell's layout.
  void ini(const std::string& window, const std::string& numbers, const std::string& flag = "N") {
    // The window line holds the low and high plot limits, then the low and high limits for
    // accepting lines. The numbers line holds minimum intensity, common width, steps, band width
    // factor and number of lines.
    put("KELB.INI", crlf({"TEST.FRE", "OUT.XYP", flag, window, numbers, "Title"}));
  }
  void lines(const std::vector<std::string>& records) {
    // The reader passes over one header line before the records, so a list without it would lose
    // its first spectral line.
    std::vector<std::string> all = {"  1   T"};
    all.insert(all.end(), records.begin(), records.end());
    put("TEST.FRE", crlf(all));
  }
  std::vector<std::string> outputLines() const {
    std::vector<std::string> out;
    std::string text = get("OUT.XYP");
    // Splits at CRLF: "63\r\nTitle\r\n" is cut at 0 and 4 and the loop ends at 11, so the last
    // CRLF adds no empty entry. Entry 0 is then the point count, entry 1 the title, and the points
    // start at entry 2.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  void expectScratchEmpty() const {
    // The scratch file is emptied, not removed. Its existence is asserted first because file_size
    // throws for a missing file.
    ASSERT_TRUE(std::filesystem::exists(path("KELB.TMP")));
    EXPECT_EQ(std::filesystem::file_size(path("KELB.TMP")), 0u);
  }
};

// One line at 100 Hz, width 1, factor 30, window 0..200, 62 steps: 63 points, the two
// zero end points and 61 from 85 to 115 Hz.
TEST_F(KelbRunTest, SingleLineMatchesItsGoldenSpectrumAndScreen) {
  lines({"   100.000     1.000"});
  ini("     0.000    200.000      0.000    200.000", "     0.001      1.000   62         30    1");
  const toolstest::ToolRun run = runTool("kelb", dir_, "<Dump><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  toolstest::expectGolden("kelb_single_line.xyp", get("OUT.XYP"));
  ASSERT_EQ(run.dumps.size(), 2u);
  toolstest::expectGoldenPicture("kelb_single_line.txt", run.dumps[0], {{2, 4, 79, 22}});
  EXPECT_EQ(run.dumps[0].tones, std::vector<std::string>{"2200 Hz 300 ms at 2500 ms"});

  const auto out = outputLines();
  ASSERT_EQ(out.size(), 65u);
  EXPECT_EQ(out[0], "63");
  EXPECT_EQ(out[1], "Title");
  EXPECT_EQ(out[2], "     0.000   0.00000");
  EXPECT_EQ(out[3], "    85.000   0.00111");
  EXPECT_EQ(out[30], "    98.500   0.10000");
  EXPECT_EQ(out[31], "    99.000   0.20000");
  EXPECT_EQ(out[32], "    99.500   0.50000");
  EXPECT_EQ(out[33], "   100.000   1.00000");
  EXPECT_EQ(out[63], "   115.000   0.00111");
  EXPECT_EQ(out[64], "   200.000   0.00000");
  expectScratchEmpty();

  const testsupport::ScreenDump& d = run.dumps[0];
  EXPECT_EQ(textAt(d, 4, 7, "Data points.............. :     63"), "Data points.............. :     63");
  EXPECT_EQ(textAt(d, 4, 16, "Effective spectrum-compression     : 15.00 % "),
            "Effective spectrum-compression     : 15.00 % ");
  EXPECT_EQ(textAt(d, 4, 18, "Point density 1 in  bands       :  2.10 Points/Hz"),
            "Point density 1 in  bands       :  2.10 Points/Hz");
  EXPECT_EQ(textAt(d, 3, 22, "Process finished, press any key..."), "Process finished, press any key...");
  EXPECT_EQ(toneList(d).back(), "2200 Hz 300 ms");
}

TEST(KelbBandStatus, NamesTheBandItsPointsAndItsWidth) {
  // The arguments are the band number, its points and its width in Hz; the text pads them to fixed
  // places, which this comparison pins down to the blank.
  EXPECT_EQ(kelb::BandStatusText(1, 61, 30), "  1. Main band width  61 points in      30.000 Hz . . . ");
}

// Two lines one band width apart share a band; a little farther apart they are two, and
// three bands share the points with a remainder. However the bands fall, the file holds
// the data points shown, steps + 1 (the band model once wrote one more for one band and
// fewer where the shares were cut).
TEST_F(KelbRunTest, BandsAndTheirPointCounts) {
  struct Case {
    std::vector<std::string> lines;
    const char* compression;
  } cases[] = {
      {{"   100.000     1.000", "   130.000     1.000"}, "20.00"},
      {{"   100.000     1.000", "   130.500     1.000"}, "20.00"},
      {{"   100.000     1.000", "   140.500     1.000", "   181.000     1.000"}, "30.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    lines(c.lines);
    ini("     0.000    300.000      0.000    300.000", "     0.001      1.000  100         30    2");
    const toolstest::ToolRun run = runTool("kelb", dir_, "<Dump><Enter>");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto out = outputLines();
    EXPECT_EQ(out[0], "101");
    EXPECT_EQ(out.size(), 101u + 2);
    EXPECT_EQ(textAt(run.dumps.at(0), 4, 7, "Data points.............. :    101"),
              "Data points.............. :    101");
    EXPECT_EQ(out[2], "     0.000   0.00000");
    EXPECT_EQ(out[3].substr(0, 10), "    85.000");
    EXPECT_EQ(out.back(), "   300.000   0.00000");
    EXPECT_EQ(textAt(run.last(), 41, 16, c.compression), c.compression);
  }
  // The two-band spectrum, its compression and densities.
  lines(cases[1].lines);
  const toolstest::ToolRun run = runTool("kelb", dir_, "<Dump><Enter>");
  toolstest::expectGolden("kelb_two_bands.xyp", get("OUT.XYP"));
  toolstest::expectGoldenPicture("kelb_two_bands.txt", run.dumps.at(0), {{2, 4, 79, 22}});
  EXPECT_EQ(run.dumps.at(0).tones, std::vector<std::string>{"2200 Hz 300 ms at 2500 ms"});
}

// A band cut at the window's low end: no leading zero point, the trailing one stays,
// and the points still number N.
TEST_F(KelbRunTest, BandCutAtTheWindow) {
  lines({"     5.000     1.000"});
  ini("     0.000    200.000      0.000    200.000", "     0.001      1.000   61         30    1");
  ASSERT_EQ(runTool("kelb", dir_, "<Enter>").exitCode, 0);
  const auto out = outputLines();
  EXPECT_EQ(out[0], "62");
  EXPECT_EQ(out[2].substr(0, 10), "     0.000");
  EXPECT_NE(out[2], "     0.000   0.00000");
  EXPECT_EQ(out[62], "    20.000   0.00111");
  EXPECT_EQ(out.back(), "   200.000   0.00000");
  EXPECT_EQ(out.size(), 64u);
}

// Line-specific widths: the editor shows the table; one width changed from 1 to 2 widens
// the band (the widest line sets the band width: 70..130 instead of 85..115) and the line.
TEST_F(KelbRunTest, WidthEditorChangesTheSpectrum) {
  lines({"   100.000     1.000"});
  const std::string window = "     0.000    200.000      0.000    200.000";
  const std::string numbers = "     0.001      1.000  122         30    1";
  ini(window, numbers, "y");  // lower case: no editor, so one key ends the run
  ASSERT_EQ(runTool("kelb", dir_, "<Enter>").exitCode, 0);
  auto out = outputLines();
  EXPECT_EQ(out[2 + 1], "    85.000   0.00111");
  EXPECT_EQ(out[2 + 57], "    99.000   0.20000");
  const std::string common = get("OUT.XYP");

  ini(window, numbers, "Y");
  const toolstest::ToolRun run = runTool("kelb", dir_, "<Right><Right>2<Enter><Dump><Esc><Dump><Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 3u);
  const testsupport::ScreenDump& editor = run.dumps[0];
  toolstest::expectGoldenPicture("kelb_width_editor.txt", editor, {{35, 5, 78, 18}, {2, 22, 79, 22}});
  EXPECT_TRUE(editor.tones.empty());
  EXPECT_EQ(textAt(editor, 3, 22, "Edit width at half height ...  Esc = Exit"),
            "Edit width at half height ...  Esc = Exit");
  EXPECT_EQ(textPicture(editor, {42, 7, 76, 7}), " Frequency    Intens.     w.at h-h ");
  EXPECT_EQ(textPicture(editor, {37, 8, 76, 8}), "   1    100.0000      1.0000      2.0000");
  EXPECT_EQ(textPicture(editor, {35, 5, 35, 5}), "\u250c");
  EXPECT_EQ(textPicture(editor, {78, 18, 78, 18}), "\u2518");

  toolstest::expectGolden("kelb_width_editor.xyp", get("OUT.XYP"));
  EXPECT_NE(get("OUT.XYP"), common);
  out = outputLines();
  ASSERT_EQ(out.size(), 125u);
  EXPECT_EQ(out[3], "    70.000   0.00111");
  EXPECT_EQ(out[2 + 57], "    98.000   0.20000");
  EXPECT_EQ(out[2 + 59], "    99.000   0.50000");
  EXPECT_EQ(out[2 + 61], "   100.000   1.00000");
  EXPECT_EQ(out[2 + 121], "   130.000   0.00111");
}

TEST_F(KelbRunTest, MissingParameterFileShowsTheMessageAndWritesNothing) {
  const toolstest::ToolRun run = runTool("kelb", dir_, "<Enter>");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(textPicture(run.last(), {3, 22, 79, 22}),
            "File <KELB.INI> could not be read, press any key..." + std::string(26, ' '));
  EXPECT_EQ(toneList(run.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
  EXPECT_EQ(listing(), "");
}

// Jobs that cannot be done: the message and tones, nothing written, exit code 0.
TEST_F(KelbRunTest, RefusedJobsWriteNoSpectrum) {
  std::vector<std::string> many;
  for (int i = 0; i < 1991; ++i) many.push_back(pc::formatFixed(10 + i * 0.05L, 10, 3) + "     1.000");
  struct Case {
    const char* name;
    std::vector<std::string> records;
    std::string numbers;
    std::string message;
    std::string window = "     0.000    200.000      0.000    200.000";
  } cases[] = {
      {"table overflow", many, "     0.001      1.000   61         30 1991",
       "More than 1990 lines in the window, nothing saved, press any key..."},
      {"header only",
       {},
       "     0.001      1.000   61         30    0",
       "No line in the window, nothing saved, press any key..."},
      {"blank record only",
       {""},
       "  -100.000      1.000   61         30    1",
       "No line in the window, nothing saved, press any key..."},
      {"no step",
       {"   100.000     1.000"},
       "     0.001      1.000    0         30    1",
       "Less than one data step, nothing saved, press any key..."},
      {"width 0",
       {"   100.000     1.000"},
       "     0.001      0.000   61         30    1",
       "A line has the width 0, nothing saved, press any key..."},
      {"factor 0",
       {"   100.000     1.000"},
       "     0.001      1.000   61          0    1",
       "The bands have no width in the plot window, nothing saved, press any key..."},
      {"line beyond the plot window",
       {"   300.000     1.000"},
       "     0.001      1.000   61         30    1",
       "No band in the plot window: the line window must overlap it, press any key...",
       "     0.000    200.000      0.000    400.000"},
      // Its band would lie beyond plotHi, below its own low edge, and hand the band at
      // 100 twice the budget.
      {"band beyond the plot window",
       {"   100.000     1.000", "   230.000     1.000"},
       "     0.001      1.000   61         30    2",
       "No band in the plot window: the line window must overlap it, press any key...",
       "     0.000    200.000      0.000    300.000"},
      {"lines out of order",
       {"   150.000     1.000", "   100.000     1.000"},
       "     0.001      1.000   61         30    2",
       "The lines are not in ascending order, nothing saved, press any key..."},
      {"negative lines",
       {"   100.000    -1.000"},
       "   -10.000      1.000   61         30    1",
       "The spectrum has no maximum above 0, nothing saved, press any key..."},
      // Arithmetic beyond the 6-byte real: a band width of 30 x 1e37 Hz.
      {"huge width",
       {"   100.000     1.000"},
       "     0.001       1e37   61         30    1",
       "The values leave the number range, nothing saved, press any key..."},
      // A plot window of 1e-38 Hz: its band lies beyond it, which is told before any
      // arithmetic could leave the range.
      {"tiny plot window",
       {"   100.000     1.000"},
       "     0.001      1.000   61         30    1",
       "No band in the plot window: the line window must overlap it, press any key...",
       "     0.000      1e-38      0.000    200.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path("KELB.TMP"));
    lines(c.records);
    ini(c.window, c.numbers);
    const toolstest::ToolRun run = runTool("kelb", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(textAt(run.last(), 3, 22, c.message), c.message);
    EXPECT_EQ(run.last().at(3, 22).attr, 0x8B);
    EXPECT_EQ(toneList(run.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
    if (std::filesystem::exists(path("KELB.TMP"))) expectScratchEmpty();
  }
}

// A line list that is a device or a FIFO is refused at once (access denied), without
// reading for ever or waiting for a writer.
TEST_F(KelbRunTest, DevicesAndPipesAreNoLineList) {
  ASSERT_EQ(mkfifo(path("PIPE.FRE").c_str(), 0600), 0);
  for (const std::string list : {"/dev/zero", "PIPE.FRE"}) {
    SCOPED_TRACE(list);
    put("KELB.INI", crlf({list, "OUT.XYP", "N", "0 200 0 200", "0.001 1 61 30 1", "T"}));
    const toolstest::ToolRun run = runTool("kelb", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 5) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
  }
}

// I/O failures end KELB through the error box with the run-time error number; the box
// names the file, and for a number the line. An empty KELB.INI stops at its first line.
TEST_F(KelbRunTest, RunTimeErrorsShowTheErrorBoxAndEndWithTheirNumber) {
  struct Case {
    const char* name;
    std::vector<std::string> ini;
    int code;
    const char* place;
  } cases[] = {
      {"missing line list", {"NONE.FRE", "OUT.XYP", "N", "0 200 0 200", "0.001 1 61 30 1", "T"}, 2, "NONE.FRE"},
      {"bad number", {"TEST.FRE", "OUT.XYP", "N", "0 2OO 0 200", "0.001 1 61 30 1", "T"}, 106, "KELB.INI, line 4"},
      {"bad number on line 5",
       {"TEST.FRE", "OUT.XYP", "N", "0 200 0 200", "0.001 1 6l 30 1", "T"},
       106,
       "KELB.INI, line 5"},
      {"steps beyond 16 bits",
       {"TEST.FRE", "OUT.XYP", "N", "0 200 0 200", "0.001 1 99999 30 1", "T"},
       201,
       "KELB.INI, line 5"},
      {"number beyond the 6-byte real",
       {"TEST.FRE", "OUT.XYP", "N", "0 1.7e39 0 200", "0.001 1 61 30 1", "T"},
       106,
       "KELB.INI, line 4"},
      {"output directory missing",
       {"TEST.FRE", "NODIR/OUT.XYP", "N", "0 200 0 200", "0.001 1 61 30 1", "T"},
       3,
       "NODIR/OUT.XYP"},
      {"empty parameter file", {}, 100, "KELB.INI, line 1 is missing"},
      {"no numbers", {"TEST.FRE", "OUT.XYP", "N"}, 100, "KELB.INI, line 4 is missing"},
  };
  lines({"   100.000     1.000"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("KELB.INI", crlf(c.ini));
    const toolstest::ToolRun run = runTool("kelb", dir_, "<Dump><Enter>");
    EXPECT_EQ(run.exitCode, c.code) << run.errors;
    ASSERT_FALSE(run.dumps.empty());
    const std::string shown = textPicture(run.dumps[0], {1, 1, 80, 25}, true);
    EXPECT_NE(shown.find("Run-time error " + std::to_string(c.code)), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::string("║ ") + c.place + " "), std::string::npos) << shown;
    EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
  }
}

// A job that its bands refuse is refused before the width editor opens, so that no edit
// is lost: the editor never shows, one key ends the run.
TEST_F(KelbRunTest, JobTheBandsRefuseEndsBeforeTheWidthEditor) {
  lines({"   300.000     1.000"});
  ini("     0.000    200.000      0.000    400.000", "     0.001      1.000   61         30    1", "Y");
  const toolstest::ToolRun run = runTool("kelb", dir_, "<Dump><Enter>");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::string message = "No band in the plot window: the line window must overlap it, press any key...";
  EXPECT_EQ(textAt(run.dumps.at(0), 3, 22, message), message);
  EXPECT_EQ(textPicture(run.dumps[0], {1, 1, 80, 25}, true).find("w.at h-h"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path("OUT.XYP")));
}

// An output path that names the line list, by any spelling, is refused before anything
// is written: the list stays, no scratch file is made.
TEST_F(KelbRunTest, OutputNamingTheLineListIsRefused) {
  lines({"   100.000     1.000"});
  const std::string list = get("TEST.FRE");
  for (const char* output : {"TEST.FRE", "test.fre", "./TEST.FRE"}) {
    SCOPED_TRACE(output);
    put("KELB.INI", crlf({"TEST.FRE", output, "N", "0 200 0 200", "0.001 1 61 30 1", "T"}));
    const toolstest::ToolRun run = runTool("kelb", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string message = "The output file is the line list itself, nothing saved, press any key...";
    EXPECT_EQ(textAt(run.last(), 3, 22, message), message);
    EXPECT_EQ(get("TEST.FRE"), list);
    EXPECT_EQ(listing(), "KELB.INI TEST.FRE ");
  }
}

}  // namespace
