// The suite's own help files, as the build makes them beside the programs: a page for
// every key the shell and the kit ask for, and an index whose entries all lead to one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frame/menutable.h"
#include "toolbox/helpfile.h"
#include "toolbox/menu.h"

namespace {

const std::string kDatabase = std::string(ORVA_BIN_DIR) + "/ORVA-PC.HLP";
const std::string kIndex = std::string(ORVA_BIN_DIR) + "/ORVA-PC.IDX";

std::vector<std::string> KeysAskedFor() {
  std::vector<std::string> keys = {"QuellCodeWindow", "KEYBOARD",    "h.about",   "H.NOTFOUND", "DLGINDEX", "LADEN",
                                   "SPEICHERN",       "FARBPALETTE", "MAUSTEMPO", "WARNTON",    "DOSSHELL"};
  for (std::span<const toolbox::MenuRecord> menu : shell::kShellMenus)
    for (const toolbox::MenuRecord& r : menu)
      if (r.id > 0) keys.push_back(toolbox::MenuHelpKey(r.id));
  return keys;
}

TEST(SuiteHelpFiles, HoldAPageForEveryKeyTheShellAndTheKitAskFor) {
  const std::vector<std::string> keys = KeysAskedFor();
  EXPECT_EQ(keys.size(), 11u + 7u + 39u);  // the named keys, the menu titles and the items
  for (const std::string& key : keys) {
    toolbox::HelpTopic topic;
    const toolbox::FileResult r = toolbox::ReadHelpTopic(kDatabase, key, topic);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(topic.found) << key;
    ASSERT_FALSE(topic.pages.empty()) << key;
    EXPECT_FALSE(topic.pages[0].title.empty()) << key;
    EXPECT_FALSE(topic.pages[0].lines.empty()) << key;
  }
}

TEST(SuiteHelpFiles, EveryIndexEntryLeadsToAPage) {
  std::vector<toolbox::HelpIndexEntry> entries;
  const toolbox::FileResult r = toolbox::ReadHelpIndex(kIndex, entries);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GE(entries.size(), 10u);
  for (const toolbox::HelpIndexEntry& e : entries) {
    toolbox::HelpTopic topic;
    ASSERT_TRUE(toolbox::ReadHelpTopic(kDatabase, e.key, topic).ok);
    EXPECT_TRUE(topic.found) << e.key << ": " << e.text;
  }
}

}  // namespace
