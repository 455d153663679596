// The help builder's sources: topics, index entries, code page 437, and what it refuses.
#include "toolbox/helpbuild/helpbuild.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how help sources are parsed into topics and index entries, and which input is refused.
// ParseHelpSource adds to the HelpContent it is given and returns an empty string, or an error
// made of source name, line number and reason. BuildHelpFiles takes such content further to the
// bytes of the two help files and makes a check of its own on the index keys.
TEST(ParseHelpSource, TopicsIndexEntriesAndComments) {
  toolbox::HelpContent content;
  const std::string source =
      "; a comment before the first topic\n"
      "\n"
      "@topic KEYBOARD\n"
      "@index Die Tasten \xC3\xA4\xC3\xB6\xC3\xBC\n"  // äöü in UTF-8
      ":nKeys\r\n"
      "\tF1  help\n"
      ". a comment\n"
      "\n"
      "\n"
      "@topic h.about\n"
      "about\n";
  EXPECT_EQ(toolbox::ParseHelpSource(source, "keys.txt", content), "");
  ASSERT_EQ(content.topics.size(), 2u);
  EXPECT_EQ(content.topics[0].key, "KEYBOARD");
  // Both \n and \r\n become \r, and the @index line and the line starting with a dot leave nothing
  // in the text.
  EXPECT_EQ(content.topics[0].text, ":nKeys\r\tF1  help\r");  // the blank lines at the end dropped
  EXPECT_EQ(content.topics[1].text, "about\r");
  // h.about has no @index line, so it is a topic without an entry in the index.
  ASSERT_EQ(content.index.size(), 1u);
  EXPECT_EQ(content.index[0].key, "KEYBOARD");
  EXPECT_EQ(content.index[0].text, "Die Tasten \x84\x94\x81");  // code page 437
  // A second source adds to the first; its keys must be new.
  EXPECT_EQ(toolbox::ParseHelpSource("@topic more\nx\n", "more.txt", content), "");
  EXPECT_EQ(content.topics.size(), 3u);
}

TEST(ParseHelpSource, RefusesWhatTheHelpWindowCannotShow) {
  const std::string wide(67, 'w');
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += "line\n";
  std::string thirteenPages;
  for (int i = 0; i < 13; ++i) thirteenPages += "x\n:p\n";
  struct Case {
    std::string source;
    std::string error;
  };
  // Eighty letters break both width limits, and the expected text shows that the 79 of the source
  // line is tested first. Sixty letters with two tabs fail only because the tabs count as the
  // columns they fill.
  const Case cases[] = {
      {"@topic a\n" + wide + "\n", "s.txt:2: wider than 66 characters as shown"},
      {"@topic a\n:n" + wide + "\n", "s.txt:2: wider than 66 characters as shown"},
      {"@topic a\n" + std::string(60, 'w') + "\t\t\n", "s.txt:2: wider than 66 characters as shown"},
      {"@topic a\n" + std::string(80, 'w') + "\n", "s.txt:2: longer than 79 characters"},
      {"@topic a\n" + sixteen, "s.txt:17: more than 15 lines on a page"},
      {"@topic a\n" + thirteenPages, "s.txt:25: more than 12 pages"},
      {"@topic a\nx\n@topic a\n", "s.txt:3: topic a given twice"},
      {"@topic two words\n", "s.txt:1: a bad topic key"},
      {"@topic \n", "s.txt:1: a bad topic key"},
      {"@index early\n", "s.txt:1: @index outside a topic"},
      {"@topic a\n@index " + std::string(51, 'i') + "\n", "s.txt:2: an index text of 1 to 50 characters"},
      {"@topic a\n@see b\n", "s.txt:2: an unknown @ line"},
      {"text first\n", "s.txt:1: text before the first @topic"},
      {"@topic a\n\xE2\x82\xAC 5\n", "s.txt:2: a character that code page 437 does not have"},  // the euro sign
      {"@topic a\n\xC3\n", "s.txt:2: a character that code page 437 does not have"},
  };
  for (const Case& c : cases) {
    // Content is new for each case, since nearly all use the key a, which would otherwise be
    // refused as given twice.
    toolbox::HelpContent content;
    EXPECT_EQ(toolbox::ParseHelpSource(c.source, "s.txt", content), c.error) << c.source;
  }
  // A 15-line page, exactly 66 columns, and 12 pages pass.
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += std::string(66, 'w') + "\n";
  toolbox::HelpContent content;
  std::string twelvePages = "@topic a\n" + fifteen;
  // The fifteen full lines are page one, and eleven :p add pages 2 to 12.
  for (int i = 0; i < 11; ++i) twelvePages += ":p\nx\n";
  EXPECT_EQ(toolbox::ParseHelpSource(twelvePages, "s.txt", content), "");
}

// The parser takes an entry's key from the topic around it, so a mismatch like this comes from
// content put together by hand. The message gives the entry's text B, not its key b.
TEST(BuildHelpFiles, RefusesAnIndexEntryWithoutItsTopic) {
  toolbox::HelpContent content{{{"a", "x\r"}}, {{"b", "B"}}};
  toolbox::HelpFileBytes files;
  EXPECT_EQ(toolbox::BuildHelpFiles(content, files), "index entry B names no topic");
}

}  // namespace
