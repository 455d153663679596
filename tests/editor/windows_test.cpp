/*
 * Opens, selects and closes windows on a WindowStack, then checks the cells of the shared
 * pc::screen(), the window bounds and cursor of pc::console(), and the stack's own records. The
 * stack is local to a test, so numbering starts at 1 with its first window, while screen and
 * console are shared by whatever draws. Coordinates are columns and rows counted from 1, with both
 * ends inside the window. Restoring is tested by comparing whole saveAll() pictures taken before
 * and after a step.
 */
#include <gtest/gtest.h>

#include "../forms/screentest.h"
#include "editor/editor.h"
#include "platform/text/console.h"

namespace {

using editor::WindowStack;
using formstest::screenText;

class WindowsTest : public formstest::ScreenTest {
 protected:
  void SetUp() override {
    formstest::ScreenTest::SetUp();
    open("");
  }
};

TEST_F(WindowsTest, FramedWindowInsideIsTheConsoleWindow) {
  WindowStack w;
  // The frame takes one cell on every side: 1..80 by 1..24 leaves columns 2..79 and rows 2..23 to
  // the console.
  w.openWindow(1, 1, 80, 24, 0x07, 0x0F, editor::kDoubleFrame, "");
  const pc::Console& con = pc::console();
  EXPECT_EQ(con.windowLeft(), 2);
  EXPECT_EQ(con.windowTop(), 2);
  EXPECT_EQ(con.windowRight(), 79);
  EXPECT_EQ(con.windowBottom(), 23);
  EXPECT_EQ(pc::screen().cell(1, 1).ch, 0xC9);
  EXPECT_EQ(pc::screen().cell(80, 24).ch, 0xBC);
  EXPECT_EQ(pc::screen().cell(1, 24).attr, 0x0F);
}

TEST_F(WindowsTest, ClampsAndTitles) {
  struct Case {
    int l, t, r, b;
    std::string title;
    int wantL, wantT, wantR, wantB;
    std::string wantTop;  // what the top row shows from the window's left
  };
  // Case one is two cells wide and high; left and top move back by one to make room for a frame
  // around one cell. In case two, 8 cells lie between the corners, so "AB" gets three bars on
  // either side. In case three, 100 characters exceed the 78 cells and asterisks fill the edge.
  const Case cases[] = {
      {79, 24, 80, 25, "", 78, 23, 80, 25, "\xC9\xCD\xBB"},
      {1, 1, 10, 5, "AB", 1, 1, 10, 5,
       "\xC9\xCD\xCD\xCD"
       "AB"
       "\xCD\xCD\xCD\xBB"},
      {1, 1, 80, 24, std::string(100, 'x'), 1, 1, 80, 24, "\xC9" + std::string(78, '*') + "\xBB"},
  };
  for (const Case& c : cases) {
    // A blank screen per case keeps the previous window's frame out of the row compared below.
    pc::screen() = pc::TextScreen();
    WindowStack w;
    w.openWindow(c.l, c.t, c.r, c.b, 0x07, 0x0F, editor::kDoubleFrame, c.title);
    const editor::WindowRecord& rec = w.record(1);
    EXPECT_EQ(rec.left, c.wantL) << c.title;
    EXPECT_EQ(rec.top, c.wantT);
    EXPECT_EQ(rec.right, c.wantR);
    EXPECT_EQ(rec.bottom, c.wantB);
    EXPECT_EQ(screenText(c.wantL, c.wantT, int(c.wantTop.size())), c.wantTop) << c.title;
  }
}

TEST_F(WindowsTest, TitleColourCodesTakeNoCell) {
  WindowStack w;
  // The title literal is split because \x11 directly followed by B would be read as one longer
  // hexadecimal escape.
  w.openWindow(1, 1, 20, 5, 0x07, 0x0F, editor::kDoubleFrame,
               "\x0EYe\x11"
               "Bl");
  // visible length 4: s = 1 + (19 - 4) / 2 = 8, text from column 9
  EXPECT_EQ(screenText(9, 1, 4), "YeBl");
  EXPECT_EQ(pc::screen().cell(9, 1).attr, 0x0E);
  EXPECT_EQ(pc::screen().cell(11, 1).attr, 0x10);
  EXPECT_EQ(pc::screen().cell(13, 1).attr, 0x0F);  // the edge goes on in the frame attribute
}

TEST_F(WindowsTest, ClosingRestoresTheWindowBelowAndItsCursor) {
  WindowStack w;
  w.openWindow(1, 1, 40, 10, 0x07, 0x0F, editor::kDoubleFrame, " one ");
  pc::console().write("first window text");
  const auto before = pc::screen().saveAll();
  const int x = pc::console().whereX(), y = pc::console().whereY();
  w.openDefaultWindow(10, 3, 30, 8);
  pc::console().write("second");
  EXPECT_EQ(screenText(11, 4, 6), "second");
  w.closeWindow();
  EXPECT_EQ(pc::screen().saveAll(), before);
  EXPECT_EQ(pc::console().whereX(), x);
  EXPECT_EQ(pc::console().whereY(), y);
  EXPECT_EQ(pc::console().windowLeft(), 2);
  EXPECT_EQ(w.count(), 1);
}

TEST_F(WindowsTest, SelectLiftsAWindowAndBack) {
  WindowStack w;
  w.openWindow(1, 1, 30, 10, 0x07, 0x0F, editor::kDoubleFrame, "");
  pc::console().write("AAAA");
  const auto oneOnTop = pc::screen().saveAll();
  w.openDefaultWindow(5, 3, 40, 12);
  pc::console().write("BBBB");
  const auto twoOnTop = pc::screen().saveAll();
  w.selectWindow(3);  // above the count: nothing
  EXPECT_EQ(w.active(), 2);
  // The windows overlap, and cell (30, 10) lies inside window 2, so window 1's corner shows there
  // only when window 1 is on top.
  w.selectWindow(1);
  EXPECT_EQ(w.active(), 1);
  EXPECT_EQ(screenText(2, 2, 4), "AAAA");
  EXPECT_EQ(pc::screen().cell(30, 10).ch, 0xBC);  // window 1's whole frame is on top
  // Number 0 is valid and shows the screen without windows; their contents are kept, as the next
  // selection proves.
  w.selectWindow(0);
  EXPECT_EQ(pc::screen().saveAll(), pc::TextScreen().saveAll());
  w.selectWindow(2);
  EXPECT_EQ(pc::screen().saveAll(), twoOnTop);
  w.closeWindow();
  EXPECT_EQ(pc::screen().saveAll(), oneOnTop);
  w.closeAllWindows();
  EXPECT_EQ(pc::screen().saveAll(), pc::TextScreen().saveAll());
}

}  // namespace
