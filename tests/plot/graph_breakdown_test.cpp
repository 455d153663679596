// The GRAPH BREAKDOWN screen, run in child processes on the headless text screen, whose
// final dump the parent reads.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/runerror.h"
#include "tests/plot/graph_fixture.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

using testsupport::screenRow;

class Breakdown : public testing::Test {
 protected:
  void SetUp() override { dump_ = temp_.path() / "breakdown.dump"; }
  // In the child: a headless text session typing `keys` and dumping at its end.
  std::unique_ptr<pc::TextSession> session(const std::string& keys) const {
    graphtest::useHeadless();
    return std::make_unique<pc::TextSession>(
        std::make_unique<pc::HeadlessBackend>(pc::parseKeyScript(keys), dump_.string()));
  }
  // The last dump of the file.
  testsupport::ScreenDump screen() const {
    const std::vector<testsupport::ScreenDump> dumps = testsupport::readDumps(dump_);
    return dumps.empty() ? testsupport::ScreenDump{} : dumps.back();
  }
  testsupport::TempDir temp_;  // a directory of this test's own: runs in parallel never share a dump
  fs::path dump_;
};

TEST_F(Breakdown, RangeHaltNamesStatementAndCauseThenEndsWithOne) {
  EXPECT_EXIT(
      {
        auto s = session("x<Enter><Esc>");
        plot::CPINIT(7);
        plot::CPRANGE(1, 0, 1, 5);
      },
      testing::ExitedWithCode(1), "^$");
  const testsupport::ScreenDump d = screen();
  ASSERT_FALSE(testsupport::readDumps(dump_).empty());
  EXPECT_EQ(screenRow(d, 10), "****** GRAPH BREAKDOWN ******");
  EXPECT_EQ(screenRow(d, 11), "");
  EXPECT_EQ(screenRow(d, 12), "last GRAPH statement ..........: CPRANGE");
  EXPECT_EQ(screenRow(d, 13), "possible source of error ......: abscissa has no extent");
  EXPECT_EQ(screenRow(d, 14), "");
  EXPECT_EQ(screenRow(d, 24), "... press <ESC> to continue");
  EXPECT_EQ(d.at(1, 10).attr, 0x0C);
  EXPECT_EQ(d.at(33, 12).attr, 0x0C);
  EXPECT_EQ(d.at(34, 12).attr, 0x03);
  EXPECT_EQ(d.at(34, 13).attr, 0x03);
  EXPECT_EQ(d.at(1, 24).attr, 0x02);
  // The halt's lines as they stand in the golden picture.
  testsupport::expectGoldenPicture("tests/plot/golden/breakdown_cprange.txt", d, {{1, 10, 55, 24}},
                                   {{0x0C, 'r'}, {0x03, 'c'}, {0x02, 'g'}});
}

// Keys other than Esc do not end the screen: without an Esc the script runs out.
TEST_F(Breakdown, OnlyEscEndsIt) {
  EXPECT_EXIT(
      {
        auto s = session("x<Enter><0,27>");
        plot::CPINIT(7);
        plot::CPRANGE(0, 1, 1, 1);
      },
      testing::ExitedWithCode(pc::kHeadlessKeysRanOut), "ran out");
  EXPECT_EQ(screenRow(screen(), 13), "possible source of error ......: ordinate has no extent");
}

// An end signal taken while GRAPH is open (SIGTERM in the viewer's key wait) closes the
// graphics and ends with the signal's code at once: nobody is asked for an Esc.
TEST_F(Breakdown, EndSignalClosesTheGraphicsWithoutAsking) {
  EXPECT_EXIT(
      {
        auto s = session("x<Enter>");
        plot::CPINIT(7);
        pc::endOnSignal(SIGTERM);
      },
      testing::ExitedWithCode(128 + SIGTERM), "^$");
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screenRow(screen(), row).find("BREAKDOWN"), std::string::npos) << row;
}

// A run-time error of the program while GRAPH is open: the number and an address, the
// last statement entered (CPRANGE inside SETUPMASK), and exit code 1 for the procedures
// installed before, without the run-time error.
TEST_F(Breakdown, RunTimeErrorWhileOpen) {
  EXPECT_EXIT(
      {
        auto s = session("<Esc>");
        pc::addExitProc([] {
          const std::string seen = std::to_string(pc::exitCode()) + " " + std::to_string(pc::lastRunError()) + "\n";
          (void)!write(2, seen.data(), seen.size());
        });
        plot::CPINIT(7);
        plot::SETUPMASK(2, 1200, 650, 9800, 6700);
        pc::runError(106);
      },
      testing::ExitedWithCode(1), "^1 0\n$");
  const testsupport::ScreenDump d = screen();
  EXPECT_EQ(screenRow(d, 12), "last GRAPH statement ..........: CPRANGE");
  EXPECT_EQ(screenRow(d, 13), "possible source of error ......: cannot interpret exit code");
  EXPECT_EQ(screenRow(d, 14), "run-time error ................: 106");
  EXPECT_TRUE(std::regex_match(screenRow(d, 15), std::regex(R"(error address \.{17}: [0-9A-F]{4}:[0-9A-F]{4})")))
      << screenRow(d, 15);
  EXPECT_EQ(d.at(34, 14).attr, 0x03);
}

TEST_F(Breakdown, NamesTheInnerRoutineOfMoveCross) {
  EXPECT_EXIT(
      {
        auto s = session("<Esc>");
        plot::CPINIT(7);
        plot::CPMOVECROSSTO(0, 0);
        pc::runError(2);
      },
      testing::ExitedWithCode(1), "^$");
  EXPECT_EQ(screenRow(screen(), 12), "last GRAPH statement ..........: CPSETCROSS");
}

TEST_F(Breakdown, InitTwice) {
  EXPECT_EXIT(
      {
        auto s = session("<Esc>");
        plot::CPINIT(7);
        plot::CPINIT(7);
      },
      testing::ExitedWithCode(1), "^$");
  EXPECT_EQ(screenRow(screen(), 12), "last GRAPH statement ..........: CPINIT");
  EXPECT_EQ(screenRow(screen(), 13), "possible source of error ......: GRAPH already initialized");
}

TEST_F(Breakdown, FailedInitialisationGivesItsCode) {
  struct Case {
    const char* what;
    const char* cause;
  };
  const Case cases[] = {{"no screen", "graphics card missing"}, {"no font", "font file missing (console-setup-linux)"}};
  for (const Case& c : cases) {
    fs::remove(dump_);
    EXPECT_EXIT(
        {
          auto s = session("<Esc>");
          if (std::string(c.what) == "no screen") {
            unsetenv("ORVA_SCREEN");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
          } else {
            setenv("ORVA_FONT_DIR", "/nonexistent", 1);
          }
          plot::CPINIT(7);
        },
        testing::ExitedWithCode(1), "^$")
        << c.what;
    const testsupport::ScreenDump d = screen();
    EXPECT_EQ(screenRow(d, 12), "last GRAPH statement ..........: CPINIT") << c.what;
    std::string want = "possible source of error ......: " + std::string(c.cause);
    while (want.back() == ' ') want.pop_back();  // the dump leaves out trailing blanks
    EXPECT_EQ(screenRow(d, 13), want) << c.what;
  }
}

// An adapter GRAPH does not support ends the program with exit code 0 and its two lines.
TEST_F(Breakdown, UnsupportedAdapterEndsWithZero) {
  EXPECT_EXIT(
      {
        auto s = session("");
        setenv("ORVA_GRAPHICS_ADAPTER", "unsupported", 1);
        plot::CPINIT(7);
      },
      testing::ExitedWithCode(0), "^$");
  const testsupport::ScreenDump d = screen();
  EXPECT_EQ(screenRow(d, 1), " ERROR: graphics card not supported by GRAPH");
  EXPECT_EQ(screenRow(d, 2), " SYSTEM HALT !!!   press <ctrl><alt><del>");
  EXPECT_EQ(screenRow(d, 10), "");
}

// A zero end passes silently, whether GRAPH was closed before or is still open.
TEST_F(Breakdown, NormalEndsShowNothing) {
  for (const bool closeFirst : {true, false}) {
    fs::remove(dump_);
    EXPECT_EXIT(
        {
          auto s = session("");
          plot::CPINIT(7);
          if (closeFirst) plot::CPEXIT();
          pc::halt(0);
        },
        testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(testsupport::textPicture(screen(), {1, 1, 80, 25}, true), std::string(24, '\n')) << closeFirst;
  }
  // After CPEXIT a failing end is no longer GRAPH's: it keeps its own code.
  EXPECT_EXIT(
      {
        auto s = session("");
        plot::CPINIT(7);
        plot::CPEXIT();
        pc::runError(106);
      },
      testing::ExitedWithCode(106), "^$");
}

}  // namespace
