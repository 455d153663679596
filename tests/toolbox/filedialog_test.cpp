// The file selection and save-as dialogs on a scratch directory, driven by key scripts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/support.h"
#include "kittest.h"
#include "toolbox/filedialog.h"
#include "toolbox/filelist_detail.h"

namespace {

using namespace kittest;
namespace fs = std::filesystem;

// '.' the dialog (black on grey), 'S' the focused bar and button, 'f' the input line,
// 's' shadow, 'b' the desktop.
const Legend kLegend = {{0x70, '.'}, {0x1F, 'S'}, {0x30, 'f'}, {0x08, 's'}, {0x71, 'b'}};

class FileDialogTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Under a directory named after the test, so that the directory line shows a tail of
    // a known path.
    data_ = (dir_ / ::testing::UnitTest::GetInstance()->current_test_info()->name() / "data").string();
    fs::create_directories(data_ + "/Sub");
    for (const char* name : {"ab.orv", "AB2.ORV", "Case.Orv", "zeta.ORV", "notes.txt", "M\xC3\xBCller.orv",
                             ".hidden.orv", "Sub/inner.orv"})
      testsupport::writeFile(data_ + "/" + name, "x");
    fs::create_directories(data_ + "/aDir.orv");  // a directory is listed as one, whatever its name
  }

  // Runs the file dialog on `mask` with `script`; the result, `mask` as it came back.
  toolbox::DialogResult run(const std::string& script, std::string& mask,
                            const std::string& title = "Select ORVA-File to load",
                            toolbox::FileChoice choice = toolbox::FileChoice::kAnyName) {
    drawDesktop();
    before = liveScreen();
    open(script);
    const toolbox::DialogResult result = toolbox::FileDialog(kit, mask, title, choice);
    EXPECT_TRUE(sameCells(liveScreen(), before)) << script;
    return result;
  }
  std::string mask() const { return data_ + "/*.ORV"; }

  toolbox::Kit kit;
  std::string data_;
  Snapshot before;
};

TEST_F(FileDialogTest, ListsMatchingFilesWithoutRegardToCaseThenTheDirectories) {
  std::string m = mask();
  EXPECT_EQ(run("<Dump><Esc>", m), toolbox::kDialogCancelled);
  EXPECT_EQ(m, mask());
  const Snapshot shown = shots().back();
  EXPECT_EQ(textPicture(shown, {8, 2, 75, 24}),
            "████████████████████████████████████████████████████████████████████\n"
            "█╔══════════════════ Select ORVA-File to load ══════════════════╗███\n"
            "█║                                                              ║███\n"
            "█║  Name:  ab.orv                                               ║███\n"
            "█║                                                              ║███\n"
            "█║  Verzeichnis: ...WithoutRegardToCaseThenTheDirectories/data  ║███\n"
            "█║ ┌─ *.ORV ──────────────────────────────────────────────────┐ ║███\n"
            "█║ │ ab.orv                                                   │ ║███\n"
            "█║ │ AB2.ORV                                                  │ ║███\n"
            "█║ │ Case.Orv                                                 │ ║███\n"
            "█║ │ Müller.orv                                               │ ║███\n"
            "█║ │ zeta.ORV                                                 │ ║███\n"
            "█║ │ ../                                                      │ ║███\n"
            "█║ │ aDir.orv/                                                │ ║███\n"
            "█║ │ Sub/                                                     │ ║███\n"
            "█║ │                                                          │ ║███\n"
            "█║ │                                                          │ ║███\n"
            "█║ └──────────────────────────────────────────────────────────┘ ║███\n"
            "█║                                                              ║███\n"
            "█║                   OK     Abbruch     Hilfe                   ║███\n"
            "█║                                                              ║███\n"
            "█╚══════════════════════════════════════════════════════════════╝███\n"
            "████████████████████████████████████████████████████████████████████");
  // The highlighted entry in the list, which has the focus; the input line; OK focused.
  EXPECT_EQ(attrPicture(shown, {8, 2, 75, 24}, kLegend),
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
            "b................................................................bbb\n"
            "b................................................................ssb\n"
            "b..........fffffffffffffffffffffffffffffffffffffffffffffffffff...ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b...SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS...ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "b...................SSSS.........................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "bbbssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssb");
}

TEST_F(FileDialogTest, ChoosingByKeys) {
  struct Case {
    const char* script;
    const char* chosen;  // below the data directory
  };
  const Case cases[] = {
      {"<Enter>", "ab.orv"},
      {"<Down><Down><Enter>", "Case.Orv"},
      {"<End><Up><Up><Up><Enter>", "zeta.ORV"},
      {"<Down><Down><Down><Enter>", "M\xC3\xBCller.orv"},  // the name as the file system holds it
      {"<PgDn><Home><Down><Enter>", "AB2.ORV"},
      {"z<Enter>", "zeta.ORV"},
      {"a<Enter>", "AB2.ORV"},   // the next entry beginning with 'a'
      {"aaa<Enter>", "ab.orv"},  // AB2.ORV, aDir.orv/, and round to ab.orv
      {"S<Enter><Enter>", "Sub/inner.orv"},
      {"S<Enter>.<Enter><Enter>", "ab.orv"},  // into Sub and back by ".."
  };
  for (const Case& c : cases) {
    std::string m = mask();
    ASSERT_EQ(run(c.script, m), toolbox::kDialogChosen) << c.script;
    EXPECT_EQ(m, fs::path(data_ + "/" + c.chosen).lexically_normal().string()) << c.script;
  }
}

TEST_F(FileDialogTest, ChoosingByMouse) {
  struct Case {
    const char* script;
    const char* chosen;
  };
  // List rows from row 9 (column 12-69), the input line on row 5, OK at 28-31.
  const Case cases[] = {
      {"<Click 20,9>", "ab.orv"},                  // the highlighted entry of the focused list
      {"<Click 20,11><Click 60,11>", "Case.Orv"},  // highlighted, then chosen
      {"<Click 20,11><Click 29,21>", "Case.Orv"},  // highlighted, then OK
      {"<Click 20,16><Click 20,16><Click 20,9>", "Sub/inner.orv"},
      {"<Click 20,19><Click 20,19><Click 20,8><Click 20,9>", "ab.orv"},  // a page down and up
      {"<Click 30,5><BS><BS><BS><BS>2.orv<Click 29,21>", "AB2.ORV"},     // typed, then OK
  };
  for (const Case& c : cases) {
    std::string m = mask();
    ASSERT_EQ(run(c.script, m), toolbox::kDialogChosen) << c.script;
    EXPECT_EQ(m, data_ + "/" + c.chosen) << c.script;
  }
}

TEST_F(FileDialogTest, TypingANameOrANewMask) {
  const std::string clear = "<Tab>" + formstest::repeat("<BS>", 6);
  struct Case {
    std::string script;
    std::string chosen;
  };
  const Case cases[] = {
      {clear + "CASE.ORV<Enter>", "Case.Orv"},  // an existing file, whatever the case typed
      {clear + "new.orv<Enter>", "new.orv"},    // a new name comes back as typed
      {clear + "*.txt<Enter><Enter>", "notes.txt"},
      {clear + "sub<Enter><Enter>", "Sub/inner.orv"},
      {clear + "Sub/*<Enter><Enter>", "Sub/inner.orv"},
      {clear + "Sub/../zeta.orv<Enter>", "zeta.ORV"},
      {clear + data_ + "/Sub/inner.orv<Enter>", "Sub/inner.orv"},
      {"<Tab><Down><Enter>", "AB2.ORV"},                        // Down in the input line moves the list
      {"<Down><Down><Down><Tab><Enter>", "M\xC3\xBCller.orv"},  // the entry's own bytes
  };
  for (const Case& c : cases) {
    std::string m = mask();
    ASSERT_EQ(run(c.script, m), toolbox::kDialogChosen) << c.script;
    EXPECT_EQ(m, data_ + "/" + c.chosen) << c.script;
  }

  std::string m = mask();
  run(clear + "*.txt<Enter><Dump><Esc>", m);
  EXPECT_EQ(textPicture(shots().back(), {11, 5, 40, 5}), " Name:  notes.txt             ");
  EXPECT_EQ(textPicture(shots().back(), {11, 8, 40, 13}),
            "┌─ *.txt ─────────────────────\n"
            "│ notes.txt                   \n"
            "│ ../                         \n"
            "│ aDir.orv/                   \n"
            "│ Sub/                        \n"
            "│                             ");
}

// The Name line holds the highlighted file's name selected: the first character typed
// replaces it, the cursor keys and Backspace keep it for editing, Del removes it. What is
// typed is taken in the dialog's directory unless it is absolute.
TEST_F(FileDialogTest, ATypedNameReplacesTheProposedOneOrEditsIt) {
  struct Case {
    std::string script;
    std::string chosen;  // below the data directory
  };
  const Case cases[] = {
      {"<Tab>AB2.ORV<Enter>", "AB2.ORV"},        // replaced, not appended
      {"<Tab>zeta.orv<Enter>", "zeta.ORV"},      // an existing file whatever the case
      {"<Tab>new.orv<Enter>", "new.orv"},        // a new name, exactly as typed
      {"<Tab><Home>Sub/<Enter>", "Sub/ab.orv"},  // Home keeps the name: edited in front
      {"<Tab><End>.bak<Enter>", "ab.orv.bak"},   // End keeps it: edited behind
      {"<Tab><Left>x<Enter>", "ab.orxv"},
      {"<Tab><BS><BS>v<Enter>", "ab.ov"},                            // Backspace edits it
      {"<Tab><Del>b.orv<Enter>", "b.orv"},                           // Del removes it
      {"<Tab>Sub/inner.orv<Enter>", "Sub/inner.orv"},                // relative to the dialog's directory
      {"<Tab>Sub<Enter>../zeta.orv<Enter>", "zeta.ORV"},             // relative to the directory opened
      {"<Tab>" + data_ + "/Sub/inner.orv<Enter>", "Sub/inner.orv"},  // absolute
      {"<Tab>*.txt<Enter><Enter>", "notes.txt"},                     // a typed mask lists its files
      {"<Down><Tab>x<Tab><Tab>case.orv<Enter>", "Case.Orv"},         // Tab back selects it again
  };
  for (const Case& c : cases) {
    std::string m = mask();
    ASSERT_EQ(run(c.script, m), toolbox::kDialogChosen) << c.script;
    EXPECT_EQ(m, data_ + "/" + c.chosen) << c.script;
  }
}

// The selected name in the list's focused colour, the cursor behind it; a cursor key
// ends the selection.
TEST_F(FileDialogTest, TheProposedNameShowsSelected) {
  std::string m = mask();
  run("<Tab><Dump><Right><Dump><Esc>", m);
  ASSERT_EQ(shots().size(), 2u);
  EXPECT_EQ(attrPicture(shots()[0], {19, 5, 28, 5}, kLegend), "SSSSSSffff");
  EXPECT_EQ(dumps()[0].cursorCol, 25);
  EXPECT_EQ(attrPicture(shots()[1], {19, 5, 28, 5}, kLegend), "ffffffffff");
}

// Where only an existing file may be chosen (a tool's input), a name that is not there
// is refused below the Name line and the dialog stays; the next key clears the line.
TEST_F(FileDialogTest, AnInputDialogRefusesAMissingName) {
  std::string m = mask();
  EXPECT_EQ(run("<Tab>nosuch.orv<Enter><Dump>x<Dump><BS>AB2.ORV<Enter>", m,
                "Select dataset for the simulation:", toolbox::FileChoice::kExisting),
            toolbox::kDialogChosen);
  EXPECT_EQ(m, data_ + "/AB2.ORV");
  ASSERT_EQ(shots().size(), 2u);
  EXPECT_EQ(textPicture(shots()[0], {11, 5, 60, 6}),
            " Name:  nosuch.orv                                \n"
            "        Datei nicht gefunden: nosuch.orv          ");
  EXPECT_EQ(textPicture(shots()[1], {11, 6, 60, 6}), std::string(50, ' '));
  EXPECT_EQ(backend_->tones().size(), 1u);
  // Where any name is taken, the same name is the chosen file.
  m = mask();
  EXPECT_EQ(run("<Tab>nosuch.orv<Enter>", m), toolbox::kDialogChosen);
  EXPECT_EQ(m, data_ + "/nosuch.orv");
}

TEST_F(FileDialogTest, CancelledOrRefused) {
  for (const char* script : {"<Esc>", "<Click 38,21>", "<Down><Tab>x<Esc>"}) {
    std::string m = mask();
    EXPECT_EQ(run(script, m), toolbox::kDialogCancelled) << script;
    EXPECT_EQ(m, mask());
  }
  // Refused keys beep with the kit's warning sound, and not at all when it is off.
  std::string m = mask();
  run("q<Tab>" + formstest::repeat("<BS>", 6) + "<Enter><Esc>", m);
  ASSERT_EQ(backend_->tones().size(), 2u);
  EXPECT_EQ(backend_->tones()[0].hz, 1000);
  EXPECT_EQ(backend_->tones()[0].ms, 200);
  kit.settings.soundOn = false;
  run("q<Esc>", m);
  EXPECT_TRUE(backend_->tones().empty());
}

TEST_F(FileDialogTest, AMissingDirectoryGivesTwoAndTheFailureNamesIt) {
  const struct {
    std::string mask, directory;
    int error;
  } cases[] = {{data_ + "/missing/*.ORV", data_ + "/missing", 2}, {data_ + "/ab.orv/*.ORV", data_ + "/ab.orv", 3}};
  for (const auto& c : cases) {
    std::string m = c.mask;
    EXPECT_EQ(run("", m), toolbox::kDialogFailed) << c.mask;
    EXPECT_EQ(m, c.mask);
    const toolbox::DialogFailure failure = toolbox::FileDialogFailure(c.mask);
    EXPECT_EQ(failure.directory, c.directory);
    EXPECT_EQ(failure.error, c.error);
  }
  EXPECT_EQ(toolbox::FileDialogFailure(mask()).error, 0);
}

TEST_F(FileDialogTest, AnUnreadableDirectoryGivesTwoAndIsNotOpenedFromInside) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  fs::permissions(data_ + "/Sub", fs::perms::none);
  std::string m = data_ + "/Sub/*.ORV";
  EXPECT_EQ(run("", m), toolbox::kDialogFailed);
  EXPECT_EQ(toolbox::FileDialogFailure(m).directory, data_ + "/Sub");
  EXPECT_EQ(toolbox::FileDialogFailure(m).error, 5);  // access denied
  // Opened from inside the dialog, it beeps and the list stays.
  m = mask();
  EXPECT_EQ(run("<End><Enter><Home><Enter>", m), toolbox::kDialogChosen);
  EXPECT_EQ(m, data_ + "/ab.orv");
  EXPECT_EQ(backend_->tones().size(), 1u);
  fs::permissions(data_ + "/Sub", fs::perms::owner_all);
}

TEST_F(FileDialogTest, AConcreteNameIsPreselectedAndADirectoryListsAll) {
  std::string m = data_ + "/CASE.ORV";
  EXPECT_EQ(run("<Dump><Enter>", m), toolbox::kDialogChosen);
  EXPECT_EQ(m, data_ + "/Case.Orv");
  EXPECT_EQ(textPicture(shots().back(), {11, 5, 30, 5}), " Name:  Case.Orv    ");
  EXPECT_EQ(textPicture(shots().back(), {11, 8, 30, 11}),
            "┌─ *.ORV ───────────\n"
            "│ ab.orv            \n"
            "│ AB2.ORV           \n"
            "│ Case.Orv          ");
  EXPECT_EQ(attrPicture(shots().back(), {12, 11, 20, 11}, kLegend), "SSSSSSSSS");

  m = data_;
  EXPECT_EQ(run("<End><Up><Up><Up><Up><Enter>", m), toolbox::kDialogChosen);
  EXPECT_EQ(m, data_ + "/notes.txt");
}

TEST_F(FileDialogTest, LongPathsComeBackWholeAndShowByTheirTail) {
  std::string deep = data_;
  while (deep.size() < 300) deep += "/a-rather-long-directory-name";
  fs::create_directories(deep);
  testsupport::writeFile(deep + "/deep.orv", "x");
  std::string m = deep + "/*.orv";
  EXPECT_EQ(run("<Dump><Enter>", m), toolbox::kDialogChosen);
  EXPECT_EQ(m, deep + "/deep.orv");
  EXPECT_EQ(textPicture(shots().back(), {12, 7, 71, 7}),
            "Verzeichnis: ...irectory-name/a-rather-long-directory-name  ");
}

TEST_F(FileDialogTest, EveryTitleOfTheShellFitsTheFrame) {
  const std::string titles[] = {
      "Select ORVA-File to load",
      "Select Lorentz spectrum to load",
      "Printing report file:",
      "Select symmetry group",
      "Select dataset for the simulation:",
      "Select frequency data file for Kelbo:",
      "Select frequency data file for Dunora:",
      "Select spectrum number  1 to connect :",
      "Select spectrum number 10 to connect :",
      "Select Nubaron file for conversion:",
      "Select report file to view/edit:",
  };
  for (const std::string& title : titles) {
    std::string m = mask();
    run("<Dump><Esc>", m, title);
    const std::string top = textPicture(shots().back(), {9, 3, 72, 3});
    EXPECT_NE(top.find("═ " + title + " ═"), std::string::npos) << top;
  }
  // A title wider than the frame is cut inside it.
  std::string m = mask();
  run("<Dump><Esc>", m, std::string(100, 'T'));
  EXPECT_EQ(textPicture(shots().back(), {8, 3, 73, 3}), "█╔ " + std::string(60, 'T') + " ╗█");
}

// The save-as dialog: '.' the dialog, 'f' the input line, 'S' the OK button and the
// selected name.
class SaveAsTest : public FileDialogTest {
 protected:
  toolbox::DialogResult runSaveAs(const std::string& script, std::string& name,
                                  const toolbox::WrittenName& written = {}) {
    drawDesktop();
    before = liveScreen();
    open(script);
    const toolbox::DialogResult result = toolbox::SaveAsDialog(kit, name, written);
    EXPECT_TRUE(sameCells(liveScreen(), before)) << script;
    return result;
  }
};

TEST_F(SaveAsTest, ShowsTheNameAndTakesItOrATypedOne) {
  std::string name = data_ + "/untitled.orv";
  EXPECT_EQ(runSaveAs("<Dump><Enter>", name), toolbox::kDialogChosen);
  EXPECT_EQ(name, data_ + "/untitled.orv");
  const Snapshot shown = shots().back();
  EXPECT_EQ(textPicture(shown, {8, 9, 75, 17}),
            "████████████████████████████████████████████████████████████████████\n"
            "█╔══════════════════════ Speichern unter ═══════════════════════╗███\n"
            "█║                                                              ║███\n"
            "█║  Name:  howsTheNameAndTakesItOrATypedOne/data/untitled.orv   ║███\n"
            "█║                                                              ║███\n"
            "█║                   OK     Abbruch     Hilfe                   ║███\n"
            "█║                                                              ║███\n"
            "█╚══════════════════════════════════════════════════════════════╝███\n"
            "████████████████████████████████████████████████████████████████████");
  EXPECT_EQ(attrPicture(shown, {8, 9, 75, 17}, kLegend),
            "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\n"
            "b................................................................bbb\n"
            "b................................................................ssb\n"
            "b..........SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSf...ssb\n"
            "b................................................................ssb\n"
            "b...................SSSS.........................................ssb\n"
            "b................................................................ssb\n"
            "b................................................................ssb\n"
            "bbbssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssb");

  name = "x.orv";
  EXPECT_EQ(runSaveAs("<Enter>", name), toolbox::kDialogChosen);
  EXPECT_EQ(name, (fs::current_path() / "x.orv").string());
  name = data_ + "/M\xC3\xBCller.orv";
  EXPECT_EQ(runSaveAs("<Click 29,14>", name), toolbox::kDialogChosen);
  EXPECT_EQ(name, data_ + "/M\xC3\xBCller.orv");
}

TEST_F(SaveAsTest, NamesLongerThan128CharactersComeBackWhole) {
  const std::string longName = std::string(150, 'n') + ".orv";
  std::string name = data_ + "/" + longName;
  EXPECT_EQ(runSaveAs("<Dump><Enter>", name), toolbox::kDialogChosen);
  EXPECT_EQ(name, data_ + "/" + longName);
  // The line shows the name's end with the cursor after it.
  EXPECT_EQ(textPicture(shots().back(), {19, 12, 69, 12}), std::string(46, 'n') + ".orv ");
  EXPECT_EQ(dumps().back().cursorCol, 69);

  name = data_ + "/untitled.orv";
  EXPECT_EQ(runSaveAs(formstest::repeat("<BS>", 12) + longName + "<Enter>", name), toolbox::kDialogChosen);
  EXPECT_EQ(name, data_ + "/" + longName);
}

TEST_F(SaveAsTest, CancelledRefusedOrFailed) {
  const std::string given = data_ + "/untitled.orv";
  for (const char* script : {"<Esc>", "<Click 38,14>", "<BS>x<Esc>"}) {
    std::string name = given;
    EXPECT_EQ(runSaveAs(script, name), toolbox::kDialogCancelled) << script;
    EXPECT_EQ(name, given);
  }
  // Empty, wildcards, a directory: beeps, the dialog stays.
  std::string name = data_ + "/Sub";
  EXPECT_EQ(runSaveAs("<Enter>" + formstest::repeat("<BS>", 3) + "*.orv<Enter>" + formstest::repeat("<BS>", 5) +
                          "<Enter><Esc>",
                      name),
            toolbox::kDialogCancelled);
  EXPECT_EQ(backend_->tones().size(), 3u);
  name = data_ + "/missing/x.orv";
  EXPECT_EQ(runSaveAs("<Enter>", name), toolbox::kDialogFailed);
  EXPECT_EQ(name, data_ + "/missing/x.orv");
}

// A typed name replaces the proposed one and is taken in the dialog's directory (that of
// the proposed name) unless it is absolute; the cursor keys keep the name for editing.
TEST_F(SaveAsTest, ATypedNameReplacesTheProposedOneInItsDirectory) {
  const struct {
    std::string script;
    std::string chosen;
  } cases[] = {
      {"NEW1<Enter>", data_ + "/NEW1"},
      {"ab.v2.orv<Enter>", data_ + "/ab.v2.orv"},
      {"Sub/x.orv<Enter>", data_ + "/Sub/x.orv"},
      {"../up.orv<Enter>", fs::path(data_).parent_path().string() + "/up.orv"},
      {data_ + "/Sub/abs.orv<Enter>", data_ + "/Sub/abs.orv"},
      {"<End><BS><BS><BS>dat<Enter>", data_ + "/ab.dat"},
  };
  for (const auto& c : cases) {
    std::string name = data_ + "/ab.orv";
    ASSERT_EQ(runSaveAs(c.script, name), toolbox::kDialogChosen) << c.script;
    EXPECT_EQ(name, c.chosen) << c.script;
  }
}

// The file to be written (by the caller's rule, here the extension made ".ORV") is asked
// about when it is another existing file than the one the name came from: yes takes the
// name, no goes back to the Name line. Its own file, a new one or a directory are not
// asked about.
TEST_F(SaveAsTest, AnotherExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const toolbox::WrittenName orv = [](const std::string& path) {
    const std::size_t slash = path.rfind('/'), dot = path.rfind('.');
    return (dot != std::string::npos && dot > slash ? path.substr(0, dot) : path) + ".ORV";
  };
  const std::string own = data_ + "/ab.orv";
  const struct {
    std::string script;
    toolbox::DialogResult result;
    std::string chosen;  // empty: unchanged
  } cases[] = {
      {"AB2<Enter>Y", toolbox::kDialogChosen, data_ + "/AB2"},
      {"AB2<Enter>N<Esc>", toolbox::kDialogCancelled, ""},
      {"AB2<Enter>N<BS><BS><BS>NEW1<Enter>", toolbox::kDialogChosen, data_ + "/NEW1"},
      {"<Enter>", toolbox::kDialogChosen, own},                  // ab.ORV: its own file
      {"NEW1<Enter>", toolbox::kDialogChosen, data_ + "/NEW1"},  // NEW1.ORV: a new file
      {"aDir<Enter>", toolbox::kDialogChosen, data_ + "/aDir"},  // aDir.orv/: no file
  };
  for (const auto& c : cases) {
    std::string name = own;
    ASSERT_EQ(runSaveAs(c.script, name, orv), c.result) << c.script;
    EXPECT_EQ(name, c.chosen.empty() ? own : c.chosen) << c.script;
  }
  EXPECT_EQ(backend_->tones().size(), 0u);
  // The question as it shows over the dialog; No leaves the typed name in the Name line.
  std::string name = own;
  runSaveAs("AB2<Enter><Dump>N<Dump><Esc>", name, orv);
  ASSERT_EQ(shots().size(), 2u);
  EXPECT_NE(textPicture(shots()[0], {1, 1, 80, 25}).find("AB2.ORV exists. Replace it? (Y/N)"), std::string::npos)
      << textPicture(shots()[0], {1, 1, 80, 25});
  EXPECT_EQ(textPicture(shots()[1], {12, 12, 30, 12}), "Name:  AB2         ");
  EXPECT_EQ(testsupport::readFile(data_ + "/AB2.ORV"), "x");
}

}  // namespace
