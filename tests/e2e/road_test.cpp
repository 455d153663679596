// The whole road in a real terminal, as a new user goes it: the launcher in a working
// directory seeded with the examples; File, New with an AB system typed in and saved;
// NMR, Simulation with the engine's console; back in the shell with the dataset and its
// spectrum; KELB and DUNO on the engine's line list from their launch windows; the
// editor on the report; each returning to the shell; File, Exit. The files each step
// writes are checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "suite_tmux.h"

namespace fs = std::filesystem;

namespace {

using testsupport::crlf;

class RoadInTmux : public SuiteInTmux {
 protected:
  // Named keys (tmux's names) one after the other, each once the program has read the
  // one before it.
  void keys(const std::vector<std::string>& names) {
    for (const std::string& k : names) {
      send(k);
      ASSERT_TRUE(tmux.waitForInputTaken()) << pane();
    }
  }
  void typed(const std::string& text) {
    type(text);
    ASSERT_TRUE(tmux.waitForInputTaken()) << pane();
  }
  // KELB or DUNO (`tool` as the dialog names it) from the NMR item `letter`: the line
  // list chosen, `output` typed as the output name, Ctrl-End; the tool runs to its end and
  // a key brings the shell back.
  void lorentzTool(const std::string& letter, const std::string& tool, const std::string& output) {
    ASSERT_NO_FATAL_FAILURE(nmrMenu(letter));
    ASSERT_TRUE(waitFor("Select frequency data file for " + tool + ":")) << pane();
    keys({"Enter"});
    ASSERT_TRUE(waitFor("Input data for " + tool + " generator")) << pane();
    typed(output);
    keys({"C-End"});
    ASSERT_TRUE(waitFor("Process finished, press any key...")) << pane();
    keys({"Space"});
    ASSERT_TRUE(waitFor("Press Alt or F10 for Menu.")) << pane();
  }
  bool newer(const std::string& a, const std::string& b) {
    return fs::last_write_time(path(a)) >= fs::last_write_time(path(b));
  }
};

TEST_F(RoadInTmux, NewDatasetSimulatedThenKelbDunoAndTheReportEachBackInTheShell) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  for (const auto& e : fs::directory_iterator(fs::path(ORVA_SOURCE_DIR) / "examples"))
    if (e.path().extension() == ".ORV") fs::copy_file(e.path(), path(e.path().filename()));
  // No display: the viewer draws its spectrum in the terminal.
  startSuite("-u DISPLAY -u WAYLAND_DISPLAY");
  passLogos();

  // File, New: window 1 read at once; then windows 2 and 4; F4 saves.
  keys({"F10", "Enter", "n", "Down"});
  typed("AB SPIN SYSTEM");
  keys({"Enter", "Enter", "Enter"});
  typed("500");
  keys({"Enter", "Enter", "PageDown", "F5", "Enter", "Enter"});
  typed("100");
  keys({"Enter"});
  typed("130");
  keys({"Enter"});
  typed("7.5");
  keys({"Enter", "PageDown", "PageDown", "F5"});
  typed("50");
  keys({"Enter"});
  typed("180");
  keys({"Enter", "Enter", "Enter", "Enter"});
  ASSERT_TRUE(waitFor("Upper frequency limit of plot [Hz] :    180.000")) << pane();
  keys({"F4"});
  ASSERT_TRUE(testsupport::waitForFile(path("UNTITLED.ORV"))) << pane();
  EXPECT_EQ(get("UNTITLED.ORV"),
            crlf({" 1 192 AB SPIN SYSTEM" + std::string(54, ' '), "     0.000   500.000     0.001", " 2 1 1  C1", " 1",
                  "    A   1.0", " 2 1 1 2", " 1 1       100.00000", " 2 1       130.00000", "",
                  " 1 2        7.50000        0.00000", "", "    50.000   180.000     0.001     1.000",
                  "    20.000    10.000     0.300      2000", std::string(78, ' ') + "0", ""}));

  // NMR, Simulation on the open dataset: the engine's console, Enter, the shell again.
  ASSERT_NO_FATAL_FAILURE(nmrMenu("s"));
  ASSERT_TRUE(waitFor("Select dataset for the simulation:")) << pane();
  keys({"Enter"});
  ASSERT_TRUE(waitFor("Press <Enter> to continue")) << pane();
  const std::string base = "'" + dir_ + "/UNTITLED";
  EXPECT_EQ(get("ORVA.CON"), crlf({base + ".ORV'", base + ".LST'", base + ".SCR'", base + ".XYP'", base + ".FRE'"}));
  EXPECT_EQ(get("UNTITLED.FRE").substr(0, 21), "  1    AB SPIN SYSTEM");
  EXPECT_EQ(get("UNTITLED.XYP").substr(0, 6), "2001\r\n");
  EXPECT_TRUE(newer("UNTITLED.XYP", "ORVA.CON"));
  keys({"Enter"});
  // Back with the dataset and its spectrum in the terminal; F9 leaves the viewer.
  ASSERT_TRUE(waitFor("F1=Zoom")) << pane();
  keys({"F9"});
  ASSERT_TRUE(waitFor("File:  UNTITLED.ORV")) << pane();
  EXPECT_NE(pane().find("Title: AB SPIN SYSTEM"), std::string::npos) << pane();
  const std::string settings = get("ORVA-PC.INI");
  EXPECT_NE(settings.find("\r\n" + dir_ + "/\r\n" + std::string(29, ' ') + "\r\nUNTITLED.ORV\r\n"), std::string::npos)
      << settings;
  EXPECT_EQ(settings.substr(settings.size() - 4), " 0\r\n");  // the resume's guard
  // The spectrum's commands are on: Graphics, Table shows the engine's points.
  keys({"F10", "Right", "Right", "Right", "Enter", "t"});
  ASSERT_TRUE(waitFor("Data for Lorentz spectrum")) << pane();
  EXPECT_NE(pane().find("    1     50.0000      0.0000"), std::string::npos) << pane();
  // Esc, and the table gone before the next key: one on its heels would be read with it.
  keys({"Escape"});
  ASSERT_TRUE(testsupport::waitUntil([&] { return pane().find("Data for Lorentz spectrum") == std::string::npos; }))
      << pane();

  // KELB, then DUNO, on the engine's line list, the output named in the window.
  // The line list's title: 35 characters behind the case number, less the 4 blanks in front.
  const std::string title = "AB SPIN SYSTEM" + std::string(17, ' ');
  lorentzTool("b", "Kelbo", "KELBOUT");
  EXPECT_EQ(get("KELB.INI"),
            crlf({dir_ + "/UNTITLED.FRE", dir_ + "/KELBOUT.XYP", "N", "    95.788    134.212     95.788    134.212",
                  "     0.001      0.300 2000         30    4", title}));
  EXPECT_EQ(get("KELBOUT.XYP").substr(0, 6), "2001\r\n");
  lorentzTool("l", "Dunora", "DUNOOUT");
  EXPECT_EQ(get("DUNO.INI"),
            crlf({dir_ + "/UNTITLED.FRE", dir_ + "/DUNOOUT.XYP", "N", "    95.788    134.212      95.788    134.212",
                  "     0.001      0.300 2000    4 100.00", title}));
  EXPECT_EQ(get("DUNOOUT.XYP").substr(0, 6), "2001\r\n");

  // The editor on the report, Esc back to the shell.
  ASSERT_NO_FATAL_FAILURE(nmrMenu("v"));
  ASSERT_TRUE(waitFor("Select report file to view/edit:")) << pane();
  keys({"Enter"});
  ASSERT_TRUE(waitFor("Report:    " + dir_ + "/UNTITLED.LST")) << pane();
  EXPECT_EQ(get("VASKPAD.INI"), dir_ + "/UNTITLED.LST\r\n");
  EXPECT_NE(pane().find("TITLE:  AB SPIN SYSTEM"), std::string::npos) << pane();
  keys({"Escape"});
  ASSERT_TRUE(waitFor("File:  UNTITLED.ORV")) << pane();

  // File, Exit ends the suite.
  keys({"F10", "Enter", "x"});
  waitForTheEnd();
  EXPECT_NE(pane().find("ended with 0"), std::string::npos) << pane();
  EXPECT_EQ(pane().find("RUN-ERROR"), std::string::npos) << pane();
  expectSaneTerminal();
}

}  // namespace
