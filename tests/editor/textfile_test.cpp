#include <gtest/gtest.h>

#include <cerrno>

#include "../platform/tempdir.h"
#include "editor/editor.h"
#include "editor_fixture.h"
#include "platform/dosfile.h"

namespace {

using editor::LineList;
using editortest::lines;
using editortest::texts;

class TextFileTest : public TempDirTest {
 protected:
  LineList load(const std::string& bytes, editor::Heap heap = {}) {
    put("T.LST", bytes);
    LineList doc;
    result = editor::loadTextFile(path("T.LST"), doc, heap, 0);
    EXPECT_EQ(result.error, 0);
    return doc;
  }
  editor::LoadResult result;
};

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
      {"A\rB", {"A", "B"}, "A\r\nB"},
      {"A\nB\n", {"A", "B", ""}, "A\r\nB\r\n"},
      {"A\nB\r\n\nC", {"A", "B", "", "C"}, "A\r\nB\r\n\r\nC"},
      {"A\r\nB\x1A" "C\r\nD", {"A", "B"}, "A\r\nB"},
      {"\x1A" "tail", {}, ""},
      {"\r\nX", {"", "X"}, "\r\nX"},
      {a255 + "\r\nb", {a255, "b"}, a255 + "\r\nb"},
      {std::string(600, 'x'), {std::string(255, 'x'), std::string(255, 'x'), std::string(90, 'x')},
       std::string(255, 'x') + "\r\n" + std::string(255, 'x') + "\r\n" + std::string(90, 'x')},
  };
  for (const Case& c : cases) {
    const LineList doc = load(c.file);
    EXPECT_EQ(texts(doc), c.lines) << testing::PrintToString(c.file);
    ASSERT_EQ(editor::saveTextFile(path("OUT.LST"), doc), 0);
    EXPECT_EQ(get("OUT.LST"), c.saved) << testing::PrintToString(c.file);
  }
}

TEST_F(TextFileTest, LoadStopsBelowTheMemoryLimitAndSaysSo) {
  std::string file;
  for (int i = 0; i < 100; ++i) file += std::string(100, 'z') + "\r\n";
  editor::Heap small;
  small.capacity = 15000;
  const LineList doc = load(file, small);
  EXPECT_FALSE(result.complete);
  EXPECT_GT(doc.size(), 10u);
  EXPECT_LT(doc.size(), 100u);
  EXPECT_TRUE(load(file).size() == 101 && result.complete);
}

TEST_F(TextFileTest, PartlyLoadedDocumentIsNeverSavedOverItsFile) {
  put("T.LST", "whole file");
  EXPECT_FALSE(editor::saveDocument(path("T.LST"), lines({"whole"}), false));
  EXPECT_EQ(get("T.LST"), "whole file");
  EXPECT_TRUE(editor::saveDocument(path("T.LST"), lines({"whole"}), true));
  EXPECT_EQ(get("T.LST"), "whole");
}

TEST_F(TextFileTest, MissingFileIsAnError) {
  LineList doc;
  EXPECT_EQ(editor::loadTextFile(path("NONE.LST"), doc, {}, 0).error, 2);
}

TEST_F(TextFileTest, SaveThatFailsLeavesTheOldFileWhole) {
  put("T.LST", "old text");
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? ENOSPC : 0; });
  EXPECT_NE(editor::saveTextFile(path("T.LST"), lines({"new", "text"})), 0);
  pc::setFileFaultHook({});
  EXPECT_EQ(get("T.LST"), "old text");
  EXPECT_EQ(listing(), "T.LST ");
}

TEST_F(TextFileTest, IniFileNameIsItsFirstLineWhole) {
  const testsupport::ScopedChdir inDir(dir_);
  std::string name = "x";
  EXPECT_FALSE(editor::readIniFileName(name));
  EXPECT_EQ(name, "");
  put("VASKPAD.INI", "C:\\ORVA\\MY REPORT.LST\r\nsecond\r\n");
  EXPECT_TRUE(editor::readIniFileName(name));
  EXPECT_EQ(name, "C:\\ORVA\\MY REPORT.LST");
}

}  // namespace
