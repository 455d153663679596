#include "tools/zolt/zolt.h"

#include <gtest/gtest.h>

#include "run_support.h"

namespace {

using testsupport::crlf;
using testsupport::screenRow;
using testsupport::textAt;
using testsupport::textPicture;
using testsupport::toneList;

using toolstest::runTool;

class ZoltTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    put("A.FRE", crlf({"  1   A", "    50.000     1.000", "   100.000     2.000"}));
    put("B.FRE", crlf({"  1   B", "    75.000     4.000", "   100.000     8.000"}));
  }
  void ini(const std::string& lists, const std::string& weights, const std::string& spins, int n = 2) {
    put("ZOLT.INI", crlf({" " + std::to_string(n), lists, weights, spins, "OUT.FRE", "Merged"}));
  }
};

TEST_F(ZoltTest, MergesWeightedListsInFrequencyOrder) {
  put("ZOLT.INI", crlf({" 2", "A.FRE", "B.FRE", "   1.00   0.50", "  1  3", "OUT.FRE", "Merged"}));
  toolstest::ToolRun run = runTool("zolt", dir_, "<Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(get("OUT.FRE"), crlf({"00 Merged", "    50.000     1.000", "    75.000     0.500", "   100.000     2.000",
                                  "   100.000     1.000"}));
  ASSERT_EQ(run.dumps.size(), 1u);
  const testsupport::ScreenDump& end = run.last();
  // The box after its scroll: an empty row, numbers, weights, spins, an empty row, the total.
  EXPECT_EQ(textPicture(end, {1, 6, 80, 11}, true), testsupport::picture(R"(
║ │                                                                         │  ║
║ │ Spectrum-No.   :     1      2                                           │  ║
║ │ Weight factor  :  1.00   0.50                                           │  ║
║ │ No. of spins . :     1      3                                           │  ║
║ │                                                                         │  ║
║ │ Lines total    :     4                                                  │  ║)"));
  EXPECT_EQ(screenRow(end, 22), "║ Process finished, press any key. . ." + std::string(41, ' ') + "║");
  EXPECT_EQ(toneList(end), std::vector<std::string>{"2200 Hz 400 ms"});
  // ZOLT keeps its cursor on during the run.
  EXPECT_FALSE(end.cursorHidden);
}

// The factor is the weight over 2^(spins - 1), so spins 3 divides by 4. For spins 200 exactly 0 is
// expected, although a long double could hold 2^-199. Spins are unsigned with 16 bits, so 0 - 1
// wraps to 65535 and the power overflows. That case runs as a death test because it ends the
// process.
TEST_F(ZoltTest, ListFactorIsWeightOverAPowerOfTwo) {
  struct Case {
    long double weight;
    std::uint16_t spins;
    long double factor;
  } cases[] = {{1, 1, 1}, {1, 3, 0.25L}, {2, 2, 1}, {-3, 1, -3}, {1, 200, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<long double>(zolt::ListFactor(c.weight, c.spins)), c.factor) << c.spins;
  // Spins 0 counts as 1 when the parameters are read; a raw 0 gives 2^65535.
  EXPECT_EXIT(zolt::ListFactor(1, 0), testing::ExitedWithCode(205), "");
}

TEST_F(ZoltTest, BlankEndsAddNoLineAndOneListIsASortedCopy) {
  put("C.FRE", crlf({"  1   C", "   300.000     1.500", "   -20.000     2.000", "", "   "}));
  put("ZOLT.INI", crlf({" 1", "C.FRE", "   1.00", "  0", "OUT.FRE", "Copy"}));
  toolstest::ToolRun run = runTool("zolt", dir_, "<Enter>");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(get("OUT.FRE"), crlf({"00 Copy", "   -20.000     2.000", "   300.000     1.500"}));
  EXPECT_NE(screenRow(run.last(), 9).find("No. of spins . :     1 "), std::string::npos) << screenRow(run.last(), 9);
}

// A list that gives no line (its header only, an empty file, or no line list at all) is
// said, and nothing is written: it is not left out of the sum unseen.
TEST_F(ZoltTest, ListWithoutLinesIsReportedAndNothingWritten) {
  put("H.FRE", crlf({"  1   HEADER ONLY"}));
  put("E.FRE", "");
  put("T.TXT", "one long line of text without a line end");
  for (const char* second : {"H.FRE", "E.FRE", "T.TXT"}) {
    SCOPED_TRACE(second);
    ini(std::string("A.FRE\r\n") + second, "   1.00   1.00", "  1  1");
    toolstest::ToolRun run = runTool("zolt", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string message = std::string("No lines in ") + second + ", nothing saved, press any key. . .";
    EXPECT_EQ(textAt(run.last(), 3, 22, message), message);
    EXPECT_EQ(toneList(run.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
    EXPECT_FALSE(std::filesystem::exists(path("OUT.FRE")));
  }
}

// An output path that names one of the lists, by any spelling, is refused before
// anything is read or written.
TEST_F(ZoltTest, OutputNamingAListIsRefused) {
  const std::string b = get("B.FRE");
  for (const char* output : {"B.FRE", "b.fre", "./B.FRE"}) {
    SCOPED_TRACE(output);
    put("ZOLT.INI", crlf({" 2", "A.FRE", "B.FRE", "   1.00   1.00", "  1  1", output, "T"}));
    toolstest::ToolRun run = runTool("zolt", dir_, "<Enter>");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::string message = "The output file is line list 2 itself, nothing saved, press any key. . .";
    EXPECT_EQ(textAt(run.last(), 3, 22, message), message);
    EXPECT_EQ(get("B.FRE"), b);
    EXPECT_EQ(listing(), "A.FRE B.FRE ZOLT.INI ");
  }
}

TEST_F(ZoltTest, FullFieldsStayApart) {
  put("G.FRE", crlf({"  1   G", "123456.000 99999.000", "-1234.5 1"}));
  put("ZOLT.INI", crlf({" 1", "G.FRE", "  -2.00", "  1", "OUT.FRE", "Wide"}));
  ASSERT_EQ(runTool("zolt", dir_, "<Enter>").exitCode, 0);
  // The columns are normally 10 wide and touch. 99999 * -2 needs 11 characters, so a blank is put
  // in between; without it the numbers would run together as 123456.000-199998.000.
  EXPECT_EQ(get("OUT.FRE"), crlf({"00 Wide", " -1234.500    -2.000", "123456.000 -199998.000"}));
}

TEST_F(ZoltTest, FailuresAreShownAndWriteNothing) {
  // No ZOLT.INI: the parameter-file message, blinking, then the end after a key.
  toolstest::ToolRun noIni = runTool("zolt", dir_, "<Enter>");
  EXPECT_EQ(noIni.exitCode, 0);
  EXPECT_EQ(screenRow(noIni.last(), 22),
            "\u2551 File <ZOLT.INI> could not be read, press any key. . ." + std::string(24, ' ') + "\u2551");
  EXPECT_EQ(noIni.last().at(3, 22).attr, 0x8B);
  EXPECT_EQ(toneList(noIni.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms"}));
  EXPECT_EQ(listing(), "A.FRE B.FRE ");

  // An output that cannot be created: a message, its tones and a key, then the end.
  put("ZOLT.INI", crlf({" 1", "A.FRE", "   1.00", "  1", "NO/SUCH/DIR/OUT.FRE", "T"}));
  toolstest::ToolRun noDir = runTool("zolt", dir_, "<Enter><Enter>");
  EXPECT_EQ(noDir.exitCode, 0) << noDir.errors;
  ASSERT_EQ(noDir.dumps.size(), 1u);
  EXPECT_EQ(toneList(noDir.last()), (std::vector<std::string>{"1300 Hz 200 ms", "2200 Hz 200 ms", "2200 Hz 400 ms"}));

  // More lines than ZOLT holds: a message and no output.
  std::vector<std::string> many = {"  1   MANY"};
  for (int i = 0; i < 1501; ++i) many.push_back("   100.000     1.000");
  put("M.FRE", crlf(many));
  put("ZOLT.INI", crlf({" 2", "M.FRE", "M.FRE", "   1.00   1.00", "  1  1", "OUT.FRE", "T"}));
  toolstest::ToolRun full = runTool("zolt", dir_, "<Dump><Enter><Enter>");
  EXPECT_EQ(full.exitCode, 0);
  EXPECT_NE(screenRow(full.dumps.at(0), 22).find("More than 3000 lines"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path("OUT.FRE")));
}

// The error output names the error, the file and, for a number, its line.
TEST_F(ZoltTest, RunTimeErrorsEndWithTheirNumber) {
  struct Case {
    std::string ini;
    int code;
    const char* errors;
  } cases[] = {
      {crlf({" 1", "MISSING.FRE", "   1.00", "  1", "OUT.FRE", "T"}), 2,
       "Runtime error 2 (File not found): MISSING.FRE"},
      {crlf({" x"}), 106, "Runtime error 106 (Invalid numeric format): ZOLT.INI, line 1"},
      {crlf({" 1", "A.FRE", "   1,00", "  1", "OUT.FRE", "T"}), 106,
       "Runtime error 106 (Invalid numeric format): ZOLT.INI, line 3"},
      // A second case block in a list: its title is no number.
      {crlf({" 1", "TWO.FRE", "   1.00", "  1", "OUT.FRE", "T"}), 106,
       "Runtime error 106 (Invalid numeric format): TWO.FRE, line 3"},
      {"", 100, "Runtime error 100 (Disk read error): ZOLT.INI, line 1 is missing"},
      {crlf({" 2", "A.FRE", "B.FRE", "   1.00   1.00"}), 100,
       "Runtime error 100 (Disk read error): ZOLT.INI, line 5 is missing"},
      // Numbers the 6-byte real cannot hold read as numbers that do not read: a weight,
      // a frequency, and an intensity scaled beyond the range.
      {crlf({" 1", "A.FRE", "   1e39", "  1", "OUT.FRE", "T"}), 106,
       "Runtime error 106 (Invalid numeric format): ZOLT.INI, line 3"},
      {crlf({" 1", "HUGE.FRE", "   1.00", "  1", "OUT.FRE", "T"}), 106,
       "Runtime error 106 (Invalid numeric format): HUGE.FRE, line 2"},
      {crlf({" 1", "A.FRE", " 1.0e38", "  1", "OUT.FRE", "T"}), 106,
       "Runtime error 106 (Invalid numeric format): A.FRE, line 3"},
  };
  put("HUGE.FRE", crlf({"  1   HUGE", "  1.8e38     1.000"}));
  put("TWO.FRE", crlf({"  1   ONE", "    10.000     1.000", "  2   SECOND", "    20.000     1.000"}));
  for (const Case& c : cases) {
    put("ZOLT.INI", c.ini);
    toolstest::ToolRun run = runTool("zolt", dir_, "");
    EXPECT_EQ(run.exitCode, c.code) << c.ini;
    EXPECT_EQ(run.errors, std::string(c.errors) + "\n") << c.ini;
    EXPECT_FALSE(std::filesystem::exists(path("OUT.FRE")));
  }
}

}  // namespace
