// The built orva-pc under the headless backend: key scripts typed into the whole
// program in a working directory of its own, the screen at the script's <Dump> marks,
// the files it leaves and its exit code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/headless_run.h"
#include "dataset_test_util.h"
#include "platform/headless/headless.h"
#include "screen_picture.h"

namespace {

using datasettest::readFile;
using screentest::attrs;
using screentest::picture;
using screentest::repeat;
using screentest::Snapshot;
using screentest::text;

// The colours of palette 0 and the kit: the desktop and SAY texts blue on grey, the
// titles white on red, the menu bar and row 25 black on grey.
constexpr std::uint8_t kDesktop = 0x71;
constexpr std::uint8_t kTitle = 0x4F;
constexpr std::uint8_t kKit = 0x70;
const screentest::Legend kLegend = {{kDesktop, '.'}, {kTitle, 'A'}, {kKit, 'k'}, {0x08, 's'}};

// Enough virtual time for the logo to go by itself.
const std::string kPastLogo = "<Wait 6000>";
const std::string kDesktopRow = repeat("█", 80);

struct ProgramRun {
  int exitCode = -1;
  std::vector<Snapshot> dumps;
  std::string errors;
};

class ShellProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "config");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old != nullptr) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  }
  void TearDown() override {
    if (oldConfig_.empty())
      unsetenv("XDG_CONFIG_HOME");
    else
      setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
  }

  ProgramRun run(const std::string& keys, const char* videoMode = "3") {
    const std::string dump = dir.file(".dump"), err = dir.file(".stderr");
    std::filesystem::remove(dump);
    ProgramRun r;
    r.exitCode = runHeadless(std::string(ORVA_BIN_DIR) + "/orva-pc", keys, dump, err, dir.path().string(), videoMode);
    r.dumps = screentest::markerDumps(dump);
    r.errors = readFile(err);
    return r;
  }

  std::string file(const std::string& name) const { return readFile(dir.file(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }

  datasettest::ScratchDir dir;

 private:
  std::string oldConfig_;
};

// ORVA-PC.INI as File, Exit writes it on a first run: the program defaults, the current
// directory as the DataDirectory, ResumeFlag and LaunchCode 0.
const std::string kFirstSettings = datasettest::crlf({
    "  14   2   1",
    " 0  20    200.00    100.00",
    " 0",
    "YNN",
    " 4 1 1",
    " 20.00 30.00 25.00 20.00",
    " 25.00  3  1",
    "",
    std::string(29, ' '),
    "untitled.orv",
    " 0",
});

TEST_F(ShellProgramTest, FirstStartShowsLogoThenMenusDataWindowAndStatusLine) {
  const ProgramRun r = run("<Wait 3000><Dump>" + kPastLogo + "<Dump>");
  EXPECT_EQ(r.exitCode, pc::kHeadlessKeysRanOut) << r.errors;
  ASSERT_EQ(r.dumps.size(), 2u);

  // After about 3 s the logo stands over the desktop, with its shadow.
  EXPECT_EQ(text(r.dumps[0], 1, 7, 80, 19), picture(R"(
████████████████████████████████████████████████████████████████████████████████
██████┌─────────────────────────────────────────────────────────────────┐███████
██████│                      ORVA-PC, V1.0E  940708                     │███████
██████│        Simulation of NMR spectra of coupled spin systems        │███████
██████│ 2 to 8 nuclei, scalar and dipolar couplings, molecular symmetry │███████
██████│                                                                 │███████
██████│    Shell with data windows, spectrum viewer and HP-GL plots     │███████
██████│ Engine ORVA, tools KELB, DUNO, RAVO, JOVK, ZOLT, editor VASKPAD │███████
██████│                                                                 │███████
██████│                   For 80 x 25 text terminals                    │███████
██████│     Its data and results are files of the working directory     │███████
██████└─────────────────────────────────────────────────────────────────┘███████
████████████████████████████████████████████████████████████████████████████████)"));
  EXPECT_EQ(r.dumps[0].at(7, 8).attr, 112);
  EXPECT_EQ(r.dumps[0].at(74, 9).attr, 0x08);  // the shadow

  // After 100 ticks: the menu bar, data window 1, the hint and the FileIndicator.
  const Snapshot& s = r.dumps[1];
  EXPECT_EQ(text(s, 1, 1, 80, 3), picture(R"(
  File  Edit  Window  Graphics  NMR  Options  F1=Help
████████████████████████████████████████████████████████████████████████████████
╔═ MAIN PARAMETERS ════════════════════════════════════════════════════════════╗)"));
  EXPECT_EQ(text(s, 1, 24, 80, 25), kDesktopRow + "\n" +
                                        "  Press Alt or F10 for Menu." + std::string(32, ' ') + "File:  UNTITLED.ORV");
  EXPECT_EQ(text(s, 61, 25, 79, 25), "File:  UNTITLED.ORV");
  EXPECT_EQ(attrs(s, 1, 2, 80, 2, kLegend), std::string(80, '.'));
  EXPECT_EQ(attrs(s, 3, 3, 19, 3, kLegend), std::string(17, 'A'));
  EXPECT_EQ(attrs(s, 1, 25, 80, 25, kLegend), std::string(80, 'k'));
}

TEST_F(ShellProgramTest, AltF4AtOnceEndsWithCodeZeroAndWritesTheSettingsAndLaunchCode) {
  const ProgramRun r = run(kPastLogo + "<Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(file("CONTROL.INI"), " 0\r\n");
  EXPECT_EQ(file("ORVA-PC.INI"), kFirstSettings);
  // The kit's record is kept outside the working directory, where *.ini are cleaned up.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config/orva-pc/toolbox.cfg"));
}

// A key before the logo's time ends the logo and does nothing else.
TEST_F(ShellProgramTest, KeyEndsTheLogoAndIsDropped) {
  const ProgramRun r = run("<Wait 500><PgUp><Dump>");
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(text(r.dumps[0], 3, 3, 19, 3), " MAIN PARAMETERS");
}

TEST_F(ShellProgramTest, ExitWithAModifiedDatasetAsksFirst) {
  // File, New, the spin count 4, the form left; Alt+F4 asks, No keeps the program.
  const std::string edit = kPastLogo + "<F10><Enter>N<Down><Down>4<Enter><Esc><Dump><Alt-F4><Dump>";
  ProgramRun r = run(edit + "N<Dump>");
  EXPECT_EQ(r.exitCode, pc::kHeadlessKeysRanOut) << r.errors;
  EXPECT_FALSE(exists("CONTROL.INI"));
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(text(r.dumps[0], 3, 11, 40, 11), "Number of spins............. :      4");
  EXPECT_EQ(text(r.dumps[0], 61, 25, 80, 25), "File:  untitled.orv");
  EXPECT_EQ(text(r.dumps[1], 23, 10, 58, 15), picture(R"(
╔══════════════════════════════════╗
║ Ignore all changes ?untitled.orv ║
║                                  ║
║                                  ║
║            Yes     No            ║
╚══════════════════════════════════╝)"));
  EXPECT_EQ(text(r.dumps[2], 1, 3, 80, 23), text(r.dumps[0], 1, 3, 80, 23));

  r = run(edit + "Y");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(file("CONTROL.INI"), " 0\r\n");
}

TEST_F(ShellProgramTest, PageKeysWrapTheDataWindowsUntilTheDatasetIsClosed) {
  const ProgramRun r = run(kPastLogo + "<PgUp><Dump><PgDn><Dump><PgDn><Dump><F10><Enter>C<Dump><PgUp><PgDn><Dump>");
  ASSERT_EQ(r.dumps.size(), 5u);
  EXPECT_EQ(text(r.dumps[0], 3, 3, 21, 3), " OUTPUT PARAMETERS");
  EXPECT_EQ(text(r.dumps[1], 3, 3, 19, 3), " MAIN PARAMETERS");
  EXPECT_EQ(text(r.dumps[2], 3, 3, 44, 3), " ISO-VALUES/FREQUENCIES/COUPLING CONSTANTS");
  for (const Snapshot& closed : {r.dumps[3], r.dumps[4]}) {
    EXPECT_EQ(text(closed, 1, 2, 80, 24), repeat(kDesktopRow + "\n", 22) + kDesktopRow);
    EXPECT_EQ(text(closed, 1, 25, 80, 25), "  Press Alt or F10 for Menu.");
  }
}

TEST_F(ShellProgramTest, PrintWithoutAPrinterSaysSoAndACancelledReportPrintShowsNothing) {
  setenv("ORVA_LPT1", (dir.path() / "no-such-dir/lpt1").c_str(), 1);
  const ProgramRun r = run(kPastLogo + "<Dump><F10><Enter>P<Dump><Enter><Alt-N>P<Dump>");
  unsetenv("ORVA_LPT1");
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(text(r.dumps[1], 26, 11, 55, 15), picture(R"(
╔════════════════════════════╗
║ Printer is not responding! ║
║                            ║
║             OK             ║
╚════════════════════════════╝)"));
  EXPECT_EQ(text(r.dumps[2], 1, 1, 80, 25), text(r.dumps[0], 1, 1, 80, 25));
}

// The settings windows through the menus: what they took is in ORVA-PC.INI after Exit
// and comes back at the next start, and the printer chosen there prints the listing.
TEST_F(ShellProgramTest, SettingsWindowsAreSavedAndReadBackAndTheListingGoesToTheChosenPort) {
  const ProgramRun first = run(kPastLogo + "<Alt-F>T2<Enter>10<Enter>27~69~<Enter>2<Enter>" +
                               "<Alt-G>PAB plot<Enter><Enter><Enter>N<Enter><Enter><Enter><Alt-F4>");
  EXPECT_EQ(first.exitCode, 0) << first.errors;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = file("ORVA-PC.INI").find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(file("ORVA-PC.INI").substr(at, end - at));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[3], "NNN");
  EXPECT_EQ(lines[4], "10 2 2");
  EXPECT_EQ(lines[8], "27~69~" + std::string(23, ' '));

  setenv("ORVA_LPT2", dir.file("lpt2.out").c_str(), 1);
  const ProgramRun second = run(kPastLogo + "<Alt-F>T<Dump><Esc><Alt-F>P");
  unsetenv("ORVA_LPT2");
  ASSERT_EQ(second.dumps.size(), 1u);
  EXPECT_EQ(text(second.dumps[0], 8, 8, 72, 18), picture(R"(
╔═ Printer Setup ═══════════════════════════════════════════════╗
║                                                               ║
║ Printer on (1=LPT1 ; 2=LPT2) : 2                              ║
║                                                               ║
║ Left Margin for Printer .....: 10                             ║
║                                                               ║
║ Printer Initialization String: 27~69~                         ║
║                                                               ║
║ Plotter on (1=LPT1 ;  2=LPT2): 2                              ║
║                                                               ║
╚═══════════════════════════════════════════════════════════════╝)"));
  const std::string printed = file("lpt2.out");
  EXPECT_EQ(printed.substr(0, 15), "\x1b" "E" + std::string(10, ' ') + "===");
  EXPECT_NE(printed.find("\r\n          Number of Spins :  2\r\n"), std::string::npos);
  const std::string last = std::string(10, ' ') + "Number of data points : 2001\r\n\f";
  EXPECT_EQ(printed.substr(printed.size() - last.size()), last);
  EXPECT_FALSE(exists("LPT1.PRN"));
}

// The settings of a shell that comes back from a hand-over with `launchCode`, the
// dataset AB.ORV open.
std::string settingsAfterHandOver(const std::string& launchCode) {
  return datasettest::crlf({"  14   2   1", " 0  20    200.00    100.00", " 1", "YNN", " 4 1 1",
                            " 20.00 30.00 25.00 20.00", " 25.00  3  1", "", std::string(29, ' '), "AB.ORV",
                            launchCode});
}

// After the engine ran on a dataset that asks for the Lorentzian plot, the viewer opens
// on its spectrum at once, without the logo; F9 leaves it for the menus. After another
// program, or without the plot, the menus come at once.
TEST_F(ShellProgramTest, AfterTheEngineTheViewerOpensOnTheDatasetsSpectrum) {
  const std::string ab = readFile(std::string(ORVA_SOURCE_DIR) + "/examples/AB.ORV");
  datasettest::writeFile(dir.file("AB.XYP"), datasettest::crlf({"     3", "AB QUARTET", "       80.00000        0.00000",
                                                                "      110.00000        1.00000",
                                                                "      140.00000        0.00000"}));
  const std::string png = dir.file("viewer.png");
  setenv("ORVA_GRAPHICS_ADAPTER", "vga", 1);
  setenv("ORVA_GRAPHICS_PNG", png.c_str(), 1);
  struct Case {
    std::string launchCode;
    std::string mask;
    bool viewer;
  } cases[] = {{" 2", "192", true}, {" 3", "192", false}, {" 2", "128", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("launch code" + c.launchCode + ", mask " + c.mask);
    std::string dataset = ab;
    dataset.replace(3, 3, c.mask);
    datasettest::writeFile(dir.file("AB.ORV"), dataset);
    datasettest::writeFile(dir.file("ORVA-PC.INI"), settingsAfterHandOver(c.launchCode));
    std::filesystem::remove(png);
    const ProgramRun r = run(std::string("<Wait 100>") + (c.viewer ? "<F9>" : "") + "<Dump>");
    EXPECT_EQ(r.exitCode, pc::kHeadlessKeysRanOut) << r.errors;
    EXPECT_EQ(std::filesystem::exists(png), c.viewer);
    // The viewer's guard: the stored launch code is cleared, so a restart opens no viewer.
    const std::string settings = file("ORVA-PC.INI");
    EXPECT_EQ(settings.substr(settings.size() - 4), c.viewer ? " 0\r\n" : c.launchCode + "\r\n");
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(text(r.dumps[0], 1, 1, 80, 3), picture(R"(
  File  Edit  Window  Graphics  NMR  Options  F1=Help
████████████████████████████████████████████████████████████████████████████████
╔═ MAIN PARAMETERS ════════════════════════════════════════════════════════════╗)"));
    EXPECT_EQ(text(r.dumps[0], 3, 8, 40, 8), "Title: AB QUARTET");
    EXPECT_EQ(text(r.dumps[0], 67, 25, 80, 25), "File:  AB.ORV");
  }
  unsetenv("ORVA_GRAPHICS_ADAPTER");
  unsetenv("ORVA_GRAPHICS_PNG");
}

// On a monochrome screen the desktop and the SAY texts are black on grey, the titles
// grey on black.
TEST_F(ShellProgramTest, MonochromeScreenUsesTheMonochromeColourSet) {
  const ProgramRun r = run(kPastLogo + "<Dump>", "7");
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(r.dumps[0].at(1, 2).attr, 0x70);
  EXPECT_EQ(r.dumps[0].at(3, 6).attr, 0x70);
  EXPECT_EQ(r.dumps[0].at(4, 3).attr, 0x07);
}

}  // namespace
