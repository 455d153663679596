/*
 * Checks how a spectrum table is read from and written to a text file, and how a typed answer
 * becomes a save name. Read tests write literal bytes to a scratch file, pass it to ReadXyFile and
 * then inspect the shared viewer state: points, title, ranges and flags. Save tests go the other
 * way, from loaded points through WriteXyFile to the exact bytes, then empty the table and read
 * the file back. The name test needs neither a file nor the state.
 */
#include <string>
#include <vector>

#include "tests/support/near.h"
#include "tests/shell/dataset_test_util.h"
#include "tests/shell/viewer_test_util.h"

namespace {

using datasettest::crlf;
using datasettest::readFile;
using datasettest::ScratchDir;
using datasettest::writeFile;
using viewertest::Points;

class ViewerFiles : public viewertest::ViewerTest {
 protected:
  // Writes the bytes as a file and reads it into the table.
  shell::XyFileResult read(const std::string& bytes) {
    writeFile(dir.file("CURVE.XYP"), bytes);
    return shell::ReadXyFile(dir.file("CURVE.XYP"), state);
  }
  // Googletest builds a new fixture for each test, so the directory object is not shared; the save
  // test relies on this when it counts the entries.
  ScratchDir dir;
};

TEST_F(ViewerFiles, ReadsPointsTitleAndRanges) {
  state.integralShown = true;
  // Line ends do not delimit points strictly: the 7.0 after a complete pair is ignored, while 300
  // takes its y, 0.0, from the next line.
  const auto r = read(crlf({"   3", "   Two lines at 100 Hz   ", "100 0.5", "200 1.0 7.0", "300", "0.0", "", ""}));
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(shell::PointCount(state), 3);
  EXPECT_EQ(table(), (Points{{100, 0.5L}, {200, 1}, {300, 0}}));
  EXPECT_EQ(state.plotTitle, "Two lines at 100 Hz");
  EXPECT_FALSE(state.integralShown);
  EXPECT_EQ(state.dataRange.xSmallest, 100);
  EXPECT_EQ(state.dataRange.yLargest, 1);
  // y runs from 0 to 1 and the window starts a tenth of that span lower, at -0.1; the plot range
  // keeps the bare 0.
  EXPECT_REAL_NEAR(state.viewWindow.yLow, -0.1, 1e-9);
  EXPECT_EQ(state.plotRange.yLow, 0);
}

// The header says 100 and 2100 points follow, yet 2001 are kept. x counts from 0, so point 2001
// has x 2000. The title is cut from 60 characters to 40.
TEST_F(ViewerFiles, TakesAtMost2001PointsWhateverTheCountSays) {
  std::vector<std::string> lines{"100", std::string(60, 'T')};
  for (int i = 0; i < 2100; ++i) lines.push_back(std::to_string(i) + " 1");
  ASSERT_TRUE(read(crlf(lines)).ok);
  EXPECT_EQ(shell::PointCount(state), 2001);
  EXPECT_EQ(shell::XyX(state, 2001), 2000);
  EXPECT_EQ(state.plotTitle, std::string(40, 'T'));
}

// The margin below the curve would leave the 6-byte range: the window stops at its end.
TEST_F(ViewerFiles, ExtremeValuesKeepTheWindowInsideTheRange) {
  const auto r = read(crlf({"2", "t", "1 1.7e38", "2 -1.7e38"}));
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(shell::PointCount(state), 2);
  EXPECT_EQ(state.viewWindow.yLow, -pc::kReal48Max);
  EXPECT_REAL_NEAR(state.viewWindow.yHigh, 1.7e38L, 1e27L);
  // The upper limit is passed first; zooming meets the same clamp, while the plot range keeps the
  // requested -1.7e38.
  EXPECT_TRUE(shell::ZoomYAxis(state, 1.7e38L, -1.7e38L));
  EXPECT_EQ(state.viewWindow.yLow, -pc::kReal48Max);
  EXPECT_REAL_NEAR(state.plotRange.yLow, -1.7e38L, 1e27L);
}

TEST_F(ViewerFiles, HeaderWithoutPointsKeepsTheRanges) {
  load({{5, 0}, {6, 1}});
  ASSERT_TRUE(read(crlf({"0", "empty"})).ok);
  EXPECT_EQ(shell::PointCount(state), 0);
  EXPECT_EQ(state.viewWindow.xHigh, 6);
}

// A file that cannot be read leaves the table, the count, the ranges and the title alone.
TEST_F(ViewerFiles, UnreadableFileChangesNothing) {
  const std::vector<std::pair<const char*, std::string>> cases{
      {"count no number", crlf({"many", "t", "1 2"})},
      {"empty file", ""},
      {"point no number", crlf({"2", "t", "1 2", "3 x"})},
      {"value beyond the 6-byte real", crlf({"1", "t", "1 1e40"})},
  };
  for (const auto& [what, bytes] : cases) {
    // Reloaded for every case, so that damage from one bad file cannot carry over into the next.
    load({{1, 2}, {3, 4}});
    state.plotTitle = "old";
    state.integralShown = true;
    const auto r = read(bytes);
    // The integral flag is the exception: even a failed read clears it.
    EXPECT_FALSE(state.integralShown) << what;
    EXPECT_FALSE(r.ok) << what;
    EXPECT_FALSE(r.message.empty()) << what;
    EXPECT_EQ(table(), (Points{{1, 2}, {3, 4}})) << what;
    EXPECT_EQ(state.plotTitle, "old") << what;
    EXPECT_EQ(state.dataRange.xLargest, 3) << what;
  }
  const auto missing = shell::ReadXyFile(dir.file("NONE.XYP"), state);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(table(), (Points{{1, 2}, {3, 4}}));
}

TEST_F(ViewerFiles, SaveWritesTheLayoutAndReadsBack) {
  load({{100.123456L, -0.5L}, {200, 1}});
  state.plotTitle = "  Title ";
  const std::string path = dir.file("OUT.XYP");
  writeFile(path, "old contents");
  ASSERT_TRUE(shell::WriteXyFile(path, state).ok);
  // One entry means the old file was replaced and no temporary file stayed beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // Both columns are 15 wide with 5 decimals, so 100.123456 is rounded to 100.12346. The title is
  // written with its blanks; only reading trims it.
  EXPECT_EQ(readFile(path),
            crlf({"     2", "  Title ", "      100.12346       -0.50000", "      200.00000        1.00000"}));
  load({});
  ASSERT_TRUE(shell::ReadXyFile(path, state).ok);
  EXPECT_EQ(shell::PointCount(state), 2);
  EXPECT_REAL_NEAR(shell::XyX(state, 1), 100.12346, 1e-6);
  EXPECT_EQ(state.plotTitle, "Title");
}

// A y wider than its field is kept apart from the x, so that the file reads back.
TEST_F(ViewerFiles, SaveKeepsWideValuesApart) {
  load({{100, 1e9L}, {-1e12L, -2}});
  const std::string path = dir.file("WIDE.XYP");
  ASSERT_TRUE(shell::WriteXyFile(path, state).ok);
  // 1000000000.00000 takes 16 characters, one more than the column, so only the separating blank
  // keeps it off the x.
  EXPECT_EQ(readFile(path),
            crlf({"     2", "", "      100.00000 1000000000.00000", "-1000000000000.00000       -2.00000"}));
  load({});
  ASSERT_TRUE(shell::ReadXyFile(path, state).ok);
  EXPECT_EQ(table(), (Points{{100, 1e9L}, {-1e12L, -2}}));
}

TEST_F(ViewerFiles, SaveThatCannotCreateGivesTheMessage) {
  const std::string path = dir.file("NODIR/OUT.XYP");
  const auto r = shell::WriteXyFile(path, state);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Cannot save data under : " + path + ", Press any key...");
}

// A write that fails (a full device) is reported, not taken for a saved file.
TEST_F(ViewerFiles, SaveWhoseWriteFailsIsAFailure) {
  load({{1, 2}});
  // Opening this device succeeds and writing fails, possibly not until buffered output is flushed.
  EXPECT_FALSE(shell::WriteXyFile("/dev/full", state).ok);
}

// The directory part keeps its case, the name is upper-cased and its extension becomes XYP. The
// default directory is added only when the answer has no drive or directory, and text after the
// first word is dropped.
TEST(ViewerSaveName, AnswersGiveNamesOrAreRefused) {
  const struct {
    const char* answer;
    const char* name;  // empty: refused
  } cases[] = {
      {"test", "/data/TEST.XYP"},
      {"  test.dat more", "/data/TEST.XYP"},
      {"A:TEST.DAT", "A:TEST.XYP"},
      {"sub\\curve", "sub\\CURVE.XYP"},
      {"Sub.Dir/curve.xyp", "Sub.Dir/CURVE.XYP"},
      {"", "/data/ORVANEW.XYP"},
      {"   ", "/data/ORVANEW.XYP"},
      {"longer_than_dos", "/data/LONGER_THAN_DOS.XYP"},
      {"x.abcd", "/data/X.XYP"},
      {"a?b", ""},
      {"*", ""},
      {"sub/", ""},
      {".hidden", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::SaveFileName(c.answer, "/data/").value_or(""), c.name) << c.answer;
}

// A lone x at the end of the file is no point (x, 0).
TEST_F(ViewerFiles, XWithoutItsYAtTheEndIsAnError) {
  load({{1, 2}});
  const auto r = read(crlf({"2", "t", "1 2", "3"}));
  EXPECT_FALSE(r.ok);
  // The opened flag separates bad contents from a file that could not be opened, as the last check
  // shows.
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(table(), (Points{{1, 2}}));
  // Tabs and blanks after the last point are no point either.
  ASSERT_TRUE(read(crlf({"1", "t", "1 2", "\t", " \t "})).ok);
  EXPECT_EQ(shell::PointCount(state), 1);
  EXPECT_FALSE(shell::ReadXyFile(dir.file("NONE.XYP"), state).opened);
}

}  // namespace
