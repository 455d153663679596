/*
 * Types find and replace commands into editing passes and checks the text and where the cursor
 * ends; the last test calls the two search primitives directly. A script answers the prompts in
 * their order: the text to find, for a replace the new text, then the options, each closed by
 * Enter. Cases run through editFrom, so no earlier search is remembered. A replace without
 * questions drops keys that arrive while it runs, so those scripts wait before the final Esc.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/pass.h"
#include "editor_fixture.h"

namespace {

using editortest::EditorTest;
using editortest::lines;
using editortest::texts;

struct Case {
  const char* what;
  std::vector<std::string> doc;
  int col, line;
  std::string keys;  // without the final Esc
  std::vector<std::string> wantDoc;
  int wantCol, wantLine;
};

TEST_F(EditorTest, FindAndReplaceTable) {
  // The third line is a capital umlaut in code page 437, and the case searches for the small one
  // with U set; a match there would mean that umlauts are folded.
  const std::vector<std::string> words = {"Das ist ein Test", "wort WORT", "\x8E"};
  const std::vector<std::string> abab = {"ab ab", "x ab"};
  // A key typed while a replace runs without questions is dropped: the final Esc comes
  // when the run is over.
  const std::string later = "<Wait 100000>";
  // A forward search leaves the cursor behind the match: with U, WORT matches "wort" at column 1
  // and ends at 5, without it the match is at 6 and ends at 10. A backward search leaves it on the
  // first character, so "ab ab" gives 4.
  const Case cases[] = {
      {"ignore case", words, 1, 1, "<Ctrl-Q>fWORT<Enter>u<Enter>", words, 5, 2},
      {"case counts without U", words, 1, 1, "<Ctrl-Q>fWORT<Enter><Enter>", words, 10, 2},
      {"umlauts are not folded", words, 1, 1, "<Ctrl-Q>f\xC3\xA4<Enter>u<Enter><Esc>", words, 1, 1},
      {"whole words", {"this is"}, 1, 1, "<Ctrl-Q>fis<Enter>w<Enter>", {"this is"}, 8, 1},
      {"whole words between punctuation", {"xis (is)"}, 1, 1, "<Ctrl-Q>fis<Enter>W<Enter>", {"xis (is)"}, 8, 1},
      {"match at the cursor, then ^L", abab, 1, 1, "<Ctrl-Q>fab<Enter><Enter><Ctrl-L>", abab, 6, 1},
      {"^L goes on to the next line", abab, 4, 1, "<Ctrl-Q>fab<Enter><Enter><Ctrl-L>", abab, 5, 2},
      {"backward", abab, 3, 2, "<Ctrl-Q>fab<Enter>b<Enter>", abab, 4, 1},
      {"backward misses a match under the cursor", {"abab"}, 4, 1, "<Ctrl-Q>fab<Enter>b<Enter>", {"abab"}, 1, 1},
      {"^L before any search", abab, 2, 1, "<Ctrl-L>", abab, 2, 1},
      {"Enter as first key ends", abab, 2, 1, "<Ctrl-Q>f<Enter>", abab, 2, 1},
      {"Esc as first key is the text",
       {"a\x1b"
        "b"},
       1,
       1,
       "<Ctrl-Q>f<Esc><Enter><Enter>",
       {"a\x1b"
        "b"},
       3,
       1},
      {"^R recalls", abab, 1, 1, "<Ctrl-Q>fab<Enter><Enter><Ctrl-Q>f<Ctrl-R><Enter><Enter>", abab, 6, 1},
      {"replace all, no query",
       abab,
       3,
       2,
       "<Ctrl-Q>aab<Enter>XYZ<Enter>gn<Enter>" + later,
       {"XYZ XYZ", "x XYZ"},
       6,
       2},
      {"replace without G takes one", abab, 1, 1, "<Ctrl-Q>aab<Enter>Q<Enter><Enter>j", {"Q ab", "x ab"}, 2, 1},
      {"N then J with G", abab, 1, 1, "<Ctrl-Q>aab<Enter>Q<Enter>g<Enter>njn", {"ab Q", "x ab"}, 5, 2},
      {"N without G stops", abab, 1, 1, "<Ctrl-Q>aab<Enter>Q<Enter><Enter>n", abab, 2, 1},
      {"^U stops at once", abab, 1, 1, "<Ctrl-Q>aab<Enter>Q<Enter>g<Enter>j<Ctrl-U>", {"Q ab", "x ab"}, 3, 1},
      {"replace to nothing", abab, 1, 1, "<Ctrl-Q>a ab<Enter><Enter>gn<Enter>" + later, {"ab", "x"}, 2, 2},
      {"empty text to find with ^L replace", abab, 2, 1, "<Ctrl-Q>a<Enter><Ctrl-L>", abab, 2, 1},
  };
  for (const Case& c : cases) {
    editFrom(c.doc, c.col, c.line, c.line, c.keys);
    EXPECT_EQ(texts(doc), c.wantDoc) << c.what;
    EXPECT_EQ(col, c.wantCol) << c.what;
    EXPECT_EQ(line, c.wantLine) << c.what;
    // Runs that switch the screen updates off must have them on again when the pass ends.
    EXPECT_TRUE(unit.search.searchRedraw) << c.what;
  }
}

TEST_F(EditorTest, NotFoundWaitsForEsc) {
  doc = lines({"abc"});
  // The first Esc only closes the message, as the second dump shows; the second one ends the pass.
  edit("<Ctrl-Q>fzz<Enter><Enter>x<Dump><Esc><Dump><Esc>");
  const auto d = dumps();
  EXPECT_EQ(editortest::textAt(d.at(0), 2, 2, 34), "Suchbegriff nicht gefunden <ESC>  ");
  EXPECT_EQ(editortest::textAt(d.at(1), 2, 2, 12), "   Line  1  ");
  EXPECT_EQ(texts(doc), std::vector<std::string>{"abc"});  // the x was no command
}

TEST_F(EditorTest, PromptsAndTheQuestion) {
  doc = lines({"one ab"});
  // Each dump comes before its prompt is answered. The options leave out N, so the question is
  // asked, and n declines the only match, after which Esc reaches the editor.
  edit("<Ctrl-Q>a<Dump>ab<Enter><Dump>cd<Enter><Dump>g<Enter><Dump>n<Esc>");
  const auto d = dumps();
  EXPECT_EQ(editortest::textAt(d.at(0), 2, 2, 9), "Suchen:  ");
  EXPECT_EQ(editortest::textAt(d.at(1), 2, 2, 17), "Ersetzen durch:  ");
  EXPECT_EQ(editortest::textAt(d.at(2), 2, 2, 10), "Options:  ");
  EXPECT_EQ(editortest::textAt(d.at(3), 2, 2, 17), "Ersetzen (J/N)?  ");
}

TEST_F(EditorTest, ReplacementBeyond255GoesToTheNextLine) {
  doc = lines({std::string(250, 'a') + "xy", "z"});
  edit("<Ctrl-Q>axy<Enter>0123456789<Enter>n<Enter><Wait 100000><Esc>");
  // Replacing 2 characters of 252 by 10 would give 260. The line keeps 255, so five digits stay
  // and the other five get a new line before "z".
  EXPECT_EQ(texts(doc), (std::vector<std::string>{std::string(250, 'a') + "01234", "56789", "z"}));
}

// The search goes on behind the inserted text, also where the spill put it: the
// replacement is never replaced again, and the column stays within the line's limit.
TEST_F(EditorTest, ReplacementThatSpillsIsNotReplacedAgain) {
  const std::string b254(254, 'b');
  const std::string later = "<Wait 100000>";  // the final Esc, once the run is over
  // The line is full at 255, so the second x spills onto a line of its own. A search that went on
  // at the start of that line would find and replace it again.
  editFrom({b254 + "x", "end"}, 1, 1, 1, "<Ctrl-Q>ax<Enter>xx<Enter>GN<Enter>" + later);
  EXPECT_EQ(texts(doc), (std::vector<std::string>{b254 + "x", "x", "end"}));

  editFrom({b254 + "x", "end"}, 1, 1, 1, "<Ctrl-Q>ax<Enter>xx<Enter>N<Enter>" + later);  // once
  EXPECT_EQ(col, 2);  // behind the replacement, on the line it spilled onto
  EXPECT_EQ(line, 2);
  EXPECT_EQ(row, 2);

  editFrom({std::string(255, 'a')}, 1, 1, 1, "<Ctrl-Q>aa<Enter>aa<Enter>gn<Enter>" + later);
  std::size_t as = 0;
  for (std::string_view l : doc) {
    EXPECT_LE(l.size(), editor::kMaxLineLength);
    as += std::size_t(std::count(l.begin(), l.end(), 'a'));
  }
  // Each of the 255 a's is doubled exactly once, however the text is split into lines: 2 * 255 =
  // 510.
  EXPECT_EQ(as, 510u);
}

// Without questions, a waiting key switches the screen updates off and is dropped; a
// ^U typed behind it still stops the run.
TEST_F(EditorTest, CtrlUStopsAReplaceWithoutQuestionsAfterAnotherKey) {
  editFrom(std::vector<std::string>(150, "ab"), 1, 1, 1, "<Ctrl-Q>aab<Enter>Q<Enter>gn<Enter>x<Ctrl-U>");
  std::vector<std::string> want(150, "ab");
  // One replacement is done before the waiting keys take effect; the other 149 lines must stay
  // untouched.
  want.at(0) = "Q";
  EXPECT_EQ(texts(doc), want);
}

// Positions count from 1 and 0 means no match. PosFrom may match at its start position;
// FindLastBefore wants a match that begins before the given one, so "aa" in "aaaa", which matches
// at 1, 2 and 3, gives 3 before 4 and nothing before 1.
TEST(SearchPrimitives, PosFromAndFindLastBefore) {
  EXPECT_EQ(editor::PosFrom("ab", "xabab", 1, false), 2);
  EXPECT_EQ(editor::PosFrom("ab", "xabab", 3, false), 4);
  EXPECT_EQ(editor::PosFrom("ab", "xabab", 5, false), 0);
  EXPECT_EQ(editor::PosFrom("AB", "xab", 1, true), 2);
  // An empty text matches at the start position itself, up to one place behind the end: 3 for
  // "ab", but no longer 4.
  EXPECT_EQ(editor::PosFrom("", "ab", 3, false), 3);
  EXPECT_EQ(editor::PosFrom("", "ab", 4, false), 0);
  EXPECT_EQ(editor::FindLastBefore("aa", "aaaa", 4, false), 3);  // overlapping
  EXPECT_EQ(editor::FindLastBefore("aa", "aaaa", 3, false), 2);
  EXPECT_EQ(editor::FindLastBefore("aa", "aaaa", 1, false), 0);
  EXPECT_EQ(editor::FindLastBefore("aa", "aaaa", 0, false), 0);
}

}  // namespace
