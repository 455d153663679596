// The message box and the yes/no box, answered by keys and by clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kittest.h"
#include "toolbox/box.h"

namespace {

using namespace kittest;

// '.' the box (black on grey), 'B' the focused button, 's' shadow, 'b' the desktop.
const Legend kLegend = {{0x70, '.'}, {0x1F, 'B'}, {0x08, 's'}, {0x71, 'b'}};

// '\r' ends a line, and the doubled one makes the empty row under the heading. The widest lines
// have 31 characters, which with a blank and a frame column on either side gives a box 35 wide.
const std::string kThreeLines =
    " >>>  An ERROR has occurred <<<\r\r It is not possible to complete\r the requested function.";
// The first line has 36 characters (20 of question, 16 of path; each doubled backslash is one), so
// the box is 40 wide. The 19 blanks after '\r' are a second line, which shows as an empty row.
const std::string kIgnore = "Ignore all changes ?C:\\DATA\\CASE.ORV\r" + std::string(19, ' ');

class BoxTest : public KitTest {
 protected:
  // The order matters: `before` has to be taken with the desktop drawn and no box open yet, since
  // the tests compare the screen with it after the box has closed. A test that opens several boxes
  // calls this again for each script.
  void start(const std::string& script) {
    drawDesktop();
    pc::screen().setCursor(5, 5);
    before = liveScreen();
    open(script);
  }
  Snapshot before;
};

TEST_F(BoxTest, MessageBoxOfThreeLinesShowsItsButtonAndPutsTheScreenBack) {
  // The dump is taken while MessageBox() is still waiting for keys; Enter then closes the box, so
  // the call returns and the live screen can be compared with `before`.
  start("<Dump><Enter>");
  toolbox::MessageBox(kThreeLines);
  const Snapshot shown = shots().at(0);
  // Centred: 35 x 8 at (23, 9); one blank column either side of the widest line.
  EXPECT_EQ(textPicture(shown, {22, 8, 60, 18}),
            "███████████████████████████████████████\n"
            "█╔═════════════════════════════════╗███\n"
            "█║  >>>  An ERROR has occurred <<< ║███\n"
            "█║                                 ║███\n"
            "█║  It is not possible to complete ║███\n"
            "█║  the requested function.        ║███\n"
            "█║                                 ║███\n"
            "█║               OK                ║███\n"
            "█╚═════════════════════════════════╝███\n"
            "███████████████████████████████████████\n"
            "███████████████████████████████████████");
  // The shadow lies two columns to the right (58 and 59) and one row below (17), starting one row
  // and two columns in from the box's corner. It changes attributes only, which is why the text
  // picture still shows the desktop's glyphs there.
  EXPECT_EQ(attrPicture(shown, {22, 8, 60, 18}, kLegend),
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
            "b...................................bbb\n"
            "b...................................ssb\n"
            "b...................................ssb\n"
            "b...................................ssb\n"
            "b...................................ssb\n"
            "b...................................ssb\n"
            "b...............BBBB................ssb\n"
            "b...................................ssb\n"
            "bbbsssssssssssssssssssssssssssssssssssb\n"
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
  // The cursor's shape is no cell, so the comparison of cells below would not notice a change of
  // it.
  EXPECT_TRUE(pc::screen().cursorShape() == pc::screen().normalCursor());
  EXPECT_TRUE(sameCells(liveScreen(), before));
}

// Lines too long for the screen are wrapped at blanks, a path on a line of its own and
// cut at its front, so that what follows it always shows.
TEST(BoxLines, LongLinesWrapWithAPathOnALineOfItsOwn) {
  // The path has 11 + 70 + 9 = 90 characters, 91 with the colon that stays attached to it. A line
  // holds 76, so "..." and the last 73 characters remain, from index 18 on.
  const std::string path = "/home/user/" + std::string(70, 'd') + "/CASE.ORV";
  // The first 72 characters fit in a line of 76; a blank and "then" would make 77, so the break
  // comes before "then" and the blank there is dropped.
  const std::string words = "a few words " + std::string(60, 'w') + " then more words to go past the end";
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // The first case holds a line of exactly 76, which stays whole, and the last a word of 80
  // without a blank, which is cut at its front like a path. In the third case the path would fit
  // behind "Cannot save" but still gets its own line.
  const Case cases[] = {
      {"short\r" + std::string(76, 'x'), {"short", std::string(76, 'x')}},
      {"Cannot save " + path + ": the disk cannot be written (full?)",
       {"Cannot save", "..." + (path + ":").substr(path.size() + 1 - 73), "the disk cannot be written (full?)"}},
      {"Cannot save /data/CASE.ORV: " + std::string(40, 'r') + " and the reason goes on",
       {"Cannot save", "/data/CASE.ORV:", std::string(40, 'r') + " and the reason goes on"}},
      {words, {"a few words " + std::string(60, 'w'), "then more words to go past the end"}},
      {std::string(80, 'x'), {"..." + std::string(73, 'x')}},
  };
  for (const Case& c : cases) EXPECT_EQ(toolbox::BoxLines(c.text), c.lines) << c.text;
}

TEST_F(BoxTest, MessageBoxClosesByEnterEscOrAClickOnItsButton) {
  // A key that answers nothing and a click beside the button leave it open.
  const char* scripts[] = {"<Enter>", "<Esc>", "x<Click 30,12><Dump><Click 39,15>"};
  for (const char* script : scripts) {
    start(script);
    toolbox::MessageBox(kThreeLines);
    EXPECT_TRUE(sameCells(liveScreen(), before)) << script;
  }
  // Only the last script has a <Dump>, placed after the key and the click that answer nothing; the
  // button at columns 38 to 41 of row 15 proves that the box was still open then.
  const std::vector<Snapshot> s = shots();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(textPicture(s[0], {38, 15, 41, 15}), " OK ");
}

TEST_F(BoxTest, YesNoBoxAnsweredByKeysAndClicks) {
  struct Case {
    const char* script;
    toolbox::YesNoAnswer answer;
  };
  using toolbox::kNo, toolbox::kYes;
  // On row 14 Yes covers columns 35 to 39 and No 43 to 46. The last script first clicks the gap
  // between them (41) and the frame below Yes (row 15), neither of which answers, then the last
  // cell of No.
  const Case cases[] = {
      {"y", kYes},
      {"Y", kYes},
      {"n", kNo},
      {"N", kNo},
      {"<Esc>", kNo},
      {"<Enter>", kYes},
      {"<Tab><Enter>", kNo},
      {"<Right><Left><Enter>", kYes},
      {"q<Enter>", kYes},
      {"<Click 36,14>", kYes},
      {"<Click 44,14>", kNo},
      {"<Click 41,14><Click 39,15><Click 46,14>", kNo},
  };
  for (const Case& c : cases) {
    start(c.script);
    EXPECT_EQ(toolbox::YesNoBox(kIgnore), c.answer) << c.script;
    EXPECT_TRUE(sameCells(liveScreen(), before)) << c.script;
  }
}

TEST_F(BoxTest, YesNoBoxShowsTheTextAndFocusesYes) {
  // The first dump shows the focus as the box opens, the second after Tab; Esc only ends the box,
  // and its answer is not looked at here.
  start("<Dump><Tab><Dump><Esc>");
  toolbox::YesNoBox(kIgnore);
  const std::vector<Snapshot> s = shots();
  // Stops the test when a dump is missing, as s[0] and s[1] are read without a check below.
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(textPicture(s[0], {20, 10, 62, 16}),
            "█╔══════════════════════════════════════╗██\n"
            "█║ Ignore all changes ?C:\\DATA\\CASE.ORV ║██\n"
            "█║                                      ║██\n"
            "█║                                      ║██\n"
            "█║              Yes     No              ║██\n"
            "█╚══════════════════════════════════════╝██\n"
            "███████████████████████████████████████████");
  EXPECT_EQ(attrPicture(s[0], {20, 10, 62, 16}, kLegend),
            "b........................................bb\n"
            "b........................................ss\n"
            "b........................................ss\n"
            "b........................................ss\n"
            "b..............BBBBB.....................ss\n"
            "b........................................ss\n"
            "bbbssssssssssssssssssssssssssssssssssssssss");
  // Tab moves the focus to No.
  EXPECT_EQ(attrPicture(s[1], {20, 14, 62, 14}, kLegend), "b......................BBBB..............ss");
}

}  // namespace
