#include "tools/zolt/zolt.h"

#include <gtest/gtest.h>

#include "run_support.h"

namespace {

using toolstest::crlf;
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
  EXPECT_EQ(get("OUT.FRE"), crlf({"00 Merged", "    50.000     1.000", "    75.000     0.500",
                                  "   100.000     2.000", "   100.000     1.000"}));
  ASSERT_EQ(run.dumps.size(), 1u);
  const toolstest::ScreenDump& end = run.last();
  // The box after its scroll: an empty row, numbers, weights, spins, an empty row, the total.
  const std::vector<std::string> box = {
      "║ │                                                                         │  ║",
      "║ │ Spectrum-No.   :     1      2                                           │  ║",
      "║ │ Weight factor  :  1.00   0.50                                           │  ║",
      "║ │ No. of spins . :     1      3                                           │  ║",
      "║ │                                                                         │  ║",
      "║ │ Lines total    :     4                                                  │  ║",
  };
  EXPECT_EQ(std::vector<std::string>(end.text.begin() + 5, end.text.begin() + 11), box);
  EXPECT_EQ(end.text.at(21), "║ Process finished, press any key. . ." + std::string(41, ' ') + "║");
  EXPECT_EQ(end.toneList(), std::vector<std::string>{"2200 Hz 400 ms"});
  // ZOLT keeps its cursor on during the run.
  EXPECT_NE(end.cursorLine.find("shown"), std::string::npos) << end.cursorLine;
}

}  // namespace
