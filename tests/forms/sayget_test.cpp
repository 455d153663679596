// Building and drawing SayGet forms on the text screen.
#include "forms/sayget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/console.h"
#include "platform/core/runerror.h"
#include "platform/core/textscreen.h"

namespace {

using forms::SayGetField;
using forms::SayGetString;
using forms::SayGetType;

// Screen row text from column `from`, `count` cells.
std::string cells(int col, int row, int count) {
  // The column and row are those of the whole screen, counted from 1, even while a text window is
  // set. The window test below reads column 11 for window column 1.
  std::string out;
  for (int i = 0; i < count; ++i) out += static_cast<char>(pc::screen().cell(col + i, row).ch);
  return out;
}

// googletest builds a new fixture for each test, so the lists and options of one test do not reach
// the next. The screen and the console come from pc::screen() and pc::console() and are not
// members here.
class SayGetTest : public ::testing::Test {
 protected:
  void SetUp() override { forms::SayGetInit(form); }

  // Holds only at levels 1 and 2. At level 3 SayGetCurrentGets returns null, and this would
  // dereference it.
  std::vector<SayGetField>& gets() { return *forms::SayGetCurrentGets(form); }
  // Needs at least one GET. The reference points into a vector, so fetch it again after another
  // SayGetAdd instead of keeping it across the call.
  SayGetField& last() { return gets().back(); }
  // The form outlives the locals of a test body while its GETs still refer to them, so a TearDown
  // must not show or read a field.
  forms::SayGetForm form;
};

TEST_F(SayGetTest, ByteGetWithDefaultsDrawsPromptAndValueAndPlacesTheCursor) {
  std::uint8_t b = 5;
  forms::SayGetAdd(form, 1, 1, "N: ", &b, SayGetType::Byte, 0, 0);
  // The prompt takes columns 1 to 3 and the value, right-aligned in its default three cells,
  // columns 4 to 6. One blank follows in column 7, which is why the cursor lands on 8.
  EXPECT_EQ(cells(1, 1, 7), "N:   5 ");
  // SayGetAdd draws the value in the SAY colour too. The field merely remembers GET colour 112
  // until SayGetShowField draws with it.
  for (int col = 1; col <= 6; ++col) EXPECT_EQ(pc::screen().cell(col, 1).attr, 7) << "column " << col;
  const SayGetField& g = last();
  EXPECT_EQ(g.inputStart, 4);
  EXPECT_EQ(g.inputEnd, 6);
  EXPECT_EQ(g.width, 3);
  EXPECT_EQ(g.index, 1);
  EXPECT_EQ(g.getColor, 112);
  EXPECT_EQ(g.functionLetter, forms::kSayGetNoFunction);
  EXPECT_TRUE(g.rangeOn);
  EXPECT_EQ(g.rangeLow, "0");
  EXPECT_EQ(g.rangeHigh, "255");
  EXPECT_EQ(pc::screen().cursorCol(), 8);
  EXPECT_EQ(pc::screen().cursorRow(), 1);
}

TEST_F(SayGetTest, WidthsAndAutomaticRangesByTypeAndWidth) {
  std::uint8_t byte = 0;
  std::uint16_t word = 0;
  std::int16_t integer = 0;
  std::int8_t shortint = 0;
  std::int32_t longint = 0;
  bool flag = false;
  char ch = 'x';
  std::string date = "12/24/91", time = "10:20:30", text = "four";
  struct Case {
    forms::SayGetVariable var;
    SayGetType type;
    int width;
    int gotWidth;
    const char* low;  // null: no range
    const char* high;
  };
  // A limit is the bound of the type where its text fits the width, otherwise the longest number
  // that fits, with the minus sign taking one cell. Integer at width 5 cannot hold -32768, so its
  // low is -9999, while 32767 fits and stays. At width 4 neither bound fits and the GET has no
  // range. Width 0 asks for the default, which for a String is its present length, 4 for "four".
  // Boolean, Char, Date and Time ignore the width they are given, and a String stops at 255.
  const Case cases[] = {
      {&byte, SayGetType::Byte, 1, 1, nullptr, nullptr},
      {&byte, SayGetType::Byte, 2, 2, "0", "99"},
      {&byte, SayGetType::Byte, 4, 4, "0", "255"},
      {&word, SayGetType::Word, 0, 5, "0", "65535"},
      {&word, SayGetType::Word, 1, 1, nullptr, nullptr},
      {&word, SayGetType::Word, 3, 3, "0", "999"},
      {&integer, SayGetType::Integer, 0, 6, "-32768", "32767"},
      {&integer, SayGetType::Integer, 4, 4, nullptr, nullptr},
      {&integer, SayGetType::Integer, 5, 5, "-9999", "32767"},
      {&shortint, SayGetType::ShortInt, 0, 3, "-99", "127"},
      {&shortint, SayGetType::ShortInt, 2, 2, nullptr, nullptr},
      {&shortint, SayGetType::ShortInt, 4, 4, "-128", "127"},
      {&longint, SayGetType::LongInt, 0, 11, "-2147483648", "2147483647"},
      {&longint, SayGetType::LongInt, 9, 9, nullptr, nullptr},
      {&longint, SayGetType::LongInt, 10, 10, "-999999999", "2147483647"},
      {&flag, SayGetType::Boolean, 5, 1, nullptr, nullptr},
      {&ch, SayGetType::Char, 3, 1, nullptr, nullptr},
      {SayGetString{&date}, SayGetType::Date, 3, 8, nullptr, nullptr},
      {SayGetString{&time}, SayGetType::Time, 0, 8, nullptr, nullptr},
      {SayGetString{&text}, SayGetType::String, 0, 4, nullptr, nullptr},
      {SayGetString{&text}, SayGetType::String, 300, 255, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    forms::SayGetClear(form);
    forms::SayGetAdd(form, 2, 3, "", c.var, c.type, c.width, 0);
    const SayGetField& g = last();
    const std::string what = "type " + std::to_string(int(c.type)) + " width " + std::to_string(c.width);
    EXPECT_EQ(g.width, c.gotWidth) << what;
    EXPECT_EQ(g.inputStart, 2) << what;  // an empty prompt: the input area starts at x
    // The end column is inclusive: a date of width 8 at column 2 ends at 9.
    EXPECT_EQ(g.inputEnd, 2 + c.gotWidth - 1) << what;
    EXPECT_EQ(g.rangeOn, c.low != nullptr) << what;
    // A std::string must not be compared with a null const char*, so the limits are read only for
    // the cases that have them.
    if (c.low != nullptr) {
      EXPECT_EQ(g.rangeLow, c.low) << what;
      EXPECT_EQ(g.rangeHigh, c.high) << what;
    }
  }
  // Set after the loop because the Date case above expects the short form of 8 characters. The GET
  // added next picks the option up and gets a picture of 10.
  form.SayGetFourDigitYear = true;
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&date}, SayGetType::Date, 0, 0);
  EXPECT_EQ(last().picture, "99/99/9999");
  EXPECT_EQ(last().width, 10);
}

TEST_F(SayGetTest, RealPictureHasItsPointOnlyWhereADigitFitsBeforeIt) {
  struct Real {
    int width, decimals;
    std::string picture;
  };
  // The point appears when there are decimals and they are fewer than the width. Width 10 with 3
  // decimals leaves 10 - 3 - 1 = 6 places before it, and width 5 with 4 leaves none but keeps the
  // point. Once the decimals reach the width, the picture is digits alone. Width 0 gives an empty
  // picture, as a Real has no default width.
  const Real reals[] = {
      {10, 3, "######.###"}, {10, 0, "##########"}, {4, 2, "#.##"}, {5, 4, ".####"},
      {3, 3, "###"},         {3, 7, "###"},         {0, 2, ""},
  };
  pc::Real48 x = 1;
  for (const Real& r : reals) {
    forms::SayGetClear(form);
    forms::SayGetAdd(form, 1, 1, "", &x, SayGetType::Real, r.width, r.decimals);
    EXPECT_EQ(last().picture, r.picture) << r.width << " with " << r.decimals << " decimals";
    EXPECT_EQ(last().width, r.width);
  }
}

TEST_F(SayGetTest, ValueTextsRightAlignedAndAsterisksWhenTooWide) {
  pc::Real48 real = 3.5L;
  std::int8_t shortint = -5;
  std::uint8_t byte = 200;
  std::int16_t integer = -32768;
  // 2147483648 does not fit a 32-bit long, so the lowest value is reached by subtracting one from
  // -2147483647.
  std::int32_t longint = -2147483647L - 1;
  std::uint16_t word = 65535;
  bool yes = true, no = false;
  char ch = 'q';
  std::string text = "abcdefgh", date = "1224", shortText = "ab";
  struct Case {
    forms::SayGetVariable var;
    SayGetType type;
    int width, decimals;
    const char* shown;
  };
  // Numbers are padded on the left and turn into asterisks when they do not fit, so a cut number
  // is never mistaken for a value. Strings are padded or cut on the right instead. The date "1224"
  // is filled to eight characters and then gets '/' at the third and sixth place, which overwrites
  // the second 2 rather than moving it: "12/4 /  ".
  const Case cases[] = {
      {&real, SayGetType::Real, 10, 3, "     3.500"},
      {&shortint, SayGetType::ShortInt, 3, 0, " -5"},
      {&byte, SayGetType::Byte, 0, 0, "200"},
      {&byte, SayGetType::Byte, 2, 0, "**"},
      {&integer, SayGetType::Integer, 5, 0, "*****"},
      {&longint, SayGetType::LongInt, 0, 0, "-2147483648"},
      {&word, SayGetType::Word, 0, 0, "65535"},
      {&yes, SayGetType::Boolean, 0, 0, "Y"},
      {&no, SayGetType::Boolean, 0, 0, "N"},
      {&ch, SayGetType::Char, 0, 0, "q"},
      {SayGetString{&text}, SayGetType::String, 5, 0, "abcde"},
      {SayGetString{&shortText}, SayGetType::String, 5, 0, "ab   "},
      {SayGetString{&date}, SayGetType::Date, 0, 0, "12/4 /  "},  // literals forced in
  };
  for (const Case& c : cases) {
    forms::SayGetClear(form);
    forms::SayGetAdd(form, 1, 1, "", c.var, c.type, c.width, c.decimals);
    EXPECT_EQ(forms::SayGetValueText(form, last(), last().width), c.shown) << "type " << int(c.type);
  }
  forms::SayGetClear(form);
  forms::SayGetAdd(form, 1, 1, "", &real, SayGetType::Real, 10, 3);
  // Changed after the GET was added: the text is made from the variable as it stands at the call.
  // 10000000.000 needs 12 cells and the GET has 10.
  real = 1e7L;
  EXPECT_EQ(forms::SayGetValueText(form, last(), 10), "**********");
  forms::SayGetAdd(form, 1, 2, "", &real, SayGetType::Real, 6, 2);
  // With two decimals this is 12345.60, eight characters for six cells.
  real = 12345.6L;
  EXPECT_EQ(forms::SayGetValueText(form, last(), 6), "******");
}

TEST_F(SayGetTest, PicturesAndFunctionsOnAStringGet) {
  std::string s = "hello";
  struct Case {
    std::string picture;
    std::string gotPicture;
    int function;  // kSayGetNoFunction: none
    int inputEndOffset;
  };
  const int none = forms::kSayGetNoFunction;
  // A picture is '@' with a function letter, then a blank and a template, or a template alone.
  // '!', '9' and 'A' also fill the picture with themselves over the width of the GET, so "@!"
  // gives "!!!!!"; K and E in either case leave it empty. A template that follows replaces the
  // filled picture.
  const Case cases[] = {
      {"@!", "!!!!!", '!', 4},
      {"@K", "", 'K', 4},
      {"@E", "", 'E', 4},
      {"@A 99/99", "99/99", 'A', 4},
      {"@! XX-XXX", "XX-XXX", '!', 5},
      {"@k", "", 'k', 4},  // the function letter is kept as given: READ acts on 'K' only
      {"@e", "", 'e', 4},
      {"@9", "99999", '9', 4},
      {"AAA", "AAA", none, 2},
      {"@", "", none, 4},        // no second character: no function
      {"", "", none, 4},         // an empty picture changes nothing
      {"@A ", "AAAAA", 'A', 4},  // an empty template keeps the filled picture
  };
  for (const Case& c : cases) {
    forms::SayGetClear(form);
    forms::SayGetAdd(form, 10, 2, "S: ", SayGetString{&s}, SayGetType::String, 5, 0);
    forms::SayGetPicture(form, c.picture);
    const SayGetField& g = last();
    EXPECT_EQ(g.picture, c.gotPicture) << "picture '" << c.picture << "'";
    EXPECT_EQ(g.functionLetter, c.function) << "picture '" << c.picture << "'";
    // The input area follows the length of the picture, while width stays that of the string.
    // "XX-XXX" has six characters, so the area ends 5 past its start; "AAA" ends it 2 past. With
    // an empty picture the width of 5 decides.
    EXPECT_EQ(g.inputEnd, g.inputStart + c.inputEndOffset) << "picture '" << c.picture << "'";
    EXPECT_EQ(g.width, 5);
  }
}

TEST_F(SayGetTest, PicturesAreRefusedOnDateTimeAndRealGets) {
  std::string date = "01/02/93";
  pc::Real48 x = 1;
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&date}, SayGetType::Date, 0, 0);
  // The call changes nothing, neither picture nor function letter, because a Date GET keeps the
  // picture its type gave it.
  forms::SayGetPicture(form, "@!");
  EXPECT_EQ(last().picture, "99/99/99");
  EXPECT_EQ(last().functionLetter, forms::kSayGetNoFunction);
  forms::SayGetAdd(form, 1, 2, "", &x, SayGetType::Real, 6, 2);
  forms::SayGetPicture(form, "XXX");
  EXPECT_EQ(last().picture, "###.##");
  EXPECT_EQ(last().inputEnd, 6);
}

TEST_F(SayGetTest, RangesAreClampedToWholeNumberTypes) {
  std::uint8_t byte = 0;
  std::int8_t shortint = 0;
  std::int16_t integer = 0;
  std::uint16_t word = 0;
  std::int32_t longint = 0;
  pc::Real48 real = 0;
  char ch = 'a';
  std::string date = "01/01/90";
  struct Case {
    forms::SayGetVariable var;
    SayGetType type;
    std::string low, high, gotLow, gotHigh;
  };
  // Limits are kept as text. One that is within bounds stays as written, comma included, as
  // "1,000" shows. A LongInt limit that is clamped comes back with commas, "2,147,483,647",
  // although the automatic range writes the same number without them. Real, Char and Date limits
  // are not clamped.
  const Case cases[] = {
      {&byte, SayGetType::Byte, "-5", "300", "0", "255"},
      {&byte, SayGetType::Byte, "300", "-5", "300", "-5"},  // only low below, high above
      {&shortint, SayGetType::ShortInt, "-200", "200", "-128", "127"},
      {&integer, SayGetType::Integer, "-40000", "1,000", "-32768", "1,000"},
      {&word, SayGetType::Word, "-1", "99999", "0", "65535"},
      {&longint, SayGetType::LongInt, "-3000000000", "3000000000", "-2,147,483,648", "2,147,483,647"},
      {&real, SayGetType::Real, "-5", "300", "-5", "300"},
      {&ch, SayGetType::Char, "YyNn", "", "YyNn", ""},
      {SayGetString{&date}, SayGetType::Date, "01/01/80", "12/31/99", "01/01/80", "12/31/99"},
      {&real, SayGetType::Real, "123456789012345678", "1", "12345678901234", "1"},  // 14 characters
  };
  for (const Case& c : cases) {
    forms::SayGetClear(form);
    forms::SayGetAdd(form, 1, 1, "", c.var, c.type, 0, 0);
    // Replaces the range that SayGetAdd may have set by itself for the whole-number types.
    forms::SayGetRange(form, c.low, c.high);
    EXPECT_TRUE(last().rangeOn);
    EXPECT_EQ(last().rangeLow, c.gotLow) << "type " << int(c.type) << " " << c.low;
    EXPECT_EQ(last().rangeHigh, c.gotHigh) << "type " << int(c.type) << " " << c.high;
  }
  bool flag = false;
  std::string text = "x";
  forms::SayGetAdd(form, 1, 1, "", &flag, SayGetType::Boolean, 0, 0);
  // Boolean and String GETs take no range, so the call leaves rangeOn false.
  forms::SayGetRange(form, "1", "2");
  EXPECT_FALSE(last().rangeOn);
  forms::SayGetAdd(form, 1, 1, "", SayGetString{&text}, SayGetType::String, 0, 0);
  forms::SayGetRange(form, "1", "2");
  EXPECT_FALSE(last().rangeOn);
}

TEST_F(SayGetTest, TooManyGetsAndTheNestingLimitAreWrittenWhereTheGetWouldStand) {
  std::uint8_t b = 0;
  // Fills the list to its limit. The GETs may share one place and one variable, since only their
  // number matters here.
  for (int i = 0; i < forms::kSayGetMaxGets; ++i) forms::SayGetAdd(form, 1, 1, "", &b, SayGetType::Byte, 1, 0);
  forms::SayGetAdd(form, 5, 7, "X: ", &b, SayGetType::Byte, 1, 0);
  EXPECT_EQ(gets().size(), 128u);
  EXPECT_EQ(last().index, 128);
  // The message stands in for the prompt at column 5, 13 characters and a blank, and the refused
  // GET is not added to the list.
  EXPECT_EQ(cells(5, 7, 14), "Too many GETs ");
  EXPECT_EQ(pc::screen().cell(5, 7).attr, 7);
  EXPECT_EQ(pc::screen().cursorCol(), 19);  // x + length + 1

  // A hook's form lives one level up; the next level up holds no GETs.
  form.level = 2;
  // Each level has its own list, so this succeeds although level 1 is full.
  forms::SayGetAdd(form, 1, 3, "", &b, SayGetType::Byte, 1, 0);
  EXPECT_EQ(gets().size(), 1u);
  form.level = 3;
  EXPECT_EQ(forms::SayGetCurrentGets(form), nullptr);
  forms::SayGetAdd(form, 2, 9, "", &b, SayGetType::Byte, 1, 0);
  EXPECT_EQ(cells(2, 9, 29), "SayGet nesting limit exceeded");
  // With no list at this level these four calls must return without touching one. There is nothing
  // to compare; the test fails here only by crashing.
  forms::SayGetClear(form);
  forms::SayGetPicture(form, "@!");
  forms::SayGetRange(form, "1", "2");
  forms::SayGetShowField(form, 1, false, false);
  form.level = 2;
  // Clears the list of the current level alone: the 128 GETs of level 1 are still there below.
  forms::SayGetClear(form);
  EXPECT_TRUE(gets().empty());
  form.level = 1;
  EXPECT_EQ(gets().size(), 128u);
}

TEST_F(SayGetTest, HooksAreKeptOnlyWhereTheyMayBeSet) {
  std::uint8_t b = 0;
  int called = 0;
  forms::SayGetValidHook(form, [&] { ++called; });  // no GET yet: nothing
  forms::SayGetAdd(form, 1, 1, "", &b, SayGetType::Byte, 0, 0);
  forms::SayGetValidHook(form, [&] { ++called; });
  ASSERT_TRUE(last().validHook);
  form.level = 2;
  forms::SayGetAdd(form, 1, 2, "", &b, SayGetType::Byte, 0, 0);
  // A validation hook is refused at level 2, even though the GET itself was accepted.
  forms::SayGetValidHook(form, [&] { ++called; });
  EXPECT_FALSE(last().validHook);
  form.level = 1;

  // Key numbers 0 and 41 are out of range and are ignored.
  forms::SayGetKeyHook(form, 0, [&] { ++called; });
  forms::SayGetKeyHook(form, 41, [&] { ++called; });
  for (const auto& hook : form.keyHooks) EXPECT_FALSE(hook);
  forms::SayGetKeyHook(form, 32, [&] { ++called; });
  // Key numbers count from 1 and the array from 0, so key 32 sits at index 31.
  form.keyHooks.at(31)();
  // One call in total, from the line above: setting or refusing a hook does not run it.
  EXPECT_EQ(called, 1);
  // An empty function removes the hook.
  forms::SayGetKeyHook(form, 32, {});
  EXPECT_FALSE(form.keyHooks.at(31));
}

TEST_F(SayGetTest, OptionsAndColours) {
  forms::SayGetForm& s = form;
  EXPECT_EQ(s.messageRow, 1);
  // A row past 25 is ignored and the earlier row stays, whereas 0 is accepted below.
  forms::SayGetMessageRow(form, 26);
  EXPECT_EQ(s.messageRow, 1);
  forms::SayGetMessageRow(form, 25);
  EXPECT_EQ(s.messageRow, 25);
  forms::SayGetMessageRow(form, 0);
  EXPECT_EQ(s.messageRow, 0);
  forms::SayGetAutoSkipOff(form);
  forms::SayGetEscapeOn(form);
  forms::SayGetRepaintOff(form);
  EXPECT_FALSE(s.autoSkip);
  EXPECT_TRUE(s.escapeEnds);
  EXPECT_FALSE(s.repaint);

  std::uint8_t b = 42;
  forms::SayGetAdd(form, 1, 2, "A ", &b, SayGetType::Byte, 0, 0);
  // An attribute is the text colour plus 16 times the background: 14 + 16 * 1 = 0x1E for SAY and 0
  // + 16 * 3 = 0x30 for GET. The console takes the SAY colour at once.
  forms::SayGetColors(form, 14, 1, 0, 3);  // yellow on blue, black on cyan
  EXPECT_EQ(s.sayColor, 0x1E);
  EXPECT_EQ(s.getColor, 0x30);
  EXPECT_EQ(pc::console().textAttr(), 0x1E);
  forms::SayGetAdd(form, 1, 3, "B ", &b, SayGetType::Byte, 0, 0);
  EXPECT_EQ(gets().at(0).sayColor, 7);  // GETs already added keep theirs
  EXPECT_EQ(pc::screen().cell(1, 3).attr, 0x1E);

  // GET numbers count from 1, so 2 is gets().at(1). Its prompt "B " fills columns 1 and 2, and the
  // value starts at 3.
  forms::SayGetShowField(form, 2, true, true);  // no active colour set: the GET colour
  EXPECT_EQ(pc::screen().cell(3, 3).attr, 0x30);
  EXPECT_EQ(pc::screen().cell(1, 3).attr, 0x1E);  // the prompt is not drawn again
  forms::SayGetActiveColor(form, 15, 4);
  forms::SayGetShowField(form, 2, true, true);
  EXPECT_EQ(pc::screen().cell(3, 3).attr, 0x4F);
  // With the last argument false the field returns to its GET colour, although an active colour is
  // now set.
  forms::SayGetShowField(form, 2, true, false);
  EXPECT_EQ(pc::screen().cell(3, 3).attr, 0x30);
  forms::SayGetActiveColor(form, 0, 0);
  EXPECT_EQ(s.activeColor, 0);

  // A second init on a used form must undo the colours and options set above and empty the list.
  forms::SayGetInit(form);
  EXPECT_EQ(s.sayColor, 7);
  EXPECT_EQ(s.getColor, 112);
  EXPECT_TRUE(s.autoSkip);
  EXPECT_FALSE(s.escapeEnds);
  EXPECT_TRUE(s.repaint);
  EXPECT_TRUE(s.SayGetOverwrite);
  EXPECT_TRUE(gets().empty());
}

TEST_F(SayGetTest, SayTextTakesRowZeroAsOneAndIgnoresACursorOutsideTheWindow) {
  forms::SayText(form, 3, 0, "top");
  EXPECT_EQ(cells(3, 1, 3), "top");
  EXPECT_EQ(pc::screen().cursorCol(), 7);
  EXPECT_EQ(pc::screen().cursorRow(), 1);
  forms::SayText(form, 75, 4, "edge!");  // the cursor would be at column 81: it stays
  EXPECT_EQ(cells(75, 4, 5), "edge!");
  EXPECT_EQ(pc::screen().cursorCol(), 7);
  forms::SayText(form, 78, 25, "falls off");  // what passes the last cell is dropped
  EXPECT_EQ(cells(78, 25, 3), "fal");
}

TEST_F(SayGetTest, EditCursorShapesForColourAndMonochrome) {
  struct Case {
    int mode;
    bool overwrite;
    pc::CursorShape shape;
  };
  // A shape is the first and last scan line of the cursor. Overwriting shows a thin one of two
  // lines, inserting a taller one. Mode 7 is monochrome, whose character cell has more lines, so
  // the numbers differ.
  const Case cases[] = {
      {3, true, {6, 7}},
      {3, false, {4, 7}},
      {7, true, {12, 13}},
      {7, false, {7, 13}},
  };
  for (const Case& c : cases) {
    // The mode has to be set first, because SetEditCursor picks the shape for the mode in force.
    pc::screen().setVideoMode(c.mode);
    form.SayGetOverwrite = c.overwrite;
    forms::SetEditCursor(form);
    EXPECT_EQ(pc::screen().cursorShape(), c.shape) << "mode " << c.mode << " overwrite " << c.overwrite;
  }
}

TEST_F(SayGetTest, TheStartUpCursorShapeComesBackAtProgramEnd) {
  // SetUp has already run SayGetInit once. The shape is set before the second init so that this
  // one is in force when the form starts.
  pc::screen().setCursorShape({1, 7});
  forms::SayGetInit(form);
  forms::SetEditCursor(form);
  // Runs the exit procedures now rather than at the real end of the process, so that their effect
  // can be checked.
  pc::runExitProcs();
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(pc::screen().cursorShape(), (pc::CursorShape{1, 7}));
}

TEST_F(SayGetTest, AVariableOfAnotherTypeIsRefused) {
  std::int16_t n = 0;
  std::string s;
  // The C++ type has to match the GET type exactly: a signed 16-bit variable is refused for Word
  // although the size is the same.
  EXPECT_THROW(forms::SayGetAdd(form, 1, 1, "", &n, SayGetType::Word, 0, 0), std::invalid_argument);
  EXPECT_THROW(forms::SayGetAdd(form, 1, 1, "", &n, SayGetType::String, 0, 0), std::invalid_argument);
  EXPECT_THROW(forms::SayGetAdd(form, 1, 1, "", SayGetString{nullptr}, SayGetType::String, 0, 0),
               std::invalid_argument);
  // The cast gives the null pointer a type, so it is refused for being null and not for being of
  // the wrong kind.
  EXPECT_THROW(forms::SayGetAdd(form, 1, 1, "", static_cast<bool*>(nullptr), SayGetType::Boolean, 0, 0),
               std::invalid_argument);
  // The check comes before the field is stored, so a refused call leaves no half-made GET behind.
  EXPECT_TRUE(gets().empty());
}

TEST_F(SayGetTest, ScreenLayerIsRelativeToTheWindowAndSavesWholeRows) {
  pc::console().window(11, 6, 60, 20);
  forms::VideoWriteText("ab", 1, 1, 0x1F);
  EXPECT_EQ(pc::screen().cell(11, 6), (pc::Cell{'a', 0x1F}));
  // The arguments are count, row and column: three cells of window row 1 from window column 2,
  // which are screen columns 12 to 14. Only the attribute changes, so the 'b' stays.
  forms::VideoSetAttr(3, 1, 2, 0x4E);
  EXPECT_EQ(pc::screen().cell(12, 6), (pc::Cell{'b', 0x4E}));
  EXPECT_EQ(pc::screen().cell(14, 6).attr, 0x4E);
  // The row here is a screen row, unlike the window coordinates above, and its full width is
  // saved. The fill below therefore reaches column 1, outside the window, and is still undone.
  pc::CellRect row = forms::VideoSaveCells(6);
  pc::screen().writeText(1, 6, std::string(80, '#'), 0x70);
  forms::VideoRestoreCells(row);
  EXPECT_EQ(cells(10, 6, 4), " ab ");
  EXPECT_EQ(pc::screen().cell(1, 6), (pc::Cell{' ', 0x07}));
}

TEST(SayGetPicture, EachPictureCharacterTakesItsClass) {
  struct Case {
    char picture;
    const char* takes;
    const char* refuses;
  };
  // An empty takes string marks a literal. A literal accepts no key, not even its own character,
  // as '/' and '-' show. '9' takes digits and a blank, '#' also '-' and '.', and 'A' and 'a' take
  // letters but no blank.
  const Case cases[] = {
      {'9', "0 9", "a-.+"},  {'#', "05 -.", "a+,e"}, {'A', "aZ", "1 -"}, {'a', "Bz", "0 "}, {'L', "FNTYfnty", "AZx1 "},
      {'Y', "NYny", "TtF "}, {'!', "a1 -\x01", ""},  {'X', "Z ~", ""},   {'x', "q.", ""},   {'/', "", "/ a1"},
      {'-', "", "-"},        {'.', "", ". 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::IsPictureChar(c.picture), *c.takes != 0) << "picture '" << c.picture << "'";
    for (const char* p = c.takes; *p; ++p)
      EXPECT_TRUE(forms::PictureAccepts(c.picture, *p)) << "picture '" << c.picture << "' key '" << *p << "'";
    for (const char* p = c.refuses; *p; ++p)
      EXPECT_FALSE(forms::PictureAccepts(c.picture, *p)) << "picture '" << c.picture << "' key '" << *p << "'";
  }
  // The literals overwrite the third and sixth characters, 3 and 6, and nothing is shifted. The
  // text is shorter than the picture and is not lengthened, so it ends after the 7.
  std::string text = "1234567";
  forms::PutPictureLiterals(text, "99/99/9999");
  EXPECT_EQ(text, "12/45/7");
}

}  // namespace
