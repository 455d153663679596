// Runs of the built engine: the reference datasets and the ways a run stops.
#include "run_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace {

using enginetest::crlf;
using enginetest::readFile;
using enginetest::TempDir;
using enginetest::writeFile;

// Seventy-seven blanks put the closing " 0" at the far end of the line, so the columns that hold
// the case number on a case line are blank. A blank case number counts as 0 and ends the run.
const std::string kEnd(77, ' ');

// AB in C1 (mask 128).
std::vector<std::string> datasetR1() {
  // In order: case number, mask and title; the window; the counts of spins, species and classes
  // with the group name; the class sizes; the characters; the operators; the resonance lines and
  // the coupling lines, each list ended by a blank line. The operator " 2 1 1 2" reads as two
  // cycles of length 1, spins 1 and 2. Elements 0 to 10 are the case itself and 11 is the
  // terminating line; the test with two cases cuts the vector by these positions.
  return {" 1 128 AB TEST",
          "     0.000  1000.000     0.001",
          " 2 1 1  C1",
          " 1",
          "    A   1.0",
          " 2 1 1 2",
          " 1 1       100.00000",
          " 2 1       120.00000",
          "",
          " 1 2       10.00000        0.00000",
          "",
          kEnd + " 0",
          ""};
}

// R1 with every table of the report (mask 190: flags 2 to 6 and 8).
std::vector<std::string> datasetR1AllTables() {
  // Flag n has the value 2^(n-1), so flags 2 to 6 and 8 add up to 2+4+8+16+32+128 = 190. Only the
  // case line changes, so a difference from the R1 report comes from the mask alone.
  std::vector<std::string> lines = datasetR1();
  lines[0] = " 1 190 AB TEST";
  return lines;
}

// A2 in C2 (mask 130: flags 2 and 8); spin 2 is left out as equivalent.
std::vector<std::string> datasetR2() {
  // The operator " 1 2 1 2" is one cycle of length 2 that swaps spins 1 and 2. That swap lets the
  // engine fill in the missing resonance line of spin 2 from spin 1. The case itself takes
  // elements 0 to 11, one more than in R1.
  return {" 1 130 A2 IN C2",
          "     0.000  1000.000     0.001",
          " 2 2 2  C2",
          " 1 1",
          "    A   1.0   1.0",
          "    B   1.0  -1.0",
          " 2 1 1 2",
          " 1 2 1 2",
          " 1 1       100.00000",
          "",
          " 1 2       10.00000        0.00000",
          "",
          kEnd + " 0",
          ""};
}

// A3 in a group of order 6 with three classes: identity, two 3-cycles, three
// transpositions (mask 2: the dimension table).
std::vector<std::string> datasetC3v() {
  // Class sizes 1, 2 and 3 require the six operators in exactly this order: identity, 3-cycles,
  // transpositions. An operator has one cycle length for all its cycles, so the fixed spin of a
  // transposition is written twice: " 2 2 1 2 3 3" is (1 2) with spin 3 in place.
  return {" 7   2 A3 IN C3V",
          "     0.000  1000.000     0.001",
          " 3 3 3 C3V",
          " 1 2 3",
          "   A1   1.0   1.0   1.0",
          "   A2   1.0   1.0  -1.0",
          "    E   2.0  -1.0   0.0",
          " 3 1 1 2 3",
          " 1 3 1 2 3",
          " 1 3 1 3 2",
          " 2 2 1 2 3 3",
          " 2 2 1 3 2 2",
          " 2 2 2 3 1 1",
          " 1 1       100.00000",
          "",
          " 1 2       10.00000        0.00000",
          "",
          kEnd + " 0",
          ""};
}

// The control file and the dataset must share the base name CASE, because the tests look for
// outputs under that name. A test that needs other names overwrites ORVA.CON afterwards.
void prepare(const TempDir& dir, const std::vector<std::string>& dataset) {
  writeFile(dir.file("ORVA.CON"), enginetest::controlFor("CASE"));
  writeFile(dir.file("CASE.ORV"), crlf(dataset));
}

// The dataset is kept as a function pointer and built only when its case runs.
struct GoldenCase {
  const char* name;
  std::vector<std::string> (*dataset)();
  const char* golden;
};

// The whole report, line by line with the date and times masked.
TEST(EngineRun, ReportsMatchTheGoldenFiles) {
  const GoldenCase cases[] = {
      {"R1", datasetR1, "r1_ab_c1.lst"},
      {"R1 with every table", datasetR1AllTables, "r1_all_tables.lst"},
      {"R2", datasetR2, "r2_a2_c2.lst"},
      {"C3v", datasetC3v, "a3_c3v.lst"},
  };
  for (const GoldenCase& c : cases) {
    // A fresh directory for each case keeps the existence checks below from being met by files of
    // an earlier case.
    TempDir dir;
    prepare(dir, c.dataset());
    enginetest::RunResult r = enginetest::runEngine(dir);
    EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.errors;
    EXPECT_EQ(enginetest::maskedReport(readFile(dir.file("CASE.LST"))), enginetest::goldenLines(c.golden)) << c.name;
    EXPECT_TRUE(std::filesystem::exists(dir.file("CASE.FRE"))) << c.name;
    // The four lines can be checked by hand. With shifts 100 and 120 and J = 10, the root of 20² +
    // 10² is 22.361, so the lines lie at 110 ± (22.361 ± 10)/2, which gives 93.820, 103.820,
    // 116.180 and 126.180. The intensities are 1 ∓ 10/22.361, that is 0.553 for the outer and
    // 1.447 for the inner lines. The title is padded with blanks to a fixed width.
    if (std::string(c.name) == "R1") {
      EXPECT_EQ(readFile(dir.file("CASE.FRE")),
                crlf({"  1    AB TEST" + std::string(60, ' '), "    93.820     0.553", "   103.820     1.447",
                      "   116.180     1.447", "   126.180     0.553"}));
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("CASE.XYP"))) << c.name;
    EXPECT_TRUE(std::filesystem::exists(dir.file("CASE.SCR"))) << c.name;
  }
}

TEST(EngineRun, ShowsTheCaseOnTheConsole) {
  TempDir dir;
  prepare(dir, datasetR1());
  enginetest::RunResult r = enginetest::runEngine(dir);
  std::string banner = "\n\n" + std::string(19, ' ') + "-*-*-*- N M R  S I M U L A T I O N -*-*-*-\n";
  // A result of 0 from rfind with start 0 means the console begins with the banner, so nothing may
  // be printed before it.
  EXPECT_EQ(r.console.rfind(banner, 0), 0u) << r.console;
  EXPECT_NE(r.console.find("\n" + std::string(33, ' ') + "Job-ID:    ,  1\n"), std::string::npos);
  EXPECT_NE(r.console.find("\n Title:  AB TEST"), std::string::npos);
  EXPECT_NE(r.console.find("\n" + std::string(27, ' ') + "Calculation is active..."), std::string::npos);
}

TEST(EngineRun, DateLineOfTheSystemDate) {
  TempDir dir;
  prepare(dir, datasetR1());
  enginetest::runEngine(dir);
  std::vector<std::string> lines = enginetest::crlfLines(readFile(dir.file("CASE.LST")));
  // Stops the test before lines[6] is read from a report that is too short.
  ASSERT_GE(lines.size(), 8u);
  // Day and month are padded with a blank, not a zero, so the fifth of March would appear as " 5.
  // 3." followed by the year.
  EXPECT_TRUE(std::regex_match(lines[6], std::regex("^DATE: [ 1-3][0-9]\\.[ 1][0-9]\\.[0-9]{4}$"))) << lines[6];
}

TEST(EngineRun, MissingControlFileOpensNothing) {
  TempDir dir;
  enginetest::RunResult r = enginetest::runEngine(dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errors.find("ORVA.CON"), std::string::npos) << r.errors;
  // The directory was empty before the run, so this also catches an output created under some
  // default name.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(EngineRun, MissingDatasetCreatesNoOutput) {
  TempDir dir;
  writeFile(dir.file("ORVA.CON"), enginetest::controlFor("CASE"));
  enginetest::RunResult r = enginetest::runEngine(dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errors.find("CASE.ORV"), std::string::npos) << r.errors;
  for (const char* ext : {".LST", ".SCR", ".XYP", ".FRE"})
    EXPECT_FALSE(std::filesystem::exists(dir.file(std::string("CASE") + ext))) << ext;
}

// A first case number of 0 (or a blank first line) leaves every earlier output as it was.
TEST(EngineRun, CaseNumberZeroLeavesTheFilesUntouched) {
  // The second variant has an empty first line, which must read as case number 0 just like the
  // written zero.
  for (const char* first : {"  0 128 NOTHING", ""}) {
    TempDir dir;
    prepare(dir, {first, "     0.000  1000.000     0.001"});
    // Each output gets its own content beforehand. If the engine opened an output for writing
    // before it had read the case number, the file would be truncated and the comparison below
    // would fail.
    for (const char* ext : {".LST", ".SCR", ".XYP", ".FRE"})
      writeFile(dir.file(std::string("CASE") + ext), std::string("sentinel ") + ext + "\r\n");
    enginetest::RunResult r = enginetest::runEngine(dir);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    // Not even the banner is shown when there is no case to calculate.
    EXPECT_EQ(r.console, "");
    for (const char* ext : {".LST", ".SCR", ".XYP", ".FRE"})
      EXPECT_EQ(readFile(dir.file(std::string("CASE") + ext)), std::string("sentinel ") + ext + "\r\n") << ext;
  }
}

TEST(EngineRun, EvalErrorStopsWithItsReportLines) {
  TempDir dir;
  // The second operator is declared as one cycle of length 3 but names spin 1 twice (1 2 1), so it
  // is no permutation. The fault is found in the cycle analysis, after the header has been
  // written.
  prepare(dir, {" 1 128 BAD CYCLE", "     0.000  1000.000     0.001", " 3 2 2  C2", " 1 1", "    A   1.0   1.0",
                "    B   1.0  -1.0", " 3 1 1 2 3", " 1 3 1 2 1"});
  enginetest::RunResult r = enginetest::runEngine(dir);
  EXPECT_EQ(r.exitCode, 1);
  // The report's reason stands on the console too, before the return code.
  EXPECT_TRUE(std::regex_search(r.console, std::regex("\n =>=>=> ERROR IN EVAL <=<=<= \nReturn code +1\n")))
      << r.console;
  std::vector<std::string> report = enginetest::maskedReport(readFile(dir.file("CASE.LST")));
  // The exact size shows that the report ends with the spins of the bad operator and that no later
  // section follows. It also guards the indexing below.
  ASSERT_EQ(report.size(), 11u);
  EXPECT_EQ(report[2], "CASE NO:   1");
  EXPECT_EQ(report[8], "  =>=>=> ERROR IN EVAL <=<=<= ");
  EXPECT_EQ(report[9], "");
  EXPECT_EQ(report[10], "    1   2   1   2");
}

struct StopCase {
  const char* name;
  std::vector<std::string> dataset;
  const char* message;  // part of the error output
  // False where the failure lies in the case line itself: the header is written only after that
  // line has been read, so the report stays empty.
  bool headerWritten = true;
};

// Input failures stop the run with exit code 1 and a message on the error output;
// what was written before stays.
TEST(EngineRun, InputFailuresStopWithCodeOne) {
  const std::string window = "     0.000  1000.000     0.001";
  // Counts are read from fields of two columns without separators. " 211 1" is therefore 2 spins,
  // 11 species and 1 class, " 124" is two classes of 1 and 24 operators, together 25, and " 831 1
  // 2" asks for 8 cycles of length 31, 248 spins where a line holds 30. Line numbers in the
  // messages count from 1 at the case line.
  const StopCase cases[] = {
      {"end of file at the window line", {" 1 128 AB"}, "end of file"},
      {"end of file in the operators", {" 1 128 AB", window, " 2 1 1  C1", " 1", "    A   1.0"}, "end of file"},
      {"a letter in the mask", {" 1 1x8 AB", window}, "line 1", false},
      {"a letter in a character", {" 1 128 AB", window, " 2 1 1  C1", " 1", "    A   1.x", " 2 1 1 2"}, "line 5"},
      {"a tab in a class size", {" 1 128 AB", window, " 2 1 1  C1", "\t1"}, "line 4"},
      {"eleven spins", {" 1 128 AB", window, "11 1 1  C1", " 1"}, "spin count 11"},
      {"eleven species", {" 1 128 AB", window, " 211 1  C1", " 1"}, "species count 11"},
      {"no class", {" 1 128 AB", window, " 2 1 0  C1", ""}, "class count 0"},
      {"25 operators", {" 1 128 AB", window, " 2 1 2  C1", " 124"}, "group order 25"},
      {"an operator beyond 30 fields",
       {" 1 128 AB", window, " 2 1 1  C1", " 1", "    A   1.0", " 831 1 2"},
       "30 spin fields"},
  };
  for (const StopCase& c : cases) {
    TempDir dir;
    prepare(dir, c.dataset);
    enginetest::RunResult r = enginetest::runEngine(dir);
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.name << ": " << r.errors;
    std::vector<std::string> report = enginetest::crlfLines(readFile(dir.file("CASE.LST")));
    if (!c.headerWritten) {
      EXPECT_TRUE(report.empty()) << c.name;
      // Skips the header check, since an empty report has no element 0.
      continue;
    }
    ASSERT_FALSE(report.empty()) << c.name;
    EXPECT_EQ(report[0], "*** O R V A   V,7.0  1994              ***") << c.name;
  }
}

// Two cases append to the same files, the second with mask 0; a dataset that ends
// where the next case line would stand ends the run as the terminating line does.
TEST(EngineRun, TwoCasesWithAndWithoutTheTerminatingLine) {
  std::vector<std::string> two = datasetR1();
  // Keeps the first case up to the blank line that closes its couplings, and drops the terminating
  // line and the empty string after it.
  two.resize(11);
  std::vector<std::string> second = datasetR2();
  second.at(0) = " 2   0 A2 IN C2";
  // Twelve elements are the whole second case without its terminating line, so the joined dataset
  // ends exactly where a third case line would stand.
  two.insert(two.end(), second.begin(), second.begin() + 12);
  for (bool terminated : {true, false}) {
    SCOPED_TRACE(terminated ? "terminated" : "without the terminating line");
    TempDir dir;
    std::vector<std::string> dataset = two;
    if (terminated) dataset.insert(dataset.end(), {kEnd + " 0", ""});
    prepare(dir, dataset);
    enginetest::RunResult r = enginetest::runEngine(dir);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    // The second case has two equivalent spins, so their coupling does not split the signal: one
    // line at 100.000 remains. Its intensity 4.000 equals the sum of the four lines of the first
    // case, 2 × (0.553 + 1.447).
    EXPECT_EQ(readFile(dir.file("CASE.FRE")),
              crlf({"  1    AB TEST" + std::string(60, ' '), "    93.820     0.553", "   103.820     1.447",
                    "   116.180     1.447", "   126.180     0.553", "  2    A2 IN C2" + std::string(59, ' '),
                    "   100.000     4.000"}));

    std::vector<std::string> report = enginetest::crlfLines(readFile(dir.file("CASE.LST")));
    auto secondCase = std::find(report.begin(), report.end(), "CASE NO:   2");
    ASSERT_NE(secondCase, report.end());
    auto firstDate =
        std::find_if(report.begin(), secondCase, [](const std::string& l) { return l.rfind("DATE:", 0) == 0; });
    // The search ends at the second case, so without this check a missing date would make
    // *firstDate the "CASE NO" line.
    ASSERT_NE(firstDate, secondCase);
    // The date stands four lines below "CASE NO" and must equal the whole date line of the first
    // case.
    EXPECT_EQ(std::find(secondCase, report.end(), *firstDate), secondCase + 4) << "the same date";
    // Searches only from the second case on, so a section printed for the first case cannot
    // satisfy or spoil the checks below.
    auto holds = [&](const std::string& prefix) {
      return std::any_of(secondCase, report.end(),
                         [&](const std::string& l) { return l.find(prefix) != std::string::npos; });
    };
    // The class [^] matches line ends too, which a plain dot does not, so the pattern can span the
    // lines between the two marks.
    EXPECT_TRUE(std::regex_search(readFile(dir.file("CASE.LST")), std::regex("END OF CASE    1[^]*END OF CASE    2")));
    // Mask 0 switches off the optional tables only; these sections are expected whatever the mask.
    for (const char* present : {"CHARACTER TABLE OF GROUP:", " COUPLING CONSTANTS",
                                " SUPPRESSED LINES:", "END OF CASE    2", "LINES WERE CALCULATED"})
      EXPECT_TRUE(holds(present)) << present;
    for (const char* absent : {"SYMMETRY-SPECIES", "DIMENSION OF SUBMATRICES", "TRANSITIONS ORDERED"})
      EXPECT_FALSE(holds(absent)) << absent;
  }
}

// A control file that names one file twice is refused before anything is written, so
// the report cannot overwrite the dataset it is read from.
TEST(EngineRun, OneFileNamedTwiceIsRefused) {
  // In the second variant the names differ as text, but './CASE.LST' and 'CASE.LST' are one file,
  // so a plain comparison of the strings would not find the repetition.
  for (const char* names : {"'CASE.ORV' 'CASE.ORV' 'CASE.SCR' 'CASE.XYP' 'CASE.FRE'",
                            "'CASE.ORV' 'CASE.LST' 'CASE.SCR' 'CASE.XYP' './CASE.LST'"}) {
    SCOPED_TRACE(names);
    TempDir dir;
    prepare(dir, datasetR1());
    writeFile(dir.file("ORVA.CON"), names);
    enginetest::RunResult r = enginetest::runEngine(dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find("twice"), std::string::npos) << r.errors;
    EXPECT_EQ(readFile(dir.file("CASE.ORV")), crlf(datasetR1()));
    EXPECT_EQ(readFile(dir.file("CASE.LST")), "");
  }
}

// A write that fails (a full disk) stops the run with code 1 and names the file.
TEST(EngineRun, AFailedWriteStopsTheRun) {
  TempDir dir;
  prepare(dir, datasetR1());
  // On Linux /dev/full can be opened, but writes to it fail for lack of space. The error therefore
  // shows up when data is written or flushed, not at opening.
  writeFile(dir.file("ORVA.CON"), "'CASE.ORV' 'CASE.LST' 'CASE.SCR' 'CASE.XYP' '/dev/full'");
  enginetest::RunResult r = enginetest::runEngine(dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.errors.find("cannot write /dev/full"), std::string::npos) << r.errors;
}

// A dataset that is a device or a FIFO stops the run at once, without reading for ever
// or waiting for a writer.
TEST(EngineRun, DevicesAndPipesAreNoDataset) {
  TempDir dir;
  // Opening a FIFO for reading normally blocks until a writer opens it, and none ever does here,
  // so a plain open would hang the test. /dev/zero would open but never reach an end of file.
  ASSERT_EQ(mkfifo(dir.file("PIPE.ORV").c_str(), 0600), 0);
  for (const std::string& dataset : {std::string("/dev/zero"), dir.file("PIPE.ORV")}) {
    SCOPED_TRACE(dataset);
    writeFile(dir.file("ORVA.CON"), "'" + dataset + "' 'CASE.LST' 'CASE.SCR' 'CASE.XYP' 'CASE.FRE'");
    enginetest::RunResult r = enginetest::runEngine(dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find("not a regular file"), std::string::npos) << r.errors;
  }
}

// Names are not cut, and a doubled apostrophe stands for one.
TEST(EngineRun, ControlNamesKeepTheirFullLength) {
  TempDir dir;
  // The directory name alone is 44 + 60 = 104 characters long, so a name field of fixed length
  // such as 80 would cut it.
  std::string deep = "a-directory-whose-name-alone-is-rather-long-" + std::string(60, 'x');
  std::filesystem::create_directory(dir.path() / deep);
  std::string base = deep + "/O'NEIL";
  // The control file needs the doubled apostrophe, while the files on disk carry a single one. The
  // run finds its dataset only if the pair is turned back into one.
  std::string quoted = deep + "/O''NEIL";
  std::string control;
  for (const char* ext : {".ORV", ".LST", ".SCR", ".XYP", ".FRE"}) control += "'" + quoted + ext + "' ";
  writeFile(dir.file("ORVA.CON"), control);
  writeFile(dir.file(base + ".ORV"), crlf(datasetR1()));
  enginetest::RunResult r = enginetest::runEngine(dir);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(std::filesystem::exists(dir.file(base + ".LST")));
  EXPECT_TRUE(std::filesystem::exists(dir.file(base + ".FRE")));
}

}  // namespace
