/*
 * Checks the job files through which the shell passes work to the engine and the tools, and the
 * values it takes from their results. For most jobs a record is written by the shell, compared as
 * bytes with the expected layout, and read back by the receiving program's own reader, which has
 * to give the same record. The job files have fixed names in the current directory, so the fixture
 * moves into a scratch directory and each write replaces the job before it. HandOver ends the
 * process when it succeeds, so it runs in a child and is judged by the files it leaves. The last
 * tests cover line list summaries and the building of output names.
 */
#include "shell/handover/handover.h"

#include "dataset_test_util.h"

#include "editor/editor.h"
#include "engine/engine.h"
#include "launcher/launcher.h"
#include "tools/duno/duno.h"
#include "tools/jovk/jovk.h"
#include "tools/kelb/kelb.h"
#include "tools/ravo/ravo.h"
#include "tools/zolt/zolt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using datasettest::crlf;
using datasettest::readFile;
using datasettest::ScratchDir;
using datasettest::writeFile;

// Runs each test in a scratch directory, where the job files are written.
class HandoverTest : public testing::Test {
 protected:
  // Takes a name relative to the scratch directory. The loops below open a new reader after each
  // write, as a reader belongs to one job's contents.
  pc::TextReader reader(const char* name) {
    pc::TextReader r;
    r.open(name);
    return r;
  }
  // The order of these two members matters: dir_ has to exist before inDir_ takes its path, and
  // inDir_ is destroyed first, while the directory still stands.
  ScratchDir dir_;
  testsupport::ScopedChdir inDir_{dir_.path()};
};

TEST_F(HandoverTest, EngineControlFileNamesTheFiveFilesInOrder) {
  ASSERT_TRUE(shell::WriteEngineControlFile("C:\\DATA\\CASE1").ok);
  EXPECT_EQ(readFile("ORVA.CON"), crlf({"'C:\\DATA\\CASE1.ORV'", "'C:\\DATA\\CASE1.LST'", "'C:\\DATA\\CASE1.SCR'",
                                        "'C:\\DATA\\CASE1.XYP'", "'C:\\DATA\\CASE1.FRE'"}));
}

TEST_F(HandoverTest, EngineReadsBackApostrophesBlanksAndLongNames) {
  // The names stand between apostrophes in the file, so one inside a name, as in O'NEIL, must not
  // end it early; a blank and a directory name of 200 letters must come through whole as well.
  for (const std::string& base :
       {std::string("/data/O'NEIL"), std::string("/data/two words"), "/data/" + std::string(200, 'D') + "/CASE"}) {
    ASSERT_TRUE(shell::WriteEngineControlFile(base).ok);
    EXPECT_EQ(engine::ReadEngineControl("ORVA.CON"),
              (engine::RunFileNames{base + ".ORV", base + ".LST", base + ".SCR", base + ".XYP", base + ".FRE"}));
  }
}

// Sets only part of the record. What it leaves alone shows up in the expected KELB.INI with the
// record's defaults, such as the N on the third line and the 2000 and 30 on the fifth.
shell::BandspecificLorentzParameters kelbJob() {
  shell::BandspecificLorentzParameters k;
  shell::LorentzParameters& p = k.lorentz;
  p.lineListPath = "/data/CASE1.FRE";
  p.outputPath = "/data/OUT.XYP";
  p.plotMinimum = -12.5L;
  p.plotMaximum = 250.0L;
  p.lineMinimum = -10.0L;
  p.lineMaximum = 12345.678L;
  p.numberOfLines = 7;
  p.title = "Two spins";
  return k;
}

shell::NormalLorentzParameters dunoJob() {
  shell::NormalLorentzParameters job;
  shell::LorentzParameters& p = job.lorentz;
  p.lineListPath = "/data/CASE1.FRE";
  p.outputPath = "/data/CASE1.XYP";
  p.lineSpecificWidths = "Y";
  // Four different limits, so that two of them written or read in the wrong order would show.
  p.plotMinimum = 1.0L;
  p.plotMaximum = 2.0L;
  p.lineMinimum = 3.0L;
  p.lineMaximum = 4.0L;
  p.dataSteps = 10;
  p.numberOfLines = 1234;
  job.partOfAbsorption = 87.5L;
  p.title = "t";
  return job;
}

// The weights cover a whole, a negative and a two-digit number, the last column the default 0, one
// digit and two digits. The tests of ZOLT and of the connection method share these files.
std::vector<shell::ConnectedFile> threeFiles() {
  return {{"/data/A.FRE", 1.0L, 0}, {"/data/B.FRE", -0.5L, 2}, {"/data/C.FRE", 12.25L, 12}};
}

// The two layouts look alike but differ: the third limit ends at column 32 in KELB.INI and at
// column 33 in DUNO.INI, and the fifth line ends with other fields. The exact bytes are compared
// because a reader and a writer changed together would still agree with each other.
TEST_F(HandoverTest, KelbAndDunoParametersAreLaidOutAsTheToolsReadThem) {
  ASSERT_TRUE(shell::WriteBandspecificLorentzParameters(kelbJob()).ok);
  EXPECT_EQ(readFile("KELB.INI"),
            crlf({"/data/CASE1.FRE", "/data/OUT.XYP", "N", "   -12.500    250.000    -10.000  12345.678",
                  "     0.001      0.300 2000         30    7", "Two spins"}));
  ASSERT_TRUE(shell::WriteNormalLorentzParameters(dunoJob()).ok);
  EXPECT_EQ(readFile("DUNO.INI"),
            crlf({"/data/CASE1.FRE", "/data/CASE1.XYP", "Y", "     1.000      2.000       3.000      4.000",
                  "     0.001      0.300   10 1234  87.50", "t"}));
}

// Each table: what the shell's launch window hands over, written by the shell and read by
// the tool, comes back as the same record.
TEST_F(HandoverTest, KelbReadsTheRecordTheShellWrote) {
  // The empty braces add a record with nothing but defaults, which has to survive the round trip
  // like the filled ones.
  std::vector<shell::BandspecificLorentzParameters> jobs = {kelbJob(), kelbJob(), kelbJob(), {}};
  jobs[1].lorentz.lineSpecificWidths = "Y";
  jobs[1].bandWidthFactor = 999;
  jobs[1].lorentz.dataSteps = 10;
  jobs[2].lorentz.lineListPath = "/data/two words/O'NEIL.FRE";
  // 35 characters with a leading blank, which the reader has to keep as part of the title.
  jobs[2].lorentz.title = " " + std::string(34, 'T');
  // 65535 is the largest unsigned 16-bit number; it needs five digits where the job above has one.
  jobs[2].lorentz.numberOfLines = 65535;
  jobs[2].lorentz.minimumIntensity = 0.0L;
  for (const shell::BandspecificLorentzParameters& job : jobs) {
    ASSERT_TRUE(shell::WriteBandspecificLorentzParameters(job).ok);
    pc::TextReader ini = reader("KELB.INI");
    EXPECT_EQ(suite::ReadBandspecificLorentzParameters(ini), job) << readFile("KELB.INI");
  }
}

TEST_F(HandoverTest, DunoReadsTheRecordTheShellWrote) {
  std::vector<shell::NormalLorentzParameters> jobs = {dunoJob(), dunoJob(), {}};
  jobs[1].partOfAbsorption = -12.25L;
  // With three decimals this fills all 10 columns of its field. Its fraction, like the .25 above,
  // is exact in binary and within the decimals written, so the records can be compared for
  // equality.
  jobs[1].lorentz.plotMinimum = -99999.875L;
  jobs[1].lorentz.title = std::string(35, 'x');
  for (const shell::NormalLorentzParameters& job : jobs) {
    ASSERT_TRUE(shell::WriteNormalLorentzParameters(job).ok);
    pc::TextReader ini = reader("DUNO.INI");
    EXPECT_EQ(suite::ReadNormalLorentzParameters(ini), job) << readFile("DUNO.INI");
  }
}

TEST_F(HandoverTest, ZoltParametersLaidOutAndReadByZolt) {
  shell::LineSpectrumAdditionParameters p;
  p.files = threeFiles();
  p.outputPath = "/data/ZOLTERN.FRE";
  ASSERT_TRUE(shell::WriteLineSpectrumAdditionParameters(p).ok);
  // Weights take 7 columns with two decimals and the numbers behind them 3 columns, each kind on
  // one line in the order of the paths. The blank last line is the title, which this job leaves at
  // its default.
  EXPECT_EQ(readFile("ZOLT.INI"), crlf({" 3", "/data/A.FRE", "/data/B.FRE", "/data/C.FRE", "   1.00  -0.50  12.25",
                                        "  0  2 12", "/data/ZOLTERN.FRE", " "}));
  pc::TextReader ini = reader("ZOLT.INI");
  zolt::LineSpectrumAdditionParameters z;
  ASSERT_TRUE(suite::ReadLineSpectrumAdditionParameters(ini, z));
  EXPECT_EQ(z, p);
  EXPECT_EQ(tools::SpinsOf(z.files.at(0)), 1);  // the shell's default 0 counts as one spin
}

TEST_F(HandoverTest, ZoltReadsTheRecordTheShellWrote) {
  std::vector<shell::LineSpectrumAdditionParameters> jobs(4);
  jobs[0].files = threeFiles();
  jobs[0].outputPath = "/data/ZOLTERN.FRE";
  // Weights and spins that fill their fields stay apart, so ZOLT reads each one.
  jobs[1].files = {{"A.FRE", 10000.0L, 100}, {"B.FRE", -1000.0L, 200}};
  // Ten files are the most a job may hold; eleven are refused in MoreThanTenFilesWriteNothing.
  jobs[2].files.assign(10, {"/data/run 1/X.FRE", 0.25L, 99});
  jobs[2].title = "Ten lists";
  for (const shell::LineSpectrumAdditionParameters& job : jobs) {
    ASSERT_TRUE(shell::WriteLineSpectrumAdditionParameters(job).ok);
    pc::TextReader ini = reader("ZOLT.INI");
    zolt::LineSpectrumAdditionParameters z;
    ASSERT_TRUE(suite::ReadLineSpectrumAdditionParameters(ini, z));
    EXPECT_EQ(z, job) << readFile("ZOLT.INI");
  }
  // Rests on the loop's order: its last job is the untouched jobs[3], so the file now holds a
  // count of 0 and empty lines for the weights, spins and output path.
  EXPECT_EQ(readFile("ZOLT.INI"), crlf({" 0", "", "", "", " "}));
  ASSERT_TRUE(shell::WriteLineSpectrumAdditionParameters(jobs[1]).ok);
  EXPECT_EQ(readFile("ZOLT.INI"), crlf({" 2", "A.FRE", "B.FRE", "10000.00 -1000.00", "100 200", "", " "}));
}

TEST_F(HandoverTest, RavoReadsTheRecordTheShellWrote) {
  std::vector<shell::LorentzMixParameters> jobs(3);
  jobs[0].files = {{"/data/A.XYP", 1.0L, 1}, {"/data/B.XYP", -1.0L, 1}};
  jobs[0].outputPath = "/data/RAVONA.XYP";
  jobs[0].title = "diff";
  // Mode 0 with Y and a negative second weight gives method 1, the last line of the bytes compared
  // below.
  jobs[0].connectionMethod = shell::ConnectionMethodFor(0, "Y", jobs[0].files);
  jobs[1].files = {{"/data/A.XYP", 1.0L, 0}, {"/data/B.XYP", 1.0L, 0}};
  jobs[1].connectionMethod = shell::ConnectionMethodFor(1, "N", jobs[1].files);
  jobs[2].files.assign(10, {"S.XYP", 2.5L, 8});
  for (const shell::LorentzMixParameters& job : jobs) {
    ASSERT_TRUE(shell::WriteLorentzMixParameters(job).ok);
    pc::TextReader ini = reader("RAVO.INI");
    ravo::LorentzMixParameters r;
    ASSERT_TRUE(suite::ReadLorentzMixParameters(ini, r));
    EXPECT_EQ(r, job) << readFile("RAVO.INI");
  }
  // Written again because the loop left the ten-file job in RAVO.INI.
  ASSERT_TRUE(shell::WriteLorentzMixParameters(jobs[0]).ok);
  EXPECT_EQ(readFile("RAVO.INI"),
            crlf({" 2", "/data/A.XYP", "/data/B.XYP", "   1.00  -1.00", "  1  1", "/data/RAVONA.XYP", "diff", "  1"}));
}

// The count is checked before the file is touched: an old job keeps its bytes, and where there was
// no file none is created.
TEST_F(HandoverTest, MoreThanTenFilesWriteNothing) {
  writeFile("RAVO.INI", "old");
  shell::LorentzMixParameters p;
  p.files.assign(11, {"/data/A.XYP", 1.0L, 0});
  EXPECT_FALSE(shell::WriteLorentzMixParameters(p).ok);
  EXPECT_EQ(readFile("RAVO.INI"), "old");
  shell::LineSpectrumAdditionParameters z;
  z.files = p.files;
  EXPECT_FALSE(shell::WriteLineSpectrumAdditionParameters(z).ok);
  EXPECT_FALSE(std::filesystem::exists("ZOLT.INI"));
}

TEST(ConnectionMethod, FromModeFlagAndSecondWeight) {
  struct Case {
    std::uint8_t mode;
    const char* yesNo;
    std::vector<shell::ConnectedFile> files;
    std::uint8_t method;
  };
  // The sign of the second weight matters only for a pair: 1 and -1 give method 1, while the -0.5
  // in the middle of three files leaves it at 0. Mode 1 with N gives 2.
  const std::vector<Case> cases = {
      {0, "Y", {{"a", 1.0L, 0}, {"b", 1.0L, 0}}, 0},
      {0, "Y", {{"a", 1.0L, 0}, {"b", -1.0L, 0}}, 1},
      {0, "Y", threeFiles(), 0},  // a negative weight among three files
      {1, "N", {{"a", 1.0L, 0}, {"b", 1.0L, 0}}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::ConnectionMethodFor(c.mode, c.yesNo, c.files), c.method);
}

TEST_F(HandoverTest, ConverterAndEditorParametersReadByJovkAndVaskpad) {
  shell::ConverterParameters p;
  p.experimentPath = "/data/RUN 1.EXP";
  p.outputPath = "/data/EXPERIM.XYP";
  ASSERT_TRUE(shell::WriteConverterParameters(p).ok);
  // Only the two paths were set; the title and the Y are the record's defaults.
  EXPECT_EQ(readFile("JOVK.INI"), crlf({"/data/RUN 1.EXP", "/data/EXPERIM.XYP", "Experimental spectrum", "Y"}));

  ASSERT_TRUE(shell::WriteReportEditorParameters({"/data/CASE1.LST"}).ok);
  EXPECT_EQ(readFile("VASKPAD.INI"), "/data/CASE1.LST\r\n");
}

TEST_F(HandoverTest, JovkReadsTheRecordTheShellWrote) {
  // The second title is a single blank and has to come back as one, not as an empty title; the
  // third job has a path of 247 characters and a title of 35.
  const std::vector<shell::ConverterParameters> jobs = {
      {"/data/RUN 1.EXP", "/data/EXPERIM.XYP", "Experimental spectrum", "Y"},
      {"A.EXP", "B.XYP", " ", "N"},
      {"/" + std::string(240, 'd') + "/E.EXP", "OUT.XYP", std::string(35, 't'), "Y"},
  };
  for (const shell::ConverterParameters& job : jobs) {
    ASSERT_TRUE(shell::WriteConverterParameters(job).ok);
    pc::TextReader ini = reader("JOVK.INI");
    EXPECT_EQ(suite::ReadConverterParameters(ini), job) << readFile("JOVK.INI");
  }
}

TEST_F(HandoverTest, VaskpadReadsTheRecordTheShellWrote) {
  for (const std::string& path : {std::string("/data/CASE1.LST"), std::string("/data/two words/O'NEIL.LST"),
                                  "/data/" + std::string(300, 'L') + ".LST"}) {
    ASSERT_TRUE(shell::WriteReportEditorParameters({path}).ok);
    std::string name;
    // The editor finds VASKPAD.INI by itself in the current directory, so no reader is passed. The
    // longest path here has 310 characters.
    ASSERT_TRUE(editor::ReadIniFileName(name));
    EXPECT_EQ(shell::ReportEditorParameters{name}, shell::ReportEditorParameters{path});
  }
}

// A directory of the same name blocks the creation for every user, whereas file permissions would
// not stop a privileged one.
TEST_F(HandoverTest, AFileThatCannotBeCreatedIsReported) {
  std::filesystem::create_directory("ORVA.CON");  // a directory stands where the file would go
  const shell::FileResult written = shell::WriteEngineControlFile("CASE1");
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.message, "ORVA.CON cannot be written: access denied");
  std::filesystem::create_directory("CONTROL.INI");
  const shell::FileResult launch = shell::WriteLaunchCodeFile(2);
  EXPECT_FALSE(launch.ok);
  EXPECT_EQ(launch.message, "CONTROL.INI cannot be written: access denied");
}

// The child shares the scratch directory but not its memory: settings here stays as it was, and
// what HandOver did is read from the files. The launch code has to arrive both in CONTROL.INI, for
// the launcher, and in the saved settings, for the shell's next start.
TEST_F(HandoverTest, HandOverSavesSettingsThenShutsDownAndNamesTheProgram) {
  shell::ShellSettings settings;
  shell::SetProgramDefaults(settings, "/opt/orva/");
  // The screen is shut down after the settings are saved: the child leaves a mark.
  const auto shutdown = [] { writeFile("SHUTDOWN", std::filesystem::exists("ORVA-PC.INI") ? "after" : "before"); };
  EXPECT_EXIT(shell::HandOver(settings, "/data/AB.ORV", shell::kLaunchDuno, true, shutdown), testing::ExitedWithCode(0),
              "");
  EXPECT_EQ(readFile("SHUTDOWN"), "after");
  EXPECT_EQ(readFile("CONTROL.INI"), " 4\r\n");
  EXPECT_EQ(launcher::ReadLaunchCodeFile(), 4);
  shell::ShellSettings reloaded;
  shell::DatasetDocument document;
  shell::LoadShellSettings(reloaded, document);
  // The true passed to HandOver is saved as resume flag 1; the second hand-over passes false and
  // saves 0.
  EXPECT_EQ(reloaded.resumeFlag, 1);
  EXPECT_EQ(reloaded.launchCode, 4);
  EXPECT_EQ(reloaded.datasetFileName, "/data/AB.ORV");

  // An empty shutdown function is accepted too. This run replaces the 4 in CONTROL.INI with 0, the
  // code for leaving.
  EXPECT_EXIT(shell::HandOver(settings, "untitled.orv", shell::kLaunchExit, false, {}), testing::ExitedWithCode(0), "");
  EXPECT_EQ(readFile("CONTROL.INI"), " 0\r\n");
  shell::LoadShellSettings(reloaded, document);
  EXPECT_EQ(reloaded.resumeFlag, 0);
}

// Called without a child process, since a failed save makes HandOver return. Saving is its first
// step, so the screen stays up, the old launch code stays in place, and the changes made to
// settings for the save are taken back.
TEST_F(HandoverTest, SettingsThatCannotBeSavedStopTheHandOverWithTheScreenStanding) {
  shell::ShellSettings settings;
  shell::SetProgramDefaults(settings, "/opt/orva/");
  std::filesystem::create_directory("ORVA-PC.INI");
  writeFile("CONTROL.INI", " 1\r\n");
  bool shutDown = false;
  const shell::FileResult r =
      shell::HandOver(settings, "/data/AB.ORV", shell::kLaunchKelb, true, [&] { shutDown = true; });
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "ORVA-PC.INI: access denied");
  EXPECT_FALSE(shutDown);
  EXPECT_EQ(readFile("CONTROL.INI"), " 1\r\n");
  EXPECT_EQ(settings.resumeFlag, 0);  // as before
  EXPECT_EQ(settings.datasetFileName, "untitled.orv");
}

TEST_F(HandoverTest, ASpectrumCountsAsTheRunsWhenWrittenAfterTheHandOver) {
  writeFile("OLD.XYP", "old");
  // Set back a full hour so that the comparison with ORVA.CON does not hang on how finely the file
  // system keeps times.
  std::filesystem::last_write_time("OLD.XYP", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_TRUE(shell::SpectrumFromLastRun("OLD.XYP"));  // no ORVA.CON: nothing to compare
  // ORVA.CON marks the moment of the hand-over: a spectrum from before it belongs to an earlier
  // run.
  ASSERT_TRUE(shell::WriteEngineControlFile("NEW").ok);
  EXPECT_FALSE(shell::SpectrumFromLastRun("OLD.XYP"));
  EXPECT_FALSE(shell::SpectrumFromLastRun("MISSING.XYP"));
  writeFile("NEW.XYP", "new");
  EXPECT_TRUE(shell::SpectrumFromLastRun("new.xyp"));  // found as DOS finds it
}

TEST(OutputPath, FromTheWindowsName) {
  struct Case {
    const char* name;
    const char* extension;
    std::string path;
  };
  // Outer blanks go, the extension is replaced and the name is put in upper case. The data
  // directory is added only to a bare name: one with a drive or a directory keeps its own, and
  // sub/ stays in lower case.
  const std::vector<Case> cases = {
      {"OUT", ".XYP", "/data/OUT.XYP"},
      {"  out.dat  ", ".XYP", "/data/OUT.XYP"},
      {"A:OUT.DAT", ".XYP", "A:OUT.XYP"},
      {"sub/zolt", ".FRE", "sub/ZOLT.FRE"},
      // Never cut: the tools take whole paths.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", ".XYP", "/data/ABCDEFGHIJKLMNOPQRSTUVWXYZ.XYP"},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::OutputPathFromName(c.name, c.extension, "/data/"), c.path) << c.name;
  const std::string deep = "/home/user/measurements/2024/project one/";
  EXPECT_EQ(shell::OutputPathFromName("kelbout", ".XYP", deep), deep + "KELBOUT.XYP");
}

TEST_F(HandoverTest, LineListSummaryFillsTheLorentzWindows) {
  // The two empty lines at the end are not counted: three lines remain, from -12.5 to 45.25.
  writeFile("A.FRE",
            crlf({"00    Two spins AB", "  -12.500     0.500", "    3.000     1.000", "   45.250     0.500", "", ""}));
  shell::LineListSummary s = shell::ReadLineListSummary("A.FRE");
  EXPECT_EQ(s.title, "Two spins AB");
  EXPECT_EQ(s.lowerLimit, -12.5L);
  EXPECT_EQ(s.upperLimit, 45.25L);
  EXPECT_EQ(s.count, 3);

  writeFile("B.FRE", crlf({"00 only a title"}));
  s = shell::ReadLineListSummary("B.FRE");
  // A list with a title alone gives a count of 1, not 0, with both limits at 0.
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.lowerLimit, 0.0L);
  EXPECT_EQ(s.upperLimit, 0.0L);

  writeFile("C.FRE", crlf({"00 one line", "    7.000     1.000"}));
  s = shell::ReadLineListSummary("C.FRE");
  // A single line serves as both limits.
  EXPECT_EQ(s.lowerLimit, 7.0L);
  EXPECT_EQ(s.upperLimit, 7.0L);
}

TEST_F(HandoverTest, TheTitleIsCutToItsLengthBeforeItsBlanksAreDropped) {
  // As the engine writes its header: the case number, three blanks, 68 characters.
  writeFile("E.FRE", crlf({"  1   " + std::string(40, 'T'), "   100.000     1.000", "   200.000     0.500"}));
  const shell::LineListSummary s = shell::ReadLineListSummary("E.FRE");
  // Behind the three columns of the case number, 35 characters are taken: three blanks and 32 of
  // the 40 letters. Dropping the blanks first would have left 35 letters.
  EXPECT_EQ(s.title, std::string(32, 'T'));
  EXPECT_EQ(s.lowerLimit, 100.0L);
  EXPECT_EQ(s.upperLimit, 200.0L);
  EXPECT_EQ(s.count, 2);
}

TEST_F(HandoverTest, ALineListThatCannotBeReadSaysWhereAndGivesNoValues) {
  writeFile("BAD.FRE", crlf({"00 t", "   1.000 1.0", "   x.000 1.0"}));
  shell::LineListSummary s = shell::ReadLineListSummary("BAD.FRE");
  EXPECT_FALSE(s.result.ok);
  EXPECT_EQ(s.result.message, "BAD.FRE, line 3: the frequency cannot be read");
  // The line with 1.000 was good, yet nothing of it remains: a failure further down clears the
  // count and the limits.
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.lowerLimit, 0.0L);
  s = shell::ReadLineListSummary("MISSING.FRE");
  EXPECT_FALSE(s.result.ok);
  EXPECT_EQ(s.result.message, "MISSING.FRE cannot be read: DOS error 2");
  // Limits beyond the 6-byte real are numbers it cannot read, not a floating overflow.
  writeFile("HIGH.FRE", crlf({"00 t", "   1.7e39 1.0"}));
  EXPECT_EQ(shell::ReadLineListSummary("HIGH.FRE").result.message, "HIGH.FRE, line 2: the frequency cannot be read");
  writeFile("LAST.FRE", crlf({"00 t", "   1.000 1.0", "  -1e300 1.0"}));
  EXPECT_EQ(shell::ReadLineListSummary("LAST.FRE").result.message, "LAST.FRE, line 3: the frequency cannot be read");
}

TEST_F(HandoverTest, PrepareSimulationTakesTheDatasetsDirectory) {
  shell::ShellSettings settings;
  shell::SetProgramDefaults(settings, "/opt/orva/");
  // The directory goes into the settings as it is written, while the file name reaches the engine
  // in upper case.
  ASSERT_TRUE(shell::PrepareSimulation(settings, "/data/runs/case1.orv").ok);
  EXPECT_EQ(settings.dataDirectory, "/data/runs/");
  EXPECT_EQ(engine::ReadEngineControl("ORVA.CON").dataset, "/data/runs/CASE1.ORV");
}

TEST(DefaultOutputName, TheLineListsNameWithoutItsDirectory) {
  // A slash, a backslash and a drive's colon each end the directory part. The 15 characters
  // allowed cut VERYLONGNAME.XYP, which has 16, by its last letter.
  EXPECT_EQ(shell::DefaultOutputName("/data/case1.fre"), "CASE1.XYP");
  EXPECT_EQ(shell::DefaultOutputName("C:\\DATA\\LONGNAME1.FRE"), "LONGNAME1.XYP");
  // No longer than the window's GET shows.
  EXPECT_EQ(shell::DefaultOutputName("/data/verylongname.fre"), "VERYLONGNAME.XY");
  // A name without an extension gets .XYP as well.
  EXPECT_EQ(shell::DefaultOutputName("A:X"), "X.XYP");
}

}  // namespace
