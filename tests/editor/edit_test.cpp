/*
 * Types scripted keys into whole editing passes and checks the document, the cursor, the screen
 * cells and the mode flags they leave. A test either sets doc, col, row and line itself and calls
 * edit, with a script that has to end the pass, or hands all of them to editFrom, which also
 * starts from a fresh unit and adds the final Esc. The pass writes its results back into the same
 * fixture members, so the checks read them there. A Dump in a script captures the screen in the
 * middle of a pass, while shown and screenText read it afterwards.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "platform/text/keyboard.h"

namespace {

using editortest::EditorTest;
using editortest::lines;
using editortest::textAt;
using editortest::texts;
using testsupport::textPicture;

std::vector<std::string> numbered(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back("line " + std::to_string(i));
  return v;
}

TEST_F(EditorTest, KeyReaderTranslatesPcKeys) {
  open(
      "<Up><Down><Left><Right><PgUp><PgDn><Ins><Del><Ctrl-Left><Ctrl-Right>"
      "<Home><End><Ctrl-PgUp><Ctrl-PgDn><Ctrl-Home><Ctrl-End><F1><Alt-Q>a<Esc>");
  // Extended keys the editor has no command for arrive as 0 alone.
  const std::vector<int> want = {5, 24, 19, 4,  18, 3,  22, 7,  1,  6, 17, 19,  17,
                                 4, 17, 18, 17, 3,  17, 5,  17, 24, 0, 0,  'a', 27};
  std::vector<int> got;
  // The loop counts codes, not keys: Home, End and the four Ctrl keys behind them give two codes
  // each, 17 (Ctrl-Q) and a command letter or control code, so the 20 scripted keys yield 26
  // codes. The second code has to come from the next GetKey call, before any new key is read.
  for (std::size_t i = 0; i < want.size(); ++i) {
    got.push_back(editor::GetKey(unit));
    // lastKey follows every returned code, also the second one of a two-code key and the 0 of a
    // key without a command.
    EXPECT_EQ(unit.lastKey, got.back());
  }
  EXPECT_EQ(got, want);
}

// One pass from a start position: the document and the cursor it leaves.
struct Case {
  const char* what;
  std::vector<std::string> doc;
  int col, row, line;
  std::string keys;  // without the final Esc
  std::vector<std::string> wantDoc;
  int wantCol, wantRow, wantLine;
};

TEST_F(EditorTest, CommandsTable) {
  // The two lengths stand on either side of the 255-character limit: one more character still fits
  // behind b254, none fits into b255. With b254 and a blank the line is full too, but the trailing
  // blank gives way to the typed character.
  const std::string b254(254, 'b'), b255(255, 'b');
  // Fifty lines do not fit the 20 rows the cursor reaches, so paging has to scroll; five lines do
  // fit, and PgDn then moves the cursor to the last line without scrolling.
  const std::vector<std::string> fifty = numbered(50), five = numbered(5);
  const Case cases[] = {
      {"typing inserts", {"abc"}, 2, 1, 1, "XY", {"aXYbc"}, 4, 1, 1},
      {"typing behind the end pads", {"ab"}, 5, 1, 1, "X", {"ab  X"}, 6, 1, 1},
      {"overstrike", {"abcd"}, 2, 1, 1, "<Ins>XY", {"aXYd"}, 4, 1, 1},
      {"255th character", {b254}, 255, 1, 1, "c", {b254 + "c"}, 256, 1, 1},
      {"full line takes nothing", {b255}, 1, 1, 1, "c<Ins>d", {b255}, 1, 1, 1},
      {"full line ending in a blank", {b254 + " "}, 1, 1, 1, "c", {"c" + b254}, 2, 1, 1},
      {"control character by ^P",
       {"ab"},
       2,
       1,
       1,
       "<Ctrl-P><Esc><Ctrl-P><Ctrl-M>",
       {"a\x1b"
        "b"},
       3,
       1,
       1},
      {"backspace at the very start", {"ab"}, 1, 1, 1, "<BS>", {"ab"}, 1, 1, 1},
      {"backspace joins", {"ab", "cd"}, 1, 2, 2, "<BS>", {"abcd"}, 3, 1, 1},
      {"del behind the end joins at the cursor", {"ABC", "XY"}, 6, 1, 1, "<Del>", {"ABC  XY"}, 6, 1, 1},
      {"join too long",
       {std::string(200, 'x'), std::string(200, 'y')},
       201,
       1,
       1,
       "<Del>",
       {std::string(200, 'x'), std::string(200, 'y')},
       201,
       1,
       1},
      {"^T a word and its blanks", {"abc  def"}, 1, 1, 1, "<Ctrl-T>", {"def"}, 1, 1, 1},
      {"^T one punctuation mark", {",x"}, 1, 1, 1, "<Ctrl-T>", {"x"}, 1, 1, 1},
      {"^Y the only line", {"abc"}, 2, 1, 1, "<Ctrl-Y>", {""}, 1, 1, 1},
      {"^Y a middle line", {"a", "b", "c"}, 1, 2, 2, "<Ctrl-Y>", {"a", "c"}, 1, 2, 2},
      {"^QY", {"abcdef"}, 3, 1, 1, "<Ctrl-Q>y", {"ab"}, 3, 1, 1},
      {"^QL drops the changes", {"abc"}, 4, 1, 1, "xyz<Ctrl-Q>l", {"abc"}, 4, 1, 1},
      {"tab stops", {""}, 1, 1, 1, "<Tab>", {""}, 8, 1, 1},
      {"tab from 8", {""}, 8, 1, 1, "<Tab>", {""}, 16, 1, 1},
      {"no tab from 246", {""}, 246, 1, 1, "<Tab>", {""}, 246, 1, 1},
      {"home and end", {"abc   "}, 2, 1, 1, "<End>", {"abc"}, 4, 1, 1},
      {"^Q S by hand", {"abc"}, 3, 1, 1, "<Ctrl-Q>S", {"abc"}, 1, 1, 1},
      {"enter splits", {"abcd"}, 3, 1, 1, "<Enter>", {"ab", "cd"}, 1, 2, 2},
      {"enter in overstrike moves only", {"abcd", "x"}, 3, 1, 1, "<Ins><Enter>", {"abcd", "x"}, 1, 2, 2},
      {"^N splits and stays", {"abcd"}, 3, 1, 1, "<Ctrl-N>", {"ab", "cd"}, 3, 1, 1},
      {"word right", {"ab, cd", "ef"}, 1, 1, 1, "<Ctrl-Right>", {"ab, cd", "ef"}, 5, 1, 1},
      {"word right to the next line", {"ab", "  ef"}, 3, 1, 1, "<Ctrl-Right>", {"ab", "  ef"}, 3, 2, 2},
      {"word left", {"ab, cd"}, 6, 1, 1, "<Ctrl-Left>", {"ab, cd"}, 5, 1, 1},
      {"word left to the previous line", {"ab", "  ef"}, 3, 2, 2, "<Ctrl-Left>", {"ab", "  ef"}, 3, 1, 1},
      {"word left on the first line", {"  ab"}, 2, 1, 1, "<Ctrl-Left>", {"  ab"}, 1, 1, 1},
      {"PgUp from line 5", fifty, 1, 5, 5, "<PgUp>", fifty, 1, 1, 1},
      {"PgUp from line 50", fifty, 1, 20, 50, "<PgUp>", fifty, 1, 20, 31},
      {"PgDn to the last line", five, 1, 1, 1, "<PgDn>", five, 1, 1, 5},
      {"^QR", fifty, 7, 10, 40, "<Ctrl-PgUp>", fifty, 1, 1, 1},
      {"^QC", fifty, 1, 1, 1, "<Ctrl-PgDn>", fifty, 8, 20, 50},
      {"^QE and ^QX", fifty, 1, 10, 30, "<Ctrl-Home>", fifty, 1, 1, 21},
      {"^QX", fifty, 1, 10, 30, "<Ctrl-End>", fifty, 1, 20, 40},
      {"^Z keeps the line", fifty, 1, 5, 5, "<Ctrl-Z>", fifty, 1, 4, 5},
      {"^W keeps the line", fifty, 1, 5, 30, "<Ctrl-W>", fifty, 1, 6, 30},
      {"^P with a key without a command", {"ab"}, 2, 1, 1, "<Ctrl-P><F1>", {"ab"}, 2, 1, 1},
      {"^P space is the character 0", {""}, 1, 1, 1, "<Ctrl-P> ", {std::string(1, '\0')}, 2, 1, 1},
      {"held Down", fifty, 1, 1, 1, formstest::repeat("<Down>", 30), fifty, 1, 20, 31},
  };
  for (const Case& c : cases) {
    // The fresh unit matters between cases: several of them press Ins, and the overstrike mode
    // would otherwise carry over into the next one.
    editFrom(c.doc, c.col, c.row, c.line, c.keys);
    // The checks are EXPECTs with the case's name, so one run reports every failing row of the
    // table.
    EXPECT_EQ(texts(doc), c.wantDoc) << c.what;
    EXPECT_EQ(col, c.wantCol) << c.what;
    EXPECT_EQ(row, c.wantRow) << c.what;
    EXPECT_EQ(line, c.wantLine) << c.what;
    // The cursor stands where col and row say.
    EXPECT_EQ(cursorRow, 2 + row) << c.what;
  }
}

// Their scan codes are no characters: F1 would type ";", F7 "A", Alt+P delete a line,
// Alt+T a word, Alt+U switch to overstrike. Each only beeps, also after ^Q and ^K.
TEST_F(EditorTest, ExtendedKeysWithoutACommandOnlyBeep) {
  doc = lines({"ab cd", "ef"});
  edit("<F1><F7><Alt-P><Alt-T><Alt-U><Shift-Tab><Ctrl-Q><F1><Ctrl-K><Alt-X>x<Esc>");
  // The x typed last lands as text at column 1, which shows that the ^K before Alt-X is no longer
  // waiting for its second key.
  EXPECT_EQ(texts(doc), (std::vector<std::string>{"xab cd", "ef"}));
  EXPECT_FALSE(unit.overstrikeMode);
  // Six keys beep on their own; F1 after ^Q and Alt-X after ^K beep once for each pair, which
  // makes eight.
  EXPECT_EQ(backend_->tones().size(), 8u);
}

TEST_F(EditorTest, ViewDrawsTwentyOneRowsAndControlCharacters) {
  std::vector<std::string> v = numbered(30);
  v.at(0) = "a\tb";
  v.at(1) = "c\nd";
  doc = lines(v);
  edit("<Esc>");
  EXPECT_EQ(shown(1), "aIb");
  EXPECT_EQ(shown(2), "cJd");  // a LF inside a line, as from a file with LF line ends
  EXPECT_EQ(pc::screen().cell(3, 3).attr, 0x04);
  EXPECT_EQ(pc::screen().cell(2, 3).attr, 0x0B);
  EXPECT_EQ(pc::screen().cell(70, 3).attr, 0x0B);
  EXPECT_EQ(shown(21), "line 21");  // the row below the last one the cursor reaches
  EXPECT_EQ(formstest::screenText(2, 2, 30), "   Line  1    Column 1   Inser");
}

TEST_F(EditorTest, HorizontalScrollFollowsTheCursor) {
  doc = lines({std::string(50, 'a') + std::string(50, 'b')});
  // Column 77 is the last one visible at scroll 0. Right moves to column 78 and scrolls by one, so
  // the view holds characters 2 to 78: 49 a's and 28 b's, with the cursor still on screen column
  // 78.
  col = 77;
  edit("<Right><Dump><Home><Esc>");
  const auto d = dumps().at(0);
  EXPECT_EQ(textAt(d, 2, 3, 77), std::string(49, 'a') + std::string(28, 'b'));  // scroll 1
  EXPECT_EQ(d.cursorCol, 78);
  EXPECT_EQ(shown(1), std::string(50, 'a') + std::string(27, 'b'));  // back at scroll 0
  EXPECT_EQ(col, 1);
}

TEST_F(EditorTest, EndOfFileScrollsToTheLastCharacter) {
  doc = lines({"a", std::string(100, 'z') + "!"});
  edit("<Ctrl-PgDn><Esc>");
  EXPECT_EQ(col, 102);
  EXPECT_EQ(cursorCol, 1 + 77);  // scroll 25: the cursor on the last view column
  // The line has 101 characters and the cursor stands behind them at 102, so the view starts at
  // 102 - 77 + 1 = 26. That leaves 75 z's, the mark and a blank, which shown cuts off.
  EXPECT_EQ(shown(2), std::string(75, 'z') + "!");
}

TEST_F(EditorTest, StatusLineAndModeWord) {
  doc = lines(numbered(3));
  edit("<Down><Down>ab<Dump><Ins><Dump><Esc>");
  const auto d = dumps();
  EXPECT_EQ(textAt(d.at(0), 2, 2, 39), "   Line  3    Column 3   Insert        ");
  EXPECT_EQ(textAt(d.at(1), 2, 2, 39), "   Line  3    Column 3   Overstrike    ");
  // Screen column 27 is the first letter of the mode word and column 11 the line number; only the
  // word is in high intensity.
  EXPECT_EQ(d.at(1).at(27, 2).attr, 0x0F);
  EXPECT_EQ(d.at(1).at(11, 2).attr, 0x07);
  EXPECT_TRUE(unit.overstrikeMode);  // kept for the next pass
}

// A line number of more than five digits moves the fields behind it to the right;
// below 100000 the status line is as always.
TEST_F(EditorTest, StatusFieldsFitAnyLineNumber) {
  doc = lines(std::vector<std::string>(100000, ""));
  row = 20, line = 100000;
  edit("<Dump><Ins><Dump><Up><Dump><Esc>");
  const auto d = dumps();
  EXPECT_EQ(textAt(d.at(0), 2, 2, 40), "   Line  100000Column 1   Insert        ");
  EXPECT_EQ(textAt(d.at(1), 2, 2, 40), "   Line  100000Column 1   Overstrike    ");
  // Five digits just fill the number's field, so "Column" is back in its usual place, and the last
  // cell of the longer text has been blanked.
  EXPECT_EQ(textAt(d.at(2), 2, 2, 40), "   Line  99999Column 1   Overstrike     ");
  EXPECT_EQ(d.at(0).at(17, 2).attr, 0x0F);  // "Column" in high intensity
  EXPECT_EQ(d.at(0).at(24, 2).attr, 0x07);  // the column number in normal intensity
}

// A message stands on the status line until the next key, which is handled as usual.
TEST_F(EditorTest, MessageStandsUntilTheNextKey) {
  doc = lines({"ab"});
  unit.message = "File <X> could not be written." + std::string(100, '!');
  edit("<Dump>x<Dump><Esc>");
  const auto d = dumps();
  // The message has 130 characters and is cut to 77: its first 30 and 47 of the marks. The last
  // column of the status line stays blank.
  EXPECT_EQ(textAt(d.at(0), 2, 2, 78), "File <X> could not be written." + std::string(47, '!') + " ");
  EXPECT_EQ(d.at(0).at(2, 2).attr, 0x0F);
  EXPECT_EQ(textAt(d.at(0), 2, 3, 3), "ab ");  // the row below stays
  EXPECT_EQ(textAt(d.at(1), 2, 2, 39), "   Line  1    Column 2   Insert        ");
  EXPECT_EQ(texts(doc), std::vector<std::string>{"xab"});
  EXPECT_EQ(unit.message, "");
}

TEST_F(EditorTest, KeyDuringARedrawIsNotLost) {
  doc = lines(numbered(30));
  row = 20, line = 20;
  edit("<Down>x<Esc>");  // Down on the last text row redraws; x arrives meanwhile
  EXPECT_EQ(texts(doc).at(20), "xline 21");
}

TEST_F(EditorTest, MemoryWarningBeforeEveryKey) {
  doc = lines(numbered(3));
  // Set on the unit before the pass, which works because edit, unlike editFrom, keeps the unit.
  // Esc is the only key, so the warning and its tone must come before the first key is read.
  unit.heap.capacity = 9000;
  edit("<Esc>");
  EXPECT_EQ(formstest::screenText(2, 2, 13), "SpeicherVoll!");
  ASSERT_FALSE(backend_->tones().empty());
}

TEST_F(EditorTest, EmptyDocumentGetsOneLine) {
  // doc has no lines at all here. The pass adds an empty one for the cursor to stand on, and it is
  // still there afterwards.
  edit("<Esc>");
  EXPECT_EQ(texts(doc), std::vector<std::string>{""});
  EXPECT_EQ(cursorCol, 2);
  EXPECT_EQ(cursorRow, 3);
}

TEST_F(EditorTest, TrailingBlanksGoOnlyFromLinesTheCursorLeft) {
  doc = lines({"a  ", "b  ", "c  "});
  edit("<Down><Esc>");
  EXPECT_EQ(texts(doc), (std::vector<std::string>{"a", "b", "c  "}));
}

}  // namespace
