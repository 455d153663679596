#include "engine/io.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::DatasetLine;
using engine::EngineStop;
using engine::FormatValue;
using enginetest::readFile;
using enginetest::writeFile;

struct FormatCase {
  const char* format;
  std::vector<FormatValue> values;
  std::vector<std::string> records;
};

TEST(FormatRecords, LaysOutRecords) {
  const std::string s = "  C2";
  const FormatCase cases[] = {
      {"(1X,'CHARACTER TABLE OF GROUP:',1X,A4,/)", {s}, {" CHARACTER TABLE OF GROUP:   C2", ""}},
      {"(' ',/,'CLASS',2X,'N')", {}, {" ", "CLASS  N"}},
      {"(/,' ',3X,I2,' OPERATORS',/)", {2}, {"", "     2 OPERATORS", ""}},
      // Output ends at the first data descriptor without a value.
      {"(1X,A4,2X,10F8.3,/)", {std::string("   A"), 1.0, -1.0}, {"    A     1.000  -1.000"}},
      {"(I4)", {}, {""}},
      // Reversion to the last top-level group: the eleventh label on a new line.
      {"(1X,'FZ',3(2X,A1))", {std::string("A"), std::string("B"), std::string("C"), std::string("D")},
       {" FZ  A  B  C", "  D"}},
      // Reversion to the start when there is no group.
      {"(' ',' F :',2I3)", {1, 2, 3}, {"  F :  1  2", "  F :  3"}},
      {"(3X,2I3,3X,3I2)", {2, 3, 1, 2, 3, 4, 5, 6}, {"     2  3    1 2 3", "     4  5    6"}},
      {"(1X,I4,T12,I4)", {7, 8}, {"    7         8"}},
      {"(T3,'AB',T1,'X')", {}, {"X AB"}},
      {"(2/)", {}, {"", "", ""}},
      {"('IT''S',A4,A2,A)", {std::string("AB"), std::string("ABCD"), std::string("xyz")},
       {"IT'S  ABABxyz"}},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(engine::formatRecords(c.format, c.values), c.records) << c.format;
}

struct NumberCase {
  const char* format;
  FormatValue value;
  const char* text;
};

TEST(FormatRecords, WritesNumbersInTheirFields) {
  const NumberCase cases[] = {
      {"(F6.3)", 0.3, " 0.300"},
      {"(F12.3)", 1000.0, "    1000.000"},
      {"(F5.1)", 1234.5, "*****"},
      {"(F4.3)", 0.5, ".500"},       // the leading zero gives way
      {"(F5.3)", -0.5, "-.500"},
      {"(F4.3)", -0.5, "****"},
      {"(F6.3)", -0.0004, " 0.000"},  // no sign on a value that rounds to zero
      {"(F6.3)", -1.25, "-1.250"},
      {"(F5.2)", 0.125, " 0.13"},     // an exact tie rounds away from zero
      {"(F5.2)", -0.125, "-0.13"},
      {"(F6.3)", 1.0005, " 1.000"},   // 1.0005 is stored just below the tie
      {"(F6.3)", 9.9996, "10.000"},
      {"(F4.0)", 2.5, "  3."},
      {"(F15.5)", 1e20, "***************"},
      {"(I4)", 12345, "****"},
      {"(I3)", -5, " -5"},
      {"(I6)", 0, "     0"},
      {"(F8.3)", 1.0 / 0.0, "********"},
  };
  for (const NumberCase& c : cases)
    EXPECT_EQ(engine::formatRecords(c.format, {c.value}), std::vector<std::string>{c.text})
        << c.format;
}

TEST(FormatRecords, RejectsMisuse) {
  EXPECT_THROW(engine::formatRecords("(I4)", {1.0}), std::logic_error);
  EXPECT_THROW(engine::formatRecords("('A')", {1}), std::logic_error);
  EXPECT_THROW(engine::formatRecords("(I4", {1}), std::logic_error);
  EXPECT_THROW(engine::formatRecords("(Q4)", {1}), std::logic_error);
}

DatasetLine line(const char* text) { return DatasetLine{text, 7}; }

TEST(FixedColumns, ReadsNumbersByColumn) {
  EXPECT_EQ(engine::readInteger(line(" 1 128 AB"), 1, 3), 1);
  EXPECT_EQ(engine::readInteger(line(" 1 128 AB"), 4, 3), 128);
  EXPECT_EQ(engine::readInteger(line("1 0"), 1, 3), 10);   // blanks count as nothing
  EXPECT_EQ(engine::readInteger(line(" 1"), 3, 2), 0);     // past the end: blank
  EXPECT_EQ(engine::readInteger(line(" -3"), 1, 3), -3);
  EXPECT_EQ(engine::readInteger(line("  +"), 1, 3), 0);

  struct RealCase { const char* text; int column, width, decimals; double value; };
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
      {"     1E2", 1, 8, 3, 0.1},        // implied decimals, then the exponent
      {"      -", 1, 7, 3, 0.0},
      {"", 1, 10, 3, 0.0},
      // Exponents far beyond a double's: too small reads as 0, and no scale overflows.
      {".11E-2147483647", 1, 15, 5, 0.0},
      {"11E-2147483648", 1, 15, 0, 0.0},
      {"1E-99999999999", 1, 15, 0, 0.0},
      {"1E-400", 1, 15, 0, 0.0},
  };
  for (const RealCase& r : reals)
    EXPECT_DOUBLE_EQ(engine::readReal(line(r.text), r.column, r.width, r.decimals), r.value)
        << '"' << r.text << '"';
  EXPECT_EQ(engine::readText(line(" 2 1 1  C1"), 7, 4), "  C1");
  EXPECT_EQ(engine::readText(line(" 2 1 1  C"), 7, 4), "  C ");
}

TEST(FixedColumns, ANonNumericCharacterStopsTheRun) {
  const char* bad[] = {"1x", "\t1", "1E", "1.2.3", "--1", "1E--2", "A", "1e999", "1E2147483647", "1E99999999999",
                       "1E5x"};
  for (const char* text : bad) {
    try {
      engine::readReal(line(text), 1, 15, 3);
      ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EngineStop& stop) {
      EXPECT_EQ(stop.code, 1);
      EXPECT_NE(stop.message.find("line 7"), std::string::npos) << stop.message;
    }
  }
  EXPECT_THROW(engine::readInteger(line(" 1.0"), 1, 4), EngineStop);
  EXPECT_THROW(engine::readInteger(line("99999999999"), 1, 11), EngineStop);
}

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
  for (int round = 0; round < 2; ++round) {
    scratch.rewindForWriting();
    int values[2] = {600 + round, 7};
    scratch.write(values, sizeof values);
    scratch.rewindForReading();
    int back[2] = {};
    scratch.read(back, sizeof back);
    EXPECT_EQ(back[0], 600 + round);
    EXPECT_EQ(back[1], 7);
    EXPECT_THROW(scratch.read(back, 1), EngineStop);
  }
}

TEST(ConsoleOutput, DropsTheFirstCharacter) {
  enginetest::TempDir dir;
  std::FILE* f = std::fopen(dir.file("console").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  {
    engine::ConsoleOutput console(f);
    engine::writeFormatted(console, "(20X,'-*-',/,1X,'Title: ',A)", {std::string("T")});
    console.writeRecord("");
    console.writeRaw("\a");
    console.flush();
  }
  std::fclose(f);
  EXPECT_EQ(readFile(dir.file("console")), std::string(19, ' ') + "-*-\nTitle: T\n\n\a");
}

}  // namespace
