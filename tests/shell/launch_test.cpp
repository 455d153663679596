// The start commands driven by typed keys: the parameter files they write byte for byte,
// CONTROL.INI and the exit, their windows, Esc, and what they do when a file fails.
#include <functional>
#include <sstream>

#include "launch_test_util.h"

namespace {

using namespace launchtest;
using datasettest::crlf;
using datasettest::readFile;
using datasettest::writeFile;
using screentest::picture;
using testsupport::attrPicture;
using testsupport::textPicture;

// The lines of a CR LF text file.
std::vector<std::string> linesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(readFile(path));
  // Cuts the CR that getline leaves before each LF. A last line without a line end still counts,
  // and empty content gives no lines, so the size checks in the tests see exactly what was
  // written.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
  return lines;
}

// The engine's line list of an AB case: its header and two lines.
const std::string kLineList = crlf({"  1   TITLE", "   100.000     1.000", "   200.000     0.500"});

// A start that succeeds ends the process, so handingOver runs the command in a child, and the
// tests judge it by the files left in the working directory. Starts that are cancelled or fail
// return, so typing runs them in the test's own process, where redraws and form options can be
// checked too.
class StartCommand : public LaunchTest {
 protected:
  // Runs the command on a fresh context.
  std::function<void()> run(void (*command)(shell::CommandContext&)) {
    // Nothing runs yet: the command is kept for handingOver or for a table of cases, and the
    // context is built only at the call, from the fixture as it is then. The result holds the
    // fixture's pointer and must not outlive the test.
    return [this, command] {
      shell::CommandContext c = context();
      command(c);
    };
  }
  // Mode 0 asks for spectra with weights and numbers of spins; mode 1 subtracts two spectra
  // without asking for either.
  std::function<void()> mixing(std::uint8_t mode) {
    return [this, mode] {
      shell::CommandContext c = context();
      shell::StartLorentzMixing(c, mode);
    };
  }
  // What a hand-over with `code` left beside the parameter file.
  void expectHandedOver(const std::string& code) {
    // The code keeps its leading blank and stands both in CONTROL.INI and on the last line of the
    // saved settings. The two must agree, as must the open dataset's name on the line before.
    EXPECT_EQ(readFile("CONTROL.INI"), code + "\r\n");
    EXPECT_TRUE(std::filesystem::exists("SHUTDOWN"));
    const std::vector<std::string> ini = linesOf("ORVA-PC.INI");
    // Guards the indexing below. A failure returns from this helper only; the calling test goes
    // on.
    ASSERT_EQ(ini.size(), 11u);
    EXPECT_EQ(ini[2], " 1");  // ResumeFlag
    EXPECT_EQ(ini[9], document.fileName);
    EXPECT_EQ(ini[10], code);
  }
};

TEST_F(StartCommand, SimulationNamesTheChosenDatasetsFilesAndHandsOverCode2) {
  choose("C:\\DATA\\CASE1.ORV");
  handingOver("", run(shell::StartSimulation));
  // The names of the four other files come from the chosen path by changing the extension, and
  // each path is written in single quotes. The backslashes of the path are kept as they are.
  EXPECT_EQ(readFile("ORVA.CON"), crlf({"'C:\\DATA\\CASE1.ORV'", "'C:\\DATA\\CASE1.LST'", "'C:\\DATA\\CASE1.SCR'",
                                        "'C:\\DATA\\CASE1.XYP'", "'C:\\DATA\\CASE1.FRE'"}));
  expectHandedOver(" 2");
  EXPECT_EQ(linesOf("ORVA-PC.INI")[7], "C:\\DATA\\");  // the DataDirectory is the dataset's
  // The open dataset is offered first; it is not written (the engine reads the file).
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs()[0].mask, "/data/CASE1.ORV");
  EXPECT_EQ(dialogs()[0].title, "Select dataset for the simulation:");
  // The complete list of the working directory: a further file, such as a copy of the dataset,
  // would fail here.
  EXPECT_EQ(files(), (std::vector<std::string>{"CONTROL.INI", "ORVA-PC.INI", "ORVA.CON", "SHUTDOWN"}));
}

TEST_F(StartCommand, SimulationWithoutAnOpenDatasetLooksInTheDataDirectory) {
  datasetOpen = false;
  typing("", run(shell::StartSimulation));  // cancelled: nothing
  ASSERT_EQ(dialogs().size(), 1u);
  // With no dataset open there is no name to offer, so the mask is a wildcard in the data
  // directory.
  EXPECT_EQ(dialogs()[0].mask, "/data/*.ORV");
  EXPECT_TRUE(files().empty());
}

// A dataset whose frequency window is empty, or holds none of its resonance frequencies,
// is said before the hand-over, with the fields that set the window; N returns, Y goes on.
TEST_F(StartCommand, SimulationAsksBeforeAnUnusableFrequencyWindow) {
  struct Case {
    // Equal bounds count as empty, just as reversed ones do. The window from 500 to 600 is not
    // empty but misses the resonances. The last case shows that width does not matter: 130.0 to
    // 130.1 is accepted because a resonance lies in it.
    long double min, max;
    const char* fault;  // the box's first line; empty: no question
  } cases[] = {
      {0.0L, 0.0L, "The frequency window 0.000 to 0.000 Hz is empty."},
      {300.0L, 200.0L, "The frequency window 300.000 to 200.000 Hz is empty."},
      {500.0L, 600.0L, "The frequency window 500.000 to 600.000 Hz holds none of the"},
      {120.0L, 600.0L, ""},
      {130.0L, 130.1L, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // The window is set in a dataset of its own and written to disk, because the command judges
    // the chosen file and not the dataset that is open in the fixture.
    shell::DatasetDocument chosen{.data = datasettest::typedAbDataset(), .fileName = "CASE1.ORV", .modified = false};
    chosen.data.minFrequency = c.min;
    chosen.data.maxFrequency = c.max;
    ASSERT_TRUE(shell::WriteDataset(chosen).ok);
    const std::string before = readFile("CASE1.ORV");
    if (*c.fault) {
      choose("CASE1.ORV");
      // EXPECT_EXIT runs the block in a child process. The exit with 7 is reached only if the
      // command returns, which tells the answer N apart from a hand-over that ends the process
      // inside the command.
      EXPECT_EXIT(
          {
            typing("<Dump>N", run(shell::StartSimulation));
            std::exit(7);  // it returned: nothing was handed over
          },
          testing::ExitedWithCode(7), "");
      // The pictures typing returned were lost with the child, so they are read again from the
      // dump file it left.
      const std::vector<Snapshot> shots = screentest::markerDumps(dumpFile());
      ASSERT_EQ(shots.size(), 1u);
      const std::string screen = textPicture(shots[0], {1, 1, 80, 25}, true);
      EXPECT_NE(screen.find(c.fault), std::string::npos) << screen;
      EXPECT_NE(screen.find("It is set by Min./Max. resonance frequency in Main Parameters."), std::string::npos);
      EXPECT_NE(screen.find("Simulate all the same?"), std::string::npos);
      // True for the first case only, so the whole box is compared once; the others are searched
      // for their text.
      if (c.min == 0.0L) {
        EXPECT_EQ(textPicture(shots[0], {8, 9, 73, 15}, true), picture(R"(
╔════════════════════════════════════════════════════════════════╗
║ The frequency window 0.000 to 0.000 Hz is empty.               ║
║ It is set by Min./Max. resonance frequency in Main Parameters. ║
║                                                                ║
║ Simulate all the same?                                         ║
║                                                                ║
║                           Yes     No                           ║)"));
      }
      EXPECT_EQ(files(), std::vector<std::string>{"CASE1.ORV"});  // N: nothing started
    }
    // The choice made for the N run was taken in the child and is still queued here. Both entries
    // name the same file, so it does not matter which one is used.
    choose("CASE1.ORV");
    // Y is typed only where the question comes up; the two usable windows must start without any
    // key.
    handingOver(*c.fault ? "Y" : "", run(shell::StartSimulation));
    // Twelve characters are the quoted name, 11 with its quotes, and the CR, so the first line has
    // nothing after the name.
    EXPECT_EQ(readFile("ORVA.CON").substr(0, 12), "'CASE1.ORV'\r");
    EXPECT_EQ(readFile("CASE1.ORV"), before);
    // Removes what the hand-over wrote, so that the next case again starts with nothing but the
    // dataset, as its check after N requires.
    for (const std::string& name : files())
      if (name != "CASE1.ORV") std::filesystem::remove(name);
  }
}

TEST_F(StartCommand, KelbOnTheEnginesLineListWithItsDefaults) {
  writeFile("CASE1.FRE", kLineList);
  choose("CASE1.FRE");
  const std::vector<Snapshot> shots = handingOver("<Dump><Ctrl-End>", run(shell::StartBandspecificLorentz));
  // The list supplies the title, the count of 2 lines and the bounds 100 and 200 for both plot and
  // lines. The output takes the list's name with .XYP, but goes to the data directory and not
  // beside the list. The fifth line holds minimum intensity, line width, steps, bandwidth factor
  // and number of lines; the 2001 points shown are the 2000 steps plus one.
  EXPECT_EQ(readFile("KELB.INI"),
            crlf({"CASE1.FRE", "/data/CASE1.XYP", "N", "   100.000    200.000    100.000    200.000",
                  "     0.001      0.300 2000         30    2", "TITLE"}));
  expectHandedOver(" 3");
  EXPECT_EQ(dialogs()[0].mask, "/data/*.FRE");
  EXPECT_EQ(dialogs()[0].title, "Select frequency data file for Kelbo:");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {1, 4, 80, 23}, true), picture(R"(
███╔═ Input data for Kelbo generator ══════════════════════════════════════╗████
███║                                                                       ║████
███║ File with frequency data: CASE1.FRE                                   ║████
███║ Number of lines in spectrum :    2                                    ║████
███║                                                                       ║████
███║ File for Kelbo spectrum ...: CASE1.XYP                                ║████
███║ Minimum frequency for plots  :    100.000                             ║████
███║ Maximum frequency for plots  :    200.000                             ║████
███║ Minimum frequency for lines  :    100.000                             ║████
███║ Maximum frequency for lines  :    200.000                             ║████
███║ Minimum intensity for lines  :      0.001                             ║████
███║ Line width at half height ...... :      0.300                         ║████
███║ Line spec. width @ ½ height (Y/N): N                                  ║████
███║ Bandwidth factor - Band model    :  30                                ║████
███║ Title .......................... : TITLE                              ║████
███║ Number of data steps ........... : 2000                               ║████
███║ Number of data points ------------> 2001                              ║████
███║                                                                       ║████
███╚═══════════════════════════════════════════════════════════════════════╝████
████████████████████████████████████████████████████████████████████████████████)"));
  // The title in the active colours, the first GET being edited, the shadow.
  EXPECT_EQ(attrPicture(shots[0], {4, 4, 40, 4}, kLegend), ".." + std::string(32, 'A') + "...");
  EXPECT_EQ(attrPicture(shots[0], {35, 9, 50, 10}, kLegend),
            std::string(15, 'A') + ".\n.." + std::string(10, 'g') + "....");
  EXPECT_EQ(attrPicture(shots[0], {74, 22, 79, 23}, kLegend), "...##.\n#####.");
  EXPECT_EQ(textPicture(shots[0], {1, 25, 30, 25}, true), " Editing...");
}

// A tool's output that exists already is asked about when the window is left: "N" goes
// back to the output field (another name typed there is taken), "Y" keeps the name.
TEST_F(StartCommand, AnExistingOutputIsReplacedOnlyWhenTheUserSaysSo) {
  // With no data directory the proposed outputs fall into the working directory, where the test
  // can put a file of that name beforehand.
  settings.dataDirectory = "";
  writeFile("CASE1.FRE", kLineList);
  writeFile("A.XYP", crlf({"     2", "A", "  1.0  0.0", "  2.0  1.0"}));
  writeFile("RUN.EXP", "x");
  const struct {
    const char* tool;
    std::vector<std::string> inputs;
    std::function<void()> command;
    std::string output, other;  // the proposed name, and OTHER typed over it
    const char* ini;
    std::size_t line;  // of the output path in the parameter file, from 0
  } cases[] = {
      {"KELB", {"CASE1.FRE"}, run(shell::StartBandspecificLorentz), "CASE1.XYP", "OTHER.XYP", "KELB.INI", 1},
      {"DUNO", {"CASE1.FRE"}, run(shell::StartNormalLorentz), "CASE1.XYP", "OTHER.XYP", "DUNO.INI", 1},
      {"ZOLT",
       {"CASE1.FRE", "CASE1.FRE"},
       run(shell::StartLineSpectrumAddition),
       "ZOLTERN.FRE",
       "OTHER.FRE",
       "ZOLT.INI",
       5},
      {"RAVO", {"A.XYP", "A.XYP"}, mixing(0), "RAVONA.XYP", "OTHER.XYP", "RAVO.INI", 5},
      {"JOVK", {"RUN.EXP"}, run(shell::StartConverter), "EXPERIM.XYP", "OTHER.XYP", "JOVK.INI", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    // Written once for both answers. The shell must leave it untouched even after Y, so it still
    // exists for the second round.
    writeFile(c.output, "old");
    for (const std::string answer : {"N", "Y"}) {
      choices.clear();  // a hand-over takes its choices in a child process
      for (const std::string& input : c.inputs) choose(input);
      // For N the keys are Ctrl-End, N, OTHER and Ctrl-End again. The second Ctrl-End raises no
      // question, because no file of that name exists. OTHER is typed without an extension and
      // gets that of the tool, .XYP or .FRE.
      const std::string keys = "<Ctrl-End><Dump>" + answer + (answer == "N" ? "OTHER<Ctrl-End>" : "");
      const std::vector<Snapshot> shots = handingOver(keys, c.command);
      ASSERT_EQ(shots.size(), 1u);
      EXPECT_NE(textPicture(shots[0], {1, 1, 80, 25}, true).find(c.output + " exists. Replace it? (Y/N)"),
                std::string::npos)
          << textPicture(shots[0], {1, 1, 80, 25}, true);
      EXPECT_EQ(linesOf(c.ini).at(c.line), answer == "N" ? c.other : c.output);
      EXPECT_EQ(readFile(c.output), "old");  // the tool writes it, not the shell
    }
  }
}

TEST_F(StartCommand, DunoOnALongPathWithTypedValues) {
  // With ab.fre the path has 48 characters, four more than the window has room for. The window
  // shows three dots and the last 41 characters, while DUNO.INI must get the path in full.
  const std::string deep = "measurements/2024/second series/AB system/";
  std::filesystem::create_directories(deep);
  writeFile(deep + "ab.fre", kLineList);
  choose(deep + "ab.fre");
  // The output name, then down to the absorption and the steps.
  const std::vector<Snapshot> shots =
      handingOver("OUT<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>87.5<Enter><Enter><Dump>500<Enter>",
                  run(shell::StartNormalLorentz));
  EXPECT_EQ(
      readFile("DUNO.INI"),
      crlf({deep + "ab.fre", "/data/OUT.XYP", "N", "   100.000    200.000     100.000    200.000",
            "     0.001      0.300  500    2  87.50", "TITLE" + std::string(30, ' ')}));  // visited: its GET's width
  expectHandedOver(" 4");
  EXPECT_EQ(dialogs()[0].title, "Select frequency data file for Dunora:");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {4, 4, 76, 20}, true), picture(R"(
╔═ Input data for Dunora generator ═════════════════════════════════════╗
║                                                                       ║
║ File for frequency data : ...ments/2024/second series/AB system/ab.fre║
║ Number of lines in spectrum :    2                                    ║
║                                                                       ║
║ File for Abs-Disp-Spectrum  : OUT                                     ║
║ Minimum frequency for plots :    100.000                              ║
║ Maximum frequency for plots :    200.000                              ║
║ Minimum frequency for lines :    100.000                              ║
║ Maximum frequency for lines :    200.000                              ║
║ Minimum intensity for lines :      0.001                              ║
║ Line width at half height ...... :      0.300                         ║
║ Line spec. width @ ½ height (Y/N): N                                  ║
║ Part of absorption in lineshape  :  87.50                             ║
║ Title .......................... : TITLE                              ║
║ Number of data steps ........... : 2000                               ║
║ Number of data points ------------>2001                               ║)"));
}

TEST_F(StartCommand, LineSpectrumAdditionOfTwoListsWhenTheThirdDialogIsCancelled) {
  choose("/data/A.FRE");
  choose("/data/B.FRE");
  const std::vector<Snapshot> shots = handingOver("<Dump><Ctrl-End>", run(shell::StartLineSpectrumAddition));
  // The order is count, paths, weights, numbers of spins, output and title. Ctrl-End left the
  // title unvisited, so it is a single blank; once visited, an empty title is written as 35
  // blanks.
  EXPECT_EQ(readFile("ZOLT.INI"),
            crlf({" 2", "/data/A.FRE", "/data/B.FRE", "   1.00   1.00", "  1  1", "/data/ZOLTERN.FRE", " "}));
  expectHandedOver(" 8");
  // The third dialog was shown and cancelled, which ends the choosing and keeps the two lists
  // already taken.
  ASSERT_EQ(dialogs().size(), 3u);
  EXPECT_EQ(dialogs()[2].mask, "/data/*.FRE");
  EXPECT_EQ(dialogs()[2].title, "Select spectrum number  3 to connect :");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {3, 4, 76, 11}, true), picture(R"(
╔═ Input data for Line Spectrum addition ════════════════════════════════╗
║                                                                        ║
║ Name of line spectrum to connect : ZOLTERN.FRE                         ║
║ Title .......................... :                                     ║
║ Weight/no. spins in spectrum #. 1:   1.00 /  1                         ║
║ Weight/no. spins in spectrum #. 2:   1.00 /  1                         ║
║                                                                        ║
╚════════════════════════════════════════════════════════════════════════╝)"));
}

TEST_F(StartCommand, LineSpectrumAdditionStartsNothingWhenTheSecondDialogIsCancelled) {
  choose("/data/A.FRE");
  typing("", run(shell::StartLineSpectrumAddition));
  // A single list is not enough to add, so cancelling the second dialog gives up the whole command
  // and not just the choosing.
  EXPECT_EQ(dialogs().size(), 2u);
  EXPECT_TRUE(files().empty());
  EXPECT_TRUE(redrawn.empty());  // no window was opened
}

TEST_F(StartCommand, TheTenthFileEndsTheChoosing) {
  // One choice more than can be taken: the eleventh stays in the queue, and no dialog asks for it.
  for (int i = 0; i < 11; ++i) choose("/data/L" + std::to_string(i) + ".FRE");
  handingOver("<Ctrl-End>", run(shell::StartLineSpectrumAddition));
  EXPECT_EQ(dialogs().size(), 10u);
  EXPECT_EQ(readFile("ZOLT.INI").substr(0, 4), "10\r\n");
}

TEST_F(StartCommand, LorentzMixingWithANegativeSecondWeightSubtractsNormalisedIntegrals) {
  choose("/data/A.XYP");
  choose("/data/B.XYP");
  // Output name, title, w(1), s(1), then w(2).
  handingOver("<Enter><Enter><Enter><Enter>-1<Enter><Ctrl-End>", mixing(0));
  // The last line depends on the input: 1 here, for two spectra with a negative second weight, 0
  // for the three spectra of the next test and 2 for the plain subtraction.
  EXPECT_EQ(readFile("RAVO.INI"), crlf({" 2", "/data/A.XYP", "/data/B.XYP", "   1.00  -1.00", "  1  1",
                                        "/data/RAVONA.XYP", std::string(35, ' '), "  1"}));  // the title visited
  expectHandedOver(" 5");
  EXPECT_EQ(dialogs()[0].mask, "/data/*.XYP");
}

TEST_F(StartCommand, LorentzMixingOfThreeSpectraWithANegativeWeightMixes) {
  for (const char* f : {"/data/A.XYP", "/data/B.XYP", "/data/C.XYP"}) choose(f);
  // Six Enters pass the name, the title and the weight and spins of two spectra; -2 and 2 are then
  // those of the third.
  handingOver("<Enter><Enter><Enter><Enter><Enter><Enter>-2<Enter>2<Enter><Ctrl-End>", mixing(0));
  const std::vector<std::string> ini = linesOf("RAVO.INI");
  // Nine lines, one more than with two spectra, because of the third path. It also moves the
  // weights from index 3 to 4 and the spins from 4 to 5.
  ASSERT_EQ(ini.size(), 9u);
  EXPECT_EQ(ini[4], "   1.00   1.00  -2.00");
  EXPECT_EQ(ini[5], "  1  1  2");
  EXPECT_EQ(ini[8], "  0");
}

TEST_F(StartCommand, IntensitySubtractionTakesTwoSpectraWithoutWeights) {
  // Three are queued to show that this mode stops after two: the dialog count below stays at 2
  // although a third file was to be had.
  for (const char* f : {"/data/A.XYP", "/data/B.XYP", "/data/C.XYP"}) choose(f);
  const std::vector<Snapshot> shots = handingOver("<Dump><Ctrl-End>", mixing(1));
  // The weights are still written, as 1.00 each, and the numbers of spins as 0, although the
  // window has no fields for them and leaves their rows empty.
  EXPECT_EQ(readFile("RAVO.INI"),
            crlf({" 2", "/data/A.XYP", "/data/B.XYP", "   1.00   1.00", "  0  0", "/data/RAVONA.XYP", " ", "  2"}));
  EXPECT_EQ(dialogs().size(), 2u);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {3, 4, 76, 11}, true), picture(R"(
╔═ Input data for Lorentz-Diff generator ════════════════════════════════╗
║                                                                        ║
║ Name of Lorentz spectrum to connect : RAVONA                           ║
║ Title .......................... :                                     ║
║                                                                        ║
║                                                                        ║
║                                                                        ║
╚════════════════════════════════════════════════════════════════════════╝)"));
}

TEST_F(StartCommand, ANumberOfSpinsOf0IsRefused) {
  choose("/data/A.FRE");
  choose("/data/B.FRE");
  const std::vector<Snapshot> shots = handingOver(
      "<Enter><Enter><Enter>0<Enter><Dump> <Wait 50><Home><Ctrl-Y>3<Ctrl-End>", run(shell::StartLineSpectrumAddition));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {19, 25, 80, 25}, true), "Range = 1 to 99  Press any key...");
  const std::vector<std::string> ini = linesOf("ZOLT.INI");
  ASSERT_EQ(ini.size(), 7u);
  // After the count, two paths and the weights, index 4 is the line of spins: the corrected 3, and
  // the second spectrum's default 1.
  EXPECT_EQ(ini[4], "  3  1");
}

TEST_F(StartCommand, ConverterWithItsDefaults) {
  choose("/data/RUN1.EXP");
  const std::vector<Snapshot> shots = handingOver("<Dump><Ctrl-End>", run(shell::StartConverter));
  // The input path goes in as chosen, while the output's default name gets the data directory in
  // front. The last line is the Y of the normalised spectrum field.
  EXPECT_EQ(readFile("JOVK.INI"), crlf({"/data/RUN1.EXP", "/data/EXPERIM.XYP", "Experimental spectrum", "Y"}));
  expectHandedOver(" 6");
  EXPECT_EQ(dialogs()[0].mask, "/data/*.EXP");
  EXPECT_EQ(dialogs()[0].title, "Select Nubaron file for conversion:");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {3, 4, 76, 12}, true), picture(R"(
╔═ Input data for Nubaron conversion routine ════════════════════════════╗
║                                                                        ║
║ Name of Nubaron file: /data/RUN1.EXP                                   ║
║                                                                        ║
║ Filename for converted data   : EXPERIM.XYP                            ║
║ Title ....................... : Experimental spectrum                  ║
║ Normalized spectrum .... (Y/N): Y                                      ║
║                                                                        ║
╚════════════════════════════════════════════════════════════════════════╝)"));
}

TEST_F(StartCommand, ReportEditorOnTheChosenReport) {
  // The blanks around the path must be gone in VASKPAD.INI. This start opens no window, so no keys
  // are needed after the choice.
  choose("  C:\\DATA\\CASE1.LST ");
  handingOver("", run(shell::StartReportEditor));
  EXPECT_EQ(readFile("VASKPAD.INI"), "C:\\DATA\\CASE1.LST\r\n");
  expectHandedOver(" 7");
  EXPECT_EQ(dialogs()[0].mask, "/data/*.LST");
  EXPECT_EQ(dialogs()[0].title, "Select report file to view/edit:");
}

// Esc in every launch window: nothing written or started, the empty desktop, the hint,
// the FileIndicator as it was.
TEST_F(StartCommand, EscInALaunchWindowWritesNothing) {
  // KELB and DUNO read the list before their window opens, so it must exist. The other commands
  // get paths only, and the test creates no files for them.
  writeFile("CASE1.FRE", kLineList);
  const struct {
    const char* what;
    std::vector<std::string> chosen;
    std::function<void()> command;
  } cases[] = {
      {"KELB", {"CASE1.FRE"}, run(shell::StartBandspecificLorentz)},
      {"DUNO", {"CASE1.FRE"}, run(shell::StartNormalLorentz)},
      {"ZOLT", {"/data/A.FRE", "/data/B.FRE"}, run(shell::StartLineSpectrumAddition)},
      {"RAVO mixing", {"/data/A.XYP", "/data/B.XYP"}, mixing(0)},
      {"RAVO subtraction", {"/data/A.XYP", "/data/B.XYP"}, mixing(1)},
      {"JOVK", {"/data/RUN1.EXP"}, run(shell::StartConverter)},
  };
  for (const auto& c : cases) {
    // These runs return and take their choices in this process, so the queue is used up by each
    // case. For ZOLT and RAVO mixing the empty queue then cancels the third dialog, which opens
    // the window.
    for (const std::string& path : c.chosen) choose(path);
    // Starts each case with the data window and the indicator on. Esc must drop the first and keep
    // the second, and the cleared list shows exactly one redraw.
    view = shell::MenuDesktop(true);
    redrawn.clear();
    // The Enter leaves the first field before Esc, so the window is given up after editing has
    // begun.
    typing("<Enter><Esc>", c.command);
    EXPECT_EQ(files(), std::vector<std::string>{"CASE1.FRE"}) << c.what;
    const shell::DesktopView emptyWithIndicator{.dataWindow = false, .menuHint = true, .fileIndicator = true};
    EXPECT_EQ(redrawn, std::vector<shell::DesktopView>{emptyWithIndicator}) << c.what;
    EXPECT_EQ(textPicture(screentest::liveScreen(), {1, 25, 30, 25}, true), "  Press Alt or F10 for Menu.") << c.what;
    EXPECT_FALSE(form.escapeEnds) << c.what;  // the forms' options 0
  }
}

TEST_F(StartCommand, AWorkingDirectoryThatCannotBeWrittenStartsNothing) {
  // The list lies in the dumps directory, as do the pictures, so both outlast the removal of the
  // working directory.
  writeFile(dumps.file("CASE1.FRE"), kLineList);
  std::filesystem::remove_all(dir.path());  // the working directory is gone
  choose(dumps.file("CASE1.FRE"));
  // Ctrl-End accepts the window, and only then does writing the parameter file fail. The picture
  // is therefore the error box, which Enter closes.
  std::vector<Snapshot> shots = typing("<Ctrl-End><Dump><Enter>", run(shell::StartBandspecificLorentz));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {11, 10, 70, 15}, true), picture(R"(
╔══════════════════════════════════════════════════════════╗
║ KELB.INI cannot be written: the directory does not exist ║
║ Nothing has been started.                                ║
║                                                          ║
║                            OK                            ║
╚══════════════════════════════════════════════════════════╝)"));
  EXPECT_EQ(redrawn, std::vector<shell::DesktopView>{shell::MenuDesktop(false)});

  choose("/data/CASE1.ORV");
  shots = typing("<Dump><Enter>", run(shell::StartSimulation));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(textPicture(shots[0], {1, 1, 80, 25}, true).find("ORVA.CON cannot be written"), std::string::npos);
  // A failed start must not bring the directory back by creating it for its files.
  EXPECT_FALSE(std::filesystem::exists(dir.path()));
}

TEST_F(StartCommand, SettingsThatCannotBeSavedStartNothing) {
  // A directory of that name stands in the way of the settings file, so saving fails although the
  // working directory itself can be written.
  std::filesystem::create_directory("ORVA-PC.INI");
  choose("/data/CASE1.LST");
  const std::vector<Snapshot> shots = typing("<Dump><Enter>", run(shell::StartReportEditor));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(textPicture(shots[0], {1, 1, 80, 25}, true).find("ORVA-PC.INI: access denied"), std::string::npos);
  EXPECT_NE(textPicture(shots[0], {1, 1, 80, 25}, true).find("Nothing has been started."), std::string::npos);
  // CONTROL.INI and SHUTDOWN make up the hand-over. Neither may be left behind when the settings
  // were not saved, or the start would look as if it had been made.
  EXPECT_FALSE(std::filesystem::exists("CONTROL.INI"));
  EXPECT_FALSE(std::filesystem::exists("SHUTDOWN"));
}

TEST_F(StartCommand, ALineListWithABadNumberIsSaidAndNothingStarts) {
  writeFile("BAD.FRE", crlf({"  1   TITLE", "   100.000     1.000", "   2x0.000     0.500"}));
  choose("BAD.FRE");
  const std::vector<Snapshot> shots = typing("<Dump><Enter>", run(shell::StartNormalLorentz));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(textPicture(shots[0], {1, 1, 80, 25}, true).find("BAD.FRE, line 3: the frequency cannot be read"),
            std::string::npos);
  EXPECT_EQ(files(), std::vector<std::string>{"BAD.FRE"});
  // The list is read before the window is opened, so the error box leaves no desktop to restore.
  EXPECT_TRUE(redrawn.empty());
}

TEST_F(StartCommand, AFailedDialogShowsTheErrorBoxAndStartsNothing) {
  // A dialog that fails is not the same as one cancelled: cancelling is silent, while this result
  // must bring up the error box. Neither writes a file.
  choices.push_back({toolbox::kDialogFailed, "", {}, {}});
  const std::vector<Snapshot> shots = typing("<Dump><Enter>", run(shell::StartBandspecificLorentz));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(textPicture(shots[0], {1, 1, 80, 25}, true).find(">>>  An ERROR has occurred <<<"), std::string::npos);
  EXPECT_TRUE(files().empty());
  EXPECT_TRUE(redrawn.empty());
}

// Ctrl-Q skips the Y/N field's own check and the range of the steps: the letter is asked
// again, the steps stay as they were.
TEST_F(StartCommand, CtrlQLeavesNoValueOutsideItsField) {
  writeFile("CASE1.FRE", kLineList);
  choose("CASE1.FRE");
  // Seven Enters lead from the output name past the frequencies, the intensity and the line width
  // to the Y/N field.
  const std::string toYesNo = "<Enter><Enter><Enter><Enter><Enter><Enter><Enter>";
  const std::vector<Snapshot> shots =
      handingOver(toYesNo + "Q<Ctrl-Q><Dump> <Wait 50>" + toYesNo + "Y<Enter><Enter><Enter>5<Ctrl-Q>",
                  run(shell::StartBandspecificLorentz));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(textPicture(shots[0], {19, 25, 80, 25}, true), "Answer Y or N  Press any key...");
  const std::vector<std::string> ini = linesOf("KELB.INI");
  ASSERT_EQ(ini.size(), 6u);
  EXPECT_EQ(ini[2], "Y");
  // The 5 was dropped without a message and the earlier 2000 steps kept, while the Y typed on the
  // second pass was taken.
  EXPECT_EQ(ini[4], "     0.001      0.300 2000         30    2");
}

}  // namespace
