/*
 * Checks DOS-style text input and output: pc::TextReader, pc::TextWriter and the functions that
 * turn numbers into text and back. Most reader cases load a string with openText, while the
 * TextFiles fixture goes through files in a temporary directory. A reader or writer built with
 * false keeps an error until ioResult returns and clears it, so each test reads first and asks
 * afterwards. A default-built one ends the process with the error number, so such failures run
 * inside EXPECT_EXIT.
 */
#include "platform/core/textio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/runerror.h"
#include "tempdir.h"

namespace {

// Each case gets a new reader, so an error left by one text cannot block the next. A malformed
// number is refused as a whole: "12abc" gives 0 and 106, not 12.
TEST(FreeFormat, ReadsOneNumber) {
  struct Case {
    const char* text;
    long double value;
    int result;
  };
  // The ^Z text is split into two literals because a hex escape takes all hex digits that follow:
  // "\x1a7" would be one escape, not ^Z and a 7.
  const Case cases[] = {
      {"  \t\r\n\r\n  42", 42, 0},  // a number may stand on a later line
      {"", 0, 0},                   // end of file: 0 without error
      {" \r\n \t ", 0, 0},
      {"abc", 0, 106},
      {"1.5E2", 150, 0},
      {"-0.5", -0.5L, 0},
      {"-", 0, 106},
      {"1,5", 0, 106},
      {"12abc", 0, 106},
      {".5", 0.5L, 0},
      {"5.", 5, 0},
      {"2.5e-1\r\n", 0.25L, 0},
      {"1e", 0, 106},
      {"1.2.3", 0, 106},
      {"1e99999", 0, 106},
      {"\x1a"
       "7",
       0, 0},  // ^Z ends the file
  };
  for (const Case& c : cases) {
    pc::TextReader r(false);
    r.openText(c.text);
    EXPECT_EQ(r.readReal(), c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.ioResult(), c.result) << '"' << c.text << '"';
  }
}

TEST(FreeFormat, ReadsNumbersAcrossLines) {
  pc::TextReader r(false);
  r.openText("1 2\r\n\r\n   3\n\t-4.25\r\n5");
  // Six reads for five numbers: the last one meets the end of the text and gives 0, and ioResult
  // below still reports no error.
  for (long double expected : {1.0L, 2.0L, 3.0L, -4.25L, 5.0L, 0.0L}) EXPECT_EQ(r.readReal(), expected);
  EXPECT_EQ(r.ioResult(), 0);
}

TEST(FreeFormat, ReadsIntegers) {
  struct Case {
    const char* text;
    std::int32_t value;
    int result;
  };
  // The 32-bit limits are exact: -2147483648 is accepted, while 2147483648, one above the maximum,
  // gives 0 and 106 instead of wrapping. A fraction is an error too, not cut to 1.
  const Case cases[] = {
      {"42", 42, 0}, {"-2147483648", INT32_MIN, 0}, {"2147483648", 0, 106}, {"1.5", 0, 106}, {"+7", 7, 0}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    pc::TextReader r(false);
    r.openText(c.text);
    EXPECT_EQ(r.readInteger(), c.value) << c.text;
    EXPECT_EQ(r.ioResult(), c.result) << c.text;
  }
}

// With checking off an error blocks the file until the program has asked for it.
TEST(FreeFormat, ErrorBlocksUntilQueried) {
  pc::TextReader r(false);
  r.openText("abc 5 6");
  EXPECT_EQ(r.readReal(), 0);
  EXPECT_EQ(r.readReal(), 0);  // blocked: "5" stays unread
  EXPECT_EQ(r.ioResult(), 106);
  EXPECT_EQ(r.ioResult(), 0);  // the query cleared it
  // Had the blocked read consumed its number, this would be 6. Getting 5 also shows that the
  // failed first read took all of "abc".
  EXPECT_EQ(r.readReal(), 5);
}

TEST(FreeFormat, CheckingOnEndsTheProgram) {
  // The statement runs in a child process, so its exit does not end the test run. The empty
  // pattern accepts whatever it prints.
  EXPECT_EXIT(
      {
        pc::TextReader r;
        r.openText("abc");
        r.readReal();
      },
      testing::ExitedWithCode(106), "");
}

TEST(TextReading, LinesAndTheirEnds) {
  pc::TextReader r;
  r.openText(
      "first\r\nsecond\nthird\rfourth\r\n\x1a"
      "hidden\r\n");
  // CR LF must count as one line end; counted as two, it would put an empty line between "first"
  // and "second".
  for (const char* line : {"first", "second", "third", "fourth"}) {
    EXPECT_FALSE(r.eof());
    EXPECT_EQ(r.readLine(), line);
  }
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.readLine(), "");
}

TEST(TextReading, StringsStopAt255AndLeaveTheRest) {
  pc::TextReader r;
  r.openText(std::string(300, 'x') + "\r\nnext\r\n" + "abcdef\n");
  // The line has 300 characters: readLine returns 255 and drops the other 45 with the line end, so
  // the next call gives "next". readString differs: it leaves what it did not take, here "def"
  // after "abc".
  EXPECT_EQ(r.readLine(), std::string(255, 'x'));
  EXPECT_EQ(r.readLine(), "next");
  EXPECT_EQ(r.readString(3), "abc");
  EXPECT_FALSE(r.eoln());
  EXPECT_EQ(r.readString(), "def");
  EXPECT_TRUE(r.eoln());
}

// Eof is true only at the end; SeekEof also when only blanks and line ends remain.
TEST(TextReading, EofAndSeekEofDiffer) {
  struct Case {
    const char* rest;
    bool eof;
    bool seekEof;
  };
  // In the last case a blank stands before ^Z, so eof is still false. seekEof passes the blank,
  // meets ^Z and is true although an x follows it.
  const Case cases[] = {
      {"", true, true},
      {" \t\r\n  \r\n", false, true},
      {"\r\n x", false, false},
      {" \x1a x", false, true},
  };
  for (const Case& c : cases) {
    pc::TextReader r;
    r.openText(c.rest);
    EXPECT_EQ(r.eof(), c.eof) << '"' << c.rest << '"';
    EXPECT_EQ(r.seekEof(), c.seekEof) << '"' << c.rest << '"';
  }
}

TEST(TextReading, NotOpenIsError103) {
  pc::TextReader r(false);
  EXPECT_EQ(r.readReal(), 0);
  EXPECT_EQ(r.ioResult(), pc::kFileNotOpen);
}

TEST(FixedPoint, Formats) {
  struct Case {
    long double v;
    int w;
    int d;
    const char* text;
  };
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  // The width is a minimum, filled with blanks on the left: 3.5 with three decimals has 5
  // characters and gets 3 blanks. Negative decimals count as 0. A literal without L is rounded to
  // double before it is widened, which gives 0.1 its final digits 555.
  const Case cases[] = {
      {3.5L, 8, 3, "   3.500"},
      {-0.25L, 6, 2, " -0.25"},
      {12345.6L, 4, 1, "12345.6"},  // too narrow: never cut
      {-1234.5678L, 0, 2, "-1234.57"},
      {123.456L, 10, 0, "       123"},
      {0.125L, 0, 2, "0.13"},  // exact tie: away from zero
      {-2.5L, 0, 0, "-3"},
      {0.5L, 0, 0, "1"},
      {1.005, 0, 2, "1.00"},  // the double 1.005 lies below the tie
      {9.9999L, 6, 2, " 10.00"},
      {-0.001L, 0, 2, "0.00"},  // no negative zero
      {-0.0L, 5, 1, "  0.0"},
      {0.1, 0, 20, "0.10000000000000000555"},  // the binary value's own digits
      {1e20L, 0, 0, "100000000000000000000"},
      {1.5L, 3, -1, "  2"},
      {nan, 5, 2, "  NAN"},
      {-inf, 0, 2, "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::formatFixed(c.v, c.w, c.d), c.text) << c.text;
}

TEST(FixedPoint, WholeNumbersAreExact) {
  EXPECT_EQ(pc::formatFixed(42, 5, 0), "   42");
  EXPECT_EQ(pc::formatFixed(-42, 0, 0), "-42");
  EXPECT_EQ(pc::formatFixed(123456, 3, 0), "123456");
  EXPECT_EQ(pc::formatFixed(static_cast<long double>(INT64_MIN), 0, 0), "-9223372036854775808");
  // This needs a long double with a 64-bit mantissa; in a 53-bit double INT64_MAX would round up
  // to 9223372036854775808.
  EXPECT_EQ(pc::formatFixed(static_cast<long double>(INT64_MAX), 0, 0), "9223372036854775807");
}

TEST(NumberText, ExponentFormAndHexDigits) {
  EXPECT_EQ(pc::formatExponent(-123456.0L, 11, 4), "-1.2346E+05");
  EXPECT_EQ(pc::formatExponent(1.0e-300L, 0, 2), "1.00E-300");
  EXPECT_EQ(pc::formatExponent(0.0L, 12, 4), "  0.0000E+00");
  EXPECT_EQ(pc::formatExponent(std::numeric_limits<long double>::infinity(), 5, 4), "  INF");
  EXPECT_EQ(pc::formatHex(255, 4), "00FF");
  // A negative number shows its 32-bit two's complement pattern, and asking for nine digits still
  // gives eight.
  EXPECT_EQ(pc::formatHex(-1, 9), "FFFFFFFF");
}

TEST(NumberText, ValReportsThePosition) {
  struct Case {
    const char* text;
    int code;
    long double value;
  };
  const Case cases[] = {
      {"12", 0, 12}, {"+7", 0, 7}, {"1e+3", 0, 1000}, {"1,5", 2, 0},  {"-", 2, 0},
      {"", 1, 0},    {" 1", 1, 0}, {"1.2.3", 4, 0},   {"1.5E", 5, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that a failed parse stores 0 rather than leaving the variable alone.
    // The code is the 1-based position of the offending character, or one past the end when the
    // text stops too early: "1.5E" gives 5.
    long double v = -1;
    EXPECT_EQ(pc::parseReal(c.text, v), c.code) << '"' << c.text << '"';
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
  std::int32_t i = -1;
  // The tenth digit is the one that overflows.
  EXPECT_EQ(pc::parseInteger("2147483648", i), 10);
  EXPECT_EQ(pc::parseInteger("12a", i), 3);
  EXPECT_EQ(i, 0);
}

class TextFiles : public TempDirTest {};

TEST_F(TextFiles, WriterUsesCrLfAndReplacesAtClose) {
  put("OUT.TXT", "old");
  pc::TextWriter w;
  ASSERT_EQ(w.create(path("out.txt")), 0);
  w.writeLine("a");
  w.writeReal(3.5L, 8, 3);
  w.writeInteger(-42, 5);
  w.writeLine();
  // Nothing reaches the existing file before close, although four writes have been made.
  EXPECT_EQ(get("OUT.TXT"), "old");
  w.close();
  EXPECT_EQ(get("OUT.TXT"), "a\r\n   3.500  -42\r\n");

  pc::TextReader r;
  ASSERT_EQ(r.open(path("out.txt")), 0);
  EXPECT_EQ(r.readLine(), "a");
  EXPECT_EQ(r.readReal(), 3.5L);
  EXPECT_EQ(r.readInteger(), -42);
  EXPECT_TRUE(r.seekEof());
}

TEST_F(TextFiles, OpenFailureIsTheDosNumber) {
  pc::TextReader r(false);
  EXPECT_EQ(r.open(path("none.txt")), pc::kFileNotFound);
  EXPECT_EQ(r.ioResult(), pc::kFileNotFound);
  EXPECT_EXIT(pc::TextReader().open(path("none.txt")), testing::ExitedWithCode(2), "");
}

// A reader's place names the file and the line it is on (CR LF, LF and CR each end a
// line); the run-time error of a checked read carries it.
TEST_F(TextFiles, PlaceNamesTheFileAndTheLine) {
  put("KELB.INI", "A.FRE\r\nB.XYP\nN\r0 2OO 0 200\r\n");
  pc::TextReader r(false);
  ASSERT_EQ(r.open(path("kelb.ini")), 0);
  const std::string name = path("kelb.ini");
  EXPECT_EQ(r.place(), name + ", line 1");
  r.skipLine();
  r.skipLine();
  r.skipLine();
  // This 0 is a real value; the next one comes from the malformed "2OO", written with letters O.
  // Only ioResult tells them apart.
  EXPECT_EQ(r.readReal(), 0);
  EXPECT_EQ(r.readReal(), 0);
  EXPECT_EQ(r.ioResult(), pc::kInvalidNumericFormat);
  EXPECT_EQ(r.place(), name + ", line 4");
  r.close();
  EXPECT_EQ(r.place(), name);
  EXPECT_EQ(r.open(path("NONE.FRE")), pc::kFileNotFound);
  EXPECT_EQ(r.place(), path("NONE.FRE"));
  EXPECT_EQ(r.open(""), pc::kFileNotFound);
  EXPECT_EQ(r.place(), "(no file name)");
  pc::TextWriter w(false);
  EXPECT_NE(w.create(path("NODIR/OUT.XYP")), 0);
  EXPECT_EQ(w.place(), path("NODIR/OUT.XYP"));

  EXPECT_EXIT(
      {
        pc::addExitProc([] { std::fprintf(stderr, "%d at %s\n", pc::lastRunError(), pc::runErrorPlace().c_str()); });
        pc::TextReader checked;
        checked.open(name);
        checked.skipLine();
        checked.skipLine();
        checked.skipLine();
        checked.readReal();
        checked.readReal();
      },
      testing::ExitedWithCode(106), "^106 at " + name + ", line 4\n$");
}

TEST_F(TextFiles, FailedWriteNeverReplaces) {
  put("out.txt", "old");
  // The hook fails only the Write operation, so create still succeeds and the fault comes later.
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? ENOSPC : 0; });
  {
    pc::TextWriter w(false);
    ASSERT_EQ(w.create(path("out.txt")), 0);
    w.writeLine("new");
    w.close();
    EXPECT_EQ(w.ioResult(), pc::kDiskWriteError);
  }
  // The hook outlives the writer, so it must be removed here or later tests would fail their
  // writes too.
  pc::setFileFaultHook({});
  EXPECT_EQ(get("out.txt"), "old");
  EXPECT_EQ(listing(), "out.txt ");
}

}  // namespace
