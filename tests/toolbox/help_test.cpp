// The help window and the help index on a database made by the help builder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/support.h"
#include "kittest.h"
#include "shell/frame/menutable.h"
#include "toolbox/help.h"
#include "toolbox/helpbuild/helpbuild.h"

namespace {

using namespace kittest;

// '.' the window, 'f' the click targets, 'S' the highlighted index entry, 's' shadow,
// 'b' the desktop.
const Legend kLegend = {{0x70, '.'}, {0x30, 'f'}, {0x1F, 'S'}, {0x08, 's'}, {0x71, 'b'}};

// Runs the help window and the help index from scripts of keys and clicks, then checks the screen
// pictures and the number of beeps. SetUp builds a small database, writes it to dir_ and stores
// both paths in kit.help.files, so no search for the files is needed until a test clears them. A
// test calls start() first and then the toolbox function, which takes its input from the script.
// Each <Dump> in the script leaves a snapshot that shots() returns in order. Tests that need other
// files or settings change kit.help before the toolbox call.
class HelpTest : public KitTest {
 protected:
  // The index gets eleven entries, "Two pages" and Entry 01 to Entry 10, three more than the eight
  // rows its window shows, so the list has to scroll.
  void SetUp() override {
    KitTest::SetUp();
    toolbox::HelpContent content;
    // \r ends a line, :n gives the page its title and :p starts the next page. The tab shows as
    // four columns: "line one" stands at column 8 of the screen, "line two" at column 12.
    content.topics.push_back({"two", ":nFirst page\rline one\r\tline two\r:p\r:nSecond page\rline three\r"});
    content.index.push_back({"two", "Two pages"});
    for (int i = 1; i <= 10; ++i) {
      // For i = 3 this gives key t03, title "Topic 03", text "body 03" and index text "Entry 03",
      // so a picture tells which topic was opened.
      const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
      content.topics.push_back({"t" + n, ":nTopic " + n + "\rbody " + n + "\r"});
      content.index.push_back({"t" + n, "Entry " + n});
    }
    // F1 in the index opens this topic. It has no index entry of its own and so takes no row in
    // the list.
    content.topics.push_back({"DLGINDEX", ":nIndex keys\rUp, Down, Enter\r"});
    // The two variants differ only in H.NOTFOUND, the topic that is shown in place of a key the
    // database does not have.
    withNotFound_ = content;
    withNotFound_.topics.push_back({"H.NOTFOUND", ":nNot found\rno help here\r"});
    withoutNotFound_ = content;
    use(withNotFound_);
  }
  // Can be called again within a test: it overwrites both files under the same names.
  // BuildHelpFiles returns an error text, empty on success. The return type has to stay void
  // because ASSERT_EQ may only be used in void functions.
  void use(const toolbox::HelpContent& content) {
    toolbox::HelpFileBytes files;
    ASSERT_EQ(toolbox::BuildHelpFiles(content, files), "");
    testsupport::writeFile((dir_ / "ORVA-PC.HLP").string(), files.database);
    testsupport::writeFile((dir_ / "ORVA-PC.IDX").string(), files.index);
    kit.help.files = toolbox::HelpFiles{(dir_ / "ORVA-PC.HLP").string(), (dir_ / "ORVA-PC.IDX").string()};
  }
  // The desktop is drawn before the snapshot, and the snapshot is taken before any window opens;
  // otherwise expectRestored() would compare with the wrong screen. The expected beeps are those
  // of one script, so every start has to begin a new count.
  void start(const std::string& script) {
    drawDesktop();
    before = liveScreen();
    open(script);
  }
  void expectRestored() { EXPECT_TRUE(sameCells(liveScreen(), before)); }
  std::size_t beeps() const { return backend_->tones().size(); }

  toolbox::Kit kit;
  toolbox::HelpContent withNotFound_, withoutNotFound_;
  Snapshot before;
};

TEST_F(HelpTest, ATopicOfTwoPagesPagedWithPgDnAndN) {
  // PgDn goes to page two, N finds no further page, v goes back to page one and PgUp finds no
  // earlier one. The four dumps therefore show pages two, two and one after the first.
  start("<Dump><PgDn><Dump>N<Dump>v<Dump><PgUp><Esc>");
  toolbox::ShowHelpTopic(kit, "two");
  expectRestored();
  const std::vector<Snapshot> s = shots();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(textPicture(s[0], {3, 2, 80, 24}),
            "██████████████████████████████████████████████████████████████████████████████\n"
            "█╔════════════════════════════════════════════════════════════════════════╗███\n"
            "█║────────────────────────────── First page ──────────────────────────────║███\n"
            "█║   line one                                                             ║███\n"
            "█║       line two                                                         ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║                                                                        ║███\n"
            "█║  Nächste Seite   Vorige Seite       Schließen    F1=Hilfe              ║███\n"
            "█╚════════════════════════════════════════════════════════════════════════╝███\n"
            "██████████████████████████████████████████████████████████████████████████████");
  // The shadow changes only the attributes and leaves the characters, so the text picture cannot
  // show it. Here it appears two columns to the right of the window and one row below it.
  EXPECT_EQ(attrPicture(s[0], {3, 20, 80, 24}, kLegend),
            "b..........................................................................ssb\n"
            "b..........................................................................ssb\n"
            "b...fffffffffffff...fffffffffffff.....fffffffffff...ffffffff...............ssb\n"
            "b..........................................................................ssb\n"
            "bbbssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssb");
  // The second page keeps nothing of the first: the row under "line three", where "line two"
  // stood, is blank again.
  EXPECT_EQ(textPicture(s[1], {5, 4, 40, 6}),
            "───────────────────────────── Second\n"
            "   line three                       \n"
            "                                    ");
  EXPECT_TRUE(sameCells(s[2], s[1]));  // N on the last page: a beep
  EXPECT_TRUE(sameCells(s[3], s[0]));
  EXPECT_EQ(beeps(), 2u);  // ... and PgUp on the first
}

TEST_F(HelpTest, KeysAndClicksOfTheHelpWindow) {
  // A script has to close every window it opens, with Enter, Esc or a click on the close target.
  struct Case {
    const char* script;
    std::size_t beeps;
  };
  // Targets on row 22: next 7-19, previous 23-35, close 41-51, the key help 55-62.
  const Case cases[] = {
      {"<Enter>", 0},
      {"n<Alt-V><Alt-N><Esc>", 0},
      {"x<F2><Esc>", 2},
      {"<Click 10,22><Click 30,22><Click 30,22><Click 45,22>", 1},
      {"<Click 40,22><Click 5,10><Esc>", 0},  // beside the targets: nothing
      {"<Click 56,22><Enter><Esc>", 0},
  };
  // In the fourth script the clicks go to page two, back to page one, then beep because there is
  // no earlier page, and the last one closes the window: one beep. In the sixth, Enter closes only
  // the key help and Esc the help window.
  for (const Case& c : cases) {
    start(c.script);
    toolbox::ShowHelpTopic(kit, "two");
    expectRestored();
    EXPECT_EQ(beeps(), c.beeps) << c.script;
  }
  // The dump is taken while the key help is open. Enter then closes that box and Esc the topic
  // below it.
  start("<F1><Dump><Enter><Esc>");
  toolbox::ShowHelpTopic(kit, "two");
  const std::string box = textPicture(shots().back(), {1, 1, 80, 25});
  EXPECT_NE(box.find("N, n, Alt+N, PgDn:  nächste Seite"), std::string::npos) << box;
  EXPECT_NE(box.find("Enter, Esc:         Hilfe schließen"), std::string::npos) << box;
}

TEST_F(HelpTest, AMissingKeyBeepsAndShowsNotFound) {
  start("<Dump><Esc>");
  toolbox::ShowHelpTopic(kit, "no such key");
  expectRestored();
  EXPECT_EQ(beeps(), 1u);
  EXPECT_EQ(textPicture(shots().back(), {5, 4, 76, 5}),
            "────────────────────────────── Not found ───────────────────────────────\n"
            "   no help here                                                         ");

  // Same file names, new bytes: the next call must work from the database as it is now, not from
  // what the first call read.
  use(withoutNotFound_);
  // No window opens, so the script needs no key to close one.
  start("");
  toolbox::ShowHelpTopic(kit, "no such key");  // only the beep, no window
  expectRestored();
  EXPECT_EQ(beeps(), 1u);
}

TEST_F(HelpTest, MissingOrDamagedFilesGiveTheKitsMessage) {
  struct Case {
    std::string database, index;
    bool topic;
    std::string message;
  };
  // The file exists and can be read, but its 200 equal bytes are no help file, which must give
  // another message than a file that is not there.
  const std::string damaged = (dir_ / "damaged.hlp").string();
  testsupport::writeFile(damaged, std::string(200, 'x'));
  // A topic needs only the database and the index list only the index file: each call reports its
  // own file, although the other path is empty as well.
  const Case cases[] = {
      {"", "", true, "Die Hilfedatei ORVA-PC.HLP wurde nicht gefunden."},
      {"", "", false, "Die Hilfedatei ORVA-PC.IDX wurde nicht gefunden."},
      {damaged, "", true, "Datei ist keine Hilfe-Datenbank."},
      {"", damaged, false, "kann nicht umgesetzt werden."},
  };
  for (const Case& c : cases) {
    kit.help.files = toolbox::HelpFiles{c.database, c.index};
    // The message box waits for a key; Enter closes it after the dump.
    start("<Dump><Enter>");
    if (c.topic) toolbox::ShowHelpTopic(kit, "two");
    else toolbox::ShowHelpIndex(kit);
    expectRestored();
    const std::string shown = textPicture(shots().back(), {1, 1, 80, 25});
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
  }
}

TEST_F(HelpTest, TheIndexMovesWithUpAndDownAndShowsTopicsOnEnter) {
  // Enter opens Entry 09 and the first Esc returns to the index with its position kept, so Up
  // lands on Entry 08. F1 then shows the DLGINDEX topic, and the last two Esc close that page and
  // the index.
  start("<Dump>" + formstest::repeat("<Down>", 9) + "<Dump><Enter><Dump><Esc><Up><Dump><F1><Dump><Esc><Esc>");
  toolbox::ShowHelpIndex(kit);
  expectRestored();
  const std::vector<Snapshot> s = shots();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(textPicture(s[0], {10, 6, 69, 21}),
            "████████████████████████████████████████████████████████████\n"
            "█╔═════════════ Index of help information ══════════════╗███\n"
            "█║                                                      ║███\n"
            "█║  Two pages                                           ║███\n"
            "█║  Entry 01                                            ║███\n"
            "█║  Entry 02                                            ║███\n"
            "█║  Entry 03                                            ║███\n"
            "█║  Entry 04                                            ║███\n"
            "█║  Entry 05                                            ║███\n"
            "█║  Entry 06                                            ║███\n"
            "█║  Entry 07                                            ║███\n"
            "█║                                                      ║███\n"
            "█║    ↑↓ wählen   Enter zeigen   F1 Hilfe   Esc Ende    ║███\n"
            "█║                                                      ║███\n"
            "█╚══════════════════════════════════════════════════════╝███\n"
            "████████████████████████████████████████████████████████████");
  // The bar runs from column 13 to 64, wider than the text, which starts at column 14. The later
  // checks therefore need only the one cell at column 13 to find the highlighted row.
  EXPECT_EQ(attrPicture(s[0], {12, 9, 66, 10}, kLegend),
            ".SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS..\n"
            ".......................................................");
  // Nine times Down: Entry 09 highlighted, the list scrolled by two.
  EXPECT_EQ(textPicture(s[1], {14, 9, 24, 16}),
            "Entry 02   \nEntry 03   \nEntry 04   \nEntry 05   \nEntry 06   \nEntry 07   \nEntry 08   \nEntry 09   ");
  // The entries fill rows 9 to 16. Entry 09 is the tenth entry, and with two scrolled off the top
  // it stands in the eighth and last row.
  EXPECT_EQ(attrPicture(s[1], {13, 16, 13, 16}, kLegend), "S");
  EXPECT_EQ(textPicture(s[2], {5, 4, 40, 5}),
            "─────────────────────────────── Topi\n"
            "   body 09                          ");
  EXPECT_EQ(attrPicture(s[3], {13, 15, 13, 15}, kLegend), "S");  // back in the index, one up
  EXPECT_NE(textPicture(s[4], {5, 4, 76, 4}).find(" Index keys "), std::string::npos);
}

TEST_F(HelpTest, TheIndexStopsAtItsEndsAndTakesClicks) {
  // Up has nowhere to go and beeps. Two Downs lead from row 9 to row 11, which is Entry 02, the
  // row that is then clicked.
  start("<Up><Down><Down><Dump><Click 20,11><Mouse 20,11><Dump><Esc><Esc>");
  toolbox::ShowHelpIndex(kit);
  expectRestored();
  EXPECT_EQ(beeps(), 1u);  // Up on the first entry
  const std::vector<Snapshot> s = shots();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(attrPicture(s[0], {13, 11, 13, 11}, kLegend), "S");
  EXPECT_EQ(textPicture(s[1], {5, 4, 40, 5}),  // a click on the highlighted entry shows it
            "─────────────────────────────── Topi\n"
            "   body 02                          ");
}

TEST_F(HelpTest, TheFilesAreLookedForOnceAlongTheVariable) {
  toolbox::SetHelpVariable(kit, "ORVATESTPATH");  // cut to 8: ORVATEST
  EXPECT_EQ(kit.help.variable, "ORVATEST");
  // A new variable also drops the paths SetUp stored, and only without stored paths does the next
  // help call search.
  EXPECT_FALSE(kit.help.files.has_value());
  // The list is split at semicolons. The first directory does not exist, so the search has to go
  // on to the second.
  setenv("ORVATEST", ("/nowhere;" + dir_.string()).c_str(), 1);
  start("<Esc>");
  toolbox::ShowHelpTopic(kit, "two");
  ASSERT_TRUE(kit.help.files.has_value());
  EXPECT_EQ(kit.help.files->database, (dir_ / "ORVA-PC.HLP").string());
  // With the variable gone a new search could not find dir_ through it, so the index call below
  // depends on the stored paths. The topic call has already stored the index path along with that
  // of the database.
  unsetenv("ORVATEST");
  start("<Esc>");
  toolbox::ShowHelpIndex(kit);  // the paths found stay for the run
  EXPECT_EQ(kit.help.files->index, (dir_ / "ORVA-PC.IDX").string());
  // A new base name makes the stored paths invalid too; otherwise the old database would still
  // open and no message would appear.
  toolbox::SetHelpBaseName(kit, "OTHER");
  start("<Dump><Enter>");
  toolbox::ShowHelpTopic(kit, "two");
  EXPECT_NE(textPicture(shots().back(), {1, 1, 80, 25}).find("Die Hilfedatei OTHER.HLP wurde nicht gefunden."),
            std::string::npos);
}

// The menus' context help through the kit, on the suite's own help files: F1 on File, New.
TEST_F(HelpTest, F1InTheMenusShowsTheItemsPageOfTheSuitesHelp) {
  // Only a topic is shown here, so the index path can stay empty.
  kit.help.files = toolbox::HelpFiles{std::string(ORVA_BIN_DIR) + "/ORVA-PC.HLP", ""};
  ASSERT_TRUE(shell::AddShellMenus(kit.menus));
  // The hook holds a pointer to the fixture, which also owns kit.menus, so it must not be used
  // beyond the test. The menus pass the key of the current item, and the help opens on top of
  // them.
  kit.menus.SetHelpHook([this](const std::string& key) { toolbox::ShowHelpTopic(kit, key); });
  // The first Esc closes the help page, the others leave the menus.
  start("<Alt-F><F1><Dump><Esc><Esc><Esc>");
  kit.menus.Show();
  // Leaving with Esc chooses no item, and neither may the detour through the help leave an event
  // behind.
  EXPECT_EQ(nextEvent(kit.menus).type, toolbox::kEventNone);
  const std::string page = textPicture(shots().back(), {5, 4, 76, 5});
  EXPECT_NE(page.find(" File, New "), std::string::npos) << page;
}

}  // namespace
