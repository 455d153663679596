// The viewer's text-screen side: the message box when there is no graphics screen, the
// resume after the engine and its guard, Graphics, Load... after the dialog, the status
// texts of a read, and the table editor in its box.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/handover/handover.h"
#include "tests/shell/viewer_screen_util.h"
#include "tests/shell/viewer_test_util.h"

namespace {

namespace fs = std::filesystem;
using datasettest::readFile;
using datasettest::writeFile;
using viewertest::Points;

using testsupport::attrPicture;
using testsupport::screenRow;
using testsupport::textAt;
using testsupport::textPicture;

class ViewerEntry : public viewerscreen::ViewerScreen {
 protected:
  void TearDown() override {
    if (!home_.empty()) fs::current_path(home_);
    ViewerScreen::TearDown();
  }
  // The directory of a shell that has just come back from the engine: the dataset, its
  // spectrum, and the settings naming them with the engine's launch code.
  bool afterEngineRun() {
    if (viewerscreen::EngineSpectrum().empty()) return false;
    home_ = fs::current_path();
    fs::current_path(dir_);
    fs::copy_file(fs::path(ORVA_SOURCE_DIR) / "examples/AB.ORV", dir_ / "AB.ORV");
    fs::copy_file(viewerscreen::EngineSpectrum(), dir_ / "AB.XYP");
    document.fileName = file("AB.ORV");
    EXPECT_TRUE(shell::ReadDataset(document).ok);
    settings.datasetFileName = document.fileName;
    settings.resumeFlag = 1;
    settings.launchCode = shell::kLaunchEngine;
    return true;
  }
  // The last line of ORVA-PC.INI: the stored launch code.
  std::string storedLaunchCode() const {
    std::string all = readFile(file("ORVA-PC.INI"));
    if (all.size() < 4) return all;
    all.erase(all.size() - 2);
    return all.substr(all.rfind('\n') + 1);
  }

  shell::DatasetDocument document;
  fs::path home_;
};

// Without a graphics screen the viewer says so in a message box; the shell's menus are
// left and resumed around it (the frame then draws its rows 2-25 again).
TEST_F(ViewerEntry, NoGraphicsScreenGivesAMessageBox) {
  graphtest::useHeadless("unsupported");
  unsetenv("ORVA_GRAPHICS_PNG");
  open("<Dump><Enter>");
  EXPECT_FALSE(shell::ShowSpectrumViewer(state, settings, frame));
  session_.reset();
  EXPECT_FALSE(plot::CurrentGraphState().Initialised);
  EXPECT_EQ(plot::CurrentGraphState().SavedExitProc, 0);
  EXPECT_EQ(menusLeft, 1);
  EXPECT_EQ(menusResumed, 1);
  const std::vector<formstest::Dump> d = dumps();
  ASSERT_GE(d.size(), 2u);
  // The kit's message box (B) with its button (f) and shadow (s) over the screen (.).
  EXPECT_EQ(textPicture(d[0], {21, 10, 62, 17}) + "\n",
            "╔══════════════════════════════════════╗  \n"
            "║ The spectrum cannot be shown:        ║  \n"
            "║ no graphics screen.                  ║  \n"
            "║ graphics card not supported by GRAPH ║  \n"
            "║                                      ║  \n"
            "║                  OK                  ║  \n"
            "╚══════════════════════════════════════╝  \n"
            "                                          \n");
  const testsupport::Legend legend{{0x70, 'B'}, {0x1F, 'f'}, {0x08, 's'}, {0x07, '.'}};
  EXPECT_EQ(attrPicture(d[0], {21, 10, 62, 17}, legend) + "\n",
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB..\n"
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBss\n"
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBss\n"
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBss\n"
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBss\n"
            "BBBBBBBBBBBBBBBBBBffffBBBBBBBBBBBBBBBBBBss\n"
            "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBss\n"
            "..ssssssssssssssssssssssssssssssssssssssss\n");
}

// After the engine the shell opens the viewer on the dataset's spectrum, the stored
// launch code having been cleared first.
TEST_F(ViewerEntry, ResumeAfterTheEngineOpensTheViewer) {
  ASSERT_TRUE(afterEngineRun()) << "the engine wrote no spectrum";
  open("<F9>");
  EXPECT_TRUE(shell::ResumeSpectrumViewer(state, settings, document, frame));
  session_.reset();
  EXPECT_EQ(storedLaunchCode(), " 0");
  EXPECT_EQ(settings.launchCode, 0);
  EXPECT_EQ(settings.plotTitle, "AB QUARTET");
  EXPECT_EQ(shell::PointCount(state), 2001);
  expectGoldenPicture("viewer_full");
}

// When the viewer cannot open, the shell stays in its menus with the spectrum loaded,
// and its next start (as the launcher would make it) does not try again.
TEST_F(ViewerEntry, ResumeGuardWhenTheViewerCannotOpen) {
  ASSERT_TRUE(afterEngineRun()) << "the engine wrote no spectrum";
  graphtest::useHeadless("unsupported");
  open("<Dump><Enter>");
  EXPECT_TRUE(shell::ResumeSpectrumViewer(state, settings, document, frame));
  session_.reset();
  ASSERT_FALSE(dumps().empty());
  EXPECT_EQ(textAt(dumps()[0], 23, 11, 29), "The spectrum cannot be shown:");
  EXPECT_EQ(storedLaunchCode(), " 0");

  shell::ShellSettings restarted;
  shell::DatasetDocument reloaded;
  ASSERT_TRUE(shell::LoadShellSettings(restarted, reloaded).ok);
  EXPECT_EQ(restarted.launchCode, 0);
  open("");
  EXPECT_FALSE(shell::ResumeSpectrumViewer(state, restarted, reloaded, frame));
  EXPECT_EQ(menusLeft, 1);
}

// No resume without the engine's run or the Lorentzian plot; a missing spectrum file
// leaves the viewer shut (the stored start cleared all the same).
TEST_F(ViewerEntry, ResumeOnlyAfterAnEngineRunWithItsSpectrum) {
  ASSERT_TRUE(afterEngineRun()) << "the engine wrote no spectrum";
  open("");
  settings.launchCode = shell::kLaunchKelb;
  EXPECT_FALSE(shell::ResumeSpectrumViewer(state, settings, document, frame));
  settings.launchCode = shell::kLaunchEngine;
  document.data.outputOptions.flags.at(shell::kLorentzianPlotFlag - 1) = 'N';
  EXPECT_FALSE(shell::ResumeSpectrumViewer(state, settings, document, frame));
  EXPECT_FALSE(fs::exists(file("ORVA-PC.INI")));
  document.data.outputOptions.flags.at(shell::kLorentzianPlotFlag - 1) = 'Y';
  fs::remove(file("AB.XYP"));
  EXPECT_FALSE(shell::ResumeSpectrumViewer(state, settings, document, frame));
  EXPECT_EQ(storedLaunchCode(), " 0");
  EXPECT_EQ(menusLeft, 0);
  EXPECT_EQ(shell::SpectrumFileOfDataset("/d/ab.orv"), "/d/AB.XYP");
}

// A spectrum older than the hand-over to the engine is not this run's: no viewer.
TEST_F(ViewerEntry, NoResumeOnASpectrumOlderThanTheRun) {
  if (!afterEngineRun()) GTEST_SKIP() << "the engine wrote no spectrum";
  fs::last_write_time(file("AB.XYP"), fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_TRUE(shell::WriteEngineControlFile(shell::EngineFileBase(document.fileName)).ok);
  open("");
  EXPECT_FALSE(shell::ResumeSpectrumViewer(state, settings, document, frame));
  EXPECT_EQ(menusLeft, 0);
  EXPECT_EQ(storedLaunchCode(), " 0");
}

// A read shows the menu hint on row 25 afterwards; a file that cannot be opened leaves
// row 25 as it was.
TEST_F(ViewerEntry, ReadStatusTextsOnRow25) {
  open("");
  pc::screen().writeText(1, 25, "row 25 as it was", 0x07);
  EXPECT_FALSE(shell::ReadXyFile(file("NONE.XYP"), state, settings, frame).opened);
  EXPECT_EQ(formstest::screenText(1, 25, 16), "row 25 as it was");
  writeFile(file("T.XYP"), "2\r\n  Title  \r\n1 2\r\n3 4\r\n");
  EXPECT_TRUE(shell::ReadXyFile(file("T.XYP"), state, settings, frame).ok);
  EXPECT_EQ(formstest::screenText(1, 25, 28), " " + std::string(shell::kMenuHint));
  EXPECT_TRUE(formstest::screenAttrs(1, 25, 80, frame.look.status));
  EXPECT_EQ(settings.plotTitle, "Title");
}

// Graphics, Load... after the dialog: cancelled, an error, a file that is no spectrum
// (the spectrum in memory stays), and a spectrum; X invert on in every case. A file
// that cannot be opened says why and leaves the spectrum read before on show.
TEST_F(ViewerEntry, LoadAfterTheDialog) {
  // Each load starts from whether the one before left a spectrum loaded, as the frame keeps it.
  bool loaded = false;
  const auto load = [&](toolbox::DialogResult result, const std::string& path) {
    loaded = shell::LoadSpectrumDialog(shell::FileDialogChoice{result, path, {}, {}}, state, settings, loaded, frame);
    return loaded;
  };
  viewertest::loadPoints(state, {{1, 2}, {3, 4}});
  writeFile(file("BAD.XYP"), "2\r\nt\r\n1 x\r\n");
  writeFile(file("GOOD.XYP"), "2\r\nGood\r\n5 6\r\n7 8\r\n");
  std::filesystem::create_directory(file("DIR.XYP"));
  open("<Dump>x<Dump><Enter><Dump><Enter><Dump><Enter>");
  state.xInvert = false;
  EXPECT_FALSE(load(toolbox::kDialogCancelled, ""));
  EXPECT_TRUE(state.xInvert);
  EXPECT_FALSE(load(toolbox::kDialogFailed, ""));
  EXPECT_FALSE(load(toolbox::kDialogChosen, file("BAD.XYP")));
  EXPECT_EQ(shell::PointCount(state), 2);
  EXPECT_EQ(shell::XyX(state, 2), 3);
  settings.dataDirectory = "/elsewhere/";
  EXPECT_TRUE(load(toolbox::kDialogChosen, file("GOOD.XYP")));
  EXPECT_EQ(settings.dataDirectory, dir_.string() + "/");
  EXPECT_EQ(shell::XyX(state, 2), 7);
  EXPECT_TRUE(load(toolbox::kDialogChosen, file("DIR.XYP")));
  EXPECT_TRUE(load(toolbox::kDialogChosen, file("GONE.XYP")));
  EXPECT_EQ(shell::XyX(state, 2), 7);
  session_.reset();
  const std::vector<formstest::Dump> d = dumps();
  ASSERT_GE(d.size(), 4u);
  EXPECT_EQ(textAt(d[0], 25, 11, 31), " >>>  An ERROR has occurred <<<");
  EXPECT_EQ(textAt(d[0], 25, 13, 31), " It is not possible to complete");
  EXPECT_NE(screenRow(d[1], 12).find("BAD.XYP: point 1 is not a number"), std::string::npos) << screenRow(d[1], 12);
  EXPECT_NE(screenRow(d[2], 12).find("DIR.XYP cannot be opened: it is a directory"), std::string::npos)
      << screenRow(d[2], 12);
  EXPECT_NE(screenRow(d[3], 12).find("GONE.XYP cannot be opened: no such file"), std::string::npos)
      << screenRow(d[3], 12);
}

// Graphics, Table...: the grid in its box on the desktop, one value edited, then the
// ranges follow, the box is gone and row 25 is blank for the frame's hint.
TEST_F(ViewerEntry, TableEditorInItsBox) {
  viewertest::loadPoints(state, {{1, 2}, {3, 4}, {5, 6}});
  pc::screen().fillRect(1, 2, 80, 24, pc::Cell{219, frame.desktopAttr});
  open("<Dump><Down>9<Enter><Esc>");
  shell::EditXyTable(state, frame);
  session_.reset();
  const std::vector<formstest::Dump> d = dumps();
  ASSERT_GE(d.size(), 2u);
  // The box on the desktop (D), its shadow (s, the characters kept), the grid's row
  // numbers and headers (h), its cells (.) and the current cell (c).
  EXPECT_EQ(textPicture(d[0], {44, 4, 79, 23}) + "\n",
            "████████████████████████████████████\n"
            "█┌─ Data for Lorentz spectrum ──┐███\n"
            "█│                              │███\n"
            "█│        X-Value     Y-Value   │███\n"
            "█│    1      1.0000      2.0000 │███\n"
            "█│    2      3.0000      4.0000 │███\n"
            "█│    3      5.0000      6.0000 │███\n"
            "█│    4                         │███\n"
            "█│    5                         │███\n"
            "█│    6                         │███\n"
            "█│    7                         │███\n"
            "█│    8                         │███\n"
            "█│    9                         │███\n"
            "█│   10                         │███\n"
            "█│   11                         │███\n"
            "█│   12                         │███\n"
            "█│   13                         │███\n"
            "█│                              │███\n"
            "█└──────────────────────────────┘███\n"
            "████████████████████████████████████\n");
  EXPECT_EQ(attrPicture(d[0], {44, 4, 79, 23},
                        {{frame.desktopAttr, 'D'}, {0x07, '.'}, {0x70, 'c'}, {0x0F, 'h'}, {0x08, 's'}}) +
                "\n",
            "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\n"
            "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\n"
            "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDDDDDDhhhhhhhhhhhDhhhhhhhhhhhDDssD\n"
            "DDDhhhhDcccccccccccD...........DDssD\n"
            "DDDhhhhD...........D...........DDssD\n"
            "DDDhhhhD...........D...........DDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDhhhhDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDssD\n"
            "DDDssssssssssssssssssssssssssssssssD\n");
  EXPECT_EQ(textAt(d[0], 1, 25, 29), " Editing data...  Esc = Exit ");
  EXPECT_EQ(shell::XyX(state, 2), 9);
  EXPECT_EQ(state.dataRange.xLargest, 9);
  EXPECT_EQ(state.viewWindow.xHigh, 9);
  const formstest::Dump& after = d.back();
  EXPECT_EQ(textAt(after, 1, 25, 80), std::string(80, ' '));
  EXPECT_EQ(textAt(after, 44, 10, 36), [] {
    std::string blocks;
    for (int i = 0; i < 36; ++i) blocks += "█";
    return blocks;
  }());
}

}  // namespace
