// The data windows driven by typed keys: a dataset typed in window by window, the
// equivalence marks, the output flags, values that stay out of the Dataset, and what a
// new spin count does.
#include <functional>

#include "datawindows_test_util.h"
#include "engine_runner.h"
#include "forms/textconv.h"
#include "symmetry_examples.h"

namespace {

using namespace datawindowtest;
using screentest::liveScreen;
using screentest::picture;
using screentest::repeat;
using shell::Dataset;
using testsupport::attrPicture;
using testsupport::textPicture;

// The message row as the SayGet messages write it, from column 19.
std::string message(const Snapshot& s) { return textPicture(s, {19, 25, 80, 25}, true); }

TEST_F(DataWindowTest, NewAbDatasetTypedWindowByWindowIsWhatTheWriterWritesAndTheEngineReads) {
  doc.modified = false;
  edit(1, "<Down>AB SPIN SYSTEM<Enter><Enter>-100<Enter>500<Enter><Enter>");
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(textPicture(liveScreen(), {1, 3, 46, 17}, true), picture(R"(
╔═ MAIN PARAMETERS ═══════════════════════════
║
║
║ Job number  ................ :      1
║
║ Title: AB SPIN SYSTEM
║
║
║ Number of spins............. :      2
║
║ Min. resonance frequency [Hz]:   -100.000
║
║ Max. resonance frequency [Hz]:    500.000
║
║ Minimum intensity .......... :      0.001)"));

  // Window 2: the iso-values stay, the frequencies and J are typed, and J is marked.
  std::vector<Snapshot> during = edit(2, "<Enter><Enter>100<Enter>130<Enter>7.5<Alt+F2><Dump><Enter>");
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(textPicture(during[0], {1, 3, 80, 6}, true), picture(R"(
╔═ ISO-VALUES/FREQUENCIES/COUPLING CONSTANTS═══════════════════════════════════╗
║                                           »»» Resonance frequencies [Hz] ««« ║
║ Iso-values:  1  1                              w(1):    100.000              ║
║                                                w(2):    130.000              ║)"));
  EXPECT_EQ(textPicture(during[0], {1, 12, 33, 23}, true), picture(R"(
║ »»» Coupling constants [Hz] «««
║
║       2
║
║1     7.500*
║
║
║
║
║
║
╚ Alt+F2 = Mark equivalence ═════)"));
  // The typed J is the active GET; the hint line stands over the frame in attribute 112.
  EXPECT_EQ(attrPicture(during[0], {1, 16, 14, 16}, kLegend),
            "..."
            "AAAAAAAAA"
            "..");
  EXPECT_EQ(attrPicture(during[0], {1, 23, 30, 23}, kLegend), "." + std::string(27, 'g') + "..");
  EXPECT_EQ(textPicture(during[0], {1, 25, 30, 25}, true), " Editing data...  Esc = Exit");
  const Snapshot after = liveScreen();
  EXPECT_EQ(textPicture(after, {1, 23, 30, 23}, true), "╚" + repeat("═", 29));
  EXPECT_EQ(attrPicture(after, {1, 23, 30, 23}, kLegend), std::string(30, '.'));
  EXPECT_EQ(textPicture(after, {1, 25, 30, 25}, true), "  Press Alt or F10 for Menu.");

  edit(3, "<Enter>");
  edit(4, "50<Enter>180<Enter><Enter>0.5<Enter>1000<Enter>");
  EXPECT_EQ(textPicture(liveScreen(), {5, 7, 51, 17}, true), picture(R"(
Lower frequency limit of plot [Hz] :     50.000

Upper frequency limit of plot [Hz] :    180.000

Minimum relative intensity ....... :      0.001

Line width at half height [Hz] ... :      0.500

Number of data steps ............. :   1000

Number of data points ............ :   1001)"));
  edit(5, "", [] { return shell::FileDialogChoice{}; });  // cancelled: the group stays C1
  edit(6, "<Enter><Enter><Enter><Enter>");
  EXPECT_EQ(textPicture(liveScreen(), {3, 5, 50, 8}, true), picture(R"(
    N1  N2  Elements of permutation operators
    ───────────────────────────────────────────

 1.  2  1    1 2)"));
  edit(7, "<Enter>Y<Enter><Enter><Enter><Enter><Enter><Enter><Enter>");
  EXPECT_EQ(textPicture(liveScreen(), {5, 6, 57, 8}, true), picture(R"(
Subspectra ?................................ (Y/N): N

Size of the submatrices ?................... (Y/N): Y)"));
  EXPECT_EQ(doc.data.outputOptions.mask, 2 + 64 + 128);

  ASSERT_TRUE(shell::WriteDataset(doc).ok);
  EXPECT_EQ(doc.fileName, dir.file("UNTITLED.ORV"));
  const std::string file = datasettest::readFile(doc.fileName);
  // J(1,2) is marked: no coupling line.
  EXPECT_EQ(file,
            datasettest::crlf({" 1 194 AB SPIN SYSTEM" + std::string(68 - 14, ' '), "  -100.000   500.000     0.001",
                               " 2 1 1  C1", " 1", "    A   1.0", " 2 1 1 2", " 1 1       100.00000",
                               " 2 1       130.00000", "", "", "    50.000   180.000     0.001     1.000",
                               "    20.000    10.000     0.500      1000", std::string(77, ' ') + " 0", ""}));
  // The same Dataset set up by hand gives the same bytes from the writer.
  EXPECT_EQ(fileOf(datasettest::typedAbDataset()), file);

  // Reopened, window 2 shows the mark again (the value itself was not saved).
  shell::DatasetDocument reopened{{}, doc.fileName, false};
  shell::SetNewDatasetDefaults(reopened.data);
  ASSERT_TRUE(shell::ReadDataset(reopened).ok);
  EXPECT_EQ(forms::TrimRight(reopened.data.title), "AB SPIN SYSTEM");
  EXPECT_EQ(reopened.data.outputOptions.mask, 194);
  EXPECT_TRUE(reopened.data.marks[1][2]);
  EXPECT_FALSE(reopened.data.marks[0][1] || reopened.data.marks[0][2]);
  EXPECT_EQ(reopened.data.spectrum.steps, 1000);
  state.CurrentDataWindow = 2;
  shell::ShowDataWindow(state, reopened.data);
  EXPECT_EQ(textPicture(liveScreen(), {50, 5, 66, 6}, true), "w(1):    100.000\nw(2):    130.000");
  EXPECT_EQ(textPicture(liveScreen(), {2, 16, 13, 16}, true), "1     0.000*");

  REQUIRE_ENGINE();
  ASSERT_EQ(datasettest::runEngineOn(dir, "UNTITLED.ORV"), 0) << datasettest::readFile(dir.file("CONSOLE.TXT"));
  const std::string report = datasettest::readFile(dir.file("CASE.LST"));
  EXPECT_NE(report.find("AB SPIN SYSTEM"), std::string::npos) << report;
  EXPECT_NE(report.find("SET  W( 1) =        100.000"), std::string::npos) << report;
  EXPECT_NE(report.find("SET  W( 2) =        130.000"), std::string::npos) << report;
  // The marked pair has no line, so the engine takes J(1,2) = 0: two lines, A and B.
  EXPECT_NE(report.find("          J( 1, 2) =     0.00000"), std::string::npos) << report;
  const auto lines = datasettest::lineList(dir.file("CASE.FRE"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].first, 100.0, 1e-3);
  EXPECT_NEAR(lines[1].first, 130.0, 1e-3);
}

// Alt+F2 toggles the mark of the current frequency or pair GET and nothing on an
// iso-value; the hook is gone after window 2.
TEST_F(DataWindowTest, AltF2TogglesTheMarkOfTheCurrentValue) {
  doc.data.spinCount = 3;
  // GET 4 is w(1), GET 9 the last pair, (2, 3).
  const std::vector<Snapshot> d = edit(2,
                                       "<Down><Down><Down><Alt+F2><Dump><Alt+F2><Dump><Alt+F2>"
                                       "<Up><Up><Up><Dump><Alt+F2><Dump>"
                                       "<Ctrl-C><Alt+F2><Dump><Esc>");
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(textPicture(d[0], {50, 5, 66, 5}, true), "w(1):      0.000*");
  EXPECT_EQ(attrPicture(d[0], {66, 5, 66, 5}, kLegend), ".");
  EXPECT_EQ(textPicture(d[1], {50, 5, 66, 5}, true), "w(1):      0.000");
  EXPECT_EQ(textPicture(d[2], {50, 5, 66, 5}, true), "w(1):      0.000*");
  EXPECT_EQ(d[3].cells, d[2].cells);  // on an iso-value GET: nothing
  EXPECT_EQ(textPicture(d[4], {2, 16, 24, 17}, true), "1     0.000      0.000\n2                0.000*");
  EXPECT_TRUE(doc.data.marks[0][1]);
  EXPECT_TRUE(doc.data.marks[2][3]);
  EXPECT_FALSE(doc.data.marks[0][2] || doc.data.marks[1][2] || doc.data.marks[1][3]);
  EXPECT_FALSE(state.sayGet.keyHooks.at(31));

  // Saved, the marked spin has no resonance line and the marked pair no coupling line.
  const std::string file = fileOf(doc.data);
  EXPECT_EQ(file.find("\r\n 1 1 "), std::string::npos) << file;
  EXPECT_NE(file.find("\r\n 2 1 "), std::string::npos) << file;
  EXPECT_EQ(file.find("\r\n 2 3 "), std::string::npos) << file;
  EXPECT_NE(file.find("\r\n 1 3 "), std::string::npos) << file;

  // In another window Alt+F2 does nothing.
  const std::string before = fileOf(doc.data);
  edit(1, "<Alt+F2><Esc>");
  EXPECT_EQ(fileOf(doc.data), before);
}

TEST_F(DataWindowTest, OutputFlagsBecomeTheMask) {
  struct Case {
    const char* flags;
    int mask;
    const char* caseLine;
  } cases[] = {
      {"YYNNNNYN", 67, " 1  67 "},
      {"NNNNNNYY", 192, " 1 192 "},
      {"NNNNNNNN", 0, " 1   0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    std::string keys;
    for (const char* f = c.flags; *f; ++f) keys += std::string(1, *f) + "<Enter>";
    edit(7, keys);
    EXPECT_EQ(doc.data.outputOptions.mask, c.mask);
    EXPECT_EQ(fileOf(doc.data).substr(0, 7), c.caseLine);
  }
}

TEST_F(DataWindowTest, YesNoHookAcceptsOnlyYAndN) {
  const std::pair<std::string, bool> cases[] = {{"Y", true},  {"N", true},  {"X", false},
                                                {" ", false}, {"y", false}, {"", false}};
  forms::SayGetForm& s = state.sayGet;
  for (auto [edited, accepted] : cases) {
    s.SayGetEditBuffer = &edited;
    shell::ValidateYesNo(s);
    EXPECT_EQ(s.SayGetValidResult, accepted) << '"' << edited << '"';
  }
  s.SayGetEditBuffer = nullptr;
}

// A value that SayGet refuses, or that its hook refuses and Ctrl-Q then stores in the
// form, stays out of the Dataset; the user is told on the message row. Esc leaves the
// field being edited as it was.
TEST_F(DataWindowTest, BadInputInEachWindowStaysOutOfTheDataset) {
  struct Case {
    int window;
    const char* keys;
    const char* message;  // on row 25 at the last <Dump>; empty: none
  } cases[] = {
      {1, "<Down><Down>9<Enter><Dump> <Wait 50><Esc>", "Range = 2 to 8  Press any key..."},
      {1, "<Down><Down>9<Ctrl-Q>", ""},
      {1, "<Down><Down><Ctrl-Y>1<Esc>", ""},
      {2, "AB-.<Esc>", ""},            // letters, '-' and '.' in an iso-value
      {2, "<Down><Down>xY<Esc>", ""},  // letters in a frequency
      {3, "x#<Esc>", ""},
      {4, "<Down><Down><Down><Down>5<Enter><Dump> <Wait 50><Esc>", "Range = 10 to 2000  Press any key..."},
      {4, "<Down><Down><Down><Down><Ctrl-Y>3000<Ctrl-W><Dump> <Wait 50><Esc>", "Range = 10 to 2000  Press any key..."},
      {4, "<Down><Down>2<Enter><Dump> <Wait 50><Esc>", "Range = 0.001 to 1.000  Press any key..."},
      {7, "X<Enter><Esc><Dump>", ""},
      {7, "<Down><Down>Q<Ctrl-Q><Dump> ", "Output flag 3: Y or N, kept N  Press any key..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    doc.data = datasettest::newDataset();
    const std::string before = fileOf(doc.data);
    const std::vector<Snapshot> d = edit(c.window, c.keys);
    EXPECT_EQ(fileOf(doc.data), before);
    if (*c.message) {
      ASSERT_FALSE(d.empty());
      EXPECT_EQ(message(d.back()), c.message);
    }
    // What the window shows afterwards is what the Dataset holds.
    const Snapshot shown = liveScreen();
    show(c.window);
    EXPECT_EQ(textPicture(shown, {1, 3, 80, 22}, true), textPicture(liveScreen(), {1, 3, 80, 22}, true));
  }
}

// Esc after typing over a number leaves the number the field had; a field already left
// keeps what it got, and the window shows what the Dataset holds.
TEST_F(DataWindowTest, EscLeavesTheFieldBeingEditedAsItWas) {
  struct Case {
    const char* keys;
    long double min, max;
  } cases[] = {
      {"<Down><Down><Down>200<Esc>", 1000.0L, 2000.0L},
      {"<Down><Down><Down><Ctrl-Y>500<Enter><Ctrl-Y>3<Esc>", 500.0L, 2000.0L},
      {"<Down><Down><Down><Ctrl-Y>500<Enter><Ctrl-Y>3<Enter><Esc>", 500.0L, 3.0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    doc.data = datasettest::newDataset();
    doc.data.minFrequency = 1000.0L;
    doc.data.maxFrequency = 2000.0L;
    edit(1, c.keys);
    EXPECT_EQ(doc.data.minFrequency, pc::Real48(c.min));
    EXPECT_EQ(doc.data.maxFrequency, pc::Real48(c.max));
    const Snapshot shown = liveScreen();
    show(1);
    EXPECT_EQ(textPicture(shown, {1, 3, 80, 22}, true), textPicture(liveScreen(), {1, 3, 80, 22}, true));
  }
  EXPECT_EQ(textPicture(liveScreen(), {3, 13, 43, 13}, true), "Min. resonance frequency [Hz]:    500.000");
}

// The hook refuses 'X' in a Y/N field: the cursor stays on the field.
TEST_F(DataWindowTest, YesNoFieldKeepsTheCursorOnARefusedAnswer) {
  const std::vector<Snapshot> d = edit(7, "X<Enter><Dump>N<Enter><Dump><Esc>");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(std::make_pair(d[0].cursorCol, d[0].cursorRow), std::make_pair(57, 6));
  EXPECT_EQ(std::make_pair(d[1].cursorCol, d[1].cursorRow), std::make_pair(57, 8));
}

TEST_F(DataWindowTest, SpinCountLoweredFrom4To2ResetsTheOperators) {
  doc.fileName = datasettest::examplePath("AABB.ORV");
  shell::SetNewDatasetDefaults(doc.data);
  ASSERT_TRUE(shell::ReadDataset(doc).ok);
  ASSERT_EQ(doc.data.spinCount, 4);
  const auto marks = doc.data.marks;
  edit(1, "<Down><Down>2<Enter><Esc>");
  EXPECT_EQ(doc.data.spinCount, 2);
  for (const shell::PermutationOperator& op : doc.data.operators) {
    EXPECT_EQ(op.cycles, 2);
    EXPECT_EQ(op.cycleLength, 1);
    EXPECT_EQ(op.elements[0], 1);
    EXPECT_EQ(op.elements[1], 2);
  }
  EXPECT_EQ(doc.data.marks, marks);        // lowering clears no mark
  EXPECT_EQ(doc.data.group.name, " C2V");  // the group stays, as it was
  show(shell::kOperatorWindow);
  EXPECT_EQ(textPicture(liveScreen(), {3, 8, 20, 11}, true), picture(R"(
 1.  2  1    1 2
 2.  2  1    1 2
 3.  2  1    1 2
 4.  2  1    1 2)"));
}

TEST_F(DataWindowTest, SpinCountChangeRule) {
  struct Case {
    int from, to;
  } cases[] = {{3, 5}, {5, 3}, {4, 4}, {2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    Dataset d = datasettest::newDataset();
    for (auto& row : d.marks) row.fill(true);
    d.operators[3] = shell::IdentityOperator(c.from);
    d.operators[3].elements[0] = 2;
    const Dataset old = d;
    d.spinCount = std::uint8_t(c.to);
    shell::ApplySpinCountChange(d, c.from);
    for (int i = 0; i < shell::kMaxSpins; ++i)
      for (int j = i + 1; j <= shell::kMaxSpins; ++j) {
        const bool added = j > c.from && j <= c.to;  // spin j, or a pair with spin j, came with the new count
        EXPECT_EQ(d.marks[i][j], !added) << i << "," << j;
      }
    const shell::PermutationOperator expected = c.from == c.to ? old.operators[3] : shell::IdentityOperator(c.to);
    EXPECT_EQ(d.operators[3].cycles, expected.cycles);
    EXPECT_EQ(d.operators[3].elements, expected.elements);
  }
}

// Whatever options the last form left (Esc off, say), the data windows set their own:
// Esc ends the READ; the document counts as modified even when nothing changed.
TEST_F(DataWindowTest, EditSetsTheFormOptionsAndMarksTheDocumentModified) {
  shell::SetDataWindowFormOptions(state.sayGet, 0, state.colours);
  EXPECT_FALSE(state.sayGet.escapeEnds);
  doc.modified = false;
  const std::string before = fileOf(doc.data);
  edit(1, "<Esc>");
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(fileOf(doc.data), before);
  const forms::SayGetForm& s = state.sayGet;
  EXPECT_TRUE(s.escapeEnds);
  EXPECT_FALSE(s.autoSkip);
  EXPECT_FALSE(s.repaint);
  EXPECT_EQ(s.messageRow, 25);
  EXPECT_EQ(s.sayColor, kSay);
  EXPECT_EQ(s.getColor, kGet);
  EXPECT_EQ(s.activeColor, kActive);
  shell::SetDataWindowFormOptions(state.sayGet, 0, state.colours);
  EXPECT_EQ(s.activeColor, 0);
  EXPECT_TRUE(s.autoSkip && s.repaint && !s.escapeEnds);
  EXPECT_EQ(s.sayColor, kSay);
  EXPECT_EQ(s.messageRow, 25);
}

TEST(PaletteColourSets, PerPaletteAndOutOfRange) {
  EXPECT_EQ(shell::PaletteColourSetOf(2).colours.activeBg, 1);
  EXPECT_EQ(shell::PaletteColourSetOf(4).mouseCursor.cursorMask, 0x7700);
  EXPECT_EQ(shell::PaletteColourSetOf(9).colours.activeBg, 4);
  EXPECT_EQ(shell::PaletteColourSetOf(-1).mouseCursor.cursorMask, 0x04DB);
}

}  // namespace
