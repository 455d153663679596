/*
 * Draws with the tools' screen routines into a text session whose backend records pictures, tones
 * and key waits, then checks characters and attributes cell by cell. What stays on the screen is
 * read from pc::screen(), while a banner, gone again when its call returns, is read from the
 * recorded pictures. Each test starts on a cleared whole screen in the normal colours. Expected
 * values are code page 437 characters and PC text attributes, and columns and rows count from 1.
 */
#include "tools/common/tools.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "capture_backend.h"

namespace {

using toolstest::CaptureBackend;
using toolstest::rowText;
using toolstest::Tone;

class ToolScreenTest : public testing::Test {
 protected:
  // The raw pointer is taken before the move, because the session then owns the backend; it is
  // valid only until TearDown resets the session. The colours are set before clrScr, so that the
  // cleared cells get the normal attribute.
  void SetUp() override {
    auto backend = std::make_unique<CaptureBackend>();
    backend_ = backend.get();
    session_ = std::make_unique<pc::TextSession>(std::move(backend));
    ts_.wholeScreen();
    ts_.InitColorSchemes();
    ts_.clrScr();
  }
  void TearDown() override { session_.reset(); }

  static std::uint8_t ch(int col, int row) { return pc::screen().cell(col, row).ch; }
  static std::uint8_t attr(int col, int row) { return pc::screen().cell(col, row).attr; }

  CaptureBackend* backend_ = nullptr;
  std::unique_ptr<pc::TextSession> session_;
  // Built with the fixture, before SetUp opens the session, so it is bound to the screen and
  // console objects and not to the session.
  tools::ToolScreen ts_{pc::screen(), pc::console()};
};

TEST_F(ToolScreenTest, BannerBoxLettersAndBarByNameLength) {
  struct Case {
    const char* name;
    int left, right;  // the box's columns
  } cases[] = {{"KELB", 7, 74}, {"", 39, 42}, {"ABCDEF", 7, 74}, {"Z", 31, 50}};
  for (const Case& c : cases) {
    backend_->pictures.clear();
    ts_.ShowBanner(c.name, "v", 2500);
    ASSERT_EQ(backend_->pictures.size(), 1u) << c.name;
    const auto& pic = backend_->pictures[0];
    // Pictures are flat, 80 cells to a row: column 7 of row 6 is cell 5 * 80 + 6 = 406.
    auto at = [&](int col, int row) { return pic.at((row - 1) * 80 + col - 1); };
    EXPECT_EQ(at(c.left, 6).ch, 0xDA) << c.name;
    EXPECT_EQ(at(c.right, 6).ch, 0xBF) << c.name;
    EXPECT_EQ(at(c.left, 16).ch, 0xC0) << c.name;
    EXPECT_EQ(at(c.right, 16).ch, 0xD9) << c.name;
    EXPECT_EQ(at(c.left, 11).ch, 0xB3) << c.name;
    EXPECT_EQ(at(c.right, 11).ch, 0xB3) << c.name;
    // The bar spans the box's width in black on grey, the text in its middle.
    EXPECT_EQ(at(c.left, 18).attr, 0x70) << c.name;
    EXPECT_EQ(at(c.right, 18).attr, 0x70) << c.name;
    EXPECT_NE(at(c.right + 1, 18).attr, 0x70) << c.name;
    const int n = static_cast<int>(std::min<std::size_t>(std::string(c.name).size(), 4));
    // find counts from 0. For "KELB" this is 7 - 1 + 31 + 2 = 39, column 40; for the empty name -1
    // / 2 truncates to 0, giving 40, column 41.
    EXPECT_EQ(rowText(pic, 18).find('v'), std::size_t(c.left - 1 + (16 * n - 1) / 2 + 2)) << c.name;
  }
  // Nothing stays after the pause; the cursor is on again.
  EXPECT_EQ(rowText(6), std::string(80, ' '));
  EXPECT_FALSE(pc::screen().cursorHidden());
}

TEST_F(ToolScreenTest, BannerDrawsTheGlyphsOfItsFirstFourLetters) {
  ts_.ShowBanner("KELBX", "", 0);
  ts_.ShowBanner("KELBX", "", 2500);
  const auto& pic = backend_->pictures.back();
  auto at = [&](int col, int row) { return pic.at((row - 1) * 80 + col - 1); };
  // 'K' top row "##...##." from column 8: two cells per dot.
  std::string kRow = toolstest::rowText(pic, 8, 8, 23);
  EXPECT_EQ(kRow, "\xDB\xDB\xDB\xDB      \xDB\xDB\xDB\xDB  ");
  // The left stem of the K is solid over all seven rows of the glyph.
  for (int row = 8; row <= 14; ++row) EXPECT_EQ(at(8, row).ch, 0xDB) << row;
  // No fifth letter, no version bar.
  EXPECT_EQ(toolstest::rowText(pic, 10, 75, 80), "      ");
  EXPECT_EQ(toolstest::rowText(pic, 18), std::string(80, ' '));
}

TEST_F(ToolScreenTest, BigLetterClampsItsPlaceAndPicksTheShade) {
  // A letter is 16 cells wide, so column 65 is the last where it fits, and column 70 is pulled
  // back to it; row 20 is moved up as well. The glyph's first dot is blank, so the shade starts at
  // column 67.
  ts_.DrawBigLetter('I', 70, 20, 1);
  EXPECT_EQ(ch(67, 17), 0xB1);  // ".######." from column 65
  EXPECT_EQ(ch(65, 17), ' ');
  ts_.DrawBigLetter('-', 1, 1, 0);
  EXPECT_EQ(ch(1, 4), 0xB0);
  ts_.DrawBigLetter('-', 1, 1, 2);
  EXPECT_EQ(ch(1, 4), 0xB2);
  // Shades 0 to 2 pick the light, medium and dark shade characters; 7, beyond them, gives the full
  // block.
  ts_.DrawBigLetter('-', 1, 1, 7);
  EXPECT_EQ(ch(1, 4), 0xDB);
}

TEST_F(ToolScreenTest, MainFrameCornersTitleBarAndSeparators) {
  // The separator asked for on row 23 would fall on the bottom border; it is drawn on row 21, just
  // above the status row.
  ts_.DrawMainFrame("RAVO", 23);
  EXPECT_EQ(ch(1, 1), 0xC9);
  EXPECT_EQ(ch(80, 1), 0xBB);
  EXPECT_EQ(ch(1, 3), 0xCC);
  EXPECT_EQ(ch(80, 3), 0xB9);
  EXPECT_EQ(ch(1, 21), 0xCC);
  EXPECT_EQ(ch(80, 21), 0xB9);
  EXPECT_EQ(ch(1, 23), 0xC8);
  EXPECT_EQ(ch(80, 23), 0xBC);
  EXPECT_EQ(ch(1, 22), 0xBA);
  EXPECT_EQ(ch(80, 2), 0xBA);
  EXPECT_EQ(rowText(2, 3, 8), " RAVO ");
  for (int col = 3; col <= 78; ++col) EXPECT_EQ(attr(col, 2), 0x70) << col;
  EXPECT_EQ(attr(2, 2), 0x02);
  EXPECT_EQ(rowText(24), std::string(80, ' '));

  struct Sep {
    int sep, row;
  } seps[] = {{0, 0}, {-3, 0}, {1, 5}, {30, 21}};
  for (const Sep& s : seps) {
    ts_.DrawMainFrame("T", s.sep);
    for (int row = 4; row <= 22; ++row)
      EXPECT_EQ(ch(1, row), row == s.row ? 0xCC : 0xBA) << "sep " << s.sep << " row " << row;
  }
}

TEST_F(ToolScreenTest, FrameWindowDrawsOutsideTheWindowAndKeepsIt) {
  // The frame lies one cell outside the window on every side: 36, 6, 77, 17 is framed from column
  // 35, row 5 to column 78, row 18.
  ts_.window(36, 6, 77, 17);
  ts_.gotoXY(5, 5);
  ts_.FrameWindow(1);
  EXPECT_EQ(ch(35, 5), 0xDA);
  EXPECT_EQ(ch(78, 5), 0xBF);
  EXPECT_EQ(ch(35, 18), 0xC0);
  EXPECT_EQ(ch(78, 18), 0xD9);
  EXPECT_EQ(ch(35, 12), 0xB3);
  EXPECT_EQ(ch(78, 12), 0xB3);
  EXPECT_EQ(ch(50, 5), 0xC4);
  EXPECT_EQ(ch(50, 6), ' ');
  EXPECT_EQ(pc::console().windowLeft(), 36);
  EXPECT_EQ(pc::console().windowBottom(), 17);
  // The cursor stays behind the bottom-right corner.
  EXPECT_EQ(pc::screen().cursorCol(), 79);
  EXPECT_EQ(pc::screen().cursorRow(), 18);

  ts_.wholeScreen();
  ts_.window(4, 6, 79, 10);  // reaches column 79: no right corner and no right side
  ts_.FrameWindow(9);        // clamped to double lines
  EXPECT_EQ(ch(3, 5), 0xC9);
  EXPECT_EQ(ch(79, 5), 0xCD);
  EXPECT_EQ(ch(80, 5), ' ');
  EXPECT_EQ(ch(80, 8), ' ');
  // The bottom row still gets its corner in column 80, although the top row stops at column 79.
  EXPECT_EQ(ch(80, 11), 0xBC);
}

TEST_F(ToolScreenTest, CenterTextAndSpinnerPhases) {
  // The column is (80 - length) / 2 with halves rounded to the even number: 43 gives 18.5 and so
  // 18, but 41 gives 19.5 and so 20.
  for (auto [length, col] : {std::pair{20, 30}, {43, 18}, {41, 20}, {4, 38}, {1, 40}}) {
    ts_.clrScr();
    ts_.CenterText(2, std::string(length, 'x'));
    EXPECT_EQ(ch(col, 2), 'x') << length;
    EXPECT_EQ(ch(col - 1, 2), ' ') << length;
  }
  const char marks[] = {'|', ' ', '/', ' ', '-', ' ', '\\', ' '};
  for (int phase = 1; phase <= 8; ++phase) {
    ts_.clrScr();
    ts_.DrawSpinner(10, 22, phase);
    EXPECT_EQ(ch(10, 22), marks[phase - 1]) << phase;
    // A mark moves the cursor on to column 11; the blank phases between the marks leave it on the
    // spinner's own cell.
    EXPECT_EQ(pc::screen().cursorCol(), marks[phase - 1] == ' ' ? 10 : 11) << phase;
  }
  tools::Spinner s{10, 22, 7};
  ts_.Spin(s);
  EXPECT_EQ(s.phase, 8);
  ts_.Spin(s);
  EXPECT_EQ(s.phase, 1);
}

TEST_F(ToolScreenTest, SchemesCursorAndStatusRow) {
  ts_.SetColorScheme(1, true);
  // 128 is the blink bit, added to the scheme's own colour 11.
  EXPECT_EQ(pc::console().textAttr(), 11 + 128);
  ts_.SetColorScheme(2, false);
  EXPECT_EQ(pc::console().textAttr(), 0x70);
  ts_.SetColorScheme(3, false);
  EXPECT_EQ(pc::console().textAttr(), 0x4F);
  ts_.InitColorSchemes();
  EXPECT_EQ(pc::console().textAttr(), 0x02);

  ts_.CursorOff();
  EXPECT_TRUE(pc::screen().cursorHidden());
  EXPECT_EQ(pc::screen().cursorShape(), (pc::CursorShape{15, 15}));
  ts_.CursorOn();
  EXPECT_FALSE(pc::screen().cursorHidden());

  // Fills columns 3 to 79 first, so the check below shows that a new status text also clears the
  // rest of the old one.
  ts_.gotoXY(3, 22);
  ts_.write(std::string(77, '#'));
  tools::Spinner s = ts_.StatusWithSpinner("Reading:");
  EXPECT_EQ(rowText(22, 1, 80), "  Reading:" + std::string(70, ' '));
  // The text starts in column 3 and "Reading:" has eight characters, so the spinner stands right
  // behind it in column 11.
  EXPECT_EQ(s.col, 11);
  EXPECT_EQ(s.row, 22);
  EXPECT_EQ(s.phase, 1);
  // A text longer than the row is cut at column 79.
  ts_.StatusMessage(std::string(90, 'y'));
  // Columns 3 to 79 hold 77 characters; column 80 and the row below must stay untouched.
  EXPECT_EQ(rowText(22, 79, 80), "y ");
  EXPECT_EQ(rowText(23, 1, 3), "   ");
}

// On a Hercules adapter the tools take the monochrome schemes.
TEST_F(ToolScreenTest, HerculesAdapterSelectsTheMonochromeSchemes) {
  setenv("ORVA_SCREEN", "headless", 1);
  setenv("ORVA_GRAPHICS_ADAPTER", "hercules", 1);
  ts_.InitColorSchemes();
  ts_.SetColorScheme(2, false);
  EXPECT_EQ(pc::console().textAttr(), 0x10);
  setenv("ORVA_GRAPHICS_ADAPTER", "vga", 1);
  // The adapter is looked up when the schemes are set up, so a changed variable takes effect only
  // after another InitColorSchemes.
  ts_.InitColorSchemes();
  ts_.SetColorScheme(2, false);
  EXPECT_EQ(pc::console().textAttr(), 0x70);
  // The environment belongs to the whole process, so it is cleared for the tests that follow. The
  // checks above are EXPECTs, which do not return early and skip this.
  unsetenv("ORVA_GRAPHICS_ADAPTER");
  unsetenv("ORVA_SCREEN");
}

TEST_F(ToolScreenTest, PathMessagesLeaveRoomForTheMark) {
  std::string shortMsg = tools::PathMessage("Reading: ", "/tmp/a.fre", " ... ");
  EXPECT_EQ(shortMsg, "Reading: /tmp/a.fre ... ");
  std::string longPath = "/home/user/" + std::string(200, 'd') + "/list.fre";
  std::string cut = tools::PathMessage("Reading: ", longPath, " ... ");
  // From column 3, 76 characters end at column 78, which leaves column 79, the last of the status
  // text, for the spinner's mark.
  EXPECT_EQ(cut.size(), 76u);
  EXPECT_EQ(cut.substr(0, 12), "Reading: ...");
  // The path is cut at its front, so the file name stays readable.
  EXPECT_EQ(cut.substr(cut.size() - 14), "/list.fre ... ");
}

TEST_F(ToolScreenTest, CheckMessageBlinksBeepsTwiceAndWaits) {
  tools::CheckMessage(ts_, "Nope");
  EXPECT_EQ(rowText(22, 3, 6), "Nope");
  EXPECT_EQ(attr(3, 22), 11 + 128);
  EXPECT_EQ(backend_->tones, (std::vector<Tone>{{1300, 200}, {2200, 200}}));
  EXPECT_EQ(backend_->keyWaits, 1);
  // After the key the normal colours are back, so later output does not blink.
  EXPECT_EQ(pc::console().textAttr(), 0x02);
}

}  // namespace
