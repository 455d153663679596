/*
 * Plays key strings into the editor to check the block commands: Ctrl-K followed by y deletes, c
 * copies, v moves, w writes a block to a file and r reads one in. A test sets the fixture's doc,
 * cursor and unit, runs edit() or editFrom(), and then compares the text, the cursor or the files
 * left behind. <Dump> in a key string captures the screen at that moment, and dumps() hands the
 * captures back in order, so prompts can be checked after the run. Refusals are seen as tones
 * counted by the backend. The fixture's members outlive one edit() call, so a test that edits
 * several times sets again what it depends on.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "platform/core/dosfile.h"

namespace {

using editortest::EditorTest;
using editortest::lines;
using editortest::textAt;
using editortest::texts;
using formstest::repeat;
using testsupport::textPicture;

// File names typed at the prompts are short and relative: the test runs in its directory.
using InDirectory = testsupport::ScopedChdir;

// One row of the table: a document, the keys played into it, and the text and cursor expected
// afterwards.
struct Case {
  const char* what;
  std::vector<std::string> doc;
  std::string keys;  // from column 1 of line 1, without the final Esc
  std::vector<std::string> wantDoc;
  int wantCol, wantLine;
};

// The first <Enter> marks the start and the second the end; copy and move take a third for the
// target. The end column is not part of the block: with "ABCDEFGH", marks at columns 3 and 6
// delete C, D and E and leave "ABFGH" with the cursor at 3.
TEST_F(EditorTest, BlockCommandsTable) {
  const std::vector<std::string> letters = {"ABCDEFGH"}, five = {"1", "2", "3", "4", "5"};
  const std::string c3 = repeat("<Right>", 2), down = "<Down>";
  const Case cases[] = {
      {"delete in one line", letters, "<Ctrl-K>y" + c3 + "<Enter><Right><Right><Right><Enter>", {"ABFGH"}, 3, 1},
      {"delete whole lines", five, "<Ctrl-K>y<Down><Enter><Down><Down><Enter>", {"1", "4", "5"}, 1, 2},
      {"delete joins the rest of the end line", {"abc", "def"}, "<Ctrl-K>y<Right><Enter><Down><Enter>", {"aef"}, 2, 1},
      {"^U cancels", five, "<Ctrl-K>y<Down><Enter><Ctrl-U>", five, 1, 2},
      {"end on the start does nothing", five, "<Ctrl-K>y<Enter><Enter>", five, 1, 1},
      {"end before the start does nothing", five, "<Ctrl-K>y<Down><Enter><Up><Enter>", five, 1, 1},
      {"Esc does not end the marking", letters, "<Ctrl-K>y<Esc><Right><Enter><Right><Enter>", {"ACDEFGH"}, 2, 1},
      {"copy in one line", letters, "<Ctrl-K>c<Enter><Right><Right><Enter><End><Enter>", {"ABCDEFGHAB"}, 9, 1},
      {"copy lines",
       five,
       "<Ctrl-K>c<Down><Enter><Down><Down><Enter><Down><Enter>",
       {"1", "2", "3", "4", "2", "3", "5"},
       1,
       5},
      {"copy into the block itself", {"abc"}, "<Ctrl-K>c<Enter><End><Enter><Home><Enter>", {"abcabc"}, 1, 1},
      {"move lines down",
       five,
       "<Ctrl-K>v<Down><Enter><Down><Down><Enter><Down><Enter>",
       {"1", "4", "2", "3", "5"},
       1,
       3},
      {"move lines up",
       five,
       "<Ctrl-K>v<Down><Down><Down><Enter><Down><Enter><Ctrl-Q>r<Enter>",
       {"4", "1", "2", "3", "5"},
       1,
       1},
      {"move into its own lines does nothing", five, "<Ctrl-K>v<Down><Enter><Down><Down><Down><Enter><Up><Enter>", five,
       1, 4},
      {"move within one line, to the right",
       letters,
       "<Ctrl-K>v<Enter><Right><Right><Enter><End><Enter>",
       {"CDEFGHAB"},
       7,
       1},
      {"move within one line, to the left",
       letters,
       "<Ctrl-K>v" + repeat("<Right>", 4) + "<Enter><Right><Enter><Home><Enter>",
       {"EABCDFGH"},
       1,
       1},
      // A move into the block itself (C D E, columns 3 to 5) changes nothing.
      {"move to the block's end column", letters, "<Ctrl-K>v" + c3 + "<Enter>" + c3 + "<Right><Enter><Enter>", letters,
       6, 1},
      {"move inside the block", letters, "<Ctrl-K>v" + c3 + "<Enter>" + c3 + "<Right><Enter><Left><Left><Enter>",
       letters, 4, 1},
      {"move to the block's start", letters,
       "<Ctrl-K>v" + c3 + "<Enter>" + c3 + "<Right><Enter><Home>" + c3 + "<Enter>", letters, 3, 1},
  };
  for (const Case& c : cases) {
    editFrom(c.doc, 1, 1, 1, c.keys);
    EXPECT_EQ(texts(doc), c.wantDoc) << c.what;
    EXPECT_EQ(col, c.wantCol) << c.what;
    EXPECT_EQ(line, c.wantLine) << c.what;
    EXPECT_TRUE(unit.findAllowed) << c.what;
  }
}

// Three captures: the prompt for the start, the prompt for the end after <Enter>, and the screen
// after Ctrl-U has cancelled the marking.
TEST_F(EditorTest, MarkPromptsInHighIntensity) {
  doc = lines({"ab"});
  edit("<Ctrl-K>y<Dump><Enter><Dump><Ctrl-U><Dump><Esc>");
  const auto d = dumps();
  EXPECT_EQ(editortest::textAt(d.at(0), 2, 2, 24), "  Blockanfang <RETURN>  ");
  // Column 4 holds the prompt's first letter, after the two blanks that begin at column 2.
  EXPECT_EQ(d.at(0).at(4, 2).attr, 0x0F);
  EXPECT_EQ(editortest::textAt(d.at(1), 2, 2, 22), "  Blockende <RETURN>  ");
  EXPECT_EQ(editortest::textAt(d.at(2), 2, 2, 10), "   Line  1");  // the status line is back
}

TEST_F(EditorTest, WriteBlock) {
  struct W {
    std::vector<std::string> doc;
    std::string marks;
    std::string bytes;
  } const cases[] = {
      {{"ABCDEFGH"}, "<Right><Right><Enter><Right><Right><Right><Enter>", "CDE"},
      {{"1", "2", "3", "4"}, "<Down><Enter><Down><Down><Enter>", "2\r\n3\r\n"},
      {{"abc", "def"}, "<Right><Enter><Down><Enter>", "bc\r\nd"},
  };
  // Held until the test ends, because the files are read back under the same relative name.
  const InDirectory here(dir_);
  const std::string out = "OUT.TXT";
  for (const W& c : cases) {
    doc = lines(c.doc);
    col = row = line = 1;
    edit("<Ctrl-K>w" + c.marks + "<Dump>" + out + "<Enter><Esc>");
    EXPECT_EQ(editortest::textAt(dumps().back(), 2, 2, 22), "Datei zum Schreiben:  ");
    // The comparison is of exact bytes in a file written again for each case: the third block has
    // 5 bytes after the second's 6, so a leftover tail would show.
    EXPECT_EQ(testsupport::readFile(out), c.bytes);
    EXPECT_EQ(texts(doc), c.doc);
  }
  // A block of a document with LF line ends is written with LF.
  doc = lines({"1", "2", "3", "4"});
  col = row = line = 1;
  unit.lineEnd = editor::kLf;
  edit("<Ctrl-K>w<Down><Enter><Down><Down><Right><Enter>" + out + "<Enter><Esc>");
  EXPECT_EQ(testsupport::readFile(out), "2\n3\n4");
}

// NODIR does not exist in the test's directory, so the file cannot be created. The message takes
// the status line's place without swallowing a key: the x typed next still lands at column 2,
// giving "axbc".
TEST_F(EditorTest, WriteBlockThatCannotBeCreatedSaysSo) {
  const InDirectory here(dir_);
  doc = lines({"abc"});
  edit("<Ctrl-K>w<Enter><Right><Enter>NODIR/X<Enter><Dump>x<Dump><Esc>");
  EXPECT_EQ(texts(doc), std::vector<std::string>{"axbc"});
  EXPECT_EQ(backend_->tones().size(), 1u);
  const auto d = dumps();
  EXPECT_EQ(textAt(d.at(0), 2, 2, 40), "File <NODIR/X> could not be written.    ");
  EXPECT_EQ(textAt(d.at(1), 2, 2, 20), "   Line  1    Column");  // until the next key
}

// A file name is taken whole, however long; one longer than any path is refused with a
// beep, and the prompt comes again.
TEST_F(EditorTest, FileNamesAreTakenWhole) {
  const InDirectory here(dir_);
  const std::string name = std::string(38, 'n') + ".TXT";  // 42 characters
  doc = lines({"ABCDEFGH"});
  // Columns 2 to 3, "BC", are written and then read back at column 4, where the end mark left the
  // cursor. The file has no line end, so its text goes into the line without splitting it.
  edit("<Ctrl-K>w<Right><Enter><Right><Right><Enter>" + name +
       "<Enter>"
       "<Ctrl-K>r" +
       std::string(pc::kMaxPathLength + 1, 'z') + "<Enter><Dump>" + name + "<Enter><Esc>");
  EXPECT_EQ(testsupport::readFile(name), "BC");
  EXPECT_EQ(texts(doc), std::vector<std::string>{"ABCBCDEFGH"});
  EXPECT_EQ(backend_->tones().size(), 1u);
  EXPECT_EQ(editortest::textAt(dumps().at(0), 2, 2, 18), "Datei zum Lesen:  ");
}

// The join of the start line's rest with the end line's rest may spill onto a new line;
// the cursor still ends on the first moved line.
TEST_F(EditorTest, MoveWhoseJoinSpillsKeepsTheCursorOnTheMovedText) {
  const std::string a200(200, 'a'), b200(200, 'b');
  editFrom({a200, "X", b200, "end"}, 1, 1, 1,
           "<Ctrl-K>v" + repeat("<Right>", 149) + "<Enter><Down><Down><Home><Enter><Down><Enter>");
  EXPECT_EQ(texts(doc), (std::vector<std::string>{std::string(149, 'a') + std::string(106, 'b'), std::string(94, 'b'),
                                                  std::string(51, 'a'), "X", "end"}));
  EXPECT_EQ(line, 3);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 3);
}

// The file's last line end puts the rest of the split line, "cd", on a line of its own, and the
// cursor stays at column 3, where the inserted text begins.
TEST_F(EditorTest, ReadFileSplitsTheLineAndAsksAgainForAMissingFile) {
  const InDirectory here(dir_);
  const std::string in = "IN.TXT";
  testsupport::writeFile(in, "x\r\ny\r\n");
  doc = lines({"abcd"});
  col = 3;
  edit("<Ctrl-K>rNONE<Enter><Dump>" + in + "<Enter><Esc>");
  EXPECT_EQ(editortest::textAt(dumps().at(0), 2, 2, 18), "Datei zum Lesen:  ");
  EXPECT_EQ(texts(doc), (std::vector<std::string>{"abx", "y", "cd"}));
  EXPECT_EQ(col, 3);
  doc = lines({"abcd"});
  edit("<Ctrl-K>r<Enter><Esc>");  // an empty name ends the command
  EXPECT_EQ(texts(doc), std::vector<std::string>{"abcd"});
}

TEST_F(EditorTest, CopyThatRunsOutOfMemoryIsRefused) {
  std::vector<std::string> v(40, std::string(200, 'm'));
  doc = lines(v);
  // Set after the document is built and from its size, so the document itself fits and the copy
  // has 12000 bytes to work with.
  unit.heap.capacity = editor::ListBytes(doc) + 12000;
  edit("<Ctrl-K>c<Enter>" + repeat("<Down>", 30) + "<Enter><Ctrl-Q>c<Enter><Esc>");
  // Still 40 lines: a refused copy leaves no part of the block behind.
  EXPECT_EQ(doc.size(), 40u);
  EXPECT_FALSE(backend_->tones().empty());
}

// The ten digits are copied to the end of a line of 250 characters: five fill it to 255 and the
// other five go onto a new line, ahead of the original digits.
TEST_F(EditorTest, InsertBeyond255GoesToTheNextLine) {
  doc = lines({std::string(250, 'a'), "0123456789"});
  edit("<Ctrl-K>c<Down><Enter><End><Enter><Up><End><Enter><Esc>");
  EXPECT_EQ(texts(doc), (std::vector<std::string>{std::string(250, 'a') + "01234", "56789", "0123456789"}));
}

}  // namespace
