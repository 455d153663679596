/*
 * Puts the one shared pc::machine() into a changed state, from screen, console and keys to clock,
 * hooks and sound, then calls reset() once and checks each of them for its starting state. The
 * library renewals record their order in a string that outlives the test.
 */
#include "platform/core/machine.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/text/speaker.h"

namespace {

TEST(Machine, ResetRenewsTheLibrariesNewestFirstThenEveryPart) {
  pc::Machine& m = pc::machine();
  // Registered once for the program: the renewals stay for later resets.
  static std::string renewed;
  // The static initializer runs once per process, so repeating the test in the same process adds
  // no second pair and the order stays "ba".
  static const bool registered = [&m] {
    m.addLibraryReset([] { renewed += "a"; });
    m.addLibraryReset([] { renewed += "b"; });
    return true;
  }();
  ASSERT_TRUE(registered);
  renewed.clear();
  pc::screen().writeText(1, 1, "x", 0x1F);
  pc::console().window(10, 10, 20, 20);
  pc::pushKey(pc::charKey('k'));
  pc::setMouseHardware(true, 2);
  pc::useVirtualClock(pc::DateTime{1994, 3, 5});
  pc::advanceClock(5000);
  const int token = pc::addExitProc([] {});
  pc::setFileFaultHook([](pc::FileOp, const std::string&) { return 5; });
  pc::setSoundEnabled(false);

  m.reset();
  EXPECT_EQ(renewed, "ba");
  EXPECT_EQ(pc::screen().cell(1, 1), (pc::Cell{' ', 0x07}));
  EXPECT_EQ(pc::console().windowLeft(), 1);
  pc::console().write("y");  // the renewed console writes on the machine's screen
  EXPECT_EQ(pc::screen().cell(1, 1), (pc::Cell{'y', 0x07}));
  EXPECT_FALSE(pc::keyPressed());
  EXPECT_EQ(pc::mouseReset(), 0);
  // The clock was advanced by 5000 ms, so a smaller reading shows that it started again.
  EXPECT_LT(pc::elapsedMilliseconds(), 5000);
  EXPECT_TRUE(m.exitChain.procs.empty());
  EXPECT_GT(pc::addExitProc([] {}), token);  // no token is given twice
  EXPECT_FALSE(m.fileHooks.fault);
  EXPECT_TRUE(pc::soundEnabled());
}

}  // namespace
