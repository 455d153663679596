/*
 * Checks the layer between the engine and its files: FORMAT-driven records going out, fixed-column
 * fields coming in, and the dataset, output, scratch and console files themselves. Formats are
 * compiled from text, then filled with values and compared record by record; real numbers are also
 * compared with an independent rounding of their exact decimal expansion. Bad input data has to
 * raise EngineStop with code 1, whereas a misused format raises std::logic_error. The file tests
 * also hold to an order of calls: records are written, the file objects go out of scope, and then
 * the contents are read back.
 */
#include "engine/io.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <random>

namespace {

using engine::DatasetLine;
using engine::EngineStop;
using engine::FormatArg;
using engine::FormatView;
using engine::operator""_fmt;
using enginetest::formatted;
using enginetest::readFile;
using enginetest::writeFile;

// One format, the values fed to it and the records it must yield; a slash in the format starts a
// further record.
struct FormatCase {
  FormatView format;
  std::vector<FormatArg> values;
  std::vector<std::string> records;
};

// Repeats, tabs and reversion are traced here. (3X,2I3,3X,3I2) uses five of its eight values in
// the first record and starts over for the other three. (2/) yields three records, as each slash
// closes one and the end of the format closes the last. T1 after T3 moves back without wiping what
// stands there, giving "X AB". A4 sets "AB" to the right, while A2 keeps the first two letters of
// "ABCD".
TEST(FormatRecords, LaysOutRecords) {
  const std::string s = "  C2";
  const FormatCase cases[] = {
      {"(1X,'CHARACTER TABLE OF GROUP:',1X,A4,/)"_fmt, {s}, {" CHARACTER TABLE OF GROUP:   C2", ""}},
      {"(' ',/,'CLASS',2X,'N')"_fmt, {}, {" ", "CLASS  N"}},
      {"(/,' ',3X,I2,' OPERATORS',/)"_fmt, {2}, {"", "     2 OPERATORS", ""}},
      // Output ends at the first data descriptor without a value.
      {"(1X,A4,2X,10F8.3,/)"_fmt, {"   A", 1.0, -1.0}, {"    A     1.000  -1.000"}},
      {"(I4)"_fmt, {}, {""}},
      // Reversion to the last top-level group: the eleventh label on a new line.
      {"(1X,'FZ',3(2X,A1))"_fmt, {"A", "B", "C", "D"}, {" FZ  A  B  C", "  D"}},
      // Reversion to the start when there is no group.
      {"(' ',' F :',2I3)"_fmt, {1, 2, 3}, {"  F :  1  2", "  F :  3"}},
      {"(3X,2I3,3X,3I2)"_fmt, {2, 3, 1, 2, 3, 4, 5, 6}, {"     2  3    1 2 3", "     4  5    6"}},
      {"(1X,I4,T12,I4)"_fmt, {7, 8}, {"    7         8"}},
      {"(T3,'AB',T1,'X')"_fmt, {}, {"X AB"}},
      {"(2/)"_fmt, {}, {"", "", ""}},
      {"('IT''S',A4,A2,A)"_fmt, {"AB", "ABCD", "xyz"}, {"IT'S  ABABxyz"}},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(formatted(c.format, c.values), c.records) << c.records.front();
}

// A single value in a single field, so that the text is the whole record.
struct NumberCase {
  FormatView format;
  FormatArg value;
  const char* text;
};

// A number that does not fit its field becomes asterisks instead of being cut. The leading zero is
// given up first: 0.5 fits F4.3 as .500, but -0.5 still needs the five characters of -.500 and so
// fills F4.3 with asterisks.
TEST(FormatRecords, WritesNumbersInTheirFields) {
  const NumberCase cases[] = {
      {"(F6.3)"_fmt, 0.3, " 0.300"},
      {"(F12.3)"_fmt, 1000.0, "    1000.000"},
      {"(F5.1)"_fmt, 1234.5, "*****"},
      {"(F4.3)"_fmt, 0.5, ".500"},  // the leading zero gives way
      {"(F5.3)"_fmt, -0.5, "-.500"},
      {"(F4.3)"_fmt, -0.5, "****"},
      {"(F6.3)"_fmt, -0.0004, " 0.000"},  // no sign on a value that rounds to zero
      {"(F6.3)"_fmt, -1.25, "-1.250"},
      {"(F5.2)"_fmt, 0.125, " 0.13"},  // an exact tie rounds away from zero
      {"(F5.2)"_fmt, -0.125, "-0.13"},
      {"(F6.3)"_fmt, 1.0005, " 1.000"},  // 1.0005 is stored just below the tie
      {"(F6.3)"_fmt, 9.9996, "10.000"},
      {"(F4.0)"_fmt, 2.5, "  3."},
      {"(F15.5)"_fmt, 1e20, "***************"},
      {"(I4)"_fmt, 12345, "****"},
      {"(I3)"_fmt, -5, " -5"},
      {"(I6)"_fmt, 0, "     0"},
      {"(F8.3)"_fmt, 1.0 / 0.0, "********"},
      // Beyond 128 bits: a whole number, and a tie at the 21st decimal.
      {"(F30.2)"_fmt, 1e25, " 10000000000000000905969664.00"},
      {"(F24.20)"_fmt, 0x1p-21, "  0.00000047683715820313"},
      {"(F5.1)"_fmt, 0x1p-1074, "  0.0"},
  };
  for (const NumberCase& c : cases)
    EXPECT_EQ(formatted(c.format, {c.value}), std::vector<std::string>{c.text}) << c.text;
}

// |x| rounded half away from zero to d decimals, read off its exact decimal expansion.
std::string exactlyRounded(double x, int d) {
  // With 1074 decimals the expansion of any finite double is exact, so to_chars itself rounds
  // nothing. The longest result has 309 + 1 + 1074 = 1384 characters and fits the buffer.
  std::string buf(1500, '\0');
  auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::fixed, 1074).ptr;
  buf.resize(static_cast<std::size_t>(end - buf.data()));
  std::size_t point = buf.find('.');
  std::string digits = buf.substr(0, point) + buf.substr(point + 1, static_cast<std::size_t>(d));
  // The first dropped digit decides alone, because the digits are exact: a 5 is either a tie or
  // more than one, and both round away from zero.
  if (buf[point + 1 + static_cast<std::size_t>(d)] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    // The carry ran through nothing but nines and needs a new leading digit. For 9.9996 at three
    // decimals, 9999 turns into 0000 and then 10000, which reads 10.000.
    if (i == 0) digits.insert(digits.begin(), '1');
    else ++digits[i - 1];
  }
  // Counted from the right, since the carry may have made the whole part one digit longer.
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(d));
  std::string text = whole + "." + digits.substr(whole.size());
  // A result of zeros alone takes no sign: -0.0004 at three decimals is 0.000.
  bool zero = text.find_first_not_of("0.") == std::string::npos;
  return (x < 0 && !zero ? "-" : "") + text;
}

TEST(FormatRecords, RealsAreRoundedOnTheirExactValue) {
  // The fixed seed repeats the same draws with the same library, so that a failure can be
  // reproduced.
  std::mt19937_64 random(25);
  std::uniform_real_distribution<double> exponent(-12.0, 21.0);
  std::uniform_int_distribution<int> decimals(0, 9);
  for (int i = 0; i < 20000; ++i) {
    double x = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
    // Multiples of 2^-20 end after at most 20 decimals, so that exact ties such as 0.5 at no
    // decimals turn up, which random doubles would hardly ever hit. Values below 2^-21 become zero
    // and test that as well.
    if (i % 4 == 0) x = std::ldexp(std::round(std::ldexp(x, 20)), -20);  // ties and near-ties
    int d = i % 50 == 0 ? 20 : decimals(random);
    std::string expected = exactlyRounded(x, d);
    std::string format = "(F40." + std::to_string(d) + ")";
    // This format is known only at run time, so the parser runs here instead of during
    // compilation.
    engine::CompiledFormat<16> f{format};
    std::vector<std::string> got = formatted(f.view(), {x});
    ASSERT_EQ(got.size(), 1u);
    std::string text = got[0].substr(got[0].find_first_not_of(' '));
    // With 20 decimals and the point, 19 characters remain for the whole part and the sign; 1e19
    // has 20 digits and must come out as asterisks.
    if (expected.size() > 40) expected = std::string(40, '*');
    EXPECT_EQ(text, expected) << std::hexfloat << x << " F40." << d;
  }
}

// These are mistakes of the calling code, not of the data: a real under I4, a value for a format
// without a data descriptor, and malformed format texts.
TEST(FormatRecords, RejectsMisuse) {
  EXPECT_THROW(formatted("(I4)"_fmt, {1.0}), std::logic_error);
  EXPECT_THROW(formatted("('A')"_fmt, {1}), std::logic_error);
  // A malformed literal does not compile; the parser run at run time throws.
  for (const char* bad : {"(I4", "(Q4)", "('A)", "(F8)", "(3T4)", "(I4) X"})
    EXPECT_THROW(engine::CompiledFormat<16>{bad}, std::logic_error) << bad;
}

// The line number 7 is what the message check in ANonNumericCharacterStopsTheRun looks for.
DatasetLine line(const char* text) { return DatasetLine{text, 7}; }

// Fields of the given columns.
suite::DatasetField integerAt(int column, int width) { return suite::dataset::IntegerColumns({}, {}, column, width); }
suite::DatasetField realAt(int column, int width, int decimals) {
  return suite::dataset::RealColumns({}, {}, column, width, decimals, 0);
}
suite::DatasetField textAt(int column, int width) { return suite::dataset::TextColumns({}, {}, column, width); }

TEST(FixedColumns, ReadsNumbersByColumn) {
  EXPECT_EQ(engine::ReadInteger(line(" 1 128 AB"), integerAt(1, 3)), 1);
  EXPECT_EQ(engine::ReadInteger(line(" 1 128 AB"), integerAt(4, 3)), 128);
  EXPECT_EQ(engine::ReadInteger(line("1 0"), integerAt(1, 3)), 10);  // blanks count as nothing
  EXPECT_EQ(engine::ReadInteger(line(" 1"), integerAt(3, 2)), 0);    // past the end: blank
  EXPECT_EQ(engine::ReadInteger(line(" -3"), integerAt(1, 3)), -3);
  EXPECT_EQ(engine::ReadInteger(line("  +"), integerAt(1, 3)), 0);

  struct RealCase {
    const char* text;
    int column, width, decimals;
    double value;
  };
  const RealCase reals[] = {
      {"     0.000  1000.000     0.001", 11, 10, 3, 1000.0},
      {"     0.000  1000.000     0.001", 21, 10, 3, 0.001},
      {"    A     1", 6, 6, 3, 0.001},  // implied decimals
      {"    A   1.0", 6, 6, 3, 1.0},
      {"    A  -1.0", 6, 6, 3, -1.0},
      {"  1 2 . 5 ", 1, 10, 3, 12.5},
      {"   1.5E2", 1, 8, 3, 150.0},
      {"  -25D-1", 1, 8, 0, -2.5},
      {"  1.5+1", 1, 7, 3, 15.0},
      {"     1E2", 1, 8, 3, 0.1},  // implied decimals, then the exponent
      {"      -", 1, 7, 3, 0.0},
      {"", 1, 10, 3, 0.0},
      // Exponents far beyond a double's: too small reads as 0, and no scale overflows.
      {".11E-2147483647", 1, 15, 5, 0.0},
      {"11E-2147483648", 1, 15, 0, 0.0},
      {"1E-99999999999", 1, 15, 0, 0.0},
      {"1E-400", 1, 15, 0, 0.0},
  };
  for (const RealCase& r : reals)
    EXPECT_DOUBLE_EQ(engine::ReadReal(line(r.text), realAt(r.column, r.width, r.decimals)), r.value)
        << '"' << r.text << '"';
  // Columns 7 to 10 hold "  C1"; in the next line the text ends one column early and a blank makes
  // up the width.
  EXPECT_EQ(engine::ReadText(line(" 2 1 1  C1"), textAt(7, 4)), "  C1");
  EXPECT_EQ(engine::ReadText(line(" 2 1 1  C"), textAt(7, 4)), "  C ");
}

// Too large an exponent stops the run, while one far too small reads as 0 in the test above.
TEST(FixedColumns, ANonNumericCharacterStopsTheRun) {
  const char* bad[] = {"1x", "\t1",   "1E",           "1.2.3",         "--1", "1E--2",
                       "A",  "1e999", "1E2147483647", "1E99999999999", "1E5x"};
  for (const char* text : bad) {
    try {
      engine::ReadReal(line(text), realAt(1, 15, 3));
      ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.code, 1);
      EXPECT_NE(stop.message.find("line 7"), std::string::npos) << stop.message;
    }
  }
  EXPECT_THROW(engine::ReadInteger(line(" 1.0"), integerAt(1, 4)), EngineStop);
  // Eleven nines exceed a 32-bit integer, and the reader must stop instead of wrapping round.
  EXPECT_THROW(engine::ReadInteger(line("99999999999"), integerAt(1, 11)), EngineStop);
}

// CRLF and a bare line feed both end a line, and the last line needs neither. An empty line is
// still counted, hence number 3.
TEST(DatasetInput, ReadsLinesAndStopsAtTheEnd) {
  enginetest::TempDir dir;
  writeFile(dir.file("D.ORV"), " 1\r\n 2\n\r\n 4");
  engine::DatasetInput in(dir.file("D.ORV"));
  EXPECT_EQ(in.readLine().text, " 1");
  EXPECT_EQ(in.readLine().text, " 2");
  DatasetLine empty = in.readLine();
  EXPECT_EQ(empty.text, "");
  EXPECT_EQ(empty.number, 3);
  EXPECT_EQ(in.readLine().text, " 4");
  try {
    in.readLine();
    ADD_FAILURE() << "no stop at the end of the file";
  } catch (const EngineStop& stop) {
    EXPECT_EQ(stop.code, 1);
    EXPECT_FALSE(stop.message.empty());
  }
  EXPECT_THROW(engine::DatasetInput(dir.file("MISSING.ORV")), EngineStop);
}

// Opening creates an absent file but leaves an existing one alone; the first record then replaces
// the old contents completely, with no tail of "old old old" behind it.
TEST(TextOutputFile, NeverEmptiesByOpening) {
  enginetest::TempDir dir;
  writeFile(dir.file("KEEP.LST"), "old\r\n");
  writeFile(dir.file("USED.LST"), "old old old\r\n");
  {
    engine::TextOutputFile keep(dir.file("KEEP.LST"));
    engine::TextOutputFile used(dir.file("USED.LST"));
    engine::TextOutputFile fresh(dir.file("NEW.LST"));
    used.writeRecord(" A");
    used.writeRecord("");
  }
  EXPECT_EQ(readFile(dir.file("KEEP.LST")), "old\r\n");
  EXPECT_EQ(readFile(dir.file("USED.LST")), " A\r\n\r\n");
  EXPECT_TRUE(std::filesystem::exists(dir.file("NEW.LST")));
  EXPECT_EQ(readFile(dir.file("NEW.LST")), "");
  EXPECT_THROW(engine::TextOutputFile(dir.file("NO/SUCH/DIR.LST")), EngineStop);
}

// Emptying depends on whether this object has written: a file untouched in this run loses its
// earlier contents, and one with a record keeps it.
TEST(TextOutputFile, EmptiesOnDemandOnlyWhatThisRunDidNotWrite) {
  enginetest::TempDir dir;
  writeFile(dir.file("OLD.XYP"), "earlier spectrum\r\n");
  writeFile(dir.file("NEW.XYP"), "earlier spectrum\r\n");
  {
    engine::TextOutputFile old(dir.file("OLD.XYP"));
    engine::TextOutputFile fresh(dir.file("NEW.XYP"));
    fresh.writeRecord("   3");
    old.emptyIfUnwritten();
    fresh.emptyIfUnwritten();
  }
  EXPECT_EQ(readFile(dir.file("OLD.XYP")), "");
  EXPECT_EQ(readFile(dir.file("NEW.XYP")), "   3\r\n");
}

TEST(ScratchFile, RewritesFromItsStart) {
  enginetest::TempDir dir;
  writeFile(dir.file("S.SCR"), "earlier run");
  {
    engine::ScratchFile scratch(dir.file("S.SCR"));
    scratch.rewindForWriting();  // a case that writes nothing leaves it as it was
  }
  EXPECT_EQ(readFile(dir.file("S.SCR")), "earlier run");
  engine::ScratchFile scratch(dir.file("S.SCR"));
  // The second round shows that writing starts over: had it appended, the read would return 600
  // instead of 601.
  for (int round = 0; round < 2; ++round) {
    scratch.rewindForWriting();
    int values[2] = {600 + round, 7};
    scratch.write(values, sizeof values);
    scratch.rewindForReading();
    int back[2] = {};
    scratch.read(back, sizeof back);
    EXPECT_EQ(back[0], 600 + round);
    EXPECT_EQ(back[1], 7);
    // Both integers have been read, so even one more byte lies past the end and must stop the run.
    EXPECT_THROW(scratch.read(back, 1), EngineStop);
  }
}

TEST(ConsoleOutput, DropsTheFirstCharacter) {
  enginetest::TempDir dir;
  std::FILE* f = std::fopen(dir.file("console").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  {
    engine::ConsoleOutput console(f);
    // 20X leaves 19 blanks and 1X leaves none, since each record loses its first character. The
    // empty record has none to lose and gives a bare line end, and the raw bell passes through
    // unchanged.
    engine::WriteFormatted(console, "(20X,'-*-',/,1X,'Title: ',A)"_fmt, {"T"});
    console.writeRecord("");
    console.writeRaw("\a");
    console.flush();
  }
  std::fclose(f);
  EXPECT_EQ(readFile(dir.file("console")), std::string(19, ' ') + "-*-\nTitle: T\n\n\a");
}

}  // namespace
