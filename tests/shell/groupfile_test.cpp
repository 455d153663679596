/*
 * Checks how ReadGroupFile turns a character table file into a dataset's group and operator count,
 * and that the example groups fit their operators. The ReadGroupFile tests put a path without
 * extension into the group name, read, and look at what changed and what stayed. The GroupExamples
 * tests first check tables and operators with the arithmetic of character, compose and inverse,
 * then compare written datasets byte for byte with the examples. Permutations are image tables
 * indexed by spin number from 1, so entry 0 is only a filler.
 */
#include "forms/textconv.h"
#include "shell/dataset/dataset.h"

#include "dataset_test_util.h"
#include "symmetry_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace datasettest;
using shell::Dataset;

// A missing file is no error: the group falls back to C1, whose one operator is the identity. With
// 4 spins that is 4 cycles of length 1 holding 1 to 4, so elements[3] is 4.
TEST(ReadGroupFile, MissingFileGivesC1AndResetsOnlyOperatorOne) {
  ScratchDir dir;
  Dataset d = newDataset();
  d.spinCount = 4;
  d.group.name = dir.file("NOPE");
  d.group.classSizes[0] = 2;
  d.operators[1] = toOperator({{1, 2}, {3, 4}});
  ASSERT_TRUE(shell::ReadGroupFile(d).ok);
  EXPECT_EQ(d.group.name, "C1");
  EXPECT_EQ(d.group.representations, 1);
  EXPECT_EQ(d.group.classes, 1);
  EXPECT_EQ(d.group.classSizes[0], 1);
  EXPECT_EQ(d.operatorCount, 1);
  EXPECT_EQ(d.group.rows[0], "  A   1.0");
  EXPECT_EQ(d.operators[0].cycles, 4);
  EXPECT_EQ(d.operators[0].cycleLength, 1);
  EXPECT_EQ(d.operators[0].elements[3], 4);
  EXPECT_EQ(d.operators[1].cycleLength, 2);
}

TEST(ReadGroupFile, GroupC2GoesIntoTheDatasetFile) {
  ScratchDir dir;
  // Written in lower case: the name the group field gives is found without regard to case.
  writeFile(dir.file("c2.sym"), "2\n2  classes\nC2\n1 1\n    A   1.0   1.0\n    B   1.0  -1.0\n");
  shell::DatasetDocument doc{newDataset(), dir.file("c2case.orv"), true};
  doc.data.group.name = dir.file("C2");
  const shell::FileResult r = shell::ReadGroupFile(doc.data);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(doc.data.group.name, "C2");
  EXPECT_EQ(doc.data.operatorCount, 2);
  // The class sizes 1 + 1 give two operators. The swap set here is written as 1 2 1 2: one cycle
  // of length 2 with spins 1 and 2.
  doc.data.operators[1] = toOperator({{1, 2}});
  ASSERT_TRUE(shell::WriteDataset(doc).ok);
  EXPECT_NE(readFile(doc.fileName)
                .find(crlf({" 2 2 2  C2", " 1 1", "    A   1.0   1.0", "    B   1.0  -1.0", " 2 1 1 2", " 1 2 1 2",
                            " 1 1         0.00000"})),
            std::string::npos)
      << readFile(doc.fileName);
}

TEST(ReadGroupFile, RowsKeepTheTenthClassField) {
  ScratchDir dir;
  std::string row = "    A";
  // The label takes 5 columns and each class 6, so the tenth class ends at column 5 + 10 * 6 = 65;
  // the row is kept up to there and the word behind it dropped.
  for (int c = 0; c < 10; ++c) row += "   1.0";
  writeFile(dir.file("C10.SYM"), "1\r\n10\r\nTen classes\r\n1 1 1 1 1 1 1 1 1 1 extra\r\n" + row + " beyond\r\n");
  Dataset d = newDataset();
  d.group.name = dir.file("C10");
  const shell::FileResult r = shell::ReadGroupFile(d);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(d.group.rows[0], row);
  EXPECT_EQ(d.group.name, "Ten classes");
  EXPECT_EQ(d.operatorCount, 10);
}

TEST(ReadGroupFile, BadFileLeavesTheDatasetUnchanged) {
  struct Case {
    std::string bytes;
    const char* says;
  };
  // Ten classes are accepted above, eleven are refused here; 12 + 13 = 25 operators pass the limit
  // of 24 by one.
  const Case cases[] = {
      {"x\n1\nG\n1\n    A   1.0\n", "line 1: number of representations"},
      {"11\n1\nG\n1\n    A   1.0\n", "line 1: number of representations 11"},
      {"1\n11\nG\n1\n    A   1.0\n", "line 2: number of classes 11"},
      {"2\n2\nG\n12 13\n    A   1.0\n    B   1.0\n", "line 4: the class sizes add up to more than 24"},
      {"2\n2\nG\n1\n    A   1.0\n    B   1.0\n", "line 4: class size missing"},
      {"2\n2\nG\n1 one\n    A   1.0\n    B   1.0\n", "line 4: class size"},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    writeFile(dir.file("BAD.SYM"), c.bytes);
    Dataset d = newDataset();
    d.group.name = dir.file("BAD");
    const shell::FileResult r = shell::ReadGroupFile(d);
    EXPECT_FALSE(r.ok) << c.bytes;
    EXPECT_NE(r.message.find(std::string("BAD.SYM, ") + c.says), std::string::npos) << r.message;
    // The path stays, whereas a missing file would turn the name into C1.
    EXPECT_EQ(d.group.name, dir.file("BAD"));
    EXPECT_EQ(d.group.rows[0], "    A   1.0");
    EXPECT_EQ(d.group.classes, 1);
    EXPECT_EQ(d.operatorCount, 1);
  }
}

// The character of species i in class c, as the engine reads it from the row.
double character(const shell::SymmetryGroup& g, int i, int c) {
  // The second class (c = 1) is read at offset 5 + 6 = 11, behind the label and the first class.
  return static_cast<double>(forms::TextToReal(g.rows.at(i).substr(5 + 6 * c, 6)));
}

std::vector<int> compose(const std::vector<int>& a, const std::vector<int>& b) {  // a after b
  // With a swapping 1 and 2 and b swapping 2 and 3, spin 3 goes to 2 by b and on to 1 by a, so
  // r[3] is 1.
  std::vector<int> r(a.size());
  for (std::size_t i = 1; i < a.size(); ++i) r[i] = a.at(b[i]);
  r[0] = 0;
  return r;
}

// Needs a true permutation: a repeated image would leave another entry at 0.
std::vector<int> inverse(const std::vector<int>& a) {
  std::vector<int> r(a.size());
  for (std::size_t i = 1; i < a.size(); ++i) r[a[i]] = static_cast<int>(i);
  return r;
}

// Each example file: a character table whose rows are orthogonal, whose class sizes sum
// to the order, and which fits the example's operators (the classes are the conjugacy
// classes of the operators in their order, and the permutation of the spins contains
// every species a whole number of times).
TEST(GroupExamples, CharacterTablesFitTheirGroups) {
  for (const GroupExample& ex : groupExamples()) {
    SCOPED_TRACE(ex.file);
    Dataset d = newDataset();
    d.spinCount = static_cast<std::uint8_t>(ex.spins);
    d.group.name = examplePath(ex.file);
    const shell::FileResult r = shell::ReadGroupFile(d);
    ASSERT_TRUE(r.ok) << r.message;
    const shell::SymmetryGroup& g = d.group;
    const int h = d.operatorCount;
    const int k = g.classes;
    ASSERT_EQ(g.representations, k);
    ASSERT_EQ(static_cast<int>(ex.operators.size()), h);
    int sum = 0;
    for (int c = 0; c < k; ++c) sum += g.classSizes[c];
    EXPECT_EQ(sum, h);

    // The character in the first class, the identity's, is the dimension of the species; the
    // squares of the dimensions add up to the order.
    double dimensions = 0;
    for (int i = 0; i < k; ++i) {
      dimensions += character(g, i, 0) * character(g, i, 0);
      for (int j = 0; j < k; ++j) {
        double product = 0;
        // Each class counts as often as it has operators. For C2, A with B gives 1 - 1 = 0 and A
        // with itself 1 + 1 = 2, the order.
        for (int c = 0; c < k; ++c) product += g.classSizes[c] * character(g, i, c) * character(g, j, c);
        EXPECT_NEAR(product, i == j ? h : 0, 1e-9) << "rows " << i + 1 << " and " << j + 1;
      }
    }
    EXPECT_NEAR(dimensions, h, 1e-9);

    std::vector<std::vector<int>> images;
    for (const Permutation& p : ex.operators) {
      images.push_back(imageOf(p, ex.spins));
      EXPECT_LE(toOperator(p).cycles * toOperator(p).cycleLength, shell::kMaxOperatorElements);
    }
    const std::set<std::vector<int>> group(images.begin(), images.end());
    EXPECT_EQ(static_cast<int>(group.size()), h) << "operators repeat";
    EXPECT_EQ(images[0], imageOf(identity(ex.spins), ex.spins));
    // A finite set of permutations closed under composition is a group, so inverses need no check
    // of their own.
    for (const auto& a : images)
      for (const auto& b : images) EXPECT_TRUE(group.count(compose(a, b))) << "not closed";

    std::vector<int> classOf;
    for (int c = 0; c < k; ++c) classOf.insert(classOf.end(), g.classSizes[c], c);
    std::size_t start = 0;
    for (int c = 0; c < k; ++c) {
      std::set<std::vector<int>> conjugates;
      // The first operator of the class, conjugated with the whole group, has to give just the run
      // of operators written for that class; this ties the operators' order to the table's
      // columns.
      for (const auto& x : images) conjugates.insert(compose(compose(x, images[start]), inverse(x)));
      const std::set<std::vector<int>> written(images.begin() + start, images.begin() + start + g.classSizes[c]);
      EXPECT_EQ(conjugates, written) << "class " << c + 1;
      start += g.classSizes[c];
    }

    for (int i = 0; i < k; ++i) {
      double m = 0;
      for (int e = 0; e < h; ++e) {
        int fixed = 0;
        for (int s = 1; s <= ex.spins; ++s) fixed += images[e][s] == s;
        // The spins an operator leaves in place are the character of the spin permutation. For C2
        // swapping two spins, the identity fixes 2 and the swap 0, so A and B each occur (2 + 0) /
        // 2 = 1 time.
        m += character(g, i, classOf[e]) * fixed;
      }
      m /= h;
      EXPECT_NEAR(m, std::round(m), 1e-9) << "species " << i + 1;
      EXPECT_GE(std::round(m), 0) << "species " << i + 1;
    }
  }
}

}  // namespace

namespace {

// examples/ holds a dataset for each group file, with the operators of its numbering,
// that a user can open at once; each is what the writer writes and reads back whole.
TEST(GroupExamples, ExampleDatasetsAreWhatTheWriterWrites) {
  ScratchDir dir;
  for (const GroupExample& ex : groupExamples()) {
    SCOPED_TRACE(ex.file);
    const std::string example = readFile(examplePath(ex.file + "-EX.ORV"));
    shell::DatasetDocument doc{exampleDataset(ex, true), dir.file(ex.file + "-ex.orv"), true};
    ASSERT_TRUE(shell::WriteDataset(doc).ok);
    EXPECT_EQ(readFile(doc.fileName), example);

    shell::DatasetDocument back{newDataset(), examplePath(ex.file + "-EX.ORV"), false};
    ASSERT_TRUE(shell::ReadDataset(back).ok);
    // The dataset was read from examples/; without the scratch name the write would go over the
    // example itself.
    back.fileName = doc.fileName;
    ASSERT_TRUE(shell::WriteDataset(back).ok);
    EXPECT_EQ(readFile(back.fileName), example);
  }
}

}  // namespace
