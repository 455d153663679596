// The SayGet READ and field editor, driven by scripted keys on the headless screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/sayget.h"
#include "forms/sayget_read.h"
#include "platform/core/real48.h"
#include "screentest.h"

namespace {

using forms::SayGetString;
using forms::SayGetType;
using formstest::Dump;
using formstest::screenAttrs;
using formstest::screenText;
using formstest::textAt;

class ReadTest : public formstest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    forms::SayGetInit(form);
  }
  // Reads the form built so far with `keys`.
  void read(const std::string& keys) {
    open(keys);
    forms::SayGetRead(form);
  }
  int lastKey() const { return form.SayGetLastKey; }
  int exitState() const { return form.SayGetExitState; }
  forms::SayGetForm form;
};

// ---- The key table on one string GET ----

TEST_F(ReadTest, EditingKeysOnAStringGet) {
  struct Case {
    const char* keys;
    const char* stored;
    int lastKey;
  } cases[] = {
      {"<Enter>", "abcde", 13},  // Enter leaves, storing the text
      {"<Ctrl-J>", "abcde", 10},
      {"<Down>", "abcde", 24},
      {"<Ctrl-X>", "abcde", 24},
      {"X<Enter>", "Xbcde", 13},  // overwrite
      {"<Right><Right><Home>X<Enter>", "Xbcde", 13},
      {"<Right><Ctrl-A>X<Enter>", "Xbcde", 13},
      {"<Right>X<Enter>", "aXcde", 13},
      {"<Ctrl-D>X<Enter>", "aXcde", 13},
      {"<Right><Right><Left>X<Enter>", "aXcde", 13},
      {"<Right><Right><Ctrl-S>X<Enter>", "aXcde", 13},
      {"<Del><Enter>", "bcde ", 13},
      {"<Ctrl-G><Enter>", "bcde ", 13},
      {"<Right><Right><BS><Enter>", "acde ", 13},
      {"<Right><Right><Ctrl-H><Enter>", "acde ", 13},
      {"<BS><Enter>", "abcde", 13},  // nothing at the input start
      {"<Right><Right><Ctrl-Y><Enter>", "ab   ", 13},
      {"XY<Ctrl-U><Enter>", "abcde", 13},  // back to the variable's value
      {"<Ins>X<Enter>", "Xabcd", 13},
      {"<Ctrl-V>X<Ctrl-V>Y<Enter>", "XYbcd", 13},
      {"<Ctrl-B>X<Enter>", "Xbcde", 13},  // no action
      {"<Ctrl-Right>X<Enter>", "Xbcde", 13},
      {"<Tab>X<Enter>", "Xbcde", 13},
      {"<Ctrl-Left>X<Enter>", "Xbcde", 13},
      {"<Ctrl-Z>X<Enter>", "Xbcde", 13},
      {"<F7>X<Enter>", "Xbcde", 13},     // a function key without a hook
      {"<Alt-X>X<Enter>", "Xbcde", 13},  // an unlisted extended key
      {"<Esc>X<Enter>", "Xbcde", 13},    // Esc is off
      {"<Ctrl-F><Ctrl-K><#28><Enter>",
       "\x06\x0b\x1c"
       "de",
       13},  // control characters are data
      {"<#240><#241><#130><Enter>",
       "\xf0\xf1\x82"
       "de",
       13},                      // typed, not extended: data
      {"<End>X", "abcdX", 'X'},  // End, then auto-skip past the last position
      {"<Right><Right><Right><Right><Right>", "abcde", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::string text = "abcde";
    forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 5, 0);
    read(c.keys);
    EXPECT_EQ(text, c.stored);
    EXPECT_EQ(lastKey(), c.lastKey);
    EXPECT_EQ(exitState(), 0);
    form.SayGetOverwrite = true;
  }
}

TEST_F(ReadTest, DeleteWordEndAndTheSpaceRules) {
  struct Case {
    const char* value;
    const char* keys;
    const char* stored;
  } cases[] = {
      {"ab cd", "<Ctrl-T><Enter>", " cd  "},                // the word at the cursor
      {"ab cd", "<Right><Right><Ctrl-T><Enter>", "abcd "},  // the blanks at the cursor
      {"a-b", "<Ctrl-T><Enter>", "-b   "},                  // one character that is no letter or digit
      {"ab   ", "<End>X<Enter>", "abX  "},                  // End stops behind the last non-blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::string text = c.value;
    forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 5, 0);
    read(c.keys);
    EXPECT_EQ(text, c.stored);
  }
}

// ---- Moving between GETs and the exit states ----

class ThreeGets : public ReadTest {
 protected:
  void build() {
    for (int k = 0; k < 3; ++k) forms::SayGetAdd(form, 1, k + 1, "", &values_[std::size_t(k)], SayGetType::Byte, 3, 0);
  }
  std::vector<std::uint8_t> values_ = {10, 20, 30};
};

TEST_F(ThreeGets, MovesAndExitStates) {
  struct Case {
    const char* keys;
    std::vector<int> stored;
    int exit, lastKey;
  } cases[] = {
      {"<Down><Ctrl-Y>5<PgDn>", {10, 5, 30}, 255, 241},      // GET 2 stored, GET 3 untouched
      {"<Down><Ctrl-Y>5<Enter><Down>", {10, 5, 30}, 0, 24},  // Enter on GET 2, Down on GET 3
      {"<Up>", {10, 20, 30}, 254, 5},
      {"<Ctrl-E>", {10, 20, 30}, 254, 5},
      {"<Left>", {10, 20, 30}, 254, 19},
      {"<Down><Up><Left>", {10, 20, 30}, 254, 19},    // Up on GET 2 goes back to GET 1
      {"<Down><Down>7<Enter>", {10, 20, 7}, 0, 13},   // Enter on the last GET
      {"<Down><Left><Left>", {10, 20, 30}, 254, 19},  // Left before GET 2's start: GET 1
      {"<Ctrl-Q>", {10, 20, 30}, 1, 17},
      {"<Ctrl-W>", {10, 20, 30}, 255, 23},
      {"<Ctrl-End>", {10, 20, 30}, 255, 23},
      {"<Down><Down><PgUp><Ctrl-Y>1<Ctrl-W>", {1, 20, 30}, 255, 23},  // PgUp: to GET 1
      {"<Down><Ctrl-R><Ctrl-Y>1<Ctrl-W>", {1, 20, 30}, 255, 23},
      {"<Ctrl-C>9<Enter>", {10, 20, 9}, 0, 13},  // Ctrl-C: to the last GET
      {"<Down><Ctrl-C>9<Enter>", {10, 20, 9}, 0, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    values_ = {10, 20, 30};
    build();
    read(c.keys);
    EXPECT_EQ(std::vector<int>(values_.begin(), values_.end()), c.stored);
    EXPECT_EQ(exitState(), c.exit);
    EXPECT_EQ(lastKey(), c.lastKey);
  }
}

TEST_F(ThreeGets, EscEndsTheReadOnlyWhenEnabled) {
  forms::SayGetEscapeOn(form);
  build();
  read("<Down><Esc>");
  EXPECT_EQ(exitState(), 2);
  EXPECT_EQ(lastKey(), 27);
}

TEST_F(ReadTest, OneGetFormsEndOnPgUpAndCtrlC) {
  for (const char* keys : {"<PgUp>", "<Ctrl-C>"}) {
    std::uint8_t v = 1;
    forms::SayGetAdd(form, 1, 1, "", &v, SayGetType::Byte, 3, 0);
    read(keys);
    EXPECT_EQ(exitState(), 0) << keys;
  }
}

TEST_F(ReadTest, AnEmptyLevelReturnsAtOnce) {
  form.SayGetExitState = 255;
  forms::SayGetRead(form);  // no keyboard is open: it reads no key
  EXPECT_EQ(exitState(), 0);
  EXPECT_EQ(lastKey(), 0);
}

// ---- Real GETs: the point, the minus and the Enter rule ----

TEST_F(ReadTest, RealGetKeepsWhatWasTypedOnEnter) {
  struct Case {
    long double value;
    int width, decimals;
    const char* keys;
    long double stored;
    const char* shown;
  } cases[] = {
      {3.5L, 8, 3, "12<Enter>", 12, "  12.000"},
      {3.5L, 8, 3, "12.5<Enter>", 12.5L, "  12.500"},
      {3.5L, 8, 3, "567<Enter>", 567, " 567.000"},  // the cursor before Enter counts
      {3.5L, 8, 3, "-2.25<Enter>", -2.25L, "  -2.250"},
      {3.5L, 8, 3, "<Right><Right><Right><Right>-1<Enter>", 3.1L, "   3.100"},  // '-' behind the point: ignored
      {-3.5L, 8, 3, "-8<Enter>", 8, "   8.000"},                                // a second '-' is ignored
      {12.745L, 8, 3, "<Right><Right>3<End><Enter>", 32.745L, "  32.745"},      // last position kept whole
      {12.745L, 8, 3, "<Right><Right>3<Right><Right><Right><Right><Right><Enter>", 32.745L, "  32.745"},
      {3.5L, 8, 3, "<Enter>", 3.5L, "   3.500"},                         // nothing typed: the value stays
      {12.5L, 8, 3, "<Right><Right>7<Left><Enter>", 72.5L, "  72.500"},  // after Left the whole text counts
      {3, 5, 0, "-7<Enter>", -7, "   -7"},                               // no point: '-' works
      {3, 5, 0, "1.5<Enter>", 15, "   15"},                              // and '.' is ignored
      {3, 5, 0, "--4<Enter>", -4, "   -4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    pc::Real48 v = c.value;
    forms::SayGetAdd(form, 1, 1, "", &v, SayGetType::Real, c.width, c.decimals);
    read(c.keys);
    EXPECT_EQ(v, pc::Real48(c.stored));
    EXPECT_EQ(screenText(1, 1, c.width), c.shown);
    EXPECT_EQ(exitState(), 0);
  }
}

// A digit typed over an old number moves the cursor onto the last position: Enter keeps
// what was typed, not the old digit under the cursor. With auto-skip off, a digit typed
// on the last position itself stays.
TEST_F(ReadTest, EnterOnTheLastPositionKeepsWhatWasTyped) {
  struct Case {
    int value, width;
    bool autoSkip;
    const char* keys;
    int stored;
  } cases[] = {
      {2, 2, true, "3<Enter>", 3},
      {5, 3, true, "12<Enter>", 12},
      {2, 2, false, "3<Enter>", 3},
      {2, 2, false, "34<Enter>", 34},                      // typed on the last position
      {2, 2, false, "345<Enter>", 35},                     // the last one typed there replaces it
      {12, 2, false, "<Right>5<Left><Right><Enter>", 15},  // moved onto the last position
      {45, 2, true, "<End><Enter>", 45},                   // nothing typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    if (c.autoSkip) forms::SayGetAutoSkipOn(form);
    else forms::SayGetAutoSkipOff(form);
    std::uint8_t v = std::uint8_t(c.value);
    forms::SayGetAdd(form, 1, 1, "", &v, SayGetType::Byte, c.width, 0);
    read(c.keys);
    EXPECT_EQ(int(v), c.stored);
  }
}

TEST_F(ReadTest, AValueTooWideForItsGetIsKeptUnlessEdited) {
  pc::Real48 wide = 1e6L;
  forms::SayGetAdd(form, 1, 1, "", &wide, SayGetType::Real, 6, 2);
  std::int16_t big = 32000;
  forms::SayGetAdd(form, 1, 2, "", &big, SayGetType::Integer, 3, 0);
  EXPECT_EQ(screenText(1, 1, 6), "******");
  read("<Dump><Down><Dump>12<Ctrl-U><Enter>");
  EXPECT_EQ(wide, pc::Real48(1e6L));
  EXPECT_EQ(big, 32000);
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(textAt(d[0], 1, 1, 6), "***.**");  // the point put back in the edit buffer
  EXPECT_EQ(textAt(d[1], 1, 1, 6), "******");

  forms::SayGetAdd(form, 1, 1, "", &wide, SayGetType::Real, 6, 2);
  read("5<Enter>");
  EXPECT_EQ(wide, pc::Real48(5));
}

// ---- Auto-skip, insert mode, picture functions ----

TEST_F(ReadTest, AutoSkipOffStaysOnTheLastPosition) {
  std::uint16_t a = 0, b = 0;
  forms::SayGetAutoSkipOff(form);
  forms::SayGetAdd(form, 1, 1, "", &a, SayGetType::Word, 2, 0);
  forms::SayGetAdd(form, 1, 2, "", &b, SayGetType::Word, 2, 0);
  read("1234<Enter>56<Enter>");
  EXPECT_EQ(a, 14);  // further characters replace the last one
  EXPECT_EQ(b, 56);
  forms::SayGetAutoSkipOn(form);
  forms::SayGetAdd(form, 1, 1, "", &a, SayGetType::Word, 2, 0);
  forms::SayGetAdd(form, 1, 2, "", &b, SayGetType::Word, 2, 0);
  read("1234");
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 34);
}

TEST_F(ReadTest, WordGetsKeepTheOldDigitsBehindTheTypedOnes) {
  std::uint16_t w = 12345;
  forms::SayGetAdd(form, 1, 1, "", &w, SayGetType::Word, 5, 0);
  read("56<Enter>");
  EXPECT_EQ(w, 56345);
}

TEST_F(ReadTest, InsertModeShiftsUpToTheNextLiteralWithItsCursorShape) {
  std::string text = "12/34";
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 5, 0);
  forms::SayGetPicture(form, "99/99");
  std::vector<pc::CursorShape> shapes;
  forms::SayGetKeyHook(form, 1, [&] { shapes.push_back(pc::screen().cursorShape()); });
  open("<F1><Ins><F1>5<Enter>");
  pc::screen().setCursorShape({0x20, 0});
  forms::SayGetRead(form);
  EXPECT_EQ(text, "51/34");
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0], (pc::CursorShape{6, 7}));
  EXPECT_EQ(shapes[1], (pc::CursorShape{4, 7}));
  EXPECT_EQ(pc::screen().cursorShape(), (pc::CursorShape{0x20, 0}));  // restored
  EXPECT_FALSE(form.SayGetOverwrite);                                 // the mode stays

  forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 5, 0);
  forms::SayGetPicture(form, "99/99");
  read("<Right><Right>7<F1><Enter>");
  EXPECT_EQ(text, "51/73");
  EXPECT_EQ(shapes.back(), (pc::CursorShape{4, 7}));
}

TEST_F(ReadTest, MonochromeCursorShapes) {
  std::string text = "ab";
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 2, 0);
  std::vector<pc::CursorShape> shapes;
  forms::SayGetKeyHook(form, 1, [&] { shapes.push_back(pc::screen().cursorShape()); });
  open("<F1><Ins><F1><Enter>", 7);
  pc::screen().setCursorShape({6, 7});
  forms::SayGetRead(form);
  EXPECT_EQ(shapes, (std::vector<pc::CursorShape>{{12, 13}, {7, 13}}));
  EXPECT_EQ(pc::screen().cursorShape(), (pc::CursorShape{12, 13}));  // 6..7 was saved as 12..13
}

TEST_F(ReadTest, PictureFunctionsAndRefusedCharacters) {
  struct Case {
    const char* value;
    const char* picture;
    const char* keys;
    const char* stored;
  } cases[] = {
      {"hello", "@K", "ab<Enter>", "ab   "},         // the first key clears the text
      {"hello", "@K", "<Right>ab<Enter>", "hablo"},  // only when it is the first key
      {"ab", "@E", "c<Enter>", "abc  "},             // the cursor starts behind the text
      {"ab", "@!", "cd<Enter>", "CD   "},            // upper case
      {"xxxxx", "@A", "a1b<Enter>", "ABxxx"},        // letters only
      {"12/34", "99/99", "5a6<Enter>", "56/34"},     // literals skipped, letters refused
      {"yes", "Yxx", "anb<Enter>", "Nbs"},           // 'Y' takes N Y n y only, in upper case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.keys);
    std::string text = c.value;
    forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 5, 0);
    forms::SayGetPicture(form, c.picture);
    read(c.keys);
    EXPECT_EQ(text, c.stored);
  }
}

TEST_F(ReadTest, TypesRefuseWhatTheyCannotHold) {
  bool flag = false;
  std::uint8_t byte = 5;
  std::int16_t integer = 5;
  forms::SayGetAdd(form, 1, 1, "", &flag, SayGetType::Boolean, 0, 0);
  forms::SayGetAdd(form, 1, 2, "", &byte, SayGetType::Byte, 3, 0);
  forms::SayGetAdd(form, 1, 3, "", &integer, SayGetType::Integer, 4, 0);
  read("xy-a7<Enter>-3<Enter>");
  EXPECT_TRUE(flag);
  EXPECT_EQ(byte, 7);
  EXPECT_EQ(integer, -3);
}

// ---- Ranges ----

TEST_F(ReadTest, OutOfRangeShowsTheRangeMessageAndRestoresTheRow) {
  forms::SayGetMessageRow(form, 25);
  std::uint8_t v = 2;
  forms::SayGetAdd(form, 1, 1, "", &v, SayGetType::Byte, 1, 0);
  forms::SayGetRange(form, "1", "4");
  pc::screen().writeText(1, 25, "status line", 0x1E);
  const std::vector<pc::Cell> row25 = pc::screen().saveRect(1, 25, 80, 25).cells;
  read("7<Dump>x12<Wait 50><Dump>3");
  EXPECT_EQ(v, 3);  // the keys typed ahead of the message were dropped
  EXPECT_EQ(exitState(), 0);
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 2u);
  const std::string message = "Range = 1 to 4  Press any key...";
  EXPECT_EQ(textAt(d[0], 1, 25, 80), std::string(18, ' ') + message + std::string(80 - 18 - message.size(), ' '));
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(d[0].at(col, 25).attr, 0x07) << col;
  EXPECT_EQ(d[0].cursorCol, 19 + int(message.size()));
  EXPECT_EQ(d[0].cursorRow, 25);
  EXPECT_EQ(textAt(d[1], 1, 25, 11), "status line");
  EXPECT_EQ(d[1].at(1, 25).attr, 0x1E);
  EXPECT_EQ(d[1].cursorCol, 1);  // back at the GET's start
  EXPECT_EQ(d[1].cursorRow, 1);
  EXPECT_EQ(pc::screen().saveRect(1, 25, 80, 25).cells, row25);
}

TEST_F(ReadTest, CharRangeMessageListsTheCharacters) {
  forms::SayGetMessageRow(form, 0);  // taken as row 1
  char c = 'H';
  forms::SayGetAdd(form, 10, 5, "", &c, SayGetType::Char, 0, 0);
  forms::SayGetRange(form, "HCF", "");
  read("X<Dump><Enter><Wait 50>C");
  EXPECT_EQ(c, 'C');
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(textAt(d[0], 19, 1, 30), "Range = HCF   Press any key...");
}

TEST_F(ReadTest, RefusedLeaveResetsTheExitState) {
  forms::SayGetAutoSkipOff(form);
  std::uint8_t v = 2;
  forms::SayGetAdd(form, 1, 1, "", &v, SayGetType::Byte, 1, 0);
  forms::SayGetRange(form, "1", "4");
  read("7<PgDn>x<Wait 50>3<Enter>");
  EXPECT_EQ(v, 3);
  EXPECT_EQ(exitState(), 0);
  EXPECT_EQ(lastKey(), 13);

  forms::SayGetAdd(form, 1, 1, "", &v, SayGetType::Byte, 1, 0);
  forms::SayGetRange(form, "1", "4");
  read("7<Up>x<Wait 50>2<Down>");
  EXPECT_EQ(v, 2);
  EXPECT_EQ(exitState(), 0);
}

TEST_F(ReadTest, EscKeepsTheEditedGetsValueAndCtrlQStoresOnlyACheckedText) {
  struct Case {
    const char* keys;
    int stored, exit;
  } cases[] = {
      {"93<Esc>", 4, 2},  // Esc: the value the GET had when the cursor entered it
      {"<Ctrl-Y>6<Esc>", 4, 2},
      {"93<Ctrl-Q>", 4, 1},  // out of range: the variable keeps its value
      {"<Ctrl-Y>7<Ctrl-Q>", 7, 1},
  };
  forms::SayGetEscapeOn(form);
  forms::SayGetAutoSkipOff(form);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::uint8_t spins = 4;
    forms::SayGetAdd(form, 1, 1, "Number of spins: ", &spins, SayGetType::Byte, 2, 0);
    forms::SayGetRange(form, "2", "8");
    read(c.keys);
    EXPECT_EQ(spins, c.stored);
    EXPECT_EQ(exitState(), c.exit);
  }
  std::string date = "01/01/92";
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&date}, SayGetType::Date, 0, 0);
  read("0230<Esc>");
  EXPECT_EQ(date, "01/01/92");
  std::uint8_t port = 1;
  forms::SayGetAdd(form, 1, 1, "", &port, SayGetType::Byte, 1, 0);  // no range, but a byte
  forms::SayGetPicture(form, "999");
  read("300<Esc>");
  EXPECT_EQ(port, 1);
}

// Esc after typing over a number leaves the old number in the GET being edited and on
// screen; a GET already left keeps what it got.
TEST_F(ReadTest, EscRestoresOnlyTheGetBeingEdited) {
  forms::SayGetEscapeOn(form);
  forms::SayGetAutoSkipOff(form);
  pc::Real48 low = 1000.0L, high = 2000.0L;
  forms::SayGetAdd(form, 1, 1, "Min: ", &low, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, 1, 2, "Max: ", &high, SayGetType::Real, 10, 3);
  read("200<Esc>");
  EXPECT_EQ(low, pc::Real48(1000.0L));
  EXPECT_EQ(screenText(1, 1, 15), "Min:   1000.000");
  EXPECT_EQ(exitState(), 2);
  EXPECT_EQ(lastKey(), 27);

  forms::SayGetAdd(form, 1, 1, "Min: ", &low, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, 1, 2, "Max: ", &high, SayGetType::Real, 10, 3);
  read("<Ctrl-Y>500<Enter>30<Esc>");
  EXPECT_EQ(low, pc::Real48(500.0L));
  EXPECT_EQ(high, pc::Real48(2000.0L));
  EXPECT_EQ(screenText(1, 2, 15), "Max:   2000.000");
}

// ---- Dates and times ----

TEST_F(ReadTest, DateAndTimeChecks) {
  struct DateCase {
    const char* text;
    bool valid;
  } dates[] = {
      {"02/29/91", false}, {"02/29/92", true},  {"02/29/00", true},    {"13/01/92", false},  {"00/10/92", false},
      {"04/31/92", false}, {"05/31/92", true},  {"02/30/92", false},   {"01/32/92", false},  {"  /  /  ", true},
      {"        ", true},  {"12/  /92", false}, {"02/29/1991", false}, {"02/29/1992", true}, {"  /  /    ", true},
  };
  for (const DateCase& c : dates) EXPECT_EQ(forms::ValidDate(c.text), c.valid) << c.text;
  struct TimeCase {
    const char* text;
    bool valid;
    const char* after;
  } times[] = {
      {"25:00:00", true, "25:00:00"}, {"10:61:00", false, "10:61:00"}, {"10:00:60", false, "10:00:60"},
      {"1 :2 :3 ", true, "10:20:30"}, {"  :  :  ", true, "00:00:00"},
  };
  for (const TimeCase& c : times) {
    std::string t = c.text;
    EXPECT_EQ(forms::ValidTime(t), c.valid) << c.text;
    EXPECT_EQ(t, c.after);
  }
}

TEST_F(ReadTest, DateAndTimeGetsKeepTheUserUntilValid) {
  std::string date = "  /  /  ", time = "  :  :  ";
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&date}, SayGetType::Date, 0, 0);
  forms::SayGetAdd(form, 1, 2, "", SayGetString{&time}, SayGetType::Time, 0, 0);
  read("022991<Enter><Dump>0229921061<Enter>1 2 3 ");
  EXPECT_EQ(date, "02/29/92");
  EXPECT_EQ(time, "10:20:30");
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].cursorRow, 1);  // still in the date GET, at its start
  EXPECT_EQ(d[0].cursorCol, 1);

  date = "01/01/92";
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&date}, SayGetType::Date, 0, 0);
  forms::SayGetRange(form, "01/01/90", "12/31/99");
  read("010189x<Wait 50>010195");
  EXPECT_EQ(date, "01/01/95");
}

// ---- Hooks ----

TEST_F(ReadTest, KeyHookSeesTheGetAndChangesTheBuffer) {
  std::vector<std::uint8_t> v = {1, 2, 3};
  for (int k = 0; k < 3; ++k) forms::SayGetAdd(form, 1, k + 1, "", &v[std::size_t(k)], SayGetType::Byte, 1, 0);
  struct Call {
    int get, level;
    bool buffer;
  };
  std::vector<Call> calls;
  forms::SayGetKeyHook(form, 32, [&] {
    forms::SayGetForm& s = form;
    calls.push_back({s.SayGetCurrentGet, s.level, s.SayGetEditBuffer != nullptr});
    *s.SayGetEditBuffer = "9";
  });
  read("<Down><Alt-F2><Enter><Ctrl-W>");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].get, 2);
  EXPECT_EQ(calls[0].level, 2);
  EXPECT_TRUE(calls[0].buffer);
  EXPECT_EQ(v, (std::vector<std::uint8_t>{1, 9, 3}));
  EXPECT_EQ(form.level, 1);
  EXPECT_EQ(form.SayGetEditBuffer, nullptr);
  EXPECT_EQ(exitState(), 255);
}

TEST_F(ReadTest, AHookBufferIsFittedToTheInputWidth) {
  std::string text = "ab/cd";
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 5, 0);
  forms::SayGetPicture(form, "XX/XX");
  forms::SayGetKeyHook(form, 1, [this] { *form.SayGetEditBuffer = "1234567"; });
  forms::SayGetKeyHook(form, 2, [this] { *form.SayGetEditBuffer = "z"; });
  read("<F1><Dump><F2><Enter>");
  EXPECT_EQ(text, "z /  ");
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(textAt(d[0], 1, 1, 7), "12/45  ");  // cut to 5, the literal put back
}

TEST_F(ReadTest, AHookRunsItsOwnFormOneLevelUpAndCallsNoFurtherHooks) {
  std::uint8_t outer = 1, inner = 0;
  int calls = 0;
  forms::SayGetAdd(form, 1, 1, "", &outer, SayGetType::Byte, 1, 0);
  forms::SayGetKeyHook(form, 32, [&] {
    ++calls;
    forms::SayGetAdd(form, 1, 10, "inner: ", &inner, SayGetType::Byte, 2, 0);
    forms::SayGetRead(form);  // Alt-F2 inside does nothing, Ctrl-Q ends it
    forms::SayGetAdd(form, 1, 11, "left behind: ", &inner, SayGetType::Byte, 1, 0);
  });
  read("<Alt-F2><Alt-F2>5<Ctrl-Q>3");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(inner, 50);
  EXPECT_EQ(outer, 3);
  EXPECT_EQ(exitState(), 0);  // not the inner READ's 2
  EXPECT_TRUE(form.levels.at(1).gets.empty());
}

TEST_F(ReadTest, ValidHookApprovesLeavingTheGet) {
  std::string name = "     ";
  std::vector<std::string> seen;
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&name}, SayGetType::String, 5, 0);
  forms::SayGetValidHook(form, [&] {
    forms::SayGetForm& s = form;
    seen.push_back(*s.SayGetEditBuffer);
    s.SayGetValidResult = s.SayGetEditBuffer->at(0) == 'Y';
  });
  read("N<Enter><Dump>Y<Enter>");
  EXPECT_EQ(seen, (std::vector<std::string>{"N    ", "Y    "}));
  EXPECT_EQ(name, "Y    ");
  ASSERT_EQ(dumps().size(), 1u);
  EXPECT_EQ(dumps()[0].cursorCol, 1);
}

// ---- Screen: colours, repaint, cursor past column 80 ----

TEST_F(ReadTest, ColoursWhileReadingAndAfter) {
  std::uint8_t a = 1, b = 2;
  forms::SayGetColors(form, 7, 0, 0, 7);
  forms::SayGetActiveColor(form, 15, 4);
  forms::SayGetAdd(form, 1, 1, "A: ", &a, SayGetType::Byte, 3, 0);
  forms::SayGetAdd(form, 1, 2, "B: ", &b, SayGetType::Byte, 3, 0);
  read("<Dump><Down><Enter>");
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].at(4, 1).attr, 0x4F);      // the GET being edited
  EXPECT_EQ(d[0].at(4, 2).attr, 0x70);      // the others in the GET colour
  EXPECT_TRUE(screenAttrs(4, 1, 3, 0x07));  // repainted in the SAY colour
  EXPECT_TRUE(screenAttrs(4, 2, 3, 0x07));

  forms::SayGetRepaintOff(form);
  forms::SayGetAdd(form, 1, 1, "A: ", &a, SayGetType::Byte, 3, 0);
  read("<Enter>");
  EXPECT_TRUE(screenAttrs(4, 1, 3, 0x70));
}

TEST_F(ReadTest, TheCursorRunsOnToTheNextRowPastColumn80) {
  std::string text = "abcdef";
  forms::SayGetAdd(form, 76, 3, "", SayGetString{&text}, SayGetType::String, 6, 0);
  read("<Right><Right><Right><Right><Right><Dump>X");
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].cursorCol, 1);  // column 81 is column 1 of the next row
  EXPECT_EQ(d[0].cursorRow, 4);
  EXPECT_EQ(text, "abcdeX");
  EXPECT_EQ(screenText(1, 4, 1), "X");
}

// GETs that stand partly or wholly off the screen are drawn and edited as far as the
// screen reaches; nothing is written before its first or after its last cell.
TEST_F(ReadTest, GetsOffTheScreenAreClippedToItsCells) {
  std::uint8_t a = 1, b = 2;
  std::string tail = "abc";
  forms::SayGetAdd(form, 0, 1, "AB: ", &a, SayGetType::Byte, 1, 0);  // column 0 lies before the screen
  forms::SayGetAdd(form, 1, 26, "", &b, SayGetType::Byte, 1, 0);     // row 26 lies below it
  forms::SayGetAdd(form, 79, 25, "X: ", SayGetString{&tail}, SayGetType::String, 3, 0);
  EXPECT_EQ(screenText(1, 1, 4), "B: 1");
  EXPECT_EQ(screenText(79, 25, 2), "X:");
  read("75z<Enter>");
  EXPECT_EQ(int(a), 7);
  EXPECT_EQ(int(b), 5);
  EXPECT_EQ(tail, "zbc");
  EXPECT_EQ(screenText(4, 1, 1), "7");
  EXPECT_EQ(screenText(1, 2, 80), std::string(80, ' '));  // nothing from the GET below row 25

  // In a text window that starts low on the screen, the rows below the screen are dropped.
  pc::console().window(1, 20, pc::kScreenCols, pc::kScreenRows);
  forms::SayGetAdd(form, 1, 10, "Far: ", &a, SayGetType::Byte, 3, 0);
  read("9<Enter>");
  EXPECT_EQ(a, 9);
}

// A string GET added with width 0 on an empty string, and a real GET of width 0, have
// no input area: a key that types or deletes changes nothing there, and the cursor,
// already right of the area, moves on to the next GET.
TEST_F(ReadTest, AGetWithoutAnInputAreaTakesNoCharacters) {
  for (const char* keys : {"x57", "<Ins>ab<Ins>7", "<Del><Ctrl-T>7", "<Ctrl-Y><BS>7"}) {
    SCOPED_TRACE(keys);
    std::string empty;
    pc::Real48 r = 1.0L;
    std::uint8_t after = 1;
    forms::SayGetAdd(form, 1, 1, "E: ", SayGetString{&empty}, SayGetType::String, 0, 0);
    forms::SayGetAdd(form, 1, 2, "R: ", &r, SayGetType::Real, 0, 0);
    forms::SayGetAdd(form, 1, 3, "B: ", &after, SayGetType::Byte, 1, 0);
    read(keys);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(r, pc::Real48(1.0L));
    EXPECT_EQ(int(after), 7);
    EXPECT_EQ(exitState(), 0);
    form.SayGetOverwrite = true;
  }
}

// ---- The store table ----

TEST_F(ReadTest, StoreLimitsWholeNumbersToTheirTypes) {
  std::uint8_t byte = 0;
  std::int8_t shortint = 0;
  std::int16_t integer = 0;
  std::uint16_t word = 7;
  std::int32_t longint = 0;
  bool flag = true;
  std::string text;
  auto get = [](SayGetType type, forms::SayGetVariable var, int decimals = 0) {
    forms::SayGetField f;
    f.type = type;
    f.variable = var;
    f.decimals = decimals;
    return f;
  };
  forms::SayGetStore(get(SayGetType::Byte, &byte), "300");
  EXPECT_EQ(byte, 255);
  forms::SayGetStore(get(SayGetType::ShortInt, &shortint), "-200");
  EXPECT_EQ(shortint, -128);
  forms::SayGetStore(get(SayGetType::Integer, &integer), "40000");
  EXPECT_EQ(integer, 32767);
  forms::SayGetStore(get(SayGetType::Word, &word), "-5");
  EXPECT_EQ(word, 0);
  forms::SayGetStore(get(SayGetType::LongInt, &longint), " -123456789");
  EXPECT_EQ(longint, -123456789);
  for (auto [typed, value] :
       std::vector<std::pair<const char*, bool>>{{"n", false}, {"Y", true}, {" ", false}, {"t", true}, {"?", true}}) {
    forms::SayGetStore(get(SayGetType::Boolean, &flag), typed);
    EXPECT_EQ(flag, value) << typed;
  }
  forms::SayGetStore(get(SayGetType::String, SayGetString{&text}, 1), "  ab  ");
  EXPECT_EQ(text, "ab");
  forms::SayGetStore(get(SayGetType::String, SayGetString{&text, 3}), "abcde");
  EXPECT_EQ(text, "abc");
}

}  // namespace
