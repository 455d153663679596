// The kit's screen services.
#include <gtest/gtest.h>

#include <string>

#include "kittest.h"
#include "platform/text/mouse.h"
#include "toolbox/screen.h"

namespace {

using namespace kittest;

TEST(UpperCase, LettersAndTheUmlautsOfCodePage437) {
  // Two literals are split after an umlaut because a hex escape takes every hex digit that
  // follows: "\x81ber" would read b and e as part of the number.
  const std::pair<std::string, std::string> cases[] = {
      {"untitled.orv", "UNTITLED.ORV"},
      {"c:\\data\\m\x84rz-\x94l-\x81"
       "ber.orv",
       "C:\\DATA\\M\x8ERZ-\x99L-\x9A"
       "BER.ORV"},
      {"\x8E\x99\x9A ok 09_~", "\x8E\x99\x9A OK 09_~"},
      {"\x82\xE1", "\x82\xE1"},  // other accented letters and sharp s stay
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(toolbox::UpperCase(in), out) << in;
}

TEST(ScreenServices, TextAndAreasAreCutAtTheScreensEdges) {
  pc::screen() = pc::TextScreen();
  const Snapshot blank = liveScreen();
  // Columns 75 to 80 hold six characters, so 0 to 5 are shown and the rest is dropped. The check
  // of row 4 below proves that nothing wraps.
  toolbox::WriteText(75, 3, "0123456789", 0x1F);
  toolbox::WriteText(1, 26, "off the screen", 0x1F);
  // Of the 10 by 10 area only columns 78-80 of rows 24 and 25 are on the screen.
  toolbox::FillArea(78, 24, 10, 10, 'x', 0x4F);
  const Snapshot now = liveScreen();
  EXPECT_EQ(textPicture(now, {74, 3, 80, 4}), " 012345\n       ");
  EXPECT_EQ(textPicture(now, {76, 23, 80, 25}), "     \n  xxx\n  xxx");
  EXPECT_EQ(textPicture(now, {1, 4, 80, 4}), textPicture(blank, {1, 4, 80, 4}));

  toolbox::ClearStatusRow(0x70);
  EXPECT_EQ(attrPicture(liveScreen(), {1, 25, 80, 25}, {{0x70, 's'}}), std::string(80, 's'));
}

TEST(ScreenServices, CursorsOffTellWhetherTheyWereOn) {
  pc::screen() = pc::TextScreen();
  EXPECT_TRUE(toolbox::TextCursorOff());
  EXPECT_TRUE(pc::screen().cursorHidden());
  // The second call finds the cursor already off and says so; a caller can use the answer to turn
  // it on again only if it was on before.
  EXPECT_FALSE(toolbox::TextCursorOff());
  toolbox::TextCursorOn();
  EXPECT_EQ(pc::screen().cursorShape(), pc::screen().normalCursor());

  pc::setMouseHardware(true, 2);
  pc::mouseReset();  // hidden after a reset
  toolbox::MouseCursorOn();
  EXPECT_TRUE(toolbox::MouseCursorOff());
  EXPECT_FALSE(toolbox::MouseCursorOff());
  toolbox::MouseCursorOn();
  toolbox::MouseCursorOn();

  // The colour cursor: a red full block under the pointer.
  toolbox::SetMouseCell(1, 1);
  toolbox::SetMouseCursorMasks(toolbox::kColourMouseCursor);
  EXPECT_EQ(pc::displayedCell(pc::screen(), 1, 1), (pc::Cell{0xDB, 0x04}));
  toolbox::SetMouseCursorMasks(toolbox::kMonoMouseCursor);
  EXPECT_EQ(pc::displayedCell(pc::screen(), 1, 1), (pc::Cell{' ', 0x70}));
  // The mouse state is global, so it is put back for the tests that follow.
  pc::setMouseHardware(false, 0);
}

}  // namespace
