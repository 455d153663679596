/*
 * Checks how the shell's settings travel to ORVA-PC.INI and back, and how typed plot names become
 * file names. The fixture fills the settings with the program defaults and works in a scratch
 * directory, since the INI file and the datasets are named relative to the current one. Tests save
 * settings or edit a copy of the default file text, load it, and look at the result, the settings
 * and the document together. Loading has two stages that the tests keep apart: a refused INI file
 * leaves both objects alone, while trouble with the dataset it names still takes the settings and
 * puts a new dataset in the document.
 */
#include "shell/settings/settings.h"

#include "dataset_test_util.h"

#include "platform/core/dosfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using datasettest::readFile;
using datasettest::ScratchDir;
using datasettest::writeFile;
using shell::DatasetDocument;
using shell::ShellSettings;

// Runs each test in a scratch directory, where ORVA-PC.INI is looked for.
class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override { shell::SetProgramDefaults(settings_, "/opt/orva"); }

  ScratchDir dir_;
  // Has to follow dir_, whose path it needs. Members are destroyed in reverse order, so this one
  // also goes before the directory object does.
  testsupport::ScopedChdir inDir_{dir_.path()};
  ShellSettings settings_;
  DatasetDocument doc_;
};

// The exact bytes of a file saved from the defaults with launch code 2. Other tests patch this
// text by searching for pieces of it, so a change in its values or spacing can move or break their
// edits.
const std::string kDefaultFile =
    "  14   2   1\r\n"
    " 0  20    200.00    100.00\r\n"
    " 0\r\n"
    "YNN\r\n"
    " 4 1 1\r\n"
    " 20.00 30.00 25.00 20.00\r\n"
    " 25.00  3  1\r\n"
    "\r\n"  // the DataDirectory: the working directory
    "                             \r\n"
    "untitled.orv\r\n"
    " 2\r\n";

TEST_F(SettingsFileTest, ProgramDefaultsWrittenLineByLine) {
  EXPECT_EQ(settings_.dataDirectory, "");
  EXPECT_EQ(settings_.programDirectory, "/opt/orva");
  // The launch code is the second argument, not a field taken from the settings, and becomes the
  // last line of the file.
  ASSERT_TRUE(shell::SaveShellSettings(settings_, 2).ok);
  EXPECT_EQ(readFile("ORVA-PC.INI"), kDefaultFile);
}

TEST_F(SettingsFileTest, WhatIsSavedComesBackAndTheDatasetIsReloaded) {
  // The load finds this file by its bare name in the working directory, although the saved data
  // directory is a different one: the two are not joined.
  DatasetDocument saved{doc_.data, "MINE.ORV", true};
  saved.data.title = "reloaded";
  ASSERT_TRUE(shell::WriteDataset(saved).ok);

  ShellSettings s = settings_;
  // The values differ from the defaults, so a field that was not written or not read back shows
  // up. Several sit at the limits the loader accepts: colours 15 and 0 of 0..15, pen speed 128 of
  // 1..128, port 2 of 1..2.
  s.spectrumColour = 15;
  s.axesColour = 0;
  s.backgroundColour = 7;
  s.colourFlag = true;
  s.penSpeed = 128;
  // The file writes lengths with two decimals, so the test values need no more than that to come
  // back unchanged.
  s.xAxisLength = 180.25L;
  s.yAxisLength = 90.5L;
  s.resumeFlag = 1;
  s.drawXAxis = "N";
  s.drawYAxis = "Y";
  s.drawBorder = "Y";
  s.printerLeftMargin = 20;
  s.printerPort = 2;
  s.plotterPort = 2;
  s.leftMargin = 10;
  s.rightMargin = 11;
  s.upperMargin = 12;
  s.lowerMargin = 13;
  s.marginAxesDistance = 5.5L;
  s.characterSize = 12;
  s.hpglCharSet = 2;
  s.dataDirectory = "/data/spectra";
  // A control character inside the string has to survive the text file. The literal is split
  // because E is a hex digit and would otherwise join the escape.
  s.printerInitString =
      "\x1b"
      "E printer init";
  s.datasetFileName = "MINE.ORV";
  ASSERT_TRUE(shell::SaveShellSettings(s, 2).ok);

  // What the file does not hold stays as it is in memory.
  settings_.paper = 4;
  settings_.plotTitle = "kept";
  const shell::FileResult r = shell::LoadShellSettings(settings_, doc_);
  ASSERT_TRUE(r.ok) << r.message;
  s.launchCode = 2;
  s.paper = 4;
  s.plotTitle = "kept";
  EXPECT_EQ(settings_.spectrumColour, 15);
  EXPECT_EQ(settings_.axesColour, 0);
  EXPECT_EQ(settings_.backgroundColour, 7);
  EXPECT_TRUE(settings_.colourFlag);
  EXPECT_EQ(settings_.penSpeed, 128);
  EXPECT_EQ(static_cast<long double>(settings_.xAxisLength), static_cast<long double>(pc::Real48(180.25L)));
  EXPECT_EQ(static_cast<long double>(settings_.yAxisLength), static_cast<long double>(pc::Real48(90.5L)));
  EXPECT_EQ(settings_.resumeFlag, 1);
  EXPECT_EQ(settings_.drawXAxis + settings_.drawYAxis + settings_.drawBorder, "NYY");
  EXPECT_EQ(settings_.printerLeftMargin, 20);
  EXPECT_EQ(settings_.printerPort, 2);
  EXPECT_EQ(settings_.plotterPort, 2);
  EXPECT_EQ(static_cast<long double>(settings_.lowerMargin), 13.0L);
  EXPECT_EQ(static_cast<long double>(settings_.marginAxesDistance), 5.5L);
  EXPECT_EQ(settings_.characterSize, 12);
  EXPECT_EQ(settings_.hpglCharSet, 2);
  EXPECT_EQ(settings_.dataDirectory, "/data/spectra");
  EXPECT_EQ(settings_.printerInitString, s.printerInitString);
  EXPECT_EQ(settings_.datasetFileName, "MINE.ORV");
  EXPECT_EQ(settings_.launchCode, 2);
  EXPECT_EQ(settings_.paper, 4);
  EXPECT_EQ(settings_.plotTitle, "kept");
  EXPECT_EQ(doc_.fileName, "MINE.ORV");
  // Only the first eight characters are compared, so whatever may follow them in the title does
  // not matter.
  EXPECT_EQ(doc_.data.title.substr(0, 8), "reloaded");
}

// Values wider than their fields stay apart from the field before them, so that the
// next start reads them back instead of refusing the file.
TEST_F(SettingsFileTest, ValuesWiderThanTheirFieldsComeBack) {
  ShellSettings s = settings_;
  // Written with two decimals this takes 13 characters in a field of 10. Without the blank put
  // before it, the pen speed 20 and the length would be read as the one number 201000000000.00.
  s.xAxisLength = 1e9L;
  s.rightMargin = 1000;
  s.characterSize = 65535;
  ASSERT_TRUE(shell::SaveShellSettings(s, 0).ok);
  const std::string file = readFile("ORVA-PC.INI");
  EXPECT_NE(file.find(" 0  20 1000000000.00    100.00\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find(" 20.00 1000.00 25.00 20.00\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find(" 25.00 65535  1\r\n"), std::string::npos) << file;
  const shell::FileResult r = shell::LoadShellSettings(settings_, doc_);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(static_cast<long double>(settings_.xAxisLength), 1e9L);
  EXPECT_EQ(static_cast<long double>(settings_.rightMargin), 1000.0L);
  // The neighbours of the wide fields still have their defaults, so the reading did not slip by a
  // field.
  EXPECT_EQ(static_cast<long double>(settings_.upperMargin), 25.0L);
  EXPECT_EQ(settings_.characterSize, 65535);
  EXPECT_EQ(settings_.hpglCharSet, 1);
}

// A dataset named in the file that is a device, a FIFO or a directory is no file to
// read: the shell starts with the new dataset's values at once, instead of reading for
// ever or waiting, and says why the file cannot be opened (the frame then names the
// dataset untitled, so that a save does not go there).
TEST_F(SettingsFileTest, ADevicePipeOrDirectoryAsTheDatasetGivesTheNewDatasetAndSaysWhy) {
  ASSERT_EQ(mkfifo("PIPE.ORV", 0600), 0);
  std::filesystem::create_directory("DIR.ORV");
  const struct {
    const char* dataset;
    const char* why;
  } cases[] = {{"/dev/zero", "it is not a regular file (a device or a pipe)"},
               {"PIPE.ORV", "it is not a regular file (a device or a pipe)"},
               {"DIR.ORV", "it is a directory"}};
  for (const auto& [dataset, why] : cases) {
    SCOPED_TRACE(dataset);
    ShellSettings s = settings_;
    s.datasetFileName = dataset;
    ASSERT_TRUE(shell::SaveShellSettings(s, 0).ok);
    // Neither the new dataset's 2 spins nor left alone by accident: finding 2 afterwards proves
    // that the document was replaced, even though the load reports a failure.
    doc_.data.spinCount = 5;
    const shell::FileResult r = shell::LoadShellSettings(settings_, doc_);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, std::string(dataset) + " cannot be opened: " + why);
    // The document keeps the name from the settings file although its data are those of a new
    // dataset.
    EXPECT_EQ(doc_.fileName, dataset);
    EXPECT_EQ(doc_.data.spinCount, 2);
  }
}

TEST_F(SettingsFileTest, WithoutTheFileTheDefaultsStayAndTheDatasetIsNew) {
  doc_.data.spinCount = 5;
  const ShellSettings before = settings_;
  // A missing settings file counts as success, and the document is still reset to a new dataset.
  EXPECT_TRUE(shell::LoadShellSettings(settings_, doc_).ok);
  EXPECT_EQ(doc_.data.spinCount, 2);
  EXPECT_EQ(settings_.dataDirectory, before.dataDirectory);
  EXPECT_EQ(settings_.penSpeed, before.penSpeed);
}

TEST_F(SettingsFileTest, ADatasetThatIsGoneOrDamagedGivesTheNewDataset) {
  writeFile("ORVA-PC.INI", kDefaultFile);  // names untitled.orv, which does not exist
  doc_.data.spinCount = 5;
  // A dataset that does not exist is no error, in contrast to the damaged one below, which makes
  // the load fail. Both leave a new dataset in the document.
  EXPECT_TRUE(shell::LoadShellSettings(settings_, doc_).ok);
  EXPECT_EQ(doc_.data.spinCount, 2);
  EXPECT_EQ(doc_.fileName, "untitled.orv");

  writeFile("untitled.orv", "xx\r\n");
  settings_.penSpeed = 99;
  doc_.data.spinCount = 5;
  EXPECT_FALSE(shell::LoadShellSettings(settings_, doc_).ok);
  EXPECT_EQ(settings_.penSpeed, 20);  // the settings were taken
  EXPECT_EQ(doc_.data.spinCount, 2);
}

TEST_F(SettingsFileTest, TheLinesAreTrimmedAndCutAsRead) {
  std::string file = kDefaultFile;
  // The searched line is 14 characters long with its CR LF, so the insertion lands at the start of
  // the empty directory line. The outer blanks are dropped on reading and the inner one is kept.
  file.replace(file.find(" 25.00  3  1\r\n") + 14, 0, "   /data dir/x   ");
  // The first run of 29 blanks is the init string line. Of the 40 characters put there 29 are
  // kept, and the launch code checked below shows that the rest does not spill into later lines.
  file.replace(file.find("                             "), 29, std::string(40, 'p'));
  writeFile("ORVA-PC.INI", file);
  ASSERT_TRUE(shell::LoadShellSettings(settings_, doc_).ok);
  EXPECT_EQ(settings_.dataDirectory, "/data dir/x");
  EXPECT_EQ(settings_.printerInitString, std::string(29, 'p'));
  EXPECT_EQ(settings_.launchCode, 2);
}

TEST_F(SettingsFileTest, AnUnreadableFileChangesNothingAndSaysWhichLine) {
  struct Case {
    // Each "from" has to occur first at the place meant, because only its first match is replaced.
    // The numbers lie just outside their ranges, such as 16 for 0..15 and 0 for 1..128. 1e40 is a
    // valid number but exceeds what a Real48 can hold, about 1.7e38.
    std::string from, to, message;
  } cases[] = {
      {"  14", "  xx", "line 1: spectrum colour is not a number"},
      {"   1\r\n", "  16\r\n", "line 1: background colour 16 outside 0..15"},
      {"  20 ", "   0 ", "line 2: pen speed 0 outside 1..128"},
      {"200.00", "1e40", "line 2: X-axis length too large"},
      {" 4 1 1", " 4 3 1", "line 5: printer port 3 outside 1..2"},
      {" 25.00  3  1", " 25.00  3  9", "line 7: character set 9 outside 1..2"},
      {" 2\r\n", "two\r\n", "line 11: launch code is not a number"},
  };
  for (const Case& c : cases) {
    std::string file = kDefaultFile;
    file.replace(file.find(c.from), c.from.size(), c.to);
    writeFile("ORVA-PC.INI", file);
    ShellSettings s = settings_;
    s.penSpeed = 77;
    doc_.data.spinCount = 6;
    const shell::FileResult r = shell::LoadShellSettings(s, doc_);
    EXPECT_FALSE(r.ok) << c.to;
    EXPECT_EQ(r.message, "ORVA-PC.INI, " + c.message);
    EXPECT_EQ(s.penSpeed, 77) << c.to;
    EXPECT_EQ(s.spectrumColour, 14) << c.to;
    EXPECT_EQ(doc_.data.spinCount, 6) << c.to;
  }
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFile) {
  writeFile("ORVA-PC.INI", kDefaultFile);
  // The hook returns an errno value to make an operation fail and 0 to let it through. Here each
  // write fails as on a full disk, while other operations go ahead.
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? ENOSPC : 0; });
  settings_.penSpeed = 99;
  EXPECT_FALSE(shell::SaveShellSettings(settings_, 0).ok);
  // The hook is not part of the fixture, so it has to be cleared here or it would stay in force
  // for the tests that follow.
  pc::setFileFaultHook({});
  EXPECT_EQ(readFile("ORVA-PC.INI"), kDefaultFile);
  // One directory entry means that the failed save left no partly written file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST(PlotFileNameFromInput, TypedNamesBecomePlotFiles) {
  // The name ends at the first blank after any leading ones, its extension becomes PLT, and it is
  // put in upper case while a directory before it stays as typed. Names that break the 8.3 form
  // give ORVAPC.PLT: "toolongname" has 11 characters, "four" is a 4-letter extension, and "1:" is
  // no drive letter. With "dir\" and "a:" no name is left, and the directory or drive is dropped
  // too.
  const std::pair<std::string, std::string> cases[] = {
      {"result.hpg", "RESULT.PLT"},
      {"my plot", "MY.PLT"},
      {"", "ORVAPC.PLT"},
      {"   out", "OUT.PLT"},
      {"sub\\plot.x", "sub\\PLOT.PLT"},
      {"C:plot", "C:PLOT.PLT"},
      {"dir\\", "ORVAPC.PLT"},
      {"a:", "ORVAPC.PLT"},
      {"1:x", "ORVAPC.PLT"},
      {"toolongname", "ORVAPC.PLT"},
      {"x.four", "ORVAPC.PLT"},
      {"a*b", "ORVAPC.PLT"},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(shell::PlotFileNameFromInput(typed), expected) << typed;
}

}  // namespace
