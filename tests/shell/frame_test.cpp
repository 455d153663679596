// The shell's frame in this process, on a headless screen typing a key script into the
// kit's dialogs: the dataset files that cannot be read or written, the names that File,
// Open and Save As take, the FileIndicator of long paths, the menu commands' states.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "dataset_test_util.h"
#include "platform/core/dosfile.h"
#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/text/textsession.h"
#include "headless_typing.h"
#include "shell/frame/frame.h"
#include "shell/frame/menutable.h"
#include "toolbox/input.h"

namespace {

using datasettest::readFile;
using datasettest::writeFile;
using screentest::liveScreen;
using screentest::picture;
using screentest::repeat;
using screentest::Snapshot;
using testsupport::textPicture;

const std::string kPastLogo = "<Wait 6000>";

std::string exampleFile(const std::string& name) { return std::string(ORVA_SOURCE_DIR) + "/examples/" + name; }

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old != nullptr) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
    pc::clearKeyQueue();
    pc::screen() = pc::TextScreen();
  }
  // `name` in a directory three long-named levels deep, made for it.
  std::string deepFile(const std::string& name) const {
    std::filesystem::path deep = dir.path();
    for (const char* part : {"a-directory-with-a-long-name", "and-another-one-below-it", "and-a-third-one"})
      deep /= part;
    std::filesystem::create_directories(deep);
    return (deep / name).string();
  }
  void TearDown() override {
    unsetenv("ORVA_SCREEN");
    unsetenv("ORVA_GRAPHICS_ADAPTER");
    std::filesystem::current_path(oldDir_);
    if (oldConfig_.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
  }

  // Runs `action` on a headless screen that types `keys`; the pictures of its <Dump>s.
  template <class Action>
  std::vector<Snapshot> typing(const std::string& keys, Action action) {
    return screentest::typing(dir.file("screen.dump"), keys, action);
  }

  // The shell started past its logo, then `action`.
  template <class Action>
  std::vector<Snapshot> started(shell::Shell& s, const std::string& keys, Action action) {
    return typing(kPastLogo + keys, [&] {
      shell::StartShell(s, dir.file("bin/"));
      action();
    });
  }

  // The keys that type `path` into a dialog's Name line over the `held` characters it
  // holds (Backspace on an empty line does nothing), and take it.
  static std::string typeName(std::size_t held, const std::string& path) {
    std::string keys;
    for (std::size_t i = 0; i < held; ++i) keys += "<BS>";
    return keys + path + "<Enter>";
  }
  // File, Open's dialog: from its list to the Name line, which holds a file's name or
  // the pattern, then `path` typed there.
  static std::string openByName(const std::string& path) { return "<Tab>" + typeName(20, path); }

  datasettest::ScratchDir dir;

 private:
  std::filesystem::path oldDir_;
  std::string oldConfig_;
};

// The dataset's name typed into the dialog, whole; the dialog's mask afterwards lies in
// the dataset's directory.
TEST_F(FrameTest, OpenReadsTheDatasetAndShowsItsWindowAndName) {
  shell::Shell s;
  std::vector<Snapshot> d =
      started(s, "<Dump>" + openByName(exampleFile("AB.ORV")), [&] { shell::DispatchCommand(s, shell::kCmdOpen); });
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(textPicture(d[0], {9, 3, 72, 5}, true), picture(R"(
╔══════════════════ Select ORVA-File to load ══════════════════╗
║                                                              ║
║  Name:  *.ORV                                                ║)"));
  EXPECT_EQ(s.document.fileName, exampleFile("AB.ORV"));
  EXPECT_FALSE(s.document.modified);
  EXPECT_EQ(s.document.data.title.substr(0, 11), "AB QUARTET ");
  EXPECT_EQ(s.settings.dataDirectory, std::string(ORVA_SOURCE_DIR) + "/examples/");
  EXPECT_EQ(s.FileDialogMask, std::string(ORVA_SOURCE_DIR) + "/examples/*.ORV");
  const Snapshot screen = liveScreen();
  EXPECT_EQ(textPicture(screen, {3, 8, 40, 8}, true), "Title: AB QUARTET");
  EXPECT_EQ(textPicture(screen, {1, 25, 80, 25}, true),
            "  Press Alt or F10 for Menu." +
                std::string(79 - 28 - std::string("File:  " + exampleFile("AB.ORV")).size(), ' ') +
                "File:  " + exampleFile("AB.ORV"));
}

// A damaged dataset is named with its line in a message box; the open dataset stays.
TEST_F(FrameTest, OpenOfADamagedDatasetSaysWhereAndKeepsTheDataset) {
  const std::string damaged = dir.file("BAD.ORV");
  writeFile(damaged, datasettest::crlf({" 1 192 TITLE", "     0.000  1000.000     0.001", " x 1 1  C1"}));
  shell::Shell s;
  const std::string keys = openByName(exampleFile("AB.ORV")) + openByName(damaged) + "<Dump><Enter>";
  std::vector<Snapshot> d = started(s, keys, [&] {
    shell::DispatchCommand(s, shell::kCmdOpen);
    shell::DispatchCommand(s, shell::kCmdOpen);
  });
  ASSERT_EQ(d.size(), 1u);
  const std::string box = textPicture(d[0], {1, 10, 80, 14}, true);
  // Too long for one line of the box: the path stands on its own.
  EXPECT_NE(box.find(damaged + ","), std::string::npos) << box;
  EXPECT_NE(box.find("line 3: number of spins"), std::string::npos) << box;
  EXPECT_EQ(s.document.fileName, exampleFile("AB.ORV"));
  EXPECT_EQ(s.document.data.title.substr(0, 11), "AB QUARTET ");
  EXPECT_EQ(s.document.data.spinCount, 2);
  EXPECT_NE(textPicture(liveScreen(), {1, 25, 80, 25}, true).find("File:  " + exampleFile("AB.ORV")),
            std::string::npos);
}

// The shell reads a dataset's fields as the engine does: 1.0E2 in the frequency of spin
// 1 is 100 in window 2, and 12abc is refused with its line and columns, the dataset
// open before staying.
TEST_F(FrameTest, OpenReadsEachFieldAsTheEngineDoes) {
  std::string ab = readFile(exampleFile("AB.ORV"));
  const std::string field = "      100.00000";
  const std::size_t at = ab.find(" 1 1 " + field) + 5;
  const std::string exponent = ab.replace(at, field.size(), "          1.0E2");
  writeFile(dir.file("EXP.ORV"), exponent);
  writeFile(dir.file("BAD.ORV"), ab.replace(at, field.size(), "          12abc"));
  shell::Shell s;
  const std::string keys = openByName(exampleFile("AB.ORV")) + openByName(dir.file("BAD.ORV")) + "<Dump><Enter>" +
                           openByName(dir.file("EXP.ORV"));
  std::vector<Snapshot> d = started(s, keys, [&] {
    shell::DispatchCommand(s, shell::kCmdOpen);
    shell::DispatchCommand(s, shell::kCmdOpen);
    EXPECT_EQ(s.document.fileName, exampleFile("AB.ORV"));
    EXPECT_EQ(static_cast<long double>(s.document.data.frequencyAndJ[0][2]), 120.0L);
    shell::DispatchCommand(s, shell::kCmdOpen);
    shell::DispatchCommand(s, shell::kCmdFrequencies);
  });
  ASSERT_EQ(d.size(), 1u);
  const std::string box = textPicture(d[0], {1, 9, 80, 16}, true);
  EXPECT_NE(box.find("line 7"), std::string::npos) << box;
  EXPECT_NE(box.find("columns 6-20"), std::string::npos) << box;
  EXPECT_EQ(s.document.fileName, dir.file("EXP.ORV"));
  EXPECT_EQ(textPicture(liveScreen(), {50, 5, 66, 6}, true), "w(1):    100.000\nw(2):    120.000");
}

// Leaving the spectrum table brings back the data window and the FileIndicator with
// the menu hint.
TEST_F(FrameTest, TableLeftWithEscShowsTheDataWindowAndFileIndicatorAgain) {
  const std::string xyp = dir.file("AB.XYP");
  writeFile(xyp, datasettest::crlf(
                     {"     2", "AB QUARTET", "       80.00000        0.00000", "      140.00000        1.00000"}));
  shell::Shell s;
  started(s, openByName(exampleFile("AB.ORV")) + "<Esc>", [&] {
    shell::DispatchCommand(s, shell::kCmdOpen);
    ASSERT_TRUE(shell::ReadXyFile(xyp, s.viewer).ok);
    shell::DispatchCommand(s, shell::kCmdTable);
  });
  const Snapshot screen = liveScreen();
  EXPECT_EQ(textPicture(screen, {3, 8, 40, 8}, true), "Title: AB QUARTET");
  EXPECT_EQ(textPicture(screen, {1, 25, 80, 25}, true),
            "  Press Alt or F10 for Menu." +
                std::string(79 - 28 - std::string("File:  " + exampleFile("AB.ORV")).size(), ' ') +
                "File:  " + exampleFile("AB.ORV"));
}

// Without a graphics screen the viewer says so over the menus' screen, which then stands
// again: the desktop, the data window, the hint and the FileIndicator.
TEST_F(FrameTest, DisplayWithoutAGraphicsScreenComesBackToTheMenusScreen) {
  setenv("ORVA_SCREEN", "headless", 1);
  setenv("ORVA_GRAPHICS_ADAPTER", "unsupported", 1);
  shell::Shell s;
  std::vector<Snapshot> d = started(s, "<Dump><Enter>", [&] { shell::DisplaySpectrum(s); });
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(textPicture(d[0], {1, 9, 80, 17}, true).find("The spectrum cannot be shown:"), std::string::npos)
      << textPicture(d[0], {1, 9, 80, 17}, true);
  const Snapshot screen = liveScreen();
  EXPECT_EQ(textPicture(screen, {1, 2, 80, 3}, true),
            repeat("█", 80) + "\n╔═ MAIN PARAMETERS " + repeat("═", 60) + "╗");
  EXPECT_EQ(textPicture(screen, {1, 24, 80, 24}, true), repeat("█", 80));
  EXPECT_EQ(textPicture(screen, {1, 25, 80, 25}, true),
            "  Press Alt or F10 for Menu." + std::string(32, ' ') + "File:  UNTITLED.ORV");
}

// Row 25 keeps what the last command left there: after a save the FileIndicator alone,
// also when another window is shown; Close leaves the empty desktop and the hint, where
// PgDn shows nothing; New brings the window and both texts back.
TEST_F(FrameTest, RowTwentyFiveAndTheDesktopFollowTheCommands) {
  shell::Shell s;
  std::vector<std::string> rows;
  started(s, "<Esc>", [&] {
    const auto shown = [&rows] {
      const Snapshot screen = liveScreen();
      rows.push_back(textPicture(screen, {1, 3, 80, 3}, true) + "|" + textPicture(screen, {1, 25, 80, 25}, true));
    };
    shell::HandleHotKey(s, 318);  // F4
    shown();
    shell::HandleHotKey(s, 337);  // PgDn
    shown();
    shell::DispatchCommand(s, shell::kCmdClose);
    shown();
    shell::HandleHotKey(s, 337);
    shown();
    shell::DispatchCommand(s, shell::kCmdNew);  // its window read at once, left with Esc
    shown();
  });
  const std::string desktop = repeat("█", 80);
  const std::string hint = "  Press Alt or F10 for Menu.";
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                "╔═ MAIN PARAMETERS " + repeat("═", 60) + "╗|" + std::string(60, ' ') + "File:  UNTITLED.ORV",
                "╔═ ISO-VALUES/FREQUENCIES/COUPLING CONSTANTS" + repeat("═", 35) + "╗|" + std::string(60, ' ') +
                    "File:  UNTITLED.ORV",
                desktop + "|" + hint,
                desktop + "|" + hint,
                "╔═ MAIN PARAMETERS " + repeat("═", 60) + "╗|" + hint + std::string(32, ' ') + "File:  untitled.orv",
            }));
  EXPECT_TRUE(std::filesystem::exists(dir.file("UNTITLED.ORV")));
}

// Esc in a launch window leaves the empty desktop, the hint and the FileIndicator; the
// dataset stays open, and PgDn shows the next window on the desktop.
TEST_F(FrameTest, EscInALaunchWindowLeavesTheDesktopEmptyUntilAWindowIsShown) {
  writeFile(dir.file("RUN1.EXP"), "");
  shell::Shell s;
  std::vector<std::string> rows;
  started(s, openByName(dir.file("RUN1.EXP")) + "<Esc>", [&] {
    const auto shown = [&rows] {
      const Snapshot screen = liveScreen();
      rows.push_back(textPicture(screen, {1, 3, 80, 3}, true) + "|" + textPicture(screen, {1, 25, 80, 25}, true));
    };
    shell::DispatchCommand(s, shell::kCmdConverter);
    shown();
    shell::HandleHotKey(s, 337);  // PgDn
    shown();
  });
  const std::string row25 = "  Press Alt or F10 for Menu." + std::string(32, ' ') + "File:  UNTITLED.ORV";
  EXPECT_EQ(rows, (std::vector<std::string>{
                      repeat("█", 80) + "|" + row25,
                      "╔═ ISO-VALUES/FREQUENCIES/COUPLING CONSTANTS" + repeat("═", 35) + "╗|" + row25,
                  }));
  EXPECT_TRUE(s.datasetOpen);
  EXPECT_FALSE(std::filesystem::exists(dir.file("JOVK.INI")));
}

TEST_F(FrameTest, LongPathShowsItsTailRightOfTheHint) {
  const std::string path = deepFile("AB.ORV");
  std::filesystem::copy_file(exampleFile("AB.ORV"), path);
  ASSERT_GT(path.size(), 72u);
  shell::Shell s;
  started(s, openByName(path), [&] { shell::DispatchCommand(s, shell::kCmdOpen); });
  const std::string tail = path.substr(path.size() - 40);
  EXPECT_EQ(textPicture(liveScreen(), {1, 25, 80, 25}, true), "  Press Alt or F10 for Menu. File:  ..." + tail);
  EXPECT_EQ(shell::ClippedFileIndicator("File:  " + path), "File:  ..." + tail);
  EXPECT_EQ(shell::ClippedFileIndicator("File:  short.orv"), "File:  short.orv");
}

TEST_F(FrameTest, SaveThatFailsSaysSoAndKeepsTheDatasetModified) {
  shell::Shell s;
  std::vector<Snapshot> d = started(s, "<Dump><Enter>", [&] {
    s.document.fileName = dir.file("no-such-dir/x.orv");
    s.document.modified = true;
    shell::HandleHotKey(s, toolbox::KeyCode(pc::fKey(4)));
  });
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(textPicture(d[0], {1, 9, 80, 15}, true).find(dir.file("no-such-dir/X.ORV") + ":"), std::string::npos)
      << textPicture(d[0], {1, 9, 80, 15}, true);
  EXPECT_TRUE(s.document.modified);
}

// A path too long for the box stands on a line of its own, cut at its front; the reason
// follows whole.
TEST_F(FrameTest, SaveFailureWithALongPathShowsTheReason) {
  const std::string path = deepFile("CASE.ORV");
  ASSERT_GT(path.size(), 76u);
  shell::Shell s;
  std::vector<Snapshot> d = started(s, "<Dump><Enter>", [&] {
    s.document.fileName = path;
    s.document.modified = true;
    pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? ENOSPC : 0; });
    shell::HandleHotKey(s, toolbox::KeyCode(pc::fKey(4)));
    pc::setFileFaultHook({});
  });
  ASSERT_EQ(d.size(), 1u);
  const std::string shown = textPicture(d[0], {1, 1, 80, 25}, true);
  const std::string tail = path.substr(path.size() - 72) + ":";
  for (const std::string& line :
       {std::string("Cannot save"), "..." + tail, std::string("the disk cannot be written (full?)")})
    EXPECT_NE(shown.find(" " + line + " "), std::string::npos) << line << "\n" << shown;
  EXPECT_TRUE(s.document.modified);
}

// Save As takes the name typed in its dialog, and keeps it only when the dataset was
// written there: a directory that does not exist gives the dialog's error box, a file
// that cannot be written the writer's message (NEW.ORV, the name the writer gives
// new.orv, is a directory); the FileIndicator shows the name as written.
TEST_F(FrameTest, SaveAsTakesTheNewNameOnlyWhenWritten) {
  std::filesystem::create_directory(dir.file("NEW.ORV"));
  const std::size_t held = std::string("untitled.orv").size();
  const std::string keys = typeName(held, dir.file("gone/new.orv")) + "<Dump><Enter>" +
                           typeName(held, dir.file("new.orv")) + "<Dump><Enter>" + typeName(held, dir.file("good.orv"));
  shell::Shell s;
  std::vector<std::string> names;
  std::vector<Snapshot> d = started(s, keys, [&] {
    for (int i = 0; i < 3; ++i) {
      shell::DispatchCommand(s, shell::kCmdSaveAs);
      names.push_back(s.document.fileName);
    }
  });
  ASSERT_EQ(d.size(), 2u);
  EXPECT_NE(textPicture(d[0], {1, 9, 80, 16}, true).find(">>>  An ERROR has occurred <<<"), std::string::npos)
      << textPicture(d[0], {1, 9, 80, 16}, true);
  EXPECT_NE(textPicture(d[1], {1, 9, 80, 16}, true).find("Cannot save " + dir.file("NEW.ORV")), std::string::npos)
      << textPicture(d[1], {1, 9, 80, 16}, true);
  EXPECT_EQ(names, (std::vector<std::string>{"untitled.orv", "untitled.orv", dir.file("GOOD.ORV")}));
  EXPECT_EQ(readFile(dir.file("GOOD.ORV")), datasettest::crlf(datasettest::newDatasetLines()));
  EXPECT_NE(textPicture(liveScreen(), {1, 25, 80, 25}, true).find("File:  " + dir.file("GOOD.ORV")), std::string::npos);
}

// The dataset that ORVA-PC.INI names cannot be read: the message says where, and the
// open file is a new one, so that a save does not write over the damaged file.
TEST_F(FrameTest, StartWithADamagedDatasetOpensUntitled) {
  writeFile("CASE.ORV", datasettest::crlf({" 1 192 TITLE", "  bad"}));
  shell::ShellSettings settings;
  settings.datasetFileName = "CASE.ORV";
  settings.resumeFlag = 1;
  ASSERT_TRUE(shell::SaveShellSettings(settings, 0).ok);
  shell::Shell s;
  std::vector<Snapshot> d = typing("<Wait 100><Dump><Enter>", [&] { shell::StartShell(s, dir.file("bin/")); });
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(textPicture(d[0], {1, 9, 80, 15}, true).find("CASE.ORV, line 2"), std::string::npos)
      << textPicture(d[0], {1, 9, 80, 15}, true);
  EXPECT_EQ(s.document.fileName, "untitled.orv");
  EXPECT_EQ(textPicture(liveScreen(), {61, 25, 79, 25}, true), "File:  UNTITLED.ORV");
}

// The shadow and double-frame items toggle their marks and the kit's look.
TEST_F(FrameTest, ShadowAndDoubleFrameMarks) {
  shell::Shell s;
  started(s, "", [&] {
    EXPECT_TRUE(s.kit.menus.Marker(shell::kCmdShadow, toolbox::Switch::Query));
    EXPECT_FALSE(s.kit.menus.Marker(shell::kCmdDoubleFrame, toolbox::Switch::Query));
    shell::DispatchCommand(s, shell::kCmdShadow);
    shell::DispatchCommand(s, shell::kCmdDoubleFrame);
  });
  EXPECT_FALSE(s.kit.menus.Marker(shell::kCmdShadow, toolbox::Switch::Query));
  EXPECT_FALSE(s.kit.menus.look().shadow);
  EXPECT_TRUE(s.kit.menus.Marker(shell::kCmdDoubleFrame, toolbox::Switch::Query));
  EXPECT_EQ(s.kit.menus.look().menuFrame, toolbox::FrameStyle::Double);
  EXPECT_EQ(s.settings.doubleFrame, 15);
}

// Display and Table wait for a spectrum; Close disables the dataset's commands.
TEST_F(FrameTest, CommandEnabling) {
  shell::Shell s;
  started(s, "", [&] {
    EXPECT_FALSE(s.kit.menus.Option(shell::kCmdDisplay, toolbox::Switch::Query));
    EXPECT_FALSE(s.kit.menus.Option(shell::kCmdTable, toolbox::Switch::Query));
    EXPECT_TRUE(s.kit.menus.Option(shell::kCmdLoadSpectrum, toolbox::Switch::Query));
    EXPECT_TRUE(s.datasetOpen);
    shell::DispatchCommand(s, shell::kCmdClose);
  });
  for (int id : {shell::kCmdClose, shell::kCmdSave, shell::kCmdSaveAs, shell::kCmdPrint, shell::kCmdActiveWindow,
                 shell::kCmdMainParameters, shell::kCmdOutputParameters})
    EXPECT_FALSE(s.kit.menus.Option(id, toolbox::Switch::Query)) << id;
  EXPECT_TRUE(s.kit.menus.Option(shell::kCmdNew, toolbox::Switch::Query));
}

}  // namespace
