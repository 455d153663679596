// The line-list reader, the common parameter lines and the point scratch file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../platform/tempdir.h"
#include "platform/core/textio.h"
#include "tools/common/tools.h"

namespace {

// The total counts each record begun, also one whose numbers then fail to read or whose line falls
// outside the limits. In "second block" the header "  2   TITLE" brings the total to 2 while only
// the row at 10 is kept, and the record after it is not reached.
struct ReadCase {
  const char* name;
  std::string records;  // after the header line
  int totalLines;
  std::vector<std::pair<double, double>> rows;
};

// Puts a header line before the records and skips it, so that reading starts at the first record.
// The limits are a window of 0 to 200, a least intensity of 0.001 and a width of 0.3 given to the
// kept rows; the expectations of the cases rest on these numbers.
tools::LineTable readRecords(const std::string& records, std::size_t capacity = tools::kKelbLineRows) {
  pc::TextReader list;
  list.openText("  1   TITLE\r\n" + records);
  list.skipLine();
  tools::LineTable table;
  table.capacity = capacity;
  int ticks = 0;
  tools::ReadLineRecords(list, {0, 200, 0.001L, 0.3L}, table, [&] { ++ticks; });
  // Progress must be reported at least once for each record counted, kept or not.
  EXPECT_GE(ticks, table.totalLines);
  return table;
}

TEST(ReadLineRecords, CountsRecordsAndKeepsTheLinesInTheWindow) {
  const std::vector<ReadCase> cases = {
      {"header only", "", 0, {}},
      {"window and minimum", "100.0 1.0\r\n50.0 0.0005\r\n300.0 2.0\r\n", 3, {{100, 1}}},
      {"limits are inside", "0.0 1.0\r\n200.0 0.001\r\n200.001 1.0\r\n", 3, {{0, 1}, {200, 0.001}}},
      {"number on the next line", "100.0\r\n2.0 9.9\r\n150.0 3.0\r\n", 2, {{100, 2}, {150, 3}}},
      {"bare line feeds", "10.0 1.0\n20.0 2.0\n", 2, {{10, 1}, {20, 2}}},
      {"file order, no sort", "150.0 1.0\r\n100.0 1.0\r\n", 2, {{150, 1}, {100, 1}}},
      // A blank last line is no record and adds no (0, 0) line.
      {"blank last line", "10.0 1.0\r\n\r\n", 1, {{10, 1}}},
      {"empty block", "\r\n", 0, {}},
      // The second block's header ends the reading: "TITLE" is no number.
      {"second block", "10.0 1.0\r\n  2   TITLE\r\n20.0 1.0\r\n", 2, {{10, 1}}},
      {"^Z ends the file",
       "10.0 1.0\r\n\x1A"
       "20.0 1.0\r\n",
       1,
       {{10, 1}}},
      {"nan is no number", "nan 1.0\r\n10.0 1.0\r\n", 1, {}},
      {"decimal comma", "10,5 1.0\r\n", 1, {}},
      {"one number at the end", "10.0 1.0\r\n20.0", 2, {{10, 1}}},
      // A number beyond the 6-byte real is a failed read: it ends the reading.
      {"frequency beyond the 6-byte real", "10.0 1.0\r\n1.7e39 1.0\r\n20.0 1.0\r\n", 2, {{10, 1}}},
      {"intensity beyond the 6-byte real", "10.0 -1e300\r\n20.0 1.0\r\n", 1, {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    tools::LineTable table = readRecords(c.records);
    EXPECT_EQ(table.totalLines, c.totalLines);
    // No case here fills the table, so the lines accepted and the rows stored must agree; the
    // capacity test below is where the two part.
    EXPECT_EQ(table.accepted, static_cast<int>(c.rows.size()));
    ASSERT_EQ(table.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_DOUBLE_EQ(static_cast<double>(table.rows[i].frequency), c.rows[i].first);
      // 0.001 and 0.3 have no exact binary form, so intensity and width are compared within 1e-12,
      // while the frequencies are whole numbers and come back exactly.
      EXPECT_NEAR(static_cast<double>(table.rows[i].intensity), c.rows[i].second, 1e-12);
      EXPECT_NEAR(static_cast<double>(table.rows[i].width), 0.3, 1e-12);
    }
  }
}

// Five records against a capacity of 3: all five are counted and accepted, but only three rows are
// stored. The difference is what tells a caller that lines were dropped.
TEST(ReadLineRecords, StopsKeepingAtCapacityButCountsOn) {
  std::string records;
  for (int i = 1; i <= 5; ++i) records += std::to_string(i) + ".0 1.0\r\n";
  tools::LineTable table = readRecords(records, 3);
  EXPECT_EQ(table.totalLines, 5);
  EXPECT_EQ(table.accepted, 5);
  EXPECT_EQ(table.rows.size(), 3u);
  EXPECT_TRUE(table.overflowed());
  // A table filled exactly to its capacity, 5 of 5, has lost nothing and must not report an
  // overflow.
  EXPECT_FALSE(readRecords(records, 5).overflowed());
}

class LineListFileTest : public TempDirTest {};

// The reader ends the whole process here, so the call runs in a child process. Exit code 2 is the
// run-time error for a file not found; the empty pattern accepts whatever is printed.
TEST_F(LineListFileTest, MissingListIsARunTimeError) {
  tools::LineTable table;
  EXPECT_EXIT(tools::ReadLineListFile(path("NONE.FRE"), {}, table, [] {}), testing::ExitedWithCode(2), "");
}

// The file is stored in upper case and asked for in lower case, which on a case-sensitive file
// system works only if the reader looks the name up without regard to case.
TEST_F(LineListFileTest, ReadsAFileFoundWithoutRegardToCase) {
  put("LIST.FRE", "  1   T\r\n   100.000     1.000\r\n");
  tools::LineTable table;
  table.capacity = 10;
  tools::ReadLineListFile(path("list.fre"), {0, 200, 0, 1}, table, [] {});
  EXPECT_EQ(table.accepted, 1);
}

class ScratchTest : public TempDirTest {};

// The values are picked to strain a text format: thirds, negative numbers, zero and magnitudes
// from 1e-30 to 1e30. The text must carry enough digits for each to read back as the same 6-byte
// real.
TEST_F(ScratchTest, PointsReadBackExactlyAndTheFileIsEmptiedAtTheEnd) {
  const std::vector<tools::SpectrumPoint> points = {{85.0L, 0.0007064457L / 3},
                                                    {100.0L, 2 / 3.14159265358979L},
                                                    {-12.5L, -123456.789L},
                                                    {1e6L, 1e-30L},
                                                    {0, 0},
                                                    {3.0L, 1e30L}};
  pc::TextWriter w;
  w.create(path("KELB.TMP"));
  for (const auto& p : points) tools::WriteScratchPoint(w, p);
  w.close();
  // The first x is right-aligned in 12 columns and followed by a blank, which keeps it apart from
  // its y.
  EXPECT_EQ(get("KELB.TMP").substr(0, 13), "          85 ");

  pc::TextReader r;
  r.open(path("KELB.TMP"));
  for (const auto& p : points) {
    const tools::SpectrumPoint back = tools::ReadScratchPoint(r);
    // Comparing the stored bytes allows no rounding difference at all, not even in the last bit.
    EXPECT_EQ(back.x.bytes(), p.x.bytes());
    EXPECT_EQ(back.y.bytes(), p.y.bytes());
  }
  r.close();

  // Emptying leaves the file in place with length 0; it does not delete it.
  tools::EmptyScratchFile(path("KELB.TMP"));
  EXPECT_TRUE(std::filesystem::exists(path("KELB.TMP")));
  EXPECT_EQ(std::filesystem::file_size(path("KELB.TMP")), 0u);
}

TEST_F(ScratchTest, SpectrumFileHoldsTheScaledPoints) {
  pc::TextWriter w;
  w.create(path("DUNO.TMP"));
  const pc::Real48 top = 1 / 3.14159265358979L;
  tools::WriteScratchPoint(w, {99.0L, top / 5});
  tools::WriteScratchPoint(w, {100.0L, top});
  tools::WriteScratchPoint(w, {101.0L, -top / 5});
  w.close();
  int ticks = 0;
  // The scratch file holds unscaled values, and the copy divides them by the top: a fifth of the
  // top becomes 0.20000, the top itself 1.00000, and a negative value keeps its sign. The count
  // text and the title go out unchanged as the first two lines, and the callback runs once per
  // point.
  tools::CopyScratchToSpectrum(path("DUNO.TMP"), path("OUT.XYP"), "   3", "Title", 3, top, [&] { ++ticks; });
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(get("OUT.XYP"),
            "   3\r\nTitle\r\n    99.000   0.20000\r\n   100.000   1.00000\r\n   101.000  -0.20000\r\n");
}

}  // namespace
