// Random keys through whole editing passes: the document and the cursor stay consistent.
#include <gtest/gtest.h>

#include <random>

#include "editor_fixture.h"

namespace {

using editortest::EditorTest;

TEST_F(EditorTest, RandomKeysKeepTheDocumentSound) {
  // Single letters stand beside the prefixes, so that a random y, f or l can complete a ^Q or ^K,
  // answer a prompt or be plain text.
  const std::vector<std::string> keys = {
      "a",         "b",         "x",         " ",           ",",           "<Enter>",     "<BS>",
      "<Del>",     "<Tab>",     "<Up>",      "<Down>",      "<Left>",      "<Right>",     "<PgUp>",
      "<PgDn>",    "<Home>",    "<End>",     "<Ctrl-PgUp>", "<Ctrl-PgDn>", "<Ctrl-Home>", "<Ctrl-End>",
      "<Ins>",     "<F1>",      "<Ctrl-A>",  "<Ctrl-F>",    "<Ctrl-T>",    "<Ctrl-Y>",    "<Ctrl-W>",
      "<Ctrl-Z>",  "<Ctrl-N>",  "<Ctrl-P>",  "<Ctrl-Q>",    "<Ctrl-L>",    "<Ctrl-K>y",   "<Ctrl-K>c",
      "<Ctrl-K>v", "<Ctrl-K>w", "<Ctrl-K>r", "<Ctrl-U>",    "y",           "c",           "v",
      "f",         "l",         "r",         "w",           "j",           "n",           "g",
  };
  const testsupport::ScopedChdir inDir(dir_);  // ^K W may create files
  for (unsigned seed = 1; seed <= 12; ++seed) {
    // Script and document both come from this generator, so the seed printed by a failed check is
    // enough to repeat the run. Changing the order of the draws changes what each seed tests.
    std::mt19937 rng(seed);
    std::string script;
    for (int i = 0; i < 1500; ++i) script += keys.at(rng() % keys.size());
    // Whatever prompt is open at the end gives way to these.
    script += formstest::repeat("<Ctrl-U><Enter><Esc>", 60);
    std::vector<std::string> start;
    // Lines start with 4 to 123 characters, below the limit, so longer ones arise from typing and
    // joining.
    for (unsigned i = 0; i < 30; ++i) start.push_back(std::string(rng() % 120, char('a' + i % 26)) + " w,x");
    editFrom(start, 1, 1, 1, script);
    ASSERT_FALSE(doc.empty()) << seed;
    for (std::string_view l : doc) ASSERT_LE(l.size(), editor::kMaxLineLength) << seed;
    EXPECT_GE(col, 1) << seed;
    // One more than the longest line: the cursor may stand behind character 255.
    EXPECT_LE(col, 256) << seed;
    EXPECT_GE(row, 1) << seed;
    EXPECT_LE(row, 20) << seed;
    EXPECT_LE(row, line) << seed;
    EXPECT_LE(std::size_t(line), doc.size()) << seed;
    EXPECT_TRUE(unit.findAllowed && unit.insertRedraw && unit.search.searchRedraw) << seed;
    EXPECT_EQ(unit.repeatKey, 0) << seed;
  }
}

}  // namespace
