/*
 * Checks the dataset file format by saving and loading documents in a scratch directory and
 * comparing bytes, fields and error messages. A DatasetDocument carries the data, its file name
 * and the modified flag; a successful save turns the name into upper case with .ORV and clears the
 * flag, while a load leaves the flag alone. Most expectations start from the new dataset's lines
 * or from fullDataset(), which fills the tables to their limits. Failed loads must leave the data
 * in memory untouched, and failed saves the file on disk. The fault hook of the file layer is
 * shared state, so a test that sets it must clear it again.
 */
#include "shell/dataset/dataset.h"

#include "dataset_test_util.h"

#include "platform/core/dosfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using datasettest::crlf;
using datasettest::newDataset;
using datasettest::newDatasetLines;
using datasettest::readFile;
using datasettest::ScratchDir;
using datasettest::writeFile;
using shell::Dataset;
using shell::DatasetDocument;

// Takes the document by reference because WriteDataset changes fileName to the name it saved
// under, and the bytes are read back from there. The check is an EXPECT, since an ASSERT cannot be
// used in a function that returns a value.
std::string writeAndRead(DatasetDocument& doc) {
  const shell::FileResult r = shell::WriteDataset(doc);
  EXPECT_TRUE(r.ok) << r.message;
  return readFile(doc.fileName);
}

// The 399 bytes are 369 characters plus CR LF after each of the 15 lines, the blank ones included.
TEST(WriteDataset, NewDatasetFileByteForByte) {
  ScratchDir dir;
  DatasetDocument doc{newDataset(), dir.file("untitled.orv"), true};
  const std::string bytes = writeAndRead(doc);
  EXPECT_EQ(doc.fileName, dir.file("UNTITLED.ORV"));
  EXPECT_FALSE(doc.modified);
  EXPECT_EQ(bytes.size(), 399u);
  EXPECT_EQ(bytes, crlf(newDatasetLines()));
}

TEST(WriteDataset, MarkedValuesStayOutAndComeBackMarked) {
  ScratchDir dir;
  DatasetDocument doc{newDataset(), dir.file("marks.orv"), true};
  Dataset& d = doc.data;
  d.spinCount = 3;
  // An operator is cycles, cycle length and elements. Three cycles of length 1 leave each of the
  // three spins in place and are written as " 3 1 1 2 3".
  d.operators.at(0) = {3, 1, {1, 2, 3}};
  // Row 0 of frequencyAndJ holds the frequency of spin i at [0][i]; the other rows hold J(i,j) at
  // [i][j] with i < j. Indices start at 1, and marks uses the same layout, where [i][j] covers
  // both J and D of the pair.
  d.frequencyAndJ[0][1] = pc::Real48(100.0L);
  d.frequencyAndJ[0][2] = pc::Real48(200.0L);
  d.frequencyAndJ[0][3] = pc::Real48(300.0L);
  d.frequencyAndJ[1][2] = pc::Real48(7.5L);
  d.dipolar[1][3] = pc::Real48(-1.25L);
  d.dipolar[2][3] = pc::Real48(4.0L);
  d.marks[0][3] = true;
  d.marks[2][3] = true;
  const std::string bytes = writeAndRead(doc);
  // Spin 3 and pair (2,3) are marked, so their lines are missing although 300 and 4 are set. Pair
  // (1,3) is not marked and is written with J = 0 beside its D.
  EXPECT_NE(bytes.find(crlf({" 3 1 1 2 3", " 1 1       100.00000", " 2 1       200.00000", "",
                             " 1 2        7.50000        0.00000", " 1 3        0.00000       -1.25000", ""})),
            std::string::npos)
      << bytes;

  DatasetDocument back{Dataset{}, doc.fileName, false};
  ASSERT_TRUE(shell::ReadDataset(back).ok);
  const Dataset& b = back.data;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(b.marks[0][i], i == 3) << "spin " << i;
  EXPECT_TRUE(b.marks[2][3]);
  EXPECT_FALSE(b.marks[1][2]);
  EXPECT_FALSE(b.marks[1][3]);
  // A marked value is not in the file, so it is lost on the way: 300 and 4 come back as 0.
  EXPECT_EQ(static_cast<long double>(b.frequencyAndJ[0][3]), 0.0L);
  EXPECT_EQ(static_cast<long double>(b.dipolar[2][3]), 0.0L);
  EXPECT_EQ(static_cast<long double>(b.frequencyAndJ[0][2]), 200.0L);
  EXPECT_EQ(static_cast<long double>(b.dipolar[1][3]), -1.25L);
}

TEST(WriteDataset, MaskDecidesThePlotLinesAndTitleLosesItsLastCharacter) {
  ScratchDir dir;
  DatasetDocument doc{newDataset(), dir.file("mask.orv"), true};
  // Only the mask is cleared; the flags still hold the letters of a new dataset. The file must
  // follow the mask, and reading it back then gives N for all flags.
  doc.data.outputOptions.mask = 0;
  doc.data.title = std::string(68, 'X');
  const std::string bytes = writeAndRead(doc);
  // Without the two plot lines, the empty line that ends the pair list is followed at once by the
  // closing 0 line. The line width field, 1.000 in ten columns, must be gone too.
  EXPECT_NE(bytes.find("\r\n\r\n" + std::string(77, ' ') + " 0\r\n\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("     1.000"), std::string::npos);

  DatasetDocument back{Dataset{}, doc.fileName, false};
  ASSERT_TRUE(shell::ReadDataset(back).ok);
  EXPECT_EQ(back.data.title, std::string(67, 'X'));
  for (char flag : back.data.outputOptions.flags) EXPECT_EQ(flag, 'N');

  back.data.outputOptions.mask = 255;
  shell::DecodeOutputOptions(back.data.outputOptions);
  for (char flag : back.data.outputOptions.flags) EXPECT_EQ(flag, 'Y');
  // Flag index n stands for bit n of the mask: clearing index 2 takes 4 from 255 and leaves 251.
  back.data.outputOptions.flags[2] = 'N';
  shell::EncodeOutputOptions(back.data.outputOptions);
  EXPECT_EQ(back.data.outputOptions.mask, 251);
}

// Every field set, at the limits of the tables: 8 spins, 10 classes, 24 operators.
Dataset fullDataset() {
  Dataset d = newDataset();
  d.jobNumber = 42;
  d.outputOptions.mask = 77;
  d.title = "Every field set";
  d.minFrequency = pc::Real48(-12.5L);
  d.maxFrequency = pc::Real48(4321.125L);
  d.minIntensity = pc::Real48(0.015L);
  d.spinCount = 8;
  shell::SymmetryGroup& g = d.group;
  g.name = "Test group of ten classes";
  g.representations = 10;
  g.classes = 10;
  // The sizes add up to 24, one for each operator. The reader takes its operator count from this
  // sum, so changing a size changes how many operator lines it expects.
  g.classSizes = {1, 2, 3, 3, 3, 3, 3, 2, 2, 2};
  for (int r = 0; r < 10; ++r) {
    // A row is a five-column label followed by ten fields of six columns, 65 characters in all. A
    // reader that dropped the last column would lose the 5 set below.
    g.rows[r] = (r % 2 ? "+" : " ") + std::string("  R") + std::to_string(r);
    for (int c = 0; c < 10; ++c) g.rows[r] += (c + r) % 3 ? "  -1.0" : "   1.0";
  }
  g.rows[9].back() = '5';  // the tenth field keeps all its six columns
  // Cycles run from 1 to 5 and lengths from 1 to 6, so the product stays within the 30 elements an
  // operator can hold; the largest here is 25, at k = 4. Elements wrap round within spins 1 to 8.
  for (int k = 0; k < 24; ++k) {
    shell::PermutationOperator& op = d.operators[k];
    op.cycles = static_cast<std::uint8_t>(1 + k % 5);
    op.cycleLength = static_cast<std::uint8_t>(1 + k % 6);
    for (int e = 0; e < op.cycles * op.cycleLength; ++e) op.elements[e] = static_cast<std::uint8_t>((k + e) % 8 + 1);
  }
  // Three cycles of ten fill all 30 elements, and the next operator has ten cycles of three, so
  // both counts are tried with two digits.
  d.operators[23] = {3, 10, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6}};
  d.operators[22] = {10, 3, {}};
  for (int i = 1; i <= 8; ++i) {
    d.isoValues[i - 1] = static_cast<std::uint8_t>(1 + i % 3);
    d.frequencyAndJ[0][i] = pc::Real48(100.125L * i - 350.0L);
    for (int j = i + 1; j <= 8; ++j) {
      d.frequencyAndJ[i][j] = pc::Real48(i + j / 10.0L);
      d.dipolar[i][j] = pc::Real48(-(i * j) / 100.0L);
    }
  }
  // Marked entries keep their values in memory, but the file leaves them out. The choice includes
  // the last possible pair, (7,8).
  d.marks[0][4] = d.marks[0][7] = true;
  d.marks[1][5] = d.marks[3][4] = d.marks[7][8] = true;
  d.spectrum = {pc::Real48(-10.0L), pc::Real48(2500.5L), pc::Real48(0.05L), pc::Real48(0.75L), 1024};
  return d;
}

TEST(WriteDataset, FullDatasetRoundTripsByteForByte) {
  ScratchDir dir;
  DatasetDocument doc{fullDataset(), dir.file("full.orv"), true};
  const std::string first = writeAndRead(doc);

  // The target starts as a different dataset with modified set, so matching fields must come from
  // the file, and the flag shows whether the read touched it.
  DatasetDocument back{newDataset(), doc.fileName, true};
  const shell::FileResult r = shell::ReadDataset(back);
  ASSERT_TRUE(r.ok) << r.message;
  const Dataset& b = back.data;
  EXPECT_EQ(b.title, "Every field set");
  EXPECT_EQ(b.group.name, "Test group of ten classes");
  EXPECT_EQ(b.operatorCount, 24);
  EXPECT_EQ(b.group.rows[9], doc.data.group.rows[9]);
  EXPECT_EQ(b.group.rows[9].size(), 65u);
  EXPECT_EQ(b.operators[23].cycleLength, 10);
  EXPECT_EQ(b.operators[23].elements[29], 6);
  EXPECT_EQ(b.operators[22].cycles, 10);
  EXPECT_TRUE(b.marks[0][4] && b.marks[0][7] && b.marks[1][5] && b.marks[3][4] && b.marks[7][8]);
  EXPECT_FALSE(b.marks[0][1] || b.marks[1][2] || b.marks[6][8]);
  EXPECT_EQ(static_cast<long double>(b.frequencyAndJ[0][8]), static_cast<long double>(doc.data.frequencyAndJ[0][8]));
  // Values such as D(2,6) = -0.12 have no exact binary form, so the expected side is the stored
  // Real48 and not a decimal literal.
  EXPECT_EQ(static_cast<long double>(b.dipolar[2][6]), static_cast<long double>(doc.data.dipolar[2][6]));
  EXPECT_EQ(b.spectrum.steps, 1024);
  EXPECT_EQ(static_cast<long double>(b.spectrum.lineWidth), static_cast<long double>(pc::Real48(0.75L)));
  EXPECT_TRUE(back.modified) << "reading leaves the modified flag to the caller";

  // Saving the loaded copy must give the first file again, which also covers the written fields
  // that are not compared one by one above.
  EXPECT_EQ(writeAndRead(back), first);
}

TEST(ReadDataset, MissingFileGivesTheDefaultsWithAnEmptyTitle) {
  ScratchDir dir;
  // Starts from a full dataset, so the two spins and group C1 show that the old contents were
  // replaced. A missing file counts as success.
  DatasetDocument doc{fullDataset(), dir.file("none.orv"), false};
  ASSERT_TRUE(shell::ReadDataset(doc).ok);
  EXPECT_EQ(doc.data.title, "");
  EXPECT_EQ(doc.data.spinCount, 2);
  EXPECT_EQ(doc.data.group.name, "C1");
}

// Only a file that is not there is a new dataset: one that exists but cannot be opened
// (a directory named like a dataset, which no user can read as a file) says why and
// leaves the Dataset as it was.
TEST(ReadDataset, AFileThatCannotBeOpenedSaysWhyAndChangesNothing) {
  ScratchDir dir;
  // The directory is in upper case and the read asks for lower case: the name is matched
  // regardless of case, while the message repeats it as the caller gave it.
  std::filesystem::create_directory(dir.file("DIR.ORV"));
  const Dataset before = fullDataset();
  DatasetDocument doc{before, dir.file("dir.orv"), false};
  const shell::FileResult r = shell::ReadDataset(doc);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, dir.file("dir.orv") + " cannot be opened: it is a directory");
  EXPECT_EQ(doc.data.title, before.title);
  EXPECT_EQ(doc.data.spinCount, before.spinCount);
  EXPECT_EQ(doc.data.group.name, before.group.name);
}

TEST(ReadDataset, ListsEndAtAnEmptyLineASpinZeroOrTheEndOfTheFile) {
  ScratchDir dir;
  std::vector<std::string> lines = newDatasetLines();
  // The blank spin field reads as 0 and ends the resonance list, using up this line. The pair list
  // therefore starts on the very next line, with no empty line between. Spin 1 was listed and
  // loses its mark; spin 2 was not and keeps it.
  lines[7] = "   1         5.00000";                  // a blank spin ends the list, as in the engine
  lines[8] = " 1 2         7.50000        -1.25000";  // J and D where the engine reads them
  lines[9] = "";
  lines.resize(10);  // the file ends before the plot lines: they read as 0
  writeFile(dir.file("short.orv"), crlf(lines));
  DatasetDocument doc{Dataset{}, dir.file("short.orv"), false};
  shell::FileResult r = shell::ReadDataset(doc);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_FALSE(doc.data.marks[0][1]);
  EXPECT_TRUE(doc.data.marks[0][2]);
  EXPECT_FALSE(doc.data.marks[1][2]);
  EXPECT_EQ(static_cast<long double>(doc.data.frequencyAndJ[1][2]), 7.5L);
  EXPECT_EQ(static_cast<long double>(doc.data.dipolar[1][2]), -1.25L);
  EXPECT_EQ(static_cast<long double>(doc.data.spectrum.lineWidth), 0.0L);
  EXPECT_EQ(doc.data.spectrum.steps, 0);

  // The same document is read again. The first read left marks[1][2] false, so finding it true
  // shows that a read sets the marks afresh instead of only clearing them.
  lines = newDatasetLines();
  lines.resize(8);  // the file ends right after the resonance lines: every pair stays marked
  writeFile(dir.file("short.orv"), crlf(lines));
  r = shell::ReadDataset(doc);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_FALSE(doc.data.marks[0][2]);
  EXPECT_TRUE(doc.data.marks[1][2]);
}

// Each bad file gives an error naming the file and the line, and the Dataset in memory
// stays as it was.
TEST(ReadDataset, BadInputLeavesTheDatasetUnchanged) {
  // line is the 1-based line to replace and text its new content. groupLine is there for cases
  // that need another class count to reach their error.
  struct Case {
    int line;
    std::string text;
    int reportedLine;
    const char* says;
    std::string groupLine = " 2 1 1  C1";
  };
  // Counts sit in two-column fields, so "1213" means classes of 12 and 13, together 25 operators,
  // one too many. In the same way " 6 6" asks for 36 elements where 30 fit, and " 2 1" is refused
  // as a pair because the smaller spin must come first.
  const Case cases[] = {
      {1, " x 192 title", 1, "job number"},
      {2, "     0.000   abc       0.001", 2, "maximum frequency"},
      {3, " 9 1 1  C1", 3, "number of spins 9"},
      {3, " 21111  C1", 3, "number of representations 11"},
      {3, " 2 111  C1", 3, "number of classes 11"},
      {4, "1213", 4, "more than 24 operators", " 2 1 2  C1"},
      {6, " 6 6 1 2", 6, "more than 30"},
      {6, " 2 1 1 ?", 6, "spin number"},
      {8, " 3 1         0.00000", 8, "spin 3 outside 1..2"},
      {10, " 2 1        0.00000        0.00000", 10, "pair (2,1)"},
      {10, " 1 9        0.00000        0.00000", 10, "pair (1,9)"},
      {12, "     0.000     0.0x0     0.001     1.000", 12, "upper plot limit"},
      {13, "    20.000    10.000     0.300      2e3", 13, "data steps"},
  };
  ScratchDir dir;
  DatasetDocument good{fullDataset(), dir.file("good.orv"), true};
  const std::string goodBytes = writeAndRead(good);
  for (const Case& c : cases) {
    std::vector<std::string> lines = newDatasetLines();
    lines.at(2) = c.groupLine;
    lines.at(c.line - 1) = c.text;
    writeFile(dir.file("bad.orv"), crlf(lines));
    DatasetDocument doc = good;
    doc.fileName = dir.file("bad.orv");
    const shell::FileResult r = shell::ReadDataset(doc);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_NE(r.message.find("bad.orv, line " + std::to_string(c.reportedLine) + ":"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    EXPECT_EQ(doc.data.title, "Every field set");
    // Saving under the good name again compares everything the file holds, not just the title,
    // with the state before the failed read.
    doc.fileName = good.fileName;
    EXPECT_EQ(writeAndRead(doc), goodBytes) << c.text;
  }
}

TEST(WriteDataset, FailedSaveSaysWhyAndStaysModified) {
  ScratchDir dir;
  DatasetDocument doc{newDataset(), dir.file("no-such-dir/case.orv"), true};
  shell::FileResult r = shell::WriteDataset(doc);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("Cannot save " + dir.file("no-such-dir/CASE.ORV") + ": the directory does not exist"),
            std::string::npos)
      << r.message;
  EXPECT_TRUE(doc.modified);

  // A disk that fills up while writing leaves the file saved before whole.
  doc.fileName = dir.file("full.orv");
  ASSERT_TRUE(shell::WriteDataset(doc).ok);
  const std::string before = readFile(doc.fileName);
  // The successful save cleared the flag, so it is set again to show that a failed save keeps it.
  doc.modified = true;
  doc.data.title = "changed";
  // The hook returns an errno to make an operation fail, or 0 to let it go on. It stays in force
  // until replaced, so it is removed right after the save.
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? ENOSPC : 0; });
  r = shell::WriteDataset(doc);
  pc::setFileFaultHook({});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("the disk cannot be written"), std::string::npos) << r.message;
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(readFile(doc.fileName), before);

  // The same in a directory that takes no new file, where the file is rewritten in
  // place: a write failing after the first bytes leaves it whole.
  const auto noNewFiles = [](pc::FileOp op, const std::string& p) {
    return op == pc::FileOp::Open && p.ends_with(".tmp") ? EACCES : 0;
  };
  int writes = 0;
  pc::setFileFaultHook([&](pc::FileOp op, const std::string& p) {
    if (const int err = noNewFiles(op, p); err != 0) return err;
    // The counter moves only on writes, and the test for exactly 3 fails a single one. Later
    // writes pass, so the old bytes can be put back.
    return op == pc::FileOp::Write && ++writes == 3 ? ENOSPC : 0;  // after the room and the bytes
  });
  r = shell::WriteDataset(doc);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("the disk cannot be written"), std::string::npos) << r.message;
  EXPECT_EQ(readFile(doc.fileName), before);
  // One too large to hold for writing back is refused, naming the directory.
  std::filesystem::resize_file(doc.fileName, pc::kMaxInPlaceBytes + 1);
  pc::setFileFaultHook(noNewFiles);
  r = shell::WriteDataset(doc);
  pc::setFileFaultHook({});
  EXPECT_FALSE(r.ok);
  // The message gives the resolved directory, so the expected text is built with canonical() in
  // case the temporary path contains a symbolic link.
  EXPECT_EQ(r.message, "Cannot save " + doc.fileName + ": the directory " +
                           std::filesystem::canonical(dir.path()).string() +
                           " cannot be written and the file cannot safely be rewritten in place");
  EXPECT_EQ(std::filesystem::file_size(doc.fileName), pc::kMaxInPlaceBytes + 1);

  // A coupling that would fill column 5, where the engine's J field begins.
  doc.fileName = dir.file("wide.orv");
  // With five decimals the value is 123456789.00000, exactly 15 characters. That is the whole
  // field after the two spin numbers, with no blank left in front, and it must be refused before a
  // file is made.
  doc.data.frequencyAndJ[1][2] = pc::Real48(123456789.0L);
  r = shell::WriteDataset(doc);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("J(1,2)"), std::string::npos) << r.message;
  EXPECT_TRUE(doc.modified);
  EXPECT_FALSE(std::filesystem::exists(doc.fileName));
}

// The name is cut at the last '.' of the file's own name, never in a directory's.
TEST(WriteDataset, KeepsTheDirectoryAndCutsOnlyTheFileName) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.path() / "proj.v2");
  const struct {
    const char* given;
    const char* written;
  } cases[] = {{"proj.v2/case.xyz", "proj.v2/CASE.ORV"},
               {"proj.v2/ab.v2.orv", "proj.v2/AB.V2.ORV"},
               {"proj.v2/new1", "proj.v2/NEW1.ORV"}};
  // In new1 the only dot is in the directory, so a search over the whole path would cut proj.v2
  // itself. In ab.v2.orv only the last part is replaced, and the inner dot stays.
  for (const auto& c : cases) {
    DatasetDocument doc{newDataset(), dir.file(c.given), true};
    writeAndRead(doc);
    EXPECT_EQ(doc.fileName, dir.file(c.written));
    EXPECT_TRUE(std::filesystem::exists(doc.fileName));
  }
}

}  // namespace
