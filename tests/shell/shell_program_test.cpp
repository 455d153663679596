// The built orva-pc under the headless backend: key scripts typed into the whole
// program in a working directory of its own, the screen at the script's <Dump> marks,
// the files it leaves and its exit code. Its help comes from the help files the build
// put beside it (found there without DADADOZ), its kit's record from a config directory
// of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "support/support.h"
#include "dataset_test_util.h"
#include "engine_runner.h"
#include "platform/text/headless/headless.h"
#include "headless_typing.h"

namespace {

using datasettest::readFile;
using screentest::picture;
using screentest::repeat;
using screentest::Snapshot;
using testsupport::attrPicture;
using testsupport::textPicture;

// The colours of palette 0 and the kit: the desktop and SAY texts blue on grey, the
// titles white on red, the menu bar and row 25 black on grey.
constexpr std::uint8_t kDesktop = 0x71;
constexpr std::uint8_t kTitle = 0x4F;
constexpr std::uint8_t kKit = 0x70;
constexpr std::uint8_t kHighlight = 0x1F;  // the kit's highlighted item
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
    unsetenv("DADADOZ");
  }
  void TearDown() override {
    if (oldConfig_.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
    unsetenv("ORVA_GRAPHICS_ADAPTER");
    unsetenv("ORVA_GRAPHICS_PNG");
  }

  ProgramRun run(const std::string& keys, const char* videoMode = "3") {
    const std::string dump = dir.file(".dump"), err = dir.file(".stderr");
    std::filesystem::remove(dump);
    ProgramRun r;
    r.exitCode = testsupport::runHeadless(std::string(ORVA_BIN_DIR) + "/orva-pc", keys, dump, err, dir.path().string(),
                                          videoMode);
    r.dumps = screentest::markerDumps(dump);
    r.errors = readFile(err);
    return r;
  }

  std::string file(const std::string& name) const { return readFile(dir.file(name)); }
  // AB.XYP, a spectrum of three points, in the working directory; the viewer's graphics
  // screen a VGA that is written to the PNG file returned.
  std::string spectrumAndViewerPng() {
    datasettest::writeFile(dir.file("AB.XYP"),
                           datasettest::crlf({"     3", "AB QUARTET", "       80.00000        0.00000",
                                              "      110.00000        1.00000", "      140.00000        0.00000"}));
    const std::string png = dir.file("viewer.png");
    setenv("ORVA_GRAPHICS_ADAPTER", "vga", 1);
    setenv("ORVA_GRAPHICS_PNG", png.c_str(), 1);
    return png;
  }
  // The kit's record as the program left it.
  std::string record() const { return readFile(dir.path() / "config/orva-pc/toolbox.cfg"); }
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
  EXPECT_EQ(textPicture(r.dumps[0], {1, 7, 80, 19}, true), picture(R"(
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
  EXPECT_EQ(textPicture(s, {1, 1, 80, 3}, true), picture(R"(
  File  Edit  Window  Graphics  NMR  Options  F1=Help
████████████████████████████████████████████████████████████████████████████████
╔═ MAIN PARAMETERS ════════════════════════════════════════════════════════════╗)"));
  EXPECT_EQ(textPicture(s, {1, 24, 80, 25}, true),
            kDesktopRow + "\n" + "  Press Alt or F10 for Menu." + std::string(32, ' ') + "File:  UNTITLED.ORV");
  EXPECT_EQ(textPicture(s, {61, 25, 79, 25}, true), "File:  UNTITLED.ORV");
  EXPECT_EQ(attrPicture(s, {1, 2, 80, 2}, kLegend), std::string(80, '.'));
  EXPECT_EQ(attrPicture(s, {3, 3, 19, 3}, kLegend), std::string(17, 'A'));
  EXPECT_EQ(attrPicture(s, {1, 25, 80, 25}, kLegend), std::string(80, 'k'));
}

TEST_F(ShellProgramTest, AltF4AtOnceEndsWithCodeZeroAndWritesTheSettingsAndLaunchCode) {
  const ProgramRun r = run(kPastLogo + "<Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(file("CONTROL.INI"), " 0\r\n");
  EXPECT_EQ(file("ORVA-PC.INI"), kFirstSettings);
  // The kit's record is kept outside the working directory, where *.ini are cleaned up.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config/orva-pc/toolbox.cfg"));
}

// File, Exit says in one box which of its files could not be written (a directory
// stands in the file's place), and ends all the same.
TEST_F(ShellProgramTest, ExitSaysWhenItsFilesCannotBeWritten) {
  struct Case {
    std::vector<const char*> blocked;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {{"CONTROL.INI"}, {"CONTROL.INI cannot be written: access denied"}},
      {{"CONTROL.INI", "ORVA-PC.INI"},
       {"ORVA-PC.INI: access denied", "The settings have not been saved.",
        "CONTROL.INI cannot be written: access denied"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked.size());
    for (const char* name : {"CONTROL.INI", "ORVA-PC.INI"}) std::filesystem::remove_all(dir.path() / name);
    for (const char* name : c.blocked) std::filesystem::create_directory(dir.path() / name);
    const ProgramRun r = run(kPastLogo + "<Alt-F4><Dump><Enter>");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.dumps.size(), 1u);
    const std::string box = textPicture(r.dumps[0], {1, 1, 80, 25}, true);
    for (const std::string& line : c.said)
      EXPECT_NE(box.find("║ " + line + " "), std::string::npos) << line << "\n" << box;
    EXPECT_NE(box.find(" OK "), std::string::npos) << box;
  }
}

// A key before the logo's time ends the logo and does nothing else.
TEST_F(ShellProgramTest, KeyEndsTheLogoAndIsDropped) {
  const ProgramRun r = run("<Wait 500><PgUp><Dump>");
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(textPicture(r.dumps[0], {3, 3, 19, 3}, true), " MAIN PARAMETERS");
}

TEST_F(ShellProgramTest, ExitWithAModifiedDatasetAsksFirst) {
  // File, New, the spin count 4, the form left; Alt+F4 asks, No keeps the program.
  const std::string edit = kPastLogo + "<F10><Enter>N<Down><Down>4<Enter><Esc><Dump><Alt-F4><Dump>";
  ProgramRun r = run(edit + "N<Dump>");
  EXPECT_EQ(r.exitCode, pc::kHeadlessKeysRanOut) << r.errors;
  EXPECT_FALSE(exists("CONTROL.INI"));
  ASSERT_EQ(r.dumps.size(), 3u);
  EXPECT_EQ(textPicture(r.dumps[0], {3, 11, 40, 11}, true), "Number of spins............. :      4");
  EXPECT_EQ(textPicture(r.dumps[0], {61, 25, 80, 25}, true), "File:  untitled.orv");
  EXPECT_EQ(textPicture(r.dumps[1], {23, 10, 58, 15}, true), picture(R"(
╔══════════════════════════════════╗
║ Ignore all changes ?untitled.orv ║
║                                  ║
║                                  ║
║            Yes     No            ║
╚══════════════════════════════════╝)"));
  EXPECT_EQ(textPicture(r.dumps[2], {1, 3, 80, 23}, true), textPicture(r.dumps[0], {1, 3, 80, 23}, true));

  r = run(edit + "Y");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(file("CONTROL.INI"), " 0\r\n");
}

TEST_F(ShellProgramTest, PageKeysWrapTheDataWindowsUntilTheDatasetIsClosed) {
  const ProgramRun r = run(kPastLogo + "<PgUp><Dump><PgDn><Dump><PgDn><Dump><F10><Enter>C<Dump><PgUp><PgDn><Dump>");
  ASSERT_EQ(r.dumps.size(), 5u);
  EXPECT_EQ(textPicture(r.dumps[0], {3, 3, 21, 3}, true), " OUTPUT PARAMETERS");
  EXPECT_EQ(textPicture(r.dumps[1], {3, 3, 19, 3}, true), " MAIN PARAMETERS");
  EXPECT_EQ(textPicture(r.dumps[2], {3, 3, 44, 3}, true), " ISO-VALUES/FREQUENCIES/COUPLING CONSTANTS");
  for (const Snapshot& closed : {r.dumps[3], r.dumps[4]}) {
    EXPECT_EQ(textPicture(closed, {1, 2, 80, 24}, true), repeat(kDesktopRow + "\n", 22) + kDesktopRow);
    EXPECT_EQ(textPicture(closed, {1, 25, 80, 25}, true), "  Press Alt or F10 for Menu.");
  }
}

TEST_F(ShellProgramTest, PrintWithoutAPrinterSaysSoAndACancelledReportPrintShowsNothing) {
  setenv("ORVA_LPT1", (dir.path() / "no-such-dir/lpt1").c_str(), 1);
  const ProgramRun r = run(kPastLogo + "<Dump><F10><Enter>P<Dump><Enter><Alt-N>P<Dump><Esc><Dump>");
  unsetenv("ORVA_LPT1");
  ASSERT_EQ(r.dumps.size(), 4u);
  EXPECT_EQ(textPicture(r.dumps[1], {26, 11, 55, 15}, true), picture(R"(
╔════════════════════════════╗
║ Printer is not responding! ║
║                            ║
║             OK             ║
╚════════════════════════════╝)"));
  EXPECT_EQ(textPicture(r.dumps[2], {9, 3, 72, 3}, true),
            "╔═══════════════════ Printing report file: ════════════════════╗");
  EXPECT_EQ(textPicture(r.dumps[3], {1, 1, 80, 25}, true), textPicture(r.dumps[0], {1, 1, 80, 25}, true));
}

// NMR, Print Report: the report chosen in the dialog goes to the printer as it stands.
TEST_F(ShellProgramTest, PrintReportPrintsTheReportChosenInTheDialog) {
  datasettest::writeFile(dir.file("CASE.LST"), datasettest::crlf({"REPORT OF CASE 1", "  LINES 12"}));
  const ProgramRun r = run(kPastLogo + "<Alt-N>P<Enter><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  const std::string printed = file("LPT1.PRN");
  // Each line behind the printer's left margin.
  const std::size_t first = printed.find("REPORT OF CASE 1\r\n");
  EXPECT_NE(first, std::string::npos) << printed;
  EXPECT_NE(printed.find("  LINES 12\r\n", first), std::string::npos) << printed;
}

// File, Open: the datasets of the working directory in the kit's dialog, AB.ORV chosen
// in its list; its window and its whole name on row 25.
TEST_F(ShellProgramTest, OpenChoosesTheDatasetInTheFileDialog) {
  for (const char* name : {"AABB.ORV", "AB.ORV"})
    std::filesystem::copy_file(std::string(ORVA_SOURCE_DIR) + "/examples/" + name, dir.file(name));
  const ProgramRun r = run(kPastLogo + "<F10><Enter>O<Dump><Down><Enter><Dump><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_EQ(textPicture(r.dumps[0], {9, 3, 72, 5}, true), picture(R"(
╔══════════════════ Select ORVA-File to load ══════════════════╗
║                                                              ║
║  Name:  AABB.ORV                                             ║)"));
  EXPECT_EQ(textPicture(r.dumps[0], {11, 8, 40, 11}, true), picture(R"(
┌─ *.ORV ─────────────────────
│ AABB.ORV
│ AB.ORV
│ ../)"));
  EXPECT_EQ(textPicture(r.dumps[1], {3, 8, 40, 8}, true), "Title: AB QUARTET");
  const std::string indicator = "File:  " + dir.file("AB.ORV");
  EXPECT_EQ(textPicture(r.dumps[1], {80 - int(indicator.size()), 25, 79, 25}, true), indicator);
}

// The settings of a shell that comes back from a hand-over with `launchCode`, the
// dataset AB.ORV open.
std::string settingsAfterHandOver(const std::string& launchCode) {
  return datasettest::crlf({"  14   2   1", " 0  20    200.00    100.00", " 1", "YNN", " 4 1 1",
                            " 20.00 30.00 25.00 20.00", " 25.00  3  1", "", std::string(29, ' '), "AB.ORV",
                            launchCode});
}

// The file dialogs take the name the user types: File, Open, Tab and a name replaces the
// proposed one; Save As writes exactly the typed name with the ".ORV" rule, cut at the
// name's last '.', and asks before it replaces another file. Every file is checked.
class NamesTyped : public ShellProgramTest {
 protected:
  void SetUp() override {
    ShellProgramTest::SetUp();
    for (const char* name : {"AABB.ORV", "AB.ORV"}) {
      example[name] = readFile(std::string(ORVA_SOURCE_DIR) + "/examples/" + name);
      datasettest::writeFile(dir.file(name), example[name]);
    }
  }
  // The names in the working directory that end in ".ORV", sorted.
  std::vector<std::string> datasets() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().extension() == ".ORV") names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::map<std::string, std::string> example;
  // File, Open, AB.ORV typed over the proposed AABB.ORV.
  const std::string openAb = kPastLogo + "<F10><Enter>O<Tab>AB.ORV<Enter>";
};

TEST_F(NamesTyped, OpenTakesTheTypedNameAndF4WritesOnlyThatFile) {
  const ProgramRun r = run(openAb + "<Dump><F4><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(textPicture(r.dumps[0], {3, 8, 40, 8}, true), "Title: AB QUARTET");
  const std::string indicator = "File:  " + dir.file("AB.ORV");
  EXPECT_EQ(textPicture(r.dumps[0], {80 - int(indicator.size()), 25, 79, 25}, true), indicator);
  EXPECT_EQ(file("AABB.ORV"), example["AABB.ORV"]);
  EXPECT_EQ(datasets(), (std::vector<std::string>{"AABB.ORV", "AB.ORV"}));
}

TEST_F(NamesTyped, SaveAsANewNameWritesItAndLeavesTheOpenFile) {
  const ProgramRun r = run(openAb + "<F10><Enter>A<Dump>NEW1<Enter><Dump><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 2u);
  // The proposed name selected in the dialog, its directory the dataset's.
  EXPECT_NE(textPicture(r.dumps[0], {11, 12, 70, 12}, true).find("AB.ORV"), std::string::npos)
      << textPicture(r.dumps[0], {11, 12, 70, 12}, true);
  EXPECT_EQ(r.dumps[0].at(19, 12).attr, kHighlight);
  EXPECT_EQ(file("AB.ORV"), example["AB.ORV"]);
  EXPECT_EQ(file("AABB.ORV"), example["AABB.ORV"]);
  EXPECT_EQ(file("NEW1.ORV").substr(0, 18), " 1 192 AB QUARTET ");
  EXPECT_EQ(datasets(), (std::vector<std::string>{"AABB.ORV", "AB.ORV", "NEW1.ORV"}));
  const std::string indicator = "File:  " + dir.file("NEW1.ORV");
  EXPECT_EQ(textPicture(r.dumps[1], {80 - int(indicator.size()), 25, 79, 25}, true), indicator);
}

// A name with two dots is cut at its last: ab.v2.orv is saved as AB.V2.ORV, and the
// simulation of it names AB.V2.LST, .SCR, .XYP and .FRE, which the engine writes.
TEST_F(NamesTyped, SaveAsADottedNameKeepsItAndTheSimulationWritesItsFiles) {
  REQUIRE_ENGINE();
  const ProgramRun r = run(openAb + "<F10><Enter>Aab.v2.orv<Enter><Alt-N>S<Enter>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(file("AB.ORV"), example["AB.ORV"]);
  EXPECT_EQ(file("AB.V2.ORV").substr(0, 18), " 1 192 AB QUARTET ");
  const std::string base = "'" + dir.file("AB.V2");
  EXPECT_EQ(file("ORVA.CON"),
            datasettest::crlf({base + ".ORV'", base + ".LST'", base + ".SCR'", base + ".XYP'", base + ".FRE'"}));
  EXPECT_EQ(file("CONTROL.INI"), " 2\r\n");
  ASSERT_EQ(datasettest::runEngine(dir), 0) << file("CONSOLE.TXT");
  EXPECT_NE(file("AB.V2.LST").find("AB QUARTET"), std::string::npos);
  for (const char* written : {"AB.V2.SCR", "AB.V2.XYP", "AB.V2.FRE"}) EXPECT_TRUE(exists(written)) << written;
  EXPECT_FALSE(exists("AB.LST"));
}

// Save As onto another dataset asks first: no goes back to the dialog (Esc then leaves
// everything), yes writes it.
TEST_F(NamesTyped, SaveAsOntoAnotherFileAsksFirst) {
  ProgramRun r = run(openAb + "<F10><Enter>AAABB<Enter><Dump>N<Esc><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_NE(textPicture(r.dumps[0], {1, 1, 80, 25}, true).find("AABB.ORV exists. Replace it? (Y/N)"), std::string::npos)
      << textPicture(r.dumps[0], {1, 1, 80, 25}, true);
  EXPECT_EQ(file("AABB.ORV"), example["AABB.ORV"]);
  EXPECT_EQ(file("AB.ORV"), example["AB.ORV"]);

  r = run(openAb + "<F10><Enter>AAABB<Enter>Y<Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(file("AABB.ORV").substr(0, 18), " 1 192 AB QUARTET ");
  EXPECT_EQ(file("AB.ORV"), example["AB.ORV"]);
}

// A dataset that exists but cannot be opened (a pipe, which no user can read as a file)
// says why and keeps the dataset that was open; a name that is not there starts a new
// dataset under exactly that name.
TEST_F(NamesTyped, OpenOfAnUnreadableFileSaysWhyAndANewNameStartsADataset) {
  ASSERT_EQ(mkfifo(dir.file("BAD.ORV").c_str(), 0600), 0);
  const ProgramRun r = run(openAb + "<F10><Enter>O<Tab>BAD.ORV<Enter><Dump><Enter><Dump><F4>" +
                           "<F10><Enter>O<Tab>newset<Enter><Dump><Alt-F4>Y");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 3u);
  // The box puts the path on a line of its own and the reason under it.
  const std::string box = textPicture(r.dumps[0], {1, 1, 80, 25}, true);
  EXPECT_NE(box.find(dir.file("BAD.ORV")), std::string::npos) << box;
  EXPECT_NE(box.find("cannot be opened: it is not a regular file"), std::string::npos) << box;
  EXPECT_EQ(textPicture(r.dumps[1], {3, 8, 40, 8}, true), "Title: AB QUARTET");
  const std::string ab = "File:  " + dir.file("AB.ORV");
  EXPECT_EQ(textPicture(r.dumps[1], {80 - int(ab.size()), 25, 79, 25}, true), ab);
  struct stat st {};
  ASSERT_EQ(stat(dir.file("BAD.ORV").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  const std::string fresh = "File:  " + dir.file("NEWSET");
  EXPECT_EQ(textPicture(r.dumps[2], {80 - int(fresh.size()), 25, 79, 25}, true), fresh);
  EXPECT_EQ(textPicture(r.dumps[2], {3, 8, 40, 8}, true), "Title:");
}

// File, Open in a data directory that cannot be read: the error box says which and why.
TEST_F(ShellProgramTest, OpenInADirectoryThatCannotBeReadSaysWhichAndWhy) {
  struct Case {
    std::string directory;
    const char* why;
  };
  std::vector<Case> cases{{dir.file("gone") + "/", "no such directory"}};
  if (geteuid() != 0) {  // root reads every directory
    std::filesystem::create_directory(dir.file("locked"));
    chmod(dir.file("locked").c_str(), 0300);
    cases.push_back({dir.file("locked") + "/", "access denied"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    std::string settings = settingsAfterHandOver(" 0");
    const std::string blankDirectory = "\r\n\r\n";
    settings.replace(settings.find(blankDirectory), blankDirectory.size(), "\r\n" + c.directory + "\r\n");
    datasettest::writeFile(dir.file("ORVA-PC.INI"), settings);
    const ProgramRun r = run("<Wait 100><F10><Enter>O<Dump><Enter><Dump>");
    ASSERT_EQ(r.dumps.size(), 2u);
    const std::string box = textPicture(r.dumps[0], {1, 1, 80, 25}, true);
    EXPECT_NE(box.find(">>>  An ERROR has occurred <<<"), std::string::npos) << box;
    EXPECT_NE(box.find(" The directory "), std::string::npos) << box;
    EXPECT_NE(box.find(" " + c.directory.substr(0, c.directory.size() - 1) + " "), std::string::npos) << box;
    EXPECT_NE(box.find(std::string(" cannot be read: ") + c.why + "."), std::string::npos) << box;
    EXPECT_EQ(textPicture(r.dumps[1], {1, 25, 28, 25}, true), "  Press Alt or F10 for Menu.");
  }
  chmod(dir.file("locked").c_str(), 0700);
}

// File, Save As takes a name longer than 128 characters whole: the file is written
// there, row 25 shows the tail of its name (the saving's text gone), and ORVA-PC.INI
// names it after Exit.
TEST_F(ShellProgramTest, SaveAsTakesALongPathWhole) {
  std::filesystem::path deep = dir.path();
  for (const char* part : {"a-directory-with-a-rather-long-name", "and-another-one-below-it-that-is-long",
                           "and-a-third-one-to-pass-the-old-limit"})
    deep /= part;
  std::filesystem::create_directories(deep);
  const std::string typed = (deep / "case.orv").string(), written = (deep / "CASE.ORV").string();
  ASSERT_GT(typed.size(), 128u);
  const ProgramRun r = run(kPastLogo + "<F10><Enter>A" + repeat("<BS>", 12) + typed + "<Enter><Dump><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(readFile(written), datasettest::crlf(datasettest::newDatasetLines()));
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(textPicture(r.dumps[0], {1, 25, 80, 25}, true),
            std::string(29, ' ') + "File:  ..." + written.substr(written.size() - 40));
  EXPECT_NE(file("ORVA-PC.INI").find("\r\n" + written + "\r\n"), std::string::npos) << file("ORVA-PC.INI");
}

// The Options dialogs edit the kit's record: a palette, a mouse speed and the sound
// switch chosen there are in the record after Exit, and the next start takes the
// palette's colours.
TEST_F(ShellProgramTest, OptionsChosenInTheDialogsAreKeptInTheRecordForTheNextStart) {
  const ProgramRun first =
      run(kPastLogo + "<F10>OP<Dump>2<Enter><Dump><F10>OM<BS><BS>75<Enter><F10>OS<Tab><Tab><Space><Enter><Alt-F4>");
  EXPECT_EQ(first.exitCode, 0) << first.errors;
  ASSERT_EQ(first.dumps.size(), 2u);
  EXPECT_NE(textPicture(first.dumps[0], {1, 3, 80, 23}, true).find("Farbpalette"), std::string::npos)
      << textPicture(first.dumps[0], {1, 3, 80, 23}, true);
  EXPECT_EQ(first.dumps[1].at(4, 3).attr, pc::makeAttr(15, 1));  // the title in palette 2's active GET colours
  const std::string rec = record();
  ASSERT_EQ(rec.size(), 34u);
  EXPECT_EQ(rec.substr(25), std::string("\x4B\x00\x02\x00\xE8\x03\xC8\x00\x00", 9));

  const ProgramRun next = run(kPastLogo + "<Dump><Alt-F4>");
  ASSERT_EQ(next.dumps.size(), 1u);
  EXPECT_EQ(next.dumps[0].at(4, 3).attr, pc::makeAttr(15, 1));
  EXPECT_EQ(next.dumps[0].at(1, 2).attr, kDesktop);
}

// The help of the menus and hot keys, from the built help files beside the program (the
// working directory has none, DADADOZ is not set): each shows its page (its title on row
// 4) and leaves the screen as it was.
TEST_F(ShellProgramTest, HelpCommandsAndHotKeysShowTheirPages) {
  const struct Case {
    const char* keys;   // to the page
    const char* close;  // from the page back to the menus
    const char* title;  // on row 4
  } cases[] = {
      {"<F9>", "<Esc>", "Hot keys of the shell"},
      {"<F10>HK", "<Esc>", "Hot keys of the shell"},
      {"<F10>FI", "<Esc>", "ORVA-PC, version 1.0E"},
      {"<Alt-F1><Down><Down><Enter>", "<Esc><Esc>", "Hot keys of the shell"},
      {"<F10>HI<Enter>", "<Esc><Esc>", "ORVA-PC, version 1.0E"},
      {"<F10><Enter><Down><F1>", "<Esc><Esc><Esc>", "File, Open..."},  // F1 on the highlighted item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ProgramRun r = run(kPastLogo + "<Dump>" + c.keys + "<Dump>" + c.close + "<Dump><Alt-F4>");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.dumps.size(), 3u);
    const std::string row4 = textPicture(r.dumps[1], {5, 4, 76, 4}, true);
    EXPECT_NE(row4.find(std::string("─ ") + c.title + " ─"), std::string::npos) << row4;
    EXPECT_EQ(textPicture(r.dumps[2], {1, 1, 80, 25}, true), textPicture(r.dumps[0], {1, 1, 80, 25}, true));
  }
}

// Alt+F1 shows the index of the built help files, its first text highlighted.
TEST_F(ShellProgramTest, HelpIndexListsTheTopics) {
  const ProgramRun r = run(kPastLogo + "<Alt-F1><Dump><Esc><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_EQ(textPicture(r.dumps[0], {11, 7, 66, 10}, true), picture(R"(
╔═════════════ Index of help information ══════════════╗
║                                                      ║
║  About ORVA-PC                                       ║
║  The shell's screen                                  ║)"));
  EXPECT_EQ(r.dumps[0].at(13, 9).attr, kHighlight);
  EXPECT_EQ(r.dumps[0].at(13, 10).attr, kKit);
}

// File, DOS-Shell, Options, Mouse and Options, Sound open the kit's dialogs; Esc leaves
// everything as it was.
TEST_F(ShellProgramTest, KitDialogsOfTheMenusAndTheirCancel) {
  const struct Case {
    const char* keys;
    const char* title;
  } cases[] = {{"<F10>FD", "Befehlsinterpreter"}, {"<F10>OM", "Mausgeschwindigkeit"}, {"<F10>OS", "Warnton"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ProgramRun r = run(kPastLogo + "<Dump>" + c.keys + "<Dump><Esc><Dump><Alt-F4>");
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_NE(textPicture(r.dumps[1], {1, 2, 80, 24}, true).find(std::string(" ") + c.title + " "), std::string::npos)
        << textPicture(r.dumps[1], {1, 2, 80, 24}, true);
    EXPECT_EQ(textPicture(r.dumps[2], {1, 1, 80, 25}, true), textPicture(r.dumps[0], {1, 1, 80, 25}, true));
  }
  EXPECT_EQ(record().substr(25), std::string("\x32\x00\x00\x00\xE8\x03\xC8\x00\x01", 9));
}

// Window 5's editor: the symmetry groups beside the program in the kit's dialog, C2V
// chosen by its first letter (C1, C2, C2V); the window shows the group.
TEST_F(ShellProgramTest, SymmetryGroupChosenInTheDialog) {
  const ProgramRun r = run(kPastLogo + "<F10>WS<F5><Dump>CC<Enter><Dump><Alt-F4>Y");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_EQ(textPicture(r.dumps[0], {9, 3, 72, 5}, true), picture(R"(
╔═══════════════════ Select symmetry group ════════════════════╗
║                                                              ║
║  Name:  C1.SYM                                               ║)"));
  EXPECT_EQ(textPicture(r.dumps[1], {1, 3, 40, 4}, true), picture(R"(
╔═ MOLECULAR SYMMETRY ══════════════════
║ Molecular Symmetry:C2v)"));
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
  EXPECT_EQ(textPicture(second.dumps[0], {8, 8, 72, 18}, true), picture(R"(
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
  EXPECT_EQ(printed.substr(0, 15),
            "\x1b"
            "E" +
                std::string(10, ' ') + "===");
  EXPECT_NE(printed.find("\r\n          Number of Spins :  2\r\n"), std::string::npos);
  const std::string last = std::string(10, ' ') + "Number of data points : 2001\r\n\f";
  EXPECT_EQ(printed.substr(printed.size() - last.size()), last);
  EXPECT_FALSE(exists("LPT1.PRN"));
}

// The working directory of the start commands' runs: a dataset, a line list, a spectrum,
// a Nubaron file and a report, one of each, so that each dialog offers one file first.
class StartThroughTheMenus : public ShellProgramTest {
 protected:
  void SetUp() override {
    ShellProgramTest::SetUp();
    datasettest::writeFile(dir.file("AB.ORV"), readFile(std::string(ORVA_SOURCE_DIR) + "/examples/AB.ORV"));
    datasettest::writeFile(dir.file("CASE.FRE"),
                           datasettest::crlf({"  1   TITLE", "   100.000     1.000", "   200.000     0.500"}));
    datasettest::writeFile(dir.file("A.XYP"),
                           datasettest::crlf({"     3", "A", "  1.0  0.0", "  2.0  1.0", "  3.0  0.0"}));
    datasettest::writeFile(dir.file("RUN.EXP"), "x");
    datasettest::writeFile(dir.file("CASE.LST"), "report\r\n");
  }
  // Before the next command: no files of a hand-over.
  void clean() {
    for (const char* f : {"CONTROL.INI", "ORVA-PC.INI", "ORVA.CON", "KELB.INI", "DUNO.INI", "ZOLT.INI", "RAVO.INI",
                          "JOVK.INI", "VASKPAD.INI"})
      std::filesystem::remove(dir.file(f));
  }
  std::string at(const std::string& name) const { return dir.path().string() + "/" + name; }
};

// Each NMR command through the menus and the kit's file dialog: its parameter file,
// CONTROL.INI with its code, ORVA-PC.INI with the ResumeFlag, exit code 0.
TEST_F(StartThroughTheMenus, EachStartCommandWritesItsFileAndHandsOverItsCode) {
  using datasettest::crlf;
  const struct {
    const char* keys;
    const char* file;
    std::string contents;
    const char* code;
  } cases[] = {
      {"S<Enter>", "ORVA.CON",
       crlf({"'" + at("AB.ORV") + "'", "'" + at("AB.LST") + "'", "'" + at("AB.SCR") + "'", "'" + at("AB.XYP") + "'",
             "'" + at("AB.FRE") + "'"}),
       " 2"},
      {"B<Enter><Ctrl-End>", "KELB.INI",
       crlf({at("CASE.FRE"), "CASE.XYP", "N", "   100.000    200.000    100.000    200.000",
             "     0.001      0.300 2000         30    2", "TITLE"}),
       " 3"},
      {"L<Enter><Ctrl-End>", "DUNO.INI",
       crlf({at("CASE.FRE"), "CASE.XYP", "N", "   100.000    200.000     100.000    200.000",
             "     0.001      0.300 2000    2 100.00", "TITLE"}),
       " 4"},
      {"A<Enter><Enter><Esc><Ctrl-End>", "ZOLT.INI",
       crlf({" 2", at("CASE.FRE"), at("CASE.FRE"), "   1.00   1.00", "  1  1", "ZOLTERN.FRE", " "}), " 8"},
      {"M<Enter><Enter><Esc><Ctrl-End>", "RAVO.INI",
       crlf({" 2", at("A.XYP"), at("A.XYP"), "   1.00   1.00", "  1  1", "RAVONA.XYP", " ", "  0"}), " 5"},
      {"I<Enter><Enter><Ctrl-End>", "RAVO.INI",
       crlf({" 2", at("A.XYP"), at("A.XYP"), "   1.00   1.00", "  0  0", "RAVONA.XYP", " ", "  2"}), " 5"},
      {"C<Enter><Ctrl-End>", "JOVK.INI", crlf({at("RUN.EXP"), "EXPERIM.XYP", "Experimental spectrum", "Y"}), " 6"},
      {"V<Enter>", "VASKPAD.INI", crlf({at("CASE.LST")}), " 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + std::string(" by ") + c.keys);
    clean();
    const ProgramRun r = run(kPastLogo + "<Alt-N>" + c.keys);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(file(c.file), c.contents);
    EXPECT_EQ(file("CONTROL.INI"), std::string(c.code) + "\r\n");
    const std::string settings = file("ORVA-PC.INI");
    EXPECT_EQ(settings.substr(settings.find("\r\n", settings.find("\r\n") + 2) + 2, 4), " 1\r\n");  // line 3
    EXPECT_EQ(settings.substr(settings.size() - 4), std::string(c.code) + "\r\n");
  }
}

// Esc in each launch window: nothing written, the shell still running on its desktop.
TEST_F(StartThroughTheMenus, EscInEachLaunchWindowWritesNothing) {
  for (const char* keys :
       {"B<Enter>", "L<Enter>", "A<Enter><Enter><Esc>", "M<Enter><Enter><Esc>", "I<Enter><Enter>", "C<Enter>"}) {
    SCOPED_TRACE(keys);
    clean();
    const ProgramRun r = run(kPastLogo + "<Alt-N>" + keys + "<Esc><Dump>");
    EXPECT_EQ(r.exitCode, pc::kHeadlessKeysRanOut) << r.errors;
    for (const char* f : {"CONTROL.INI", "ORVA-PC.INI", "KELB.INI", "DUNO.INI", "ZOLT.INI", "RAVO.INI", "JOVK.INI"})
      EXPECT_FALSE(exists(f)) << f;
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(textPicture(r.dumps[0], {1, 2, 80, 25}, true).substr(0, kDesktopRow.size()), kDesktopRow);
    EXPECT_EQ(textPicture(r.dumps[0], {1, 12, 80, 12}, true), kDesktopRow);
    EXPECT_EQ(textPicture(r.dumps[0], {1, 25, 28, 25}, true), "  Press Alt or F10 for Menu.");
  }
}

// A parameter file that cannot be written is said, and nothing is started.
TEST_F(StartThroughTheMenus, AParameterFileThatCannotBeWrittenStartsNothing) {
  std::filesystem::create_directory(dir.file("KELB.INI"));
  const ProgramRun r = run(kPastLogo + "<Alt-N>B<Enter><Ctrl-End><Dump><Enter><Dump>");
  EXPECT_EQ(r.exitCode, pc::kHeadlessKeysRanOut) << r.errors;
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_NE(textPicture(r.dumps[0], {1, 1, 80, 25}, true).find("KELB.INI cannot be written: access denied"),
            std::string::npos);
  EXPECT_NE(textPicture(r.dumps[0], {1, 1, 80, 25}, true).find("Nothing has been started."), std::string::npos);
  EXPECT_EQ(textPicture(r.dumps[1], {1, 25, 28, 25}, true), "  Press Alt or F10 for Menu.");
  EXPECT_FALSE(exists("CONTROL.INI"));
  EXPECT_FALSE(exists("ORVA-PC.INI"));
}

// After the engine ran on a dataset that asks for the Lorentzian plot, the viewer opens
// on its spectrum at once, without the logo; F9 leaves it for the menus. After another
// program, or without the plot, the menus come at once.
TEST_F(ShellProgramTest, AfterTheEngineTheViewerOpensOnTheDatasetsSpectrum) {
  const std::string ab = readFile(std::string(ORVA_SOURCE_DIR) + "/examples/AB.ORV");
  const std::string png = spectrumAndViewerPng();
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
    EXPECT_EQ(textPicture(r.dumps[0], {1, 1, 80, 3}, true), picture(R"(
  File  Edit  Window  Graphics  NMR  Options  F1=Help
████████████████████████████████████████████████████████████████████████████████
╔═ MAIN PARAMETERS ════════════════════════════════════════════════════════════╗)"));
    EXPECT_EQ(textPicture(r.dumps[0], {3, 8, 40, 8}, true), "Title: AB QUARTET");
    EXPECT_EQ(textPicture(r.dumps[0], {67, 25, 80, 25}, true), "File:  AB.ORV");
  }
}

// Graphics, Load: the spectra of the working directory in the kit's dialog; the one
// chosen opens in the viewer, and Display is enabled afterwards.
TEST_F(ShellProgramTest, LoadChoosesASpectrumInTheFileDialogAndShowsIt) {
  const std::string png = spectrumAndViewerPng();
  const ProgramRun r = run(kPastLogo + "<Alt-G>L<Dump><Enter><F9><Alt-G><Dump><Esc><Esc><Alt-F4>");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(std::filesystem::exists(png));
  ASSERT_EQ(r.dumps.size(), 2u);
  EXPECT_EQ(textPicture(r.dumps[0], {9, 3, 72, 5}, true), picture(R"(
╔══════════════ Select Lorentz spectrum to load ═══════════════╗
║                                                              ║
║  Name:  AB.XYP                                               ║)"));
  // Display, enabled now, is the Graphics menu's first item and highlighted.
  EXPECT_EQ(textPicture(r.dumps[1], {22, 2, 45, 4}, true), picture(R"(
┌──────────────────────┐
│ Display              │
│ Load...              │)"));
  EXPECT_EQ(r.dumps[1].at(25, 3).attr, kHighlight);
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
