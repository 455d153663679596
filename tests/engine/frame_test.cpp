// The case loop's own lines: ORVA.CON, the mask, the report frame, the console texts,
// the times and the Enter wait.
#include "engine/engine.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using engine::EngineStop;
using engine::RecordBuffer;

// The texts mix what may stand between names: CRLF, line feed, tab, blanks, and commas with blanks
// around them. Inside quotes a blank or a comma belongs to the name and a doubled quote stands for
// one, so 'f''s' gives f's. A name without quotes ends at the next separator, and a sixth name has
// no effect.
TEST(EngineControl, ReadsFiveNames) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
  };
  // 6 + 120 + 6 = 132 characters, longer than a fixed 80- or 128-character name field would hold.
  const std::string longName = "/data/" + std::string(120, 'n') + "/CASE1";
  const Case cases[] = {
      {"'A.ORV'\r\n'A.LST'\r\n'A.SCR'\r\n'A.XYP'\r\n'A.FRE'\r\n", {"A.ORV", "A.LST", "A.SCR", "A.XYP", "A.FRE"}},
      {"'a b','c,d' , 'e'\n'f''s'\t'g'", {"a b", "c,d", "e", "f's", "g"}},
      {"plain /x/y.lst,'q' r s", {"plain", "/x/y.lst", "q", "r", "s"}},
      {"'1' '2' '3' '4' '5' 'ignored'", {"1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    engine::RunFileNames n = engine::ParseEngineControl(c.text);
    // The vector fixes the order of the names in the file: dataset, report, scratch, spectrum,
    // line list. Swapping two of them would send one output into another's file.
    EXPECT_EQ((std::vector<std::string>{n.dataset, n.report, n.scratch, n.spectrum, n.lineList}), c.names) << c.text;
  }
  std::string control;
  for (int i = 0; i < 5; ++i) control += "'" + longName + "'\r\n";
  EXPECT_EQ(engine::ParseEngineControl(control).lineList, longName);  // never cut
}

// A list counts as incomplete when a name is absent, empty, left open at the end of the text or
// broken by a line end. A slash standing alone is no name either, although /x/y.lst is accepted
// above.
TEST(EngineControl, RefusesIncompleteLists) {
  const char* bad[] = {"'a' 'b' 'c' 'd'",
                       "'a' '' 'c' 'd' 'e'",
                       "'a',,'c','d','e'",
                       "'a' / 'c' 'd' 'e'",
                       "'a' 'b' 'c' 'd' 'e",
                       "'a' 'b\n' 'c' 'd' 'e'",
                       ""};
  for (const char* text : bad) {
    try {
      engine::ParseEngineControl(text);
      // Reached when the parser returns normally; without it an accepted bad list would pass the
      // test unnoticed.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.code, 1) << text;
      EXPECT_NE(stop.message.find("ORVA.CON"), std::string::npos) << stop.message;
    }
  }
}

// Flag k belongs to the bit worth 2^(k-1): 130 = 128 + 2 turns on flags 8 and 2, and 192 = 128 +
// 64 turns on 8 and 7. A negative mask turns on none.
TEST(CaseLine, MaskGivesTheFlags) {
  struct Case {
    int mask;
    std::vector<int> on;  // flags that count as on
  };
  const Case cases[] = {{0, {}},   {128, {8}}, {130, {2, 8}}, {192, {7, 8}}, {255, {1, 2, 3, 4, 5, 6, 7, 8}},
                        {256, {}}, {257, {1}}, {-5, {}}};
  for (const Case& c : cases) {
    engine::CaseRecord r;
    r.flag = engine::DecodeMask(c.mask);
    std::vector<int> on;
    for (int k = 1; k <= 8; ++k)
      if (engine::FlagOn(r, k)) on.push_back(k);
    EXPECT_EQ(on, c.on) << "mask " << c.mask;
  }
  // Flag 8 takes what is left above the lower seven, 256 / 128 = 2, and FlagOn does not count a 2
  // as on. That is why 256 gives no flags above and 257 gives flag 1 alone.
  EXPECT_EQ(engine::DecodeMask(256)[8], 2);
}

// The four writers append to one buffer in the order of a real case. The blank records between
// sections come from the writers themselves, so comparing the whole list also catches a blank line
// lost or doubled at a seam.
TEST(ReportFrame, CaseHeaderWindowSpeciesAndEnd) {
  engine::EngineData data = engine::InitEngineData();
  ASSERT_EQ(data.versionText.size(), 44u);
  engine::CaseRecord c;
  c.number = 12;
  // 8 + 60 = 68 characters, the full width of a title; its trailing blanks must reach the report.
  c.title = " AB TEST" + std::string(60, ' ');
  RecordBuffer report;
  engine::WriteCaseHeader(report, data.versionText, c, engine::RunDate{5, 3, 1994});
  engine::WriteWindowSection(report, engine::FrequencyWindow{-10.0, 1000.0, 0.001});
  // The four blanks after E1 do not reach the report: the expected record ends with the name.
  engine::WriteSpeciesHeading(report, "  E1    ");
  engine::WriteEndOfCase(report, 12, 1.25);
  const std::vector<std::string> expected = {
      "*** O R V A   V,7.0  1994              ***",
      "",
      "CASE NO:  12",
      "",
      "TITLE:  AB TEST" + std::string(60, ' '),
      "",
      "DATE:  5. 3.1994",
      "",
      "",
      "FREQUENCY RANGE   :     -10.000 TO     1000.000",
      "",
      "MINIMUM INTENSITY :       0.001",
      " ",
      " SYMMETRY-SPECIES     E1",
      "",
      "",
      "",
      " ********** END OF CASE   12     CPU TIME:   1.250 SEC **********",
      "",
      "",
  };
  EXPECT_EQ(report.records, expected);
}

// The total is the sum of the three counters, 1 + 2 + 30 = 33. Three different values show up a
// counter printed under the wrong label.
TEST(ReportFrame, SuppressedLinesAndLineListHeader) {
  engine::CaseCounters n;
  n.suppressedByIntensity = 1;
  n.suppressedByFrmin = 2;
  n.suppressedByFrmax = 30;
  RecordBuffer report;
  engine::WriteSuppressedLines(report, n);
  EXPECT_EQ(report.records,
            (std::vector<std::string>{"", "", " SUPPRESSED LINES:    33", "",
                                      "      1 BY MINIMUM INTENSITY       2 BY FRMIN      30 BY FRMAX"}));
  engine::CaseRecord c;
  c.number = 2;
  c.title = " A2 IN C2" + std::string(59, ' ');
  RecordBuffer lineList;
  engine::WriteLineListHeader(lineList, c);
  // The title brings its own leading blank, so four blanks separate the number from A2 although
  // the layout itself adds three.
  EXPECT_EQ(lineList.records, (std::vector<std::string>{"  2    A2 IN C2" + std::string(59, ' ')}));
}

TEST(Console, TextsStandAtTheirColumns) {
  engine::CaseRecord c;
  c.number = 3;
  c.title = " T";
  // A RecordBuffer keeps the records whole, so the 20 blanks expected before the banner appear as
  // 19 on a real console.
  RecordBuffer console;
  engine::ShowCaseStart(console, c);
  engine::ShowCaseEnd(console, 0.5);
  // The first time goes under the report message as CPU time, the second is the execution time;
  // unequal values reveal a swap.
  engine::ShowCaseTimes(console, 0.25, 0.75);
  // Records as written; the console drops their first character.
  const std::vector<std::string> expected = {
      "",
      "",
      std::string(20, ' ') + "-*-*-*- N M R  S I M U L A T I O N -*-*-*-",
      "",
      "",
      std::string(34, ' ') + "Job-ID:    ,  3",
      "",
      "  Title:  T",
      "",
      "",
      std::string(28, ' ') + "Calculation is active...      ",
      "",
      std::string(28, ' ') + "- End of simulation -  ",
      "",
      std::string(28, ' ') + "CPU-Time :     0.50 sec ",
      "",
      std::string(19, ' ') + "Writing report file ...        ",
      "",
      std::string(28, ' ') + "CPU-Time :     0.25 sec ",
      "",
      std::string(26, ' ') + "Execution time:     0.75 sec ",
  };
  EXPECT_EQ(console.records, expected);
}

// An end below the start means that the clock passed midnight, so a day is added: 0.5 + 86400 -
// 86399.5 = 1.0. This holds for one midnight, so a longer span cannot be measured.
TEST(Console, ElapsedTimesPassMidnight) {
  EXPECT_DOUBLE_EQ(engine::ElapsedSeconds(10.0, 12.5), 2.5);
  EXPECT_DOUBLE_EQ(engine::ElapsedSeconds(86399.5, 0.5), 1.0);
  double now = engine::ClockSeconds();
  EXPECT_GE(now, 0.0);
  EXPECT_LT(now, 86400.0);
}

// The wait reads one line; the end of the input counts as Enter.
TEST(Console, EnterWaitReadsOneLine) {
  enginetest::TempDir dir;
  enginetest::writeFile(dir.file("in"), "first\nsecond\n");
  std::FILE* in = std::fopen(dir.file("in").c_str(), "rb");
  std::FILE* out = std::fopen(dir.file("out").c_str(), "wb");
  ASSERT_TRUE(in && out);
  engine::ConsoleOutput console(out);
  engine::RingAndWaitForEnter(console, in);
  // The next character is the start of "second", so the wait took the first line with its line end
  // and nothing beyond it.
  EXPECT_EQ(std::fgetc(in), 's');
  // Uses up the second line, so that the next wait finds the end of the input at once.
  while (std::fgetc(in) != EOF) {}
  engine::RingAndWaitForEnter(console, in);  // at the end of the input
  std::fclose(in);
  std::fclose(out);
  std::string prompt = "\a\a\a\n\n" + std::string(18, ' ') + " Press <Enter> to continue      \n";
  // Both waits print the same text, whether a line or the end of the input answers them.
  EXPECT_EQ(enginetest::readFile(dir.file("out")), prompt + prompt);
}

// The run takes its date and clock from the host.
TEST(SimulateCases, UsesTheHostsDate) {
  enginetest::TempDir dir;
  enginetest::writeFile(dir.file("ORVA.CON"), "'D.ORV' 'D.LST' 'D.SCR' 'D.XYP' 'D.FRE'");
  enginetest::writeFile(dir.file("D.ORV"),
                        " 1 128 T\r\n     0.000  1000.000     0.001\r\n"
                        " 1 1 1  C1\r\n 1\r\n    A   1.0\r\n 1 1 1\r\n\r\n\r\n\r\n");
  int code = 0;
  {
    // The control file is looked up by its bare name in the current directory, and the names
    // inside it are relative too, so the run has to start in the temporary directory.
    const testsupport::ScopedChdir inDir(dir.path());
    std::FILE* out = std::fopen("console", "wb");
    std::FILE* in = std::fopen("/dev/null", "rb");  // the Enter wait reads its end
    // A fixed date makes the report line predictable, and the standing clock makes the difference
    // between two readings zero.
    engine::EngineHost host{[] { return engine::RunDate{5, 3, 1994}; }, [] { return 100.0; }, in, out};
    code = engine::SimulateCases(host);
    std::fclose(in);
    std::fclose(out);
  }
  EXPECT_EQ(code, 0);
  std::string report = enginetest::readFile(dir.file("D.LST"));
  EXPECT_NE(report.find("\r\nDATE:  5. 3.1994\r\n"), std::string::npos) << report;
}

// While the engine waits for Enter, the case's report and line list are in their files.
TEST(SimulateCases, WritesTheCasesFilesBeforeTheWait) {
  enginetest::TempDir dir;
  enginetest::writeFile(dir.file("ORVA.CON"), "'D.ORV' 'D.LST' 'D.SCR' 'D.XYP' 'D.FRE'");
  enginetest::writeFile(dir.file("D.ORV"),
                        " 1 128 T\r\n     0.000  1000.000     0.001\r\n"
                        " 1 1 1  C1\r\n 1\r\n    A   1.0\r\n 1 1 1\r\n"
                        " 1 1       100.00000\r\n\r\n\r\n\r\n");
  // What the files held at the moment of the wait. It is declared before the stream that points to
  // it and so outlives it.
  struct Seen {
    std::string report, lineList;
  } seen;
  // The Enter wait's input: its first read looks at the files, then gives the end.
  cookie_io_functions_t look{};
  look.read = [](void* cookie, char*, std::size_t) -> ssize_t {
    auto* s = static_cast<Seen*>(cookie);
    // Further reads must not replace the first snapshot: by then the engine may have gone on and
    // closed its files, and the test would prove nothing about the moment of the wait.
    if (s->report.empty()) {
      s->report = enginetest::readFile("D.LST");
      s->lineList = enginetest::readFile("D.FRE");
    }
    // Zero bytes mean the end of the input, which the wait takes as Enter.
    return 0;
  };
  // Has to be in force before the run, because the read function above opens the files by their
  // relative names too.
  const testsupport::ScopedChdir here(dir.path());
  std::FILE* out = std::fopen("console", "wb");
  std::FILE* in = fopencookie(&seen, "r", look);
  engine::EngineHost host{[] { return engine::RunDate{5, 3, 1994}; }, [] { return 100.0; }, in, out};
  int code = engine::SimulateCases(host);
  std::fclose(in);
  std::fclose(out);
  EXPECT_EQ(code, 0);
  EXPECT_NE(seen.report.find("LINES WERE CALCULATED"), std::string::npos) << seen.report;
  // The title " T" is filled up to 68 characters with 66 blanks. A single spin at 100 has one
  // transition, of intensity 1.
  EXPECT_EQ(seen.lineList, "  1    T" + std::string(66, ' ') + "\r\n   100.000     1.000\r\n");
}

}  // namespace
