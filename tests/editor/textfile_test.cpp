#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "../platform/tempdir.h"
#include "editor/editor.h"
#include "editor_fixture.h"
#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"

namespace {

using editor::LineList;
using editortest::lines;
using editortest::texts;

class TextFileTest : public TempDirTest {
 protected:
  LineList load(const std::string& bytes, editor::Heap heap = {}) {
    put("T.LST", bytes);
    LineList doc;
    result = editor::LoadTextFile(path("T.LST"), doc, heap, 0);
    EXPECT_EQ(result.error, 0);
    return doc;
  }
  editor::LoadResult result;
};

// A save with the line end the load found: a file whose line ends are all alike comes
// back byte for byte; in a file of mixed line ends the first one decides.
TEST_F(TextFileTest, LoadAndSaveRoundTrips) {
  const std::string a255(255, 'a');
  struct Case {
    std::string file;
    std::vector<std::string> lines;
    std::string saved;  // what a save of the loaded lines writes
  } const cases[] = {
      {"", {}, ""},
      {"A\r\nB\r\n", {"A", "B", ""}, "A\r\nB\r\n"},
      {"A\r\nB", {"A", "B"}, "A\r\nB"},
      {"A\rB", {"A", "B"}, "A\rB"},
      {"A\nB\n", {"A", "B", ""}, "A\nB\n"},
      {"A\nB\r\n\nC", {"A", "B", "", "C"}, "A\nB\n\nC"},
      {"A\r\nB\n\rC", {"A", "B", "", "C"}, "A\r\nB\r\n\r\nC"},
      {"A\rB\r\nC", {"A", "B", "C"}, "A\rB\rC"},
      {"\n", {"", ""}, "\n"},
      {"A\r\x1A\n", {"A", ""}, "A\r"},
      {"A\r\nB\x1A"
       "C\r\nD",
       {"A", "B"},
       "A\r\nB"},
      {"\x1A"
       "tail",
       {},
       ""},
      {"\r\nX", {"", "X"}, "\r\nX"},
      {a255 + "\r\nb", {a255, "b"}, a255 + "\r\nb"},
      {std::string(600, 'x'),
       {std::string(255, 'x'), std::string(255, 'x'), std::string(90, 'x')},
       std::string(255, 'x') + "\r\n" + std::string(255, 'x') + "\r\n" + std::string(90, 'x')},
  };
  for (const Case& c : cases) {
    const LineList doc = load(c.file);
    EXPECT_EQ(texts(doc), c.lines) << testing::PrintToString(c.file);
    ASSERT_EQ(editor::SaveTextFile(path("OUT.LST"), doc, result.lineEnd), 0);
    EXPECT_EQ(get("OUT.LST"), c.saved) << testing::PrintToString(c.file);
  }
}

// A file is read in pieces of 64 KiB: a line end or a CR LF pair across the border of
// two reads, and a line longer than a read, load as anywhere else.
TEST_F(TextFileTest, LinesAcrossReadBordersLoadAsAnywhere) {
  for (const std::string lineEnd : {"\r\n", "\n"}) {
    for (std::size_t first = 0; first < 11; ++first) {  // the line end falls on every place of a line
      std::vector<std::string> expected = {std::string(first, 'f')};
      std::string file = expected.back();
      while (file.size() < 70000) {
        expected.push_back("123456789");
        file += lineEnd + "123456789";
      }
      const LineList doc = load(file);
      EXPECT_EQ(texts(doc), expected) << first;
      ASSERT_EQ(editor::SaveTextFile(path("OUT.LST"), doc, result.lineEnd), 0);
      EXPECT_TRUE(get("OUT.LST") == file) << first;
    }
  }
  std::vector<std::string> expected(274, std::string(255, 'q'));
  expected.push_back(std::string(130, 'q'));
  expected.push_back("end");
  EXPECT_EQ(texts(load(std::string(70000, 'q') + "\r\nend")), expected);
  EXPECT_TRUE(result.split && result.complete);
  // The file's first line end, a CR last in the first read: the next read decides.
  for (std::string_view lineEnd : {editor::kCrLf, editor::kCr, editor::kLf}) {
    load(std::string(65535, 'q') + std::string(lineEnd) + "end" + "\n");
    EXPECT_EQ(result.lineEnd, lineEnd) << testing::PrintToString(std::string(lineEnd));
  }
  load(std::string(65535, 'q') + "\r");
  EXPECT_EQ(result.lineEnd, editor::kCr);
}

TEST_F(TextFileTest, LoadStopsBelowTheMemoryLimitAndSaysSo) {
  std::string file;
  for (int i = 0; i < 100; ++i) file += std::string(100, 'z') + "\r\n";
  editor::Heap small;
  // The file has 100 lines of 102 bytes, 10200 in all, which is less than this capacity. The load
  // must stop early all the same, so more than the bare text counts against the limit.
  small.capacity = 15000;
  const LineList doc = load(file, small);
  EXPECT_FALSE(result.complete);
  EXPECT_GT(doc.size(), 10u);
  EXPECT_LT(doc.size(), 100u);
  // 101 is the 100 lines plus the empty one behind the last line end. The load stands left of &&
  // so that complete is read after it has run.
  EXPECT_TRUE(load(file).size() == 101 && result.complete);
}

TEST_F(TextFileTest, PartlyLoadedDocumentIsNeverSavedOverItsFile) {
  put("T.LST", "whole file");
  editor::EditorUnit unit;
  EXPECT_FALSE(editor::SaveDocument(unit, path("T.LST"), lines({"whole"}), false));
  EXPECT_EQ(get("T.LST"), "whole file");
  EXPECT_EQ(unit.message, "Not saved: File <" + path("T.LST") + "> was not read whole.");
  unit.message.clear();
  EXPECT_TRUE(editor::SaveDocument(unit, path("T.LST"), lines({"whole"}), true));
  EXPECT_EQ(get("T.LST"), "whole");
  EXPECT_EQ(unit.message, "");
  EXPECT_FALSE(editor::SaveDocument(unit, path("NODIR/T.LST"), lines({"whole"}), true));
  EXPECT_EQ(unit.message, "File <" + path("NODIR/T.LST") + "> could not be written.");
}

// Lines longer than 255 characters are split, and the load says so; a line of exactly
// 255 is not.
TEST_F(TextFileTest, LoadTellsOfSplitLines) {
  const std::string a255(255, 'a');
  struct Case {
    std::string file;
    bool split;
  } const cases[] = {
      {a255, false},
      {a255 + "\r\nb", false},
      {a255 + "\n", false},
      {a255 + "\x1A"
              "tail",
       false},
      {a255 + "b", true},
      {"x\r\n" + std::string(1000, 'c') + "\r\n", true},
  };
  for (const Case& c : cases) {
    load(c.file);
    EXPECT_EQ(result.split, c.split) << c.file.size();
    EXPECT_TRUE(result.complete);
  }
}

// Only regular files load: a FIFO (which would block) and a device (which may never
// end) are refused, as ^K R and the start of the editor need.
TEST_F(TextFileTest, LoadRefusesFifosAndDevices) {
  ASSERT_EQ(mkfifo(path("FIFO").c_str(), 0600), 0);
  for (const std::string& name : {path("FIFO"), std::string("/dev/zero"), std::string("/dev/null")}) {
    LineList doc;
    EXPECT_EQ(editor::LoadTextFile(name, doc, {}, 0).error, pc::kAccessDenied) << name;
  }
}

// The read takes no more than the heap has free: a file larger than that loads as far
// as memory goes and comes back incomplete.
TEST_F(TextFileTest, LoadIsBoundedByTheHeap) {
  put("BIG.LST", std::string(300000, 'q'));
  editor::Heap small;
  small.capacity = 40000;
  LineList doc;
  result = editor::LoadTextFile(path("BIG.LST"), doc, small, 0);
  EXPECT_EQ(result.error, 0);
  EXPECT_FALSE(result.complete);
  EXPECT_LE(editor::ListBytes(doc), small.capacity);
}

// A read failure answered Ignore leaves the document incomplete, so that it is never
// saved over its file.
TEST_F(TextFileTest, SkippedReadLeavesTheLoadIncomplete) {
  put("T.LST", "precious report");
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Read ? EIO : 0; });
  pc::setCriticalErrorHook([](int) { return pc::CriticalAnswer::Ignore; });
  LineList doc;
  result = editor::LoadTextFile(path("T.LST"), doc, {}, 0);
  pc::setFileFaultHook({});
  pc::setCriticalErrorHook({});
  EXPECT_EQ(result.error, 0);
  EXPECT_TRUE(result.skipped);
  EXPECT_FALSE(result.complete);
}

TEST_F(TextFileTest, MissingFileIsAnError) {
  LineList doc;
  EXPECT_EQ(editor::LoadTextFile(path("NONE.LST"), doc, {}, 0).error, 2);
}

TEST_F(TextFileTest, SaveThatFailsLeavesTheOldFileWhole) {
  put("T.LST", "old text");
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? ENOSPC : 0; });
  EXPECT_NE(editor::SaveTextFile(path("T.LST"), lines({"new", "text"})), 0);
  pc::setFileFaultHook({});
  EXPECT_EQ(get("T.LST"), "old text");
  EXPECT_EQ(listing(), "T.LST ");
}

TEST_F(TextFileTest, IniFileNameIsItsFirstLineWhole) {
  const std::string longName = std::string(150, 'd') + "/" + std::string(150, 'f') + ".LST";
  const testsupport::ScopedChdir inDir(dir_);
  std::string name = "x";
  EXPECT_FALSE(editor::ReadIniFileName(name));
  EXPECT_EQ(name, "");
  put("VASKPAD.INI", "C:\\ORVA\\MY REPORT.LST\r\nsecond\r\n");
  EXPECT_TRUE(editor::ReadIniFileName(name));
  EXPECT_EQ(name, "C:\\ORVA\\MY REPORT.LST");
  put("VASKPAD.INI", longName + "\r\n");  // longer than 255: taken whole all the same
  EXPECT_TRUE(editor::ReadIniFileName(name));
  EXPECT_EQ(name, longName);
}

}  // namespace
