// The settings windows driven by typed keys: their pictures, the values taken into the
// settings, written to ORVA-PC.INI and read back, and the way back to the menus.
#include <sstream>

#include "launch_test_util.h"

namespace {

using namespace launchtest;
using screentest::picture;
using testsupport::attrPicture;
using testsupport::textPicture;

// Drives one settings window by keys and then looks at two things: the fixture's settings, which
// the window changed in memory, and a fresh object loaded from the saved file. Comparing them
// shows which values outlast the run.
class SettingsWindow : public LaunchTest {
 protected:
  // Runs in the test's own process, so the changed settings, the redraws and the form's options
  // can be checked after it returns.
  std::vector<Snapshot> edit(void (*window)(shell::CommandContext&), const std::string& keys) {
    return typing(keys, [&] {
      shell::CommandContext c = context();
      window(c);
    });
  }
  // The settings as saved and read back at the next start.
  shell::ShellSettings savedAndRead() {
    // The defaults are set before loading, so a value the file does not hold comes back as its
    // default and not as the one just typed. That is how the tests tell saved values from those of
    // the run.
    EXPECT_TRUE(shell::SaveShellSettings(settings, 0).ok);
    shell::ShellSettings read;
    shell::SetProgramDefaults(read, "");
    shell::DatasetDocument doc;
    shell::LoadShellSettings(read, doc);
    return read;
  }
};

// The lines of ORVA-PC.INI as SaveShellSettings wrote them.
std::vector<std::string> settingsLines() {
  std::vector<std::string> lines;
  std::istringstream in(datasettest::readFile("ORVA-PC.INI"));
  // getline stops at LF and leaves the CR, which is cut here. A line without CR is kept whole,
  // since substr then gets npos as its length. The tests count these lines from 0, so at(4) is the
  // fifth.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
  return lines;
}

TEST_F(SettingsWindow, PrinterSetupRefusesAMarginOutOfRangeAndKeepsWhatWasTyped) {
  const std::vector<Snapshot> shots =
      edit(shell::EditPrinterSetup,
           "<Dump>2<Enter>25<Enter><Dump> <Wait 50><Dump><Home><Ctrl-Y>10<Enter>27~69~<Enter>2<Enter>");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(textPicture(shots[0], {8, 8, 72, 18}, true), picture(R"(
╔═ Printer Setup ═══════════════════════════════════════════════╗
║                                                               ║
║ Printer on (1=LPT1 ; 2=LPT2) : 1                              ║
║                                                               ║
║ Left Margin for Printer .....:  4                             ║
║                                                               ║
║ Printer Initialization String:                                ║
║                                                               ║
║ Plotter on (1=LPT1 ;  2=LPT2): 1                              ║
║                                                               ║
╚═══════════════════════════════════════════════════════════════╝)"));
  // The window covers columns 8 to 72. Its shadow is two columns wide at the right, 73 and 74, and
  // on the row below starts two columns in, at 10, which gives 65 dots and 2 marks, then 2 dots
  // and 65 marks.
  EXPECT_EQ(attrPicture(shots[0], {8, 18, 74, 19}, kLegend), std::string(65, '.') + "##\n.." + std::string(65, '#'));
  EXPECT_EQ(textPicture(shots[0], {1, 25, 30, 25}, true), " Editing...");
  // The range message from column 19, and row 25 as it was after a key.
  EXPECT_EQ(textPicture(shots[1], {1, 25, 80, 25}, true), std::string(18, ' ') + "Range = 0 to 20  Press any key...");
  EXPECT_EQ(textPicture(shots[2], {1, 25, 80, 25}, true), " Editing...");

  EXPECT_EQ(settings.printerPort, 2);
  EXPECT_EQ(settings.printerLeftMargin, 10);
  // A text field that was visited is stored at its full width: 6 typed characters and 23 blanks
  // make 29. The blanks also survive saving and reading back.
  EXPECT_EQ(settings.printerInitString, "27~69~" + std::string(23, ' '));
  EXPECT_EQ(settings.plotterPort, 2);
  // Back to the menus over the open dataset.
  EXPECT_EQ(textPicture(screentest::liveScreen(), {1, 25, 30, 25}, true), "  Press Alt or F10 for Menu.");
  EXPECT_EQ(redrawn, std::vector<shell::DesktopView>{shell::MenuDesktop(true)});

  const shell::ShellSettings read = savedAndRead();
  // The margin comes first, then the two ports.
  EXPECT_EQ(settingsLines().at(4), "10 2 2");
  EXPECT_EQ(settingsLines().at(8), "27~69~" + std::string(23, ' '));
  EXPECT_EQ(read.printerPort, 2);
  EXPECT_EQ(read.printerLeftMargin, 10);
  EXPECT_EQ(read.printerInitString, settings.printerInitString);
  EXPECT_EQ(read.plotterPort, 2);
}

TEST_F(SettingsWindow, PlotLayoutTrimsItsTextsAndKeepsASwitchLeftWithAnotherLetter) {
  const std::vector<Snapshot> shots =
      edit(shell::EditPlotLayout, "  My plot  <Enter>Hz<Enter><Enter>N<Enter>Y<Enter>Q<Ctrl-Q><Dump> ");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {19, 25, 80, 25}, true), "Draw border: Y or N, kept N  Press any key...");
  EXPECT_EQ(settings.plotTitle, "My plot");
  EXPECT_EQ(settings.xAxisText, "Hz");
  EXPECT_EQ(settings.yAxisText, "Intensity");
  EXPECT_EQ(settings.drawXAxis, "N");
  EXPECT_EQ(settings.drawYAxis, "Y");
  EXPECT_EQ(settings.drawBorder, "N");
  const shell::ShellSettings read = savedAndRead();
  // The three switches share one line without separators. The border is N here because the refused
  // Q did not reach the settings.
  EXPECT_EQ(settingsLines().at(3), "NYN");
  EXPECT_EQ(read.drawXAxis, "N");
  EXPECT_EQ(read.drawYAxis, "Y");
  // The title and the axis texts are not in the file: they start from their defaults at every start.
  EXPECT_EQ(read.plotTitle, "");
  EXPECT_EQ(read.xAxisText, "[Hz]");
}

TEST_F(SettingsWindow, OutputParametersWithoutADatasetBackToTheDesktop) {
  datasetOpen = false;
  const std::vector<Snapshot> shots = edit(shell::EditPlotOutput,
                                           "<Dump>Y<Enter>64<Enter>4<Enter>180<Enter><Enter><Enter><Enter><Enter><"
                                           "Enter> 4<Enter><Enter>2<Enter>result.hpg<Enter>");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {14, 4, 73, 22}, true), picture(R"(
╔═ Configure Output ═════════════════════════════════════╗██
║                                                        ║██
║ Color ? ... (Y/N): N                                   ║██
║ Select pen speed :  20                                 ║██
║ >>> PAPER SIZE/ORIENTATION <<<                         ║██
║ 1=DINA4 landscape 2=DINA4 portrait:                    ║██
║ 3=DINA3 landscape 4=DINA3 portrait:1                   ║██
║ Length of X-axis ..... [mm] : 200.00                   ║██
║ Length of Y-axis ..... [mm] : 100.00                   ║██
║ >>> MARGINS <<<                                        ║██
║ Upper / Lower ........ [mm] : 25.00: 20.00             ║██
║ Left / Right ......... [mm] : 20.00: 30.00             ║██
║ Character size ....... [mm] :  3                       ║██
║ Margin/Axes distance   [mm] : 25.00                    ║██
║ Character set (1=HPGL 2=PC8): 1                        ║██
║ Name of plotfile .......... : ORVANEW.PLT              ║██
║                                                        ║██
╚════════════════════════════════════════════════════════╝██
████████████████████████████████████████████████████████████)"));
  EXPECT_TRUE(settings.colourFlag);
  EXPECT_EQ(settings.penSpeed, 64);
  EXPECT_EQ(settings.paper, 4);
  EXPECT_EQ(settings.xAxisLength, 180.0L);
  EXPECT_EQ(settings.characterSize, 4);
  EXPECT_EQ(settings.hpglCharSet, 2);
  // The name is put in upper case and its extension replaced: result.hpg becomes RESULT.PLT.
  EXPECT_EQ(settings.plotFileName, "RESULT.PLT");
  EXPECT_EQ(redrawn, std::vector<shell::DesktopView>{shell::MenuDesktop(false)});
  EXPECT_FALSE(form.escapeEnds);  // the forms' options 0
  const shell::ShellSettings read = savedAndRead();
  // The colour switch is stored as a number, followed by pen speed and the two axis lengths. Only
  // the X length was changed, from 200 to 180.
  EXPECT_EQ(settingsLines().at(1), " 1  64    180.00    100.00");
  // The line ends with the character size and the character set, the 4 and the 2 typed above.
  EXPECT_EQ(settingsLines().at(6), " 25.00  4  2");
  EXPECT_TRUE(read.colourFlag);
  EXPECT_EQ(read.penSpeed, 64);
  EXPECT_EQ(read.hpglCharSet, 2);
  EXPECT_EQ(read.paper, 1);  // the paper lasts for the run only
  // The plotfile name is not kept either: RESULT.PLT was valid for the run, and the next start
  // offers the default shown in the picture.
  EXPECT_EQ(read.plotFileName, "ORVANEW.PLT");
}

}  // namespace
