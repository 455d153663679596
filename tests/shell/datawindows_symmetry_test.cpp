// Windows 5 and 6: the symmetry group chosen as a file, and the permutation operators
// typed in class by class.
#include <algorithm>

#include "datawindows_test_util.h"
#include "symmetry_examples.h"

namespace {

using namespace datawindowtest;
using screentest::liveScreen;
using screentest::picture;
using screentest::repeat;
using shell::Dataset;
using shell::FileDialogChoice;
using testsupport::textPicture;

// A byte GET cleared and `n` typed into it.
std::string num(int n) { return "<Ctrl-Y>" + std::to_string(n) + "<Enter>"; }

bool sameOperators(const Dataset& a, const Dataset& b) {
  return std::equal(a.operators.begin(), a.operators.end(), b.operators.begin(), [](const auto& x, const auto& y) {
    return x.cycles == y.cycles && x.cycleLength == y.cycleLength && x.elements == y.elements;
  });
}

const std::string kFrameBottom = "╚" + repeat("═", 78) + "╝";

TEST(SymmetryGroupDirectories, ProgramDirectoryThenWorkingDirectory) {
  using V = std::vector<std::string>;
  EXPECT_EQ(shell::SymmetryGroupDirectories("/opt/orva/bin/"), (V{"/opt/orva/bin/", "./"}));
  EXPECT_EQ(shell::SymmetryGroupDirectories("/opt/orva/bin"), (V{"/opt/orva/bin/", "./"}));
  EXPECT_EQ(shell::SymmetryGroupDirectories(""), (V{"./"}));
  EXPECT_EQ(shell::SymmetryGroupDirectories("./"), (V{"./"}));
}

// The dialog of window 5 chooses C2v for the AA'BB' example, from the program directory,
// where the build put the example groups.
TEST_F(DataWindowTest, GroupDialogChoosesC2vForTheAABBExample) {
  doc.fileName = datasettest::examplePath("AABB.ORV");
  shell::SetNewDatasetDefaults(doc.data);
  ASSERT_TRUE(shell::ReadDataset(doc).ok);
  doc.data.group = shell::SymmetryGroup{};  // as typed in, before a group was chosen
  const Dataset before = doc.data;
  const std::string path = shell::SymmetryGroupDirectories(ORVA_BIN_DIR)[0] + "C2V.SYM";
  ASSERT_TRUE(std::filesystem::exists(path));
  edit(shell::kSymmetryWindow, "", [&] { return FileDialogChoice{toolbox::kDialogChosen, path, {}, {}}; });
  EXPECT_EQ(doc.data.group.name, "C2v");
  EXPECT_EQ(doc.data.operatorCount, 4);
  EXPECT_TRUE(sameOperators(doc.data, before));  // the operators are the user's to enter
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(textPicture(liveScreen(), {1, 3, 52, 17}, true), picture(R"(
╔═ MOLECULAR SYMMETRY ══════════════════════════════
║ Molecular Symmetry:C2v
║
║ Number of irreducible representations  :  4
║ Number of classes of conjugate elements:  4
║
║ »»»   Symmetry operations in the i-th class   «««
║    1 1 1 1
║
║ »»» Character table of the spin symmetry «««
║    A1   1.0   1.0   1.0   1.0
║    A2   1.0   1.0  -1.0  -1.0
║    B1   1.0  -1.0   1.0  -1.0
║    B2   1.0  -1.0  -1.0   1.0
║)"));
}

// A file that cannot be opened (here a directory named like a group file, which no user
// can read as a file) says why; only a file that is not there gives C1.
TEST_F(DataWindowTest, GroupFileThatCannotBeReadOrADialogErrorChangesNothing) {
  datasettest::writeFile(dir.file("BIG.SYM"), datasettest::crlf({"1", "2", "Big", "12 18", "    A   1.0   1.0"}));
  std::filesystem::create_directory(dir.file("DIR.SYM"));
  struct Case {
    FileDialogChoice choice;
    const char* boxLine;  // a line of the box shown; empty: no box
    const char* group;    // the group name afterwards
  } cases[] = {
      {{toolbox::kDialogCancelled, "", {}, {}}, "", " C2V"},
      {{toolbox::kDialogFailed, "", {}, {}}, "It is not possible to complete", " C2V"},
      {{toolbox::kDialogFailed, "", "/some/dir", "access denied"}, "cannot be read: access denied.", " C2V"},
      {{toolbox::kDialogChosen, dir.file("BIG.SYM"), {}, {}}, "Cannot read the symmetry-group file", " C2V"},
      {{toolbox::kDialogChosen, dir.file("DIR.SYM"), {}, {}}, "DIR.SYM cannot be opened: it is a", " C2V"},
      {{toolbox::kDialogChosen, dir.file("MISSING.SYM"), {}, {}}, "", "C1"},  // a file that is not there gives C1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice.path);
    doc.fileName = datasettest::examplePath("AABB.ORV");
    shell::SetNewDatasetDefaults(doc.data);
    ASSERT_TRUE(shell::ReadDataset(doc).ok);
    const std::vector<Snapshot> d = edit(shell::kSymmetryWindow, *c.boxLine ? "<Dump> " : "", [&] { return c.choice; });
    EXPECT_EQ(doc.data.group.name, c.group);
    if (*c.boxLine) {
      ASSERT_EQ(d.size(), 1u);
      EXPECT_NE(textPicture(d[0], {1, 1, 80, 25}, true).find(c.boxLine), std::string::npos)
          << textPicture(d[0], {1, 1, 80, 25}, true);
    }
    EXPECT_EQ(textPicture(liveScreen(), {22, 4, 30, 4}, true), c.group);
  }
}

TEST_F(DataWindowTest, LongGroupNameIsCutAtTheFrame) {
  doc.data.group.name = std::string(80, 'x');
  show(shell::kSymmetryWindow);
  EXPECT_EQ(textPicture(liveScreen(), {1, 4, 80, 4}, true), "║ Molecular Symmetry:" + std::string(58, 'x') + "║");
}

// C3v on a methyl group and a spin on its axis: class sizes 1, 2 and 3. N1 and N2 are
// asked once a class, the elements once an operator, each on the operator's row.
TEST_F(DataWindowTest, OperatorsTypedClassByClass) {
  const datasettest::GroupExample& ex = datasettest::groupExamples()[4];
  ASSERT_EQ(ex.file, "C3V");
  doc.data.spinCount = 4;
  doc.data.group.name = datasettest::examplePath("C3V");
  ASSERT_TRUE(shell::ReadGroupFile(doc.data).ok);
  std::string keys;
  for (std::size_t k = 0; k < ex.operators.size(); ++k) {
    const shell::PermutationOperator op = datasettest::toOperator(ex.operators[k]);
    if (k == 0 || k == 1 || k == 3) keys += num(op.cycles) + num(op.cycleLength);  // a new class
    if (k == 4) keys += "<Dump>";
    for (int e = 0; e < op.cycles * op.cycleLength; ++e) keys += num(op.elements[e]);
  }
  const std::vector<Snapshot> d = edit(shell::kOperatorWindow, keys);
  for (std::size_t k = 0; k < ex.operators.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const shell::PermutationOperator expected = datasettest::toOperator(ex.operators[k]);
    EXPECT_EQ(doc.data.operators[k].cycles, expected.cycles);
    EXPECT_EQ(doc.data.operators[k].cycleLength, expected.cycleLength);
    EXPECT_EQ(doc.data.operators[k].elements, expected.elements);
  }
  // Operator 5, the second of its class, comes with the class's N1 and N2.
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(textPicture(d[0], {3, 11, 30, 12}, true), " 4.  3  2    1 1 2 3 4 4\n 5.  3  2    0 0 0 0 0 0");
  EXPECT_EQ(textPicture(liveScreen(), {3, 8, 30, 13}, true), picture(R"(
 1.  4  1    1 2 3 4
 2.  2  3    1 2 3 4 4 4
 3.  2  3    1 3 2 4 4 4
 4.  3  2    1 1 2 3 4 4
 5.  3  2    2 2 1 3 4 4
 6.  3  2    3 3 1 2 4 4)"));
}

// N1 x N2 above 30 is refused and asked again, also after Esc.
TEST_F(DataWindowTest, OperatorWithMoreThan30SpinsIsAskedAgain) {
  const std::vector<Snapshot> d = edit(
      shell::kOperatorWindow, "<Ctrl-Y>6<Enter><Ctrl-Y>6<Enter><Dump> <Wait 50>" + num(2) + num(1) + num(2) + num(1));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(textPicture(d[0], {19, 25, 80, 25}, true), "N1 x N2 = 36: at most 30 spins  Press any key...");
  const shell::PermutationOperator& op = doc.data.operators[0];
  EXPECT_EQ(op.cycles, 2);
  EXPECT_EQ(op.cycleLength, 1);
  EXPECT_EQ(op.elements[0], 2);
  EXPECT_EQ(op.elements[1], 1);
}

// 24 operators: the list scrolls inside the window while they are typed, and the window
// shows the first 15 afterwards; nothing is written on the frame or below it.
TEST_F(DataWindowTest, TwentyFourOperatorsScrollInsideTheWindow) {
  datasettest::writeFile(dir.file("G24.SYM"), datasettest::crlf({"1", "2", "G24", "1 23", "    A   1.0   1.0"}));
  ASSERT_TRUE(shell::ReadGroupFile(doc.data, dir.file("G24.SYM")).ok);
  std::string keys = "<Enter><Enter><Enter><Enter>" + num(1) + num(1);
  for (int p = 2; p <= 24; ++p) keys += (p == 16 || p == 24 ? "<Dump>" : "") + num(p);
  const std::vector<Snapshot> d = edit(shell::kOperatorWindow, keys);
  ASSERT_EQ(d.size(), 2u);
  for (const Snapshot& s : d) {
    EXPECT_EQ(textPicture(s, {1, 23, 80, 23}, true), kFrameBottom);
    EXPECT_EQ(textPicture(s, {1, 24, 80, 24}, true), "");
  }
  EXPECT_EQ(textPicture(d[0], {3, 21, 20, 22}, true), "15.  1  1   15\n16.  1  1    0");
  EXPECT_EQ(textPicture(d[0], {3, 8, 20, 8}, true), " 2.  1  1    2");
  EXPECT_EQ(textPicture(d[1], {3, 8, 20, 8}, true), "10.  1  1   10");
  EXPECT_EQ(textPicture(d[1], {3, 22, 20, 22}, true), "24.  1  1    0");
  for (int p = 2; p <= 24; ++p) EXPECT_EQ(doc.data.operators[p - 1].elements[0], p) << p;
  const Snapshot shown = liveScreen();
  EXPECT_EQ(textPicture(shown, {3, 8, 20, 8}, true), " 1.  2  1    1 2");
  EXPECT_EQ(textPicture(shown, {3, 22, 20, 22}, true), "15.  1  1   15");
  EXPECT_EQ(textPicture(shown, {1, 23, 80, 23}, true), kFrameBottom);
  EXPECT_EQ(textPicture(shown, {1, 25, 30, 25}, true), "  Press Alt or F10 for Menu.");
}

}  // namespace
