// The menu bar with the shell's menu table, driven by key scripts on the headless screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kittest.h"
#include "shell/frame/menutable.h"
#include "toolbox/menu.h"

namespace {

using namespace kittest;
using toolbox::Switch;

// Bar and pull-downs: '.' black on grey, h hot letter, S/H highlighted and its hot
// letter, d disabled, s shadow, b the desktop beneath.
const Legend kMenuLegend = {{0x70, '.'}, {0x74, 'h'}, {0x1F, 'S'}, {0x1E, 'H'},
                            {0x78, 'd'}, {0x08, 's'}, {0x71, 'b'}, {0x07, 'n'}};

struct PullDown {
  const char* title;
  Rect rect;
  const char* picture;
};

const PullDown kPullDowns[] = {
    {"File",
     {2, 2, 21, 15},
     "┌──────────────────┐\n"
     "│ New              │\n"
     "│ Open...          │\n"
     "│ Close            │\n"
     "│ Save          F4 │\n"
     "│ Save As...       │\n"
     "├──────────────────┤\n"
     "│ Print...         │\n"
     "│ Printer Setup... │\n"
     "├──────────────────┤\n"
     "│ Info...          │\n"
     "│ DOS-Shell...     │\n"
     "│ Exit      Alt+F4 │\n"
     "└──────────────────┘"},
    {"Edit",
     {8, 2, 33, 4},
     "┌────────────────────────┐\n"
     "│ Active Window...    F5 │\n"
     "└────────────────────────┘"},
    {"Window",
     {14, 2, 49, 14},
     "┌──────────────────────────────────┐\n"
     "│ Main Parameters                  │\n"
     "│ Iso Val./Freq./Coupling Const.   │\n"
     "├──────────────────────────────────┤\n"
     "│ Dipole-Dipole Coupling Constants │\n"
     "├──────────────────────────────────┤\n"
     "│ Spectrum Configuration           │\n"
     "├──────────────────────────────────┤\n"
     "│ Molecular Symmetry               │\n"
     "│ Permutation Operators            │\n"
     "├──────────────────────────────────┤\n"
     "│ Output Parameters                │\n"
     "└──────────────────────────────────┘"},
    {"Graphics",
     {22, 2, 45, 10},
     "┌──────────────────────┐\n"
     "│ Display              │\n"
     "│ Load...              │\n"
     "│ Plot Layout...       │\n"
     "├──────────────────────┤\n"
     "│ Table...             │\n"
     "├──────────────────────┤\n"
     "│ Output Parameters... │\n"
     "└──────────────────────┘"},
    {"NMR",
     {32, 2, 64, 15},
     "┌───────────────────────────────┐\n"
     "│ Simulation...                 │\n"
     "│ Line Spectrum Addition        │\n"
     "├───────────────────────────────┤\n"
     "│ Bandspecific Lorentz Spectrum │\n"
     "│ Normal Lorentz Spectrum       │\n"
     "│ Lorentz Spectrum Mixing       │\n"
     "│ Intensity subtraction         │\n"
     "├───────────────────────────────┤\n"
     "│ Nubaron File Converter        │\n"
     "├───────────────────────────────┤\n"
     "│ View Report...                │\n"
     "│ Print Report...               │\n"
     "└───────────────────────────────┘"},
    {"Options",
     {37, 2, 55, 9},
     "┌─────────────────┐\n"
     "│ Mouse...        │\n"
     "│ Sound...        │\n"
     "│ Palette         │\n"
     "├─────────────────┤\n"
     "│√Shadow ON       │\n"
     "│ Double frame ON │\n"
     "└─────────────────┘"},
    {"Help",
     {46, 2, 67, 5},
     "┌────────────────────┐\n"
     "│ Keyboard        F9 │\n"
     "│ Help Index  Alt+F1 │\n"
     "└────────────────────┘"},
};

const char* const kTitleHelp[] = {
    " File Functions, Printer Setup, DOS-Shell and Program Information.",
    " Edit data in the active window.",
    " Select window for viewing/editing.  <PageUp/PageDown> for previous/next",
    " Graphics Utilities.",
    " Show/Print NMR Simulation, Lorentz Spectrum and Report Generation.",
    " Configure program environment.",
    " Obtain context-sensitive help.",
};

// Row 25 of a shot, trailing blanks cut.
std::string statusRow(const Snapshot& c) {
  std::string row = textPicture(c, {1, 25, 80, 25});
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

class MenuTest : public KitTest {
 protected:
  // The desktop, then the bar with the shell's menus on it; `script` typed.
  void start(const std::string& script) {
    bar.Remove();
    bar.SetOn(true);
    drawDesktop();
    pc::screen().setCursor(10, 10);
    before = liveScreen();
    open(script);
    ASSERT_TRUE(shell::AddShellMenus(bar));
    bar.Show();
    afterShow = liveScreen();
  }
  toolbox::MenuBar bar;
  Snapshot before, afterShow;
};

TEST_F(MenuTest, BarShowsTheSevenTitlesWithTheirHotLetters) {
  start("");
  EXPECT_EQ(textPicture(afterShow, {1, 1, 56, 1}), "  File  Edit  Window  Graphics  NMR  Options  F1=Help   ");
  EXPECT_EQ(attrPicture(afterShow, {1, 1, 56, 1}, kMenuLegend),
            "..h.....h.....h.......h.........h....h...........h......");
  EXPECT_EQ(attrPicture(afterShow, {57, 1, 80, 1}, kMenuLegend), std::string(24, '.'));
}

// F10, Down, then Right across all seven menus and round to File again; Esc, Esc.
TEST_F(MenuTest, F10OpensTheWholeShellTableAcrossBarsAndItems) {
  std::string script = "<F10><Dump><Down><Dump>";
  for (int i = 0; i < 7; ++i) script += "<Right><Dump>";
  script += "<Esc><Dump><Esc>";
  start(script);
  bar.Option(shell::kCmdClose, Switch::Off);
  bar.Marker(shell::kCmdShadow, Switch::On);
  const toolbox::Event e = nextEvent(bar, 3);
  EXPECT_EQ(e.type, toolbox::kEventNone);

  const std::vector<Snapshot> s = shots();
  ASSERT_EQ(s.size(), 10u);
  // The bar alone: File highlighted, its help text on row 25, no pull-down.
  EXPECT_EQ(attrPicture(s[0], {1, 1, 14, 1}, kMenuLegend), ".SHSSSS.h.....");
  EXPECT_EQ(statusRow(s[0]), kTitleHelp[0]);
  EXPECT_EQ(textPicture(s[0], {1, 2, 80, 24}), textPicture(before, {1, 2, 80, 24}));
  for (int m = 0; m < 7; ++m) {
    const PullDown& p = kPullDowns[m];
    EXPECT_EQ(textPicture(s[std::size_t(m) + 1], p.rect), p.picture) << p.title;
  }
  // The first item is highlighted, its help text on row 25; Close is disabled.
  EXPECT_EQ(statusRow(s[1]), " Create a new file.");
  EXPECT_EQ(attrPicture(s[1], {1, 2, 24, 16}, kMenuLegend),
            "b....................bbb\n"
            "b.SHSSSSSSSSSSSSSSSS.ssb\n"
            "b..h.................ssb\n"
            "b.dddddddddddddddddd.ssb\n"
            "b..h.................ssb\n"
            "b.......h............ssb\n"
            "b....................ssb\n"
            "b..h.................ssb\n"
            "b............h.......ssb\n"
            "b....................ssb\n"
            "b..h.................ssb\n"
            "b..h.................ssb\n"
            "b...h................ssb\n"
            "b....................ssb\n"
            "bbbssssssssssssssssssssb");
  // Right from Help wraps to File; Esc closes the pull-down, leaving the bar as at F10.
  EXPECT_EQ(textPicture(s[8], kPullDowns[0].rect), kPullDowns[0].picture);
  EXPECT_TRUE(sameCells(s[9], s[0]));
  // The second Esc closes the bar: the screen is as before, the cursor where it was.
  EXPECT_TRUE(sameCells(liveScreen(), afterShow));
  EXPECT_EQ(pc::screen().cursorCol(), 10);
  EXPECT_EQ(pc::screen().cursorShape(), pc::screen().normalCursor());
}

TEST_F(MenuTest, PullDownsFollowTheShadowFlagAndTheDoubleFrame) {
  start("<Alt-E><Dump><Esc><Esc>");
  bar.look().shadow = false;
  bar.look().menuFrame = toolbox::FrameStyle::Double;
  EXPECT_EQ(nextEvent(bar, 3).type, toolbox::kEventNone);
  const Snapshot s = shots().at(0);
  EXPECT_EQ(textPicture(s, {7, 2, 35, 5}),
            "█╔════════════════════════╗██\n"
            "█║ Active Window...    F5 ║██\n"
            "█╚════════════════════════╝██\n"
            "█████████████████████████████");
  EXPECT_EQ(attrPicture(s, {7, 2, 35, 5}, kMenuLegend),
            "b..........................bb\n"
            "b.SHSSSSSSSSSSSSSSSSSSSSSS.bb\n"
            "b..........................bb\n"
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
}

TEST_F(MenuTest, AltNOpensTheNmrMenuAndEscClosesEverything) {
  start("<Alt-N><Dump><Esc><Dump><Esc>");
  EXPECT_EQ(nextEvent(bar, 3).type, toolbox::kEventNone);
  const std::vector<Snapshot> s = shots();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(textPicture(s[0], kPullDowns[4].rect), kPullDowns[4].picture);
  EXPECT_EQ(attrPicture(s[0], {31, 1, 37, 1}, kMenuLegend), ".SHSSS.");
  EXPECT_EQ(statusRow(s[0]), " Start ORVA generator.");
  // Pull-down closed, the bar still open on NMR.
  EXPECT_EQ(textPicture(s[1], {1, 2, 80, 24}), textPicture(before, {1, 2, 80, 24}));
  EXPECT_EQ(statusRow(s[1]), kTitleHelp[4]);
  EXPECT_TRUE(sameCells(liveScreen(), afterShow));
  EXPECT_FALSE(pc::screen().cursorHidden());
}

// Each script opens the menus and chooses an item; the event is type 11 with its id.
TEST_F(MenuTest, ChoicesByKeysGiveTheItemsId) {
  struct Case {
    const char* script;
    int id;
  };
  const Case cases[] = {
      {"<F10><Down><Enter>", shell::kCmdNew},
      {"<F10><Enter><Down><Enter>", shell::kCmdOpen},
      {"<F10><Down><Down><Down><Enter>", shell::kCmdSave},           // Close is disabled: skipped
      {"<Alt-F><Down><Down><Down><Down><Enter>", shell::kCmdPrint},  // over the separator
      {"<F10><Down><Up><Enter>", shell::kCmdExit},                   // wraps to the last item
      {"<F10><Down><End><Home><Down><Enter>", shell::kCmdOpen},
      {"<F10><Left><Down><Enter>", shell::kCmdKeyboardHelp},   // wraps to Help
      {"<F10><Down><Right><Enter>", shell::kCmdActiveWindow},  // the pull-down follows
      {"<F10>w<End><Enter>", shell::kCmdOutputParameters},     // a bar hot letter
      {"<Alt-N>l", shell::kCmdNormalLorentz},                  // an item's hot letter
      {"<Alt-N>I", shell::kCmdIntensitySubtraction},
      {"<Alt-F>c<Esc><Right><Down><Enter>", shell::kCmdActiveWindow},  // disabled: nothing
      {"<Alt-G><Alt-O><Up><Enter>", shell::kCmdDoubleFrame},
      {"<F1><Down><Enter>", shell::kCmdHelpIndex},  // F1 opens the help menu
      {"<Alt-H><Enter>", shell::kCmdKeyboardHelp},
      {"<F10><Down><F10><Enter>", shell::kCmdNew},  // other keys do nothing
      {"<Alt><Down><Enter>", shell::kCmdNew},       // Alt alone: the bar, as F10
      {"<Alt><Right><Enter><Enter>", shell::kCmdActiveWindow},
  };
  for (const Case& c : cases) {
    start(c.script);
    bar.Option(shell::kCmdClose, Switch::Off);
    const toolbox::Event e = nextEvent(bar, 3);
    EXPECT_EQ(e.type, toolbox::kEventMenu) << c.script;
    EXPECT_EQ(e.command, c.id) << c.script;
    EXPECT_TRUE(sameCells(liveScreen(), afterShow)) << c.script;
  }
}

TEST_F(MenuTest, ClicksOpenTitlesAndChooseItems) {
  struct Case {
    const char* script;
    int type, id;
  };
  const Case cases[] = {
      // NMR's title, a click on the separator (nothing), then on Bandspecific.
      {"<Click 34,1><Click 40,5><Click 40,6>", toolbox::kEventMenu, shell::kCmdBandspecificLorentz},
      // From the open File pull-down to Graphics' title, then its Table item.
      {"<Alt-F><Click 25,1><Click 30,7>", toolbox::kEventMenu, shell::kCmdTable},
      // A disabled item, then the frame: nothing; then Save.
      {"<Alt-F><Click 5,5><Click 2,6><Click 5,6>", toolbox::kEventMenu, shell::kCmdSave},
      // Outside bar and pull-down: the menus close.
      {"<Alt-F><Click 60,20>", toolbox::kEventNone, 0},
  };
  for (const Case& c : cases) {
    start(c.script);
    bar.Option(shell::kCmdClose, Switch::Off);
    const toolbox::Event e = nextEvent(bar, 8);
    EXPECT_EQ(e.type, c.type) << c.script;
    EXPECT_EQ(e.command, c.id) << c.script;
    EXPECT_TRUE(sameCells(liveScreen(), afterShow)) << c.script;
  }
}

TEST_F(MenuTest, F1OnAHighlightedItemAsksTheHelpHookForItsKey) {
  start("<F10><F1><Down><Down><F1><Right><F1><Esc><Esc>");
  std::vector<std::string> keys;
  std::vector<Snapshot> seen;
  bar.SetHelpHook([&](const std::string& key) {
    keys.push_back(key);
    seen.push_back(liveScreen());
  });
  EXPECT_EQ(nextEvent(bar, 3).type, toolbox::kEventNone);
  EXPECT_EQ(keys, (std::vector<std::string>{"m.100", "m.102", "m.201"}));
  // The menus stay open under the hook.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(textPicture(seen[1], kPullDowns[0].rect), kPullDowns[0].picture);
  EXPECT_TRUE(sameCells(liveScreen(), afterShow));

  EXPECT_EQ(toolbox::MenuHelpKey(32002), "m.32002");
  EXPECT_EQ(toolbox::MenuHelpKey(-32768).size(), 8u);
}

// Keys that do not drive the menus reach the caller, with the shell's hot keys.
TEST_F(MenuTest, OtherKeysReachTheCallerWithTheirCodes) {
  start("<F4><F5><F9><PgUp><PgDn><Alt-F1><Alt-F4><F1>a<Enter><Esc><Alt-Z><Ctrl-End>");
  const int codes[] = {318, 319, 323, 329, 337, 360, 363};
  for (int code : codes) {
    const toolbox::Event e = nextEvent(bar, 3);
    EXPECT_EQ(e.type, toolbox::kEventKey);
    EXPECT_EQ(e.key, code);
  }
  // With the bar removed F1 comes through too, as every other key.
  bar.Remove();
  EXPECT_TRUE(sameCells(liveScreen(), before));
  const int later[] = {315, 'a', pc::kKeyEnter, pc::kKeyEsc, 256 + 44, 256 + 117};
  for (int code : later) EXPECT_EQ(nextEvent(bar, 3).key, code);
}

TEST_F(MenuTest, BarSwitchedOffOrDeactivatedOpensNothing) {
  start("<F10><Alt-N><Click 34,1><F10><F10><Esc>");
  bar.SetOn(false);
  EXPECT_EQ(nextEvent(bar, 3).key, 324);
  EXPECT_EQ(nextEvent(bar, 3).key, 256 + 49);
  const toolbox::Event click = nextEvent(bar, 8);
  EXPECT_EQ(click.type, toolbox::kEventClick);
  EXPECT_EQ(click.mouseCol, 34);
  EXPECT_EQ(click.mouseRow, 1);
  EXPECT_TRUE(sameCells(liveScreen(), afterShow));

  // Deactivated: row 1 comes back as it was beneath; on again, still nothing opens.
  bar.SetOn(true);
  bar.Deactivate();
  EXPECT_TRUE(sameCells(liveScreen(), before));
  EXPECT_EQ(nextEvent(bar, 3).key, 324);
  bar.Show();
  EXPECT_TRUE(sameCells(liveScreen(), afterShow));
  EXPECT_EQ(nextEvent(bar, 3).type, toolbox::kEventNone);  // F10 opened, Esc closed
}

TEST_F(MenuTest, OptionAndMarkerSwitchAndAnswer) {
  start("<Alt-N><Alt-O><Down><Down><Down><Down><Enter>");
  struct Step {
    int id;
    Switch s;
    bool option;  // Option, else Marker
    bool result;
  };
  const Step steps[] = {
      {shell::kCmdSave, Switch::Query, true, true},  // every item starts enabled
      {shell::kCmdSave, Switch::Off, true, false},
      {shell::kCmdSave, Switch::Query, true, false},
      {shell::kCmdSave, Switch::Toggle, true, true},
      {shell::kCmdShadow, Switch::Query, false, false},  // and unmarked
      {shell::kCmdShadow, Switch::Toggle, false, true},
      {shell::kCmdShadow, Switch::Query, false, true},
      {shell::kCmdShadow, Switch::Off, false, false},
      {shell::kCmdDoubleFrame, Switch::On, false, true},
      {shell::kNmrMenu, Switch::Off, true, false},  // a whole menu
  };
  for (const Step& st : steps) {
    const bool got = st.option ? bar.Option(st.id, st.s) : bar.Marker(st.id, st.s);
    EXPECT_EQ(got, st.result) << st.id;
    EXPECT_EQ(bar.error(), toolbox::KitError::None);
  }
  EXPECT_FALSE(bar.Option(999, Switch::On));
  EXPECT_EQ(bar.error(), toolbox::KitError::UnknownId);
  EXPECT_FALSE(bar.Marker(toolbox::kMenuSeparator, Switch::On));
  EXPECT_EQ(bar.error(), toolbox::KitError::UnknownId);

  // The disabled NMR title shows so, and Alt+N passes it by as a key.
  EXPECT_EQ(attrPicture(liveScreen(), {32, 1, 36, 1}, kMenuLegend), "ddddd");
  EXPECT_EQ(nextEvent(bar, 3).key, 256 + 49);
  // Options' Double frame now carries its mark; Down from Palette passes the separator.
  const toolbox::Event e = nextEvent(bar, 3);
  EXPECT_EQ(e.type, toolbox::kEventMenu);
  EXPECT_EQ(e.command, shell::kCmdDoubleFrame);
}

TEST_F(MenuTest, RecordsThatAreNoMenuAreRefused) {
  start("");
  const toolbox::MenuRecord noEnd[] = {{700, "#Extra", ""}, {701, "#One", ""}};
  const toolbox::MenuRecord noTitle[] = {{toolbox::kMenuEnd, "", ""}};
  const toolbox::MenuRecord wide[] = {{700, "#A very long title for the bar, too wide", ""},
                                      {toolbox::kMenuEnd, "", ""}};
  EXPECT_FALSE(bar.AddMenu(noEnd));
  EXPECT_EQ(bar.error(), toolbox::KitError::BadMenu);
  EXPECT_FALSE(bar.AddMenu(noTitle));
  EXPECT_FALSE(bar.AddMenu(wide));
  EXPECT_EQ(bar.menus().size(), 7u);
  EXPECT_TRUE(sameCells(liveScreen(), afterShow));
}

// Read without a time limit, the bar and its open menus ask the input wait for no time
// limit at all: the process sleeps until input comes. A report of the mouse alone ends
// such a wait with no event.
TEST_F(MenuTest, ReadingWithoutALimitWaitsWithoutATimer) {
  start("");
  std::vector<int> waits;
  const std::vector<pc::PcKey> keys = {pc::extKey(pc::kScanF1 + 9), pc::extKey(pc::kScanDown), pc::charKey(27),
                                       pc::charKey(27)};
  pc::setInputWait([&](int timeoutMs) {
    waits.push_back(timeoutMs);
    if (waits.size() == 1) pc::setMouseState(8 * 20, 8 * 10, 0);
    else pc::pushKey(keys.at(std::min(waits.size() - 2, keys.size() - 1)));
  });
  EXPECT_EQ(bar.ReadEvent(pc::kWaitForInput).type, toolbox::kEventNone);
  EXPECT_EQ(bar.ReadEvent(pc::kWaitForInput).type, toolbox::kEventNone);  // the menus opened and closed
  EXPECT_GE(waits.size(), 4u);
  EXPECT_EQ(waits, std::vector<int>(waits.size(), pc::kWaitForInput));
}

TEST_F(MenuTest, ClicksElsewhereAndIdlePollsReachTheCaller) {
  start("<Click 40,12><Wait 1000>x");
  const toolbox::Event click = nextEvent(bar, 8);
  EXPECT_EQ(click.type, toolbox::kEventClick);
  EXPECT_EQ(click.mouseCol, 40);
  EXPECT_EQ(click.mouseRow, 12);
  // Nothing pending: type 0 at once, the time stamp moving on in BIOS ticks.
  const toolbox::Event idle = bar.ReadEvent();
  EXPECT_EQ(idle.type, toolbox::kEventNone);
  const toolbox::Event key = nextEvent(bar, 200);
  EXPECT_EQ(key.key, 'x');
  EXPECT_GE(key.ticks, idle.ticks + 18);
}

}  // namespace
