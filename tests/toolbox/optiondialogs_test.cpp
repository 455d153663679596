// The Options dialogs (palette, mouse speed, warning sound) and the command-shell dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kittest.h"
#include "platform/text/commandshell.h"
#include "toolbox/optiondialogs.h"
#include "toolbox/toolboxrecord.h"

namespace {

using namespace kittest;
namespace fs = std::filesystem;

// '.' the dialog, 'S' the highlighted entry and the OK button, 'f' input fields,
// 's' shadow, 'b' the desktop.
const Legend kLegend = {{0x70, '.'}, {0x1F, 'S'}, {0x30, 'f'}, {0x08, 's'}, {0x71, 'b'}};

// Shared by the dialog tests. A test calls start() with a key script, runs one dialog on kit and
// then compares the screen with the picture kept in before. Dialogs run one after another in a
// test work on the same kit, so settings accepted by one are the starting values of the next.
class OptionDialogTest : public KitTest {
 protected:
  // The order matters: the desktop is drawn first, then before is taken from it, so it holds
  // exactly what the dialog must put back. Each call replaces before, which lets a test run
  // several scripts in a row.
  void start(const std::string& script) {
    drawDesktop();
    before = liveScreen();
    open(script);
  }
  // Every dialog puts the screen back.
  void expectRestored() { EXPECT_TRUE(sameCells(liveScreen(), before)); }
  // Keeps only the pitch of each logged tone, in the order sounded, so a test can count the beeps
  // without tying itself to their length.
  std::vector<int> toneHz() const {
    std::vector<int> hz;
    for (const pc::ToneRecord& t : backend_->tones()) hz.push_back(t.hz);
    return hz;
  }
  toolbox::Kit kit;
  Snapshot before;
};

// Palette 1 is made current first, so the highlight must be on the second entry, row 11, and not
// on the first by default. Esc returns that same 1: a cancelled dialog gives back the palette in
// force, and the caller can set the result without asking how the dialog ended.
TEST_F(OptionDialogTest, PaletteDialogShowsTheFiveWithTheCurrentOneHighlighted) {
  toolbox::SetPalette(kit, 1);
  start("<Dump><Esc>");
  EXPECT_EQ(toolbox::PaletteDialog(kit), 1);
  expectRestored();
  const Snapshot shown = shots().back();
  // The rectangle is left, top, right, bottom, both ends included: 43 columns by 13 rows. It is
  // wider than the dialog (columns 21-60, rows 8-18) so that the shadow and some desktop are
  // compared too.
  EXPECT_EQ(textPicture(shown, {20, 7, 62, 19}),
            "███████████████████████████████████████████\n"
            "█╔════════════ Farbpalette ═════════════╗██\n"
            "█║                                      ║██\n"
            "█║  Palette 0 (Standard)                ║██\n"
            "█║  Palette 1                           ║██\n"
            "█║  Palette 2                           ║██\n"
            "█║  Palette 3                           ║██\n"
            "█║  Palette 4 (monochrom)               ║██\n"
            "█║                                      ║██\n"
            "█║       OK     Abbruch     Hilfe       ║██\n"
            "█║                                      ║██\n"
            "█╚══════════════════════════════════════╝██\n"
            "███████████████████████████████████████████");
  // The characters under the shadow stay and only their attribute changes, so the shadow shows
  // here and not in the text above. It is two columns wide on the right from row 9 down, and one
  // row high below from column 23.
  EXPECT_EQ(attrPicture(shown, {20, 7, 62, 19}, kLegend),
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
            "b........................................bb\n"
            "b........................................ss\n"
            "b........................................ss\n"
            "b..SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS..ss\n"
            "b........................................ss\n"
            "b........................................ss\n"
            "b........................................ss\n"
            "b........................................ss\n"
            "b.......SSSS.............................ss\n"
            "b........................................ss\n"
            "b........................................ss\n"
            "bbbssssssssssssssssssssssssssssssssssssssss");
}

// Each script starts from palette 0, because the dialog never sets what it returns. Covered are
// the wrap from the first entry to the last, digits as shortcuts, keys that fit no entry (9 and x
// are passed over, 2 still counts), and a second click on an entry, which accepts it like Enter.
TEST_F(OptionDialogTest, PaletteChosenByKeysAndClicks) {
  struct Case {
    const char* script;
    int palette;
  };
  // Entries on rows 10-14 (columns 23-58); OK at 28-31, Abbruch at 35-43.
  const Case cases[] = {
      {"<Enter>", 0},
      {"<Down><Down><Enter>", 2},
      {"<Up><Enter>", 4},
      {"<End><Up><Enter>", 3},
      {"3<Enter>", 3},
      {"4<Home><Enter>", 0},
      {"2<Esc>", 0},
      {"9x2<Enter>", 2},
      {"<Click 30,13><Click 50,13>", 3},
      {"<Click 30,14><Click 29,16>", 4},
      {"<Click 30,14><Click 38,16>", 0},
  };
  for (const Case& c : cases) {
    start(c.script);
    EXPECT_EQ(toolbox::PaletteDialog(kit), c.palette) << c.script;
    expectRestored();
  }
  EXPECT_EQ(toolbox::GetPalette(kit), 0);  // the dialog only chooses
  toolbox::SetPalette(kit, 3);
  // 5 and -1 lie outside 0-4 and are ignored, not cut to the nearest palette: the 3 set before
  // them stays.
  toolbox::SetPalette(kit, 5);
  toolbox::SetPalette(kit, -1);
  EXPECT_EQ(toolbox::GetPalette(kit), 3);
}

// What the shell does with Options, Palette and at its shutdown: the palette chosen is in
// the record, and the next start takes it.
TEST_F(OptionDialogTest, APaletteChosenInTheDialogIsInTheRecordAfterShutdown) {
  testsupport::TempDir config;
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  // Reading comes first because it creates the record; writing fails when there is none.
  ASSERT_TRUE(toolbox::ReadToolboxConfig(kit.settings, false).ok);
  start("3<Enter>");
  toolbox::SetPalette(kit, toolbox::PaletteDialog(kit));
  ASSERT_TRUE(toolbox::WriteToolboxConfig(kit.settings, false).ok);
  const std::string bytes = testsupport::readFile(config.file("orva-pc/toolbox.cfg"));
  // 34 bytes: a length byte, 24 characters of signature and 9 bytes of values. The palette is the
  // word at offset 27, low byte first, so 3 is stored as 03 00.
  ASSERT_EQ(bytes.size(), 34u);
  EXPECT_EQ(bytes.substr(27, 2), std::string("\x03\x00", 2));
  toolbox::ToolboxConfigRecord next;
  ASSERT_TRUE(toolbox::ReadToolboxConfig(next, false).ok);
  EXPECT_EQ(next.palette, 3);
  // The environment belongs to the whole process, so later tests would otherwise look in this
  // temporary directory.
  unsetenv("XDG_CONFIG_HOME");
}

TEST_F(OptionDialogTest, MouseSpeedTakesANumberInItsRange) {
  start("<Dump><BS><BS>75<Enter>");
  EXPECT_EQ(toolbox::MouseSpeedDialog(kit), 1);
  expectRestored();
  EXPECT_EQ(kit.settings.mouseSpeed, 75);
  // The dump is the first item of the script, so the picture still shows the old 50 although 75 is
  // in the settings by now.
  EXPECT_EQ(textPicture(shots().back(), {17, 10, 64, 16}),
            "╔════════════ Mausgeschwindigkeit ═════════════╗\n"
            "║                                              ║\n"
            "║  Tempo (1-100):               50             ║\n"
            "║                                              ║\n"
            "║           OK     Abbruch     Hilfe           ║\n"
            "║                                              ║\n"
            "╚══════════════════════════════════════════════╝");
  EXPECT_EQ(attrPicture(shots().back(), {17, 12, 64, 12}, kLegend), "................................ffffff..........");
  EXPECT_EQ(dumps().back().cursorCol, 51);  // after the value

  // Out of range: a beep, and the dialog stays; letters are refused; Esc keeps the value.
  start("<BS><BS>0<Enter><BS>101<Enter>x<BS><BS><BS>100<Click 29,14>");
  // The 75 from the first run is erased; 0 and 101 are each refused on Enter and x on typing.
  // Three backspaces then clear the 101 that is still in the field, and the click on OK accepts
  // 100, the upper limit itself.
  EXPECT_EQ(toolbox::MouseSpeedDialog(kit), 1);
  EXPECT_EQ(kit.settings.mouseSpeed, 100);
  EXPECT_EQ(toneHz(), (std::vector<int>{1000, 1000, 1000}));  // 0, 101 and the letter

  // The field reads 109 when Esc comes; the typed text is dropped and 0 is returned.
  start("<BS>9<Esc>");
  EXPECT_EQ(toolbox::MouseSpeedDialog(kit), 0);
  EXPECT_EQ(kit.settings.mouseSpeed, 100);
}

TEST_F(OptionDialogTest, SoundDialogSetsFrequencyDurationAndSwitch) {
  // Four and three backspaces clear the defaults 1000 and 200. The blank after <Tab> is a key too:
  // it turns the switch. The two dumps picture the dialog before and after the typing.
  start("<Dump>" + formstest::repeat("<BS>", 4) + "440<Down><BS><BS><BS>50<Tab> <Dump><Enter>");
  EXPECT_EQ(toolbox::SoundDialog(kit), 1);
  expectRestored();
  EXPECT_EQ(kit.settings.soundFrequency, 440);
  EXPECT_EQ(kit.settings.soundDuration, 50);
  EXPECT_FALSE(kit.settings.soundOn);
  EXPECT_EQ(textPicture(shots().front(), {17, 9, 64, 17}),
            "╔══════════════════ Warnton ═══════════════════╗\n"
            "║                                              ║\n"
            "║  Frequenz (20-20000 Hz):      1000           ║\n"
            "║  Dauer (10-2000 ms):          200            ║\n"
            "║  Warnton:                     [X] ein        ║\n"
            "║                                              ║\n"
            "║      OK     Test     Abbruch     Hilfe       ║\n"
            "║                                              ║\n"
            "╚══════════════════════════════════════════════╝");
  // The switch turned, and highlighted while it has the focus.
  EXPECT_EQ(textPicture(shots().back(), {49, 11, 55, 13}), "440    \n50     \n[ ] aus");
  // Input fields are six columns wide, 49-54, and so leave column 55 in the dialog's colour; the
  // switch fills all seven.
  EXPECT_EQ(attrPicture(shots().back(), {49, 11, 55, 13}, kLegend), "ffffff.\nffffff.\nSSSSSSS");
}

TEST_F(OptionDialogTest, SoundTestSoundsWhatIsTypedAndRangesAreKept) {
  // Test (30-35) sounds 440 Hz for 50 ms with the switch off; a duration of 5 ms beeps
  // with the kit's sound and goes to that field; a click turns the switch back on.
  kit.settings.soundOn = false;
  // After the click on Test the typing goes on in the duration field, so two backspaces remove the
  // 50 just sounded.
  start(formstest::repeat("<BS>", 4) + "440<Down><BS><BS><BS>50<Click 32,15><BS><BS>5<Enter>" +
        "<BS>50<Click 50,13><Click 50,13><Enter>");
  EXPECT_EQ(toolbox::SoundDialog(kit), 1);
  ASSERT_EQ(backend_->tones().size(), 1u);  // the refusal is silent: the sound is off
  EXPECT_EQ(backend_->tones()[0].hz, 440);
  EXPECT_EQ(backend_->tones()[0].ms, 50);
  EXPECT_EQ(kit.settings.soundDuration, 50);
  // The switch began off and was clicked twice. Had both clicks turned it, it would be off again.
  EXPECT_TRUE(kit.settings.soundOn);

  start("<BS>7<Esc>");
  EXPECT_EQ(toolbox::SoundDialog(kit), 0);
  EXPECT_EQ(kit.settings.soundFrequency, 440);
}

// Puts a small script in the place of the user's shell. The script writes the file marker_, so
// that file's presence tells whether the dialog really started it.
class CommandShellTest : public OptionDialogTest {
 protected:
  void SetUp() override {
    OptionDialogTest::SetUp();
    const char* shell = std::getenv("SHELL");
    // Copied into a string, since the pointer from getenv may not outlive a later setenv. Empty
    // stands for unset, and TearDown then removes the variable.
    oldShell_ = shell != nullptr ? shell : "";
    marker_ = (dir_ / "ran").string();
    script_ = (dir_ / "shell.sh").string();
    testsupport::writeFile(script_, "#!/bin/sh\necho ran > '" + marker_ + "'\n");
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    fs::permissions(script_, fs::perms::owner_all);
  }
  void TearDown() override {
    if (oldShell_.empty()) unsetenv("SHELL");
    else setenv("SHELL", oldShell_.c_str(), 1);
    OptionDialogTest::TearDown();
  }
  std::string oldShell_, marker_, script_;
};

TEST_F(CommandShellTest, RunsTheUsersShellAndComesBackToTheScreen) {
  setenv("SHELL", script_.c_str(), 1);
  start("<Dump><Enter>");
  EXPECT_EQ(toolbox::CommandShellDialog(kit), 1);
  expectRestored();
  EXPECT_EQ(testsupport::readFile(marker_), "ran\n");
  const std::string shown = textPicture(shots().back(), {12, 10, 69, 16});
  EXPECT_NE(shown.find("  Gestartet wird:"), std::string::npos) << shown;
  // A long path is shown by its end, so only the last 40 characters are looked for: a path of 60
  // is compared from offset 20, one of 30 in full.
  EXPECT_NE(shown.find(script_.substr(script_.size() > 40 ? script_.size() - 40 : 0)), std::string::npos)
      << shown;  // its tail
  EXPECT_NE(shown.find("  Mit exit kommen Sie zu ORVA-PC zurück."), std::string::npos) << shown;
  EXPECT_NE(shown.find("OK     Abbruch     Hilfe"), std::string::npos) << shown;
}

TEST_F(CommandShellTest, CancelledOrNotStarted) {
  setenv("SHELL", script_.c_str(), 1);
  for (const char* script : {"<Esc>", "<Click 38,15>"}) {
    start(script);
    EXPECT_EQ(toolbox::CommandShellDialog(kit), 0) << script;
    expectRestored();
  }
  EXPECT_FALSE(fs::exists(marker_));

  setenv("SHELL", (dir_ / "no-such-shell").c_str(), 1);
  // The first Enter accepts the dialog, the dump catches the message that the start failed, and
  // the second Enter closes it. The result 2 sets this apart from a cancel, 0, and a shell that
  // ran, 1.
  start("<Enter><Dump><Enter>");
  EXPECT_EQ(toolbox::CommandShellDialog(kit), 2);
  expectRestored();
  const std::string box = textPicture(shots().back(), {1, 1, 80, 25});
  EXPECT_NE(box.find("Der Befehlsinterpreter "), std::string::npos) << box;
  EXPECT_NE(box.find("konnte nicht gestartet werden."), std::string::npos) << box;

  unsetenv("SHELL");
  EXPECT_EQ(pc::commandShellPath(), "/bin/sh");
  // Only an absolute path in SHELL is taken; a relative one counts like none at all.
  setenv("SHELL", "relative/sh", 1);
  EXPECT_EQ(pc::commandShellPath(), "/bin/sh");
}

}  // namespace
