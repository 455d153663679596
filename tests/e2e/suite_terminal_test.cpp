// The suite in a real terminal, as a new user starts it: the built launcher in a fresh
// working directory under tmux, its logo, the shell with its own logo and menus, File,
// Open of the example AB.ORV in the file dialog, a dataset typed in and saved, File,
// Exit, and the terminal as it was before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../shell/dataset_test_util.h"
#include "suite_tmux.h"

namespace {

constexpr const char* kMenuHint = "Press Alt or F10 for Menu.";
constexpr const char* kEditing = "Editing data...  Esc = Exit";

TEST_F(SuiteInTmux, LauncherLogoShellMenusOpenAndExitLeaveASaneTerminal) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  std::filesystem::copy_file(std::string(ORVA_SOURCE_DIR) + "/examples/AB.ORV", path("AB.ORV"));
  startSuite("-u DISPLAY");

  // The launcher's logo waits for a key; then the shell shows its own.
  ASSERT_NO_FATAL_FAILURE(passLogos());
  std::string shell = pane();
  EXPECT_EQ(shell.find("ORVA-PC, V1.0E"), std::string::npos) << shell;
  // The mouse's text cursor stands on column 1 of row 1.
  EXPECT_EQ(shell.substr(0, shell.find('\n')), "\u2588 File  Edit  Window  Graphics  NMR  Options  F1=Help") << shell;
  EXPECT_NE(shell.find("\u2554\u2550 MAIN PARAMETERS \u2550"), std::string::npos) << shell;
  EXPECT_NE(shell.find("File:  UNTITLED.ORV"), std::string::npos) << shell;
  EXPECT_EQ(flag("alternate_on"), "1");

  // F10 opens the bar, Enter the File menu, O its Open; the dialog lists AB.ORV, Enter
  // opens it.
  ASSERT_NO_FATAL_FAILURE(fileMenu("o"));
  ASSERT_TRUE(waitFor("Select ORVA-File to load")) << pane();
  const std::string dialog = pane();
  EXPECT_NE(dialog.find("Name:  AB.ORV"), std::string::npos) << dialog;
  EXPECT_NE(dialog.find("\u2502 AB.ORV "), std::string::npos) << dialog;
  send("Enter");
  ASSERT_TRUE(waitFor("Title: AB QUARTET")) << pane();
  const std::string opened = pane();
  EXPECT_EQ(opened.find("Select ORVA-File to load"), std::string::npos) << opened;
  EXPECT_NE(opened.find("File:  " + dir_ + "/AB.ORV"), std::string::npos) << opened;

  ASSERT_NO_FATAL_FAILURE(fileMenu("x"));
  ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
  const std::string after = pane();
  EXPECT_NE(after.find("ended with 0"), std::string::npos) << after;
  EXPECT_EQ(after.find("RUN-ERROR"), std::string::npos) << after;
  // The shell handed over code 0 with its resume flag clear (the launcher then puts " 1"
  // back into CONTROL.INI and ends).
  EXPECT_EQ(get("CONTROL.INI"), " 1\r\n");
  EXPECT_EQ(get("ORVA-PC.INI").substr(get("ORVA-PC.INI").size() - 4), " 0\r\n");
  expectSaneTerminal();
}

// File, New through F10 and the menu, window 1 typed at once; PgDn to each further
// window and F5 to edit it, J(1,2) marked with Alt+F2 (as the terminal sends it); F4
// saves UNTITLED.ORV, which holds what the dataset writer writes for the same Dataset.
TEST_F(SuiteInTmux, NewDatasetTypedWindowByWindowIsSavedAsTheWriterWritesIt) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  startSuite("-u DISPLAY");
  ASSERT_NO_FATAL_FAILURE(passLogos());
  ASSERT_NO_FATAL_FAILURE(fileMenu("Enter"));  // New, the first item
  ASSERT_TRUE(waitFor(kEditing)) << pane();
  EXPECT_NE(pane().find("File:  untitled.orv"), std::string::npos) << pane();

  // Each window: the keys, then the menu hint back on row 25 once its form has ended.
  const auto typeInto = [this](const std::vector<std::string>& keys) {
    for (const std::string& k : keys)
      if (k.front() == '<') send(k.substr(1, k.size() - 2));
      else type(k);
  };
  const auto edit = [&](const char* title, const std::vector<std::string>& keys) {
    send("PgDn");
    ASSERT_TRUE(waitFor(title)) << pane();
    send("F5");
    ASSERT_TRUE(waitFor(kEditing)) << pane();
    typeInto(keys);
    ASSERT_TRUE(waitFor(kMenuHint)) << pane();
  };
  typeInto({"<Down>", "AB SPIN SYSTEM", "<Enter>", "<Enter>", "-100", "<Enter>", "500", "<Enter>", "<Enter>"});
  ASSERT_TRUE(waitFor(kMenuHint)) << pane();
  EXPECT_NE(pane().find("Title: AB SPIN SYSTEM"), std::string::npos) << pane();

  ASSERT_NO_FATAL_FAILURE(edit("ISO-VALUES/FREQUENCIES/COUPLING CONSTANTS",
                               {"<Enter>", "<Enter>", "100", "<Enter>", "130", "<Enter>", "7.5", "<M-F2>", "<Enter>"}));
  EXPECT_NE(pane().find("\u2551"
                        "1     7.500*"),
            std::string::npos)
      << pane();
  ASSERT_NO_FATAL_FAILURE(edit("DIPOLE-DIPOLE-COUPLING CONSTANTS", {"<Enter>"}));
  ASSERT_NO_FATAL_FAILURE(edit("SPECTRUM CONFIGURATION",
                               {"50", "<Enter>", "180", "<Enter>", "<Enter>", "0.5", "<Enter>", "1000", "<Enter>"}));
  EXPECT_NE(pane().find("Number of data points ............ :   1001"), std::string::npos) << pane();
  send("PgDn");  // window 5: the group stays C1
  ASSERT_TRUE(waitFor("MOLECULAR SYMMETRY")) << pane();
  ASSERT_NO_FATAL_FAILURE(edit("PERMUTATION OPERATORS", {"<Enter>", "<Enter>", "<Enter>", "<Enter>"}));
  ASSERT_NO_FATAL_FAILURE(edit("OUTPUT PARAMETERS", {"<Enter>", "Y", "<Enter>", "<Enter>", "<Enter>", "<Enter>",
                                                     "<Enter>", "<Enter>", "<Enter>"}));
  send("F4");
  ASSERT_TRUE(testsupport::waitForFile(path("UNTITLED.ORV"))) << pane();

  // Saved, so File, Exit asks nothing.
  ASSERT_NO_FATAL_FAILURE(fileMenu("x"));
  ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
  EXPECT_NE(pane().find("ended with 0"), std::string::npos) << pane();
  expectSaneTerminal();

  shell::DatasetDocument written{datasettest::typedAbDataset(), path("expected.orv"), true};
  ASSERT_TRUE(shell::WriteDataset(written).ok);
  EXPECT_EQ(get("UNTITLED.ORV"), testsupport::readFile(written.fileName));
  // The next start opens it again.
  EXPECT_TRUE(get("ORVA-PC.INI").ends_with("\r\nUNTITLED.ORV\r\n 0\r\n")) << get("ORVA-PC.INI");
}

}  // namespace
