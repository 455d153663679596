// Programs on the headless backend: scripted keys in, screen dumps and tone logs out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/clock.h"
#include "platform/text/console.h"
#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/text/speaker.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

using testsupport::readFile;

class HeadlessTest : public ::testing::Test {
 protected:
  void TearDown() override { session_.reset(); }  // its last dump goes to dir_

  // Starts a session in this process that plays `script` and dumps to dump_. The raw pointer is
  // taken before the move empties `backend`; tests use it only while session_ is still set.
  pc::HeadlessBackend* open(const char* script) {
    auto backend = std::make_unique<pc::HeadlessBackend>(pc::parseKeyScript(script), dump_.string());
    pc::HeadlessBackend* raw = backend.get();
    session_ = std::make_unique<pc::TextSession>(std::move(backend));
    return raw;
  }

  testsupport::TempDir temp_;
  const fs::path dir_ = temp_.path();
  const fs::path dump_ = dir_ / "screen.dump";
  std::unique_ptr<pc::TextSession> session_;
};

// Builds one attribute line of a dump by repeating each two-digit hex value for its number of
// cells. The counts must add up to 80 to describe a full row.
std::string attrRow(std::initializer_list<std::pair<int, const char*>> runs) {
  std::string out;
  for (auto [n, hex] : runs)
    for (int i = 0; i < n; ++i) out += hex;
  return out;
}

// With the break check on, a Ctrl-C ends the program as an interrupted one, at a key
// read and during long work at checkBreak, which takes nothing else from the script.
// Off, Ctrl-C is an ordinary key.
TEST_F(HeadlessTest, BreakCheckEndsTheProgramAtCtrlC) {
  open("a<Ctrl-C><Ctrl-C>b");
  pc::setBreakCheck(true);
  pc::checkBreak();
  EXPECT_EQ(pc::readKey(), 'a');
  EXPECT_EXIT(pc::checkBreak(), testing::KilledBySignal(SIGINT), "");
  EXPECT_EXIT(pc::readKey(), testing::KilledBySignal(SIGINT), "");
  EXPECT_EXIT(pc::keyPressed(), testing::KilledBySignal(SIGINT), "");
  pc::setBreakCheck(false);
  pc::checkBreak();
  EXPECT_EQ(pc::readKey(), 3);
  EXPECT_EQ(pc::readKey(), 3);
  EXPECT_EQ(pc::readKey(), 'b');
}

// The marker stands between Enter and F5, so the first dump must show the cursor already moved to
// row 2 by readLn, but not yet the shape set later.
TEST_F(HeadlessTest, DumpShowsTextAttributesAndCursorAtMarkerAndEnd) {
  open("hi<Enter><Dump><F5>");
  pc::screen().writeText(1, 1, "Name:", 0x1F);
  pc::Console& con = pc::console();
  con.gotoXY(7, 1);
  con.setTextAttr(0x70);
  EXPECT_EQ(con.readLn(8), "hi");
  EXPECT_EQ(pc::readKey(), 0);
  // An extended key arrives as 0 and then its scan code: F5 is four after F1, 59 + 4 = 63.
  EXPECT_EQ(pc::readKey(), pc::kScanF1 + 4);
  pc::screen().setCursorShape({0x20, 0});
  session_.reset();

  std::string blankAttrs = attrRow({{80, "07"}});
  std::string expected = "=== dump 1: marker ===\nmode 3 cursor 1,2 shown\nName: hi\n";
  for (int r = 2; r <= 25; ++r) expected += "\n";
  // "Name:" fills cells 1 to 5, cell 6 is untouched, "hi" takes cells 7 and 8 in 70, and 72 blanks
  // remain: 5 + 1 + 2 + 72 = 80.
  expected += "attributes\n" + attrRow({{5, "1F"}, {1, "07"}, {2, "70"}, {72, "07"}}) + "\n";
  for (int r = 2; r <= 25; ++r) expected += blankAttrs + "\n";
  expected += "tones\n";
  std::string dumps = readFile(dump_);
  ASSERT_GE(dumps.size(), expected.size());
  EXPECT_EQ(dumps.substr(0, expected.size()), expected);
  // The search starts behind the first dump, so only a later one can match.
  EXPECT_NE(dumps.find("=== dump 2: end ===\nmode 3 cursor 1,2 hidden\nName: hi\n", expected.size()),
            std::string::npos);
}

TEST_F(HeadlessTest, DelaysAndTonesAdvanceTheVirtualClockAndAreLogged) {
  pc::HeadlessBackend* b = open("");
  pc::tone(1000, 200);
  pc::delay(100);
  pc::tone(1000, 350);
  pc::console().write("\x07");  // BEL
  pc::setSoundEnabled(false);
  pc::tone(500, 10);  // silent, but it lasts
  // The sound switch is not reset by SetUp, so it is turned on again here for the tests that
  // follow.
  pc::setSoundEnabled(true);
  EXPECT_EQ(b->virtualMs(), 200 + 100 + 350 + 50 + 10);
  // Two audible tones and the BEL are logged; the silent tone only moves the clock.
  ASSERT_EQ(b->tones().size(), 3u);
  EXPECT_EQ(b->tones()[0].hz, 1000);
  EXPECT_EQ(b->tones()[0].ms, 200);
  EXPECT_EQ(b->tones()[1].atMs, 300);
  EXPECT_EQ(b->tones()[1].ms, 350);
  EXPECT_EQ(b->tones()[2].hz, 800);
  // The sum of the durations above is 710 ms, which the integer division turns into 12 ticks.
  EXPECT_EQ(pc::biosTicks(), 710 * 1193182 / (65536 * 1000));  // the clock of the whole program
  EXPECT_EQ(pc::localDateTime().year, 1980);
  session_.reset();
  EXPECT_NE(readFile(dump_).find("tones\n1000 Hz 200 ms at 0 ms\n1000 Hz 350 ms at 300 ms\n800 Hz 50 ms at 650 ms\n"),
            std::string::npos);
}

// What the backend writes, read back: every cell (a glyph beyond ASCII, the blanks a
// row's end loses, every attribute), the cursor, why each dump was taken and its tones.
TEST_F(HeadlessTest, DumpsReadBackAsTheScreensTheyWere) {
  open("<Dump>x<Dump>y");
  pc::TextScreen& s = pc::screen();
  s.writeText(1, 1, "\xC9\xCD Name:", 0x1F);
  s.writeText(79, 25, "\xDB", 0x4E);
  s.fillRect(10, 12, 30, 14, {' ', 0x70});
  s.setCursor(12, 13);
  const testsupport::Snapshot first = testsupport::liveScreen();
  EXPECT_EQ(pc::readKey(), 'x');  // behind the first <Dump>
  pc::tone(440, 100);
  s.setCursorShape({0x20, 0});
  s.writeText(1, 2, "second", 0x07);
  const testsupport::Snapshot second = testsupport::liveScreen();
  EXPECT_EQ(pc::readKey(), 'y');
  session_.reset();

  const std::vector<testsupport::ScreenDump> dumps = testsupport::readDumps(dump_);
  ASSERT_EQ(dumps.size(), 3u);  // the two marks and the end
  EXPECT_EQ(dumps[0].why, "marker");
  EXPECT_EQ(dumps[2].why, "end");
  EXPECT_TRUE(testsupport::sameCells(dumps[0], first));
  EXPECT_TRUE(testsupport::sameCells(dumps[1], second));
  EXPECT_EQ(std::make_tuple(dumps[0].cursorCol, dumps[0].cursorRow, dumps[0].cursorHidden),
            std::make_tuple(12, 13, false));
  EXPECT_TRUE(dumps[1].cursorHidden);
  EXPECT_EQ(dumps[0].videoMode, 3);
  EXPECT_TRUE(dumps[0].tones.empty());
  EXPECT_EQ(dumps[1].tones, std::vector<std::string>{"440 Hz 100 ms at 0 ms"});
}

TEST_F(HeadlessTest, WaitsHoldKeysBackForVirtualTime) {
  pc::HeadlessBackend* b = open("<Wait 100>x<Wait 5000>y");
  int polls = 0;
  while (!pc::keyPressed()) ++polls;
  // Each poll moves the clock by kHeadlessPollMs. The poll that reaches 100 ms returns true and
  // ends the loop uncounted, hence the minus one.
  EXPECT_EQ(polls, 100 / pc::kHeadlessPollMs - 1);  // the last step delivers the key
  EXPECT_EQ(b->virtualMs(), 100);
  EXPECT_EQ(pc::readKey(), 'x');
  EXPECT_EQ(pc::readKey(), 'y');  // a blocking read skips the wait at once
  // The skipped wait still counts in full on the virtual clock: 100 + 5000.
  EXPECT_EQ(b->virtualMs(), 5100);
}

TEST_F(HeadlessTest, EachPollSeesOneMouseStep) {
  open("<Mouse 10,5,L><Mouse 10,5>k");
  pc::mouseReset();
  // The poll takes the mouse step and reports no key, although k is already in the script.
  EXPECT_FALSE(pc::keyPressed());
  // Script cells count from 1 and are 8 pixels wide and high: (10 - 1) * 8 = 72 and (5 - 1) * 8 =
  // 32.
  EXPECT_EQ(pc::mouseState().x, 72);
  EXPECT_EQ(pc::mouseState().y, 32);
  EXPECT_EQ(pc::mouseState().buttons, pc::kLeftButton);
  EXPECT_FALSE(pc::keyPressed());
  EXPECT_EQ(pc::mouseState().buttons, 0);
  EXPECT_TRUE(pc::keyPressed());
  EXPECT_EQ(pc::readKey(), 'k');
}

// A wait without a time limit ends at a mouse step, so that a loop waiting for a click
// sees the press and the release; once the script has run out, a timed wait takes its
// whole time and one without a limit ends the program at once.
TEST_F(HeadlessTest, WaitsForInputEndAtAMouseStepAndAtTheScriptsEnd) {
  pc::HeadlessBackend* b = open("<Mouse 10,5,L><Mouse 10,5>k");
  pc::mouseReset();
  EXPECT_FALSE(pc::keyPressedWithin(pc::kWaitForInput));
  EXPECT_EQ(pc::mouseState().buttons, pc::kLeftButton);
  EXPECT_FALSE(pc::keyPressedWithin(pc::kWaitForInput));
  EXPECT_EQ(pc::mouseState().buttons, 0);
  EXPECT_TRUE(pc::keyPressedWithin(pc::kWaitForInput));
  EXPECT_EQ(pc::readKey(), 'k');
  const std::int64_t before = b->virtualMs();
  EXPECT_FALSE(pc::keyPressedWithin(5000));
  EXPECT_EQ(b->virtualMs(), before + 5000);
  EXPECT_EXIT(pc::keyPressedWithin(pc::kWaitForInput), testing::ExitedWithCode(pc::kHeadlessKeysRanOut),
              "key script ran out");
}

// A loop that polls only the mouse (a drag until the button is released) moves through
// the mouse steps and waits of the script, each step standing 10 ms of virtual time;
// with no mouse step left for it, it ends as when the keys run out.
TEST_F(HeadlessTest, MouseOnlyPollsMoveThroughTheMouseSteps) {
  pc::HeadlessBackend* b = open("<Mouse 10,5,L><Wait 100><Mouse 20,5,L><Mouse 20,5>k");
  pc::mouseReset();
  for (int i = 0; i < 1000 && pc::mouseState().buttons == 0; ++i) {}
  EXPECT_EQ(pc::mouseColumn(), 10);
  EXPECT_EQ(b->virtualMs(), 10);
  for (int i = 0; i < 1000 && pc::mouseState().buttons != 0; ++i) {}
  EXPECT_EQ(pc::mouseColumn(), 20);
  EXPECT_EQ(pc::mouseState().buttons, 0);
  EXPECT_EQ(b->virtualMs(), 10 + 100 + 10 + 1);
  EXPECT_EQ(pc::readKey(), 'k');  // keys stay for the keyboard
  EXPECT_EXIT(
      {
        for (int i = 0; i < 1000000 && pc::mouseState().buttons == 0; ++i) {}
      },
      testing::ExitedWithCode(pc::kHeadlessKeysRanOut), "no more mouse steps");
}

TEST_F(HeadlessTest, KeysCanBePutBackAndCarryTheirShiftStates) {
  open("<Shift-F2>a");
  pc::PcKey k = pc::readPcKey();
  EXPECT_EQ(k, pc::extKey(85));
  EXPECT_EQ(pc::shiftState(), pc::kLeftShift);
  // The key was read whole but comes back in two halves, 0 and then 85, so putting it back must
  // restore both.
  pc::unreadKey(k);
  EXPECT_TRUE(pc::keyPressed());
  EXPECT_EQ(pc::readKey(), 0);
  EXPECT_TRUE(pc::keyPressed());  // the scan code is still to come
  EXPECT_EQ(pc::readKey(), 85);
  EXPECT_EQ(pc::readKey(), 'a');
  // The shift state follows the key last read, so the plain a clears it.
  EXPECT_EQ(pc::shiftState(), 0);
}

// ---- The demo program under the headless backend ----

struct DemoRun {
  int exitCode = -1;
  std::string err;
};

DemoRun runDemo(const std::string& keys, const fs::path& dump, const fs::path& dir, const char* videoMode = "3") {
  fs::path errPath = dir / "stderr.txt";
  int code = testsupport::runHeadless(TEXT_DEMO, keys, dump.string(), errPath.string(), "", videoMode);
  return DemoRun{code, readFile(errPath)};
}

// The demo's letters: its 16 colours by their hex digit, the backgrounds A-H, the frame
// F, the title T, the plain cells '.' and the inverse row 25 i.
testsupport::Legend demoLegend() {
  testsupport::Legend legend = {{0x1F, 'F'}, {0x1E, 'T'}, {0x07, '.'}, {0x70, 'i'}};
  for (int c = 0; c < 16; ++c) legend.emplace_back(pc::makeAttr(c, c == 0 ? 7 : 0), "0123456789abcdef"[c]);
  for (int b = 0; b < 8; ++b) legend.emplace_back(pc::makeAttr(b == 7 ? 0 : 15, b), static_cast<char>('A' + b));
  return legend;
}

TEST_F(HeadlessTest, DemoProgramMatchesItsGoldenPicture) {
  DemoRun r = runDemo("<F5><Shift-F2><Alt-F2><Ctrl-End><Esc>ä<Alt-X><Dump>q", dump_, dir_);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::vector<testsupport::ScreenDump> dumps = testsupport::readDumps(dump_);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[1].why, "end");  // after q, the same screen and cursor
  EXPECT_TRUE(testsupport::sameCells(dumps[1], dumps[0]));
  EXPECT_EQ(dumps[1].cursorCol, dumps[0].cursorCol);
  EXPECT_EQ(dumps[1].cursorRow, dumps[0].cursorRow);
  // The framed window, the keys echoed below it and row 25.
  testsupport::expectGoldenPicture("tests/platform/golden/text_demo.txt", dumps[0],
                                   {{1, 1, 80, 8}, {1, 10, 40, 17}, {1, 25, 80, 25}}, demoLegend());
}

TEST_F(HeadlessTest, ProgramEndsWithItsOwnCodeWhenKeysRunOut) {
  DemoRun r = runDemo("<F5>", dump_, dir_);
  EXPECT_EQ(r.exitCode, pc::kHeadlessKeysRanOut);
  EXPECT_NE(r.err.find("key script ran out"), std::string::npos) << r.err;
  // Read before the second run, which is given the same dump path.
  std::string dumps = readFile(dump_);
  EXPECT_NE(dumps.find("=== dump 1: keys ran out ==="), std::string::npos);
  EXPECT_NE(dumps.find("key 0,63 F5"), std::string::npos);

  // An item the script parser does not know ends the program with a different code from a script
  // that runs out.
  DemoRun bad = runDemo("<F13>", dump_, dir_);
  EXPECT_EQ(bad.exitCode, pc::kHeadlessBadScript);
  EXPECT_NE(bad.err.find("unknown item <F13>"), std::string::npos) << bad.err;
}

TEST_F(HeadlessTest, VideoModeSevenPresentsAMonochromeAdapter) {
  DemoRun mono = runDemo("q", dump_, dir_, "7");
  EXPECT_EQ(mono.exitCode, 0) << mono.err;
  EXPECT_NE(readFile(dump_).find("=== dump 1: end ===\nmode 7 cursor 3,10 shown\n"), std::string::npos)
      << readFile(dump_).substr(0, 80);
}

}  // namespace
