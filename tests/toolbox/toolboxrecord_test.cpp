/*
 * Checks the settings record byte by byte in its file and by reading it back. The fixture points
 * XDG_CONFIG_HOME at a temporary directory, so a test starts with no record and path_ names the
 * file that reading and writing will use. Reading creates the record or replaces a bad one, while
 * writing only updates a valid one, so a read has to come before a successful write. The path test
 * works without the fixture and sets the environment itself.
 */
#include "support/support.h"
#include "toolbox/toolboxrecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
using toolbox::ToolboxConfigRecord;

class ToolboxRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1);
    path_ = dir_.file("orva-pc/toolbox.cfg");
  }
  void makeDirectory() const { std::filesystem::create_directories(dir_.file("orva-pc")); }
  void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

  // The signature and the kit's defaults: 50, palette 0, 1000 Hz, 200 ms, sound on.
  std::string signedDefaults() const {
    // Words are stored low byte first: e8 03 is 1000 and c8 00 is 200. The length 9 is given
    // because the literal contains zero bytes, at the first of which the string would otherwise
    // end.
    return std::string(1, '\x18') + std::string(toolbox::kToolboxSignature) +
           std::string("\x32\x00\x00\x00\xe8\x03\xc8\x00\x01", 9);
  }

  TempDir dir_;
  std::string path_;
};

TEST_F(ToolboxRecordTest, FirstStartCreatesTheRecordAndTheNextFindsTheShutdownValues) {
  ToolboxConfigRecord kit;
  ASSERT_TRUE(toolbox::ReadToolboxConfig(kit, false).ok);
  EXPECT_EQ(readFile(path_), signedDefaults());
  EXPECT_EQ(kit.mouseSpeed, 50);  // the kit's defaults for this run
  EXPECT_EQ(kit.soundFrequency, 1000);

  // Every value differs from its default, and 0x0102 has two different bytes, so a swapped byte
  // order would show: it must be stored as 02 01.
  kit = ToolboxConfigRecord{75, 3, 440, 0x0102, false};
  ASSERT_TRUE(toolbox::WriteToolboxConfig(kit, false).ok);
  EXPECT_EQ(readFile(path_), std::string(1, '\x18') + std::string(toolbox::kToolboxSignature) +
                                 std::string("\x4b\x00\x03\x00\xb8\x01\x02\x01\x00", 9));

  ToolboxConfigRecord next;
  ASSERT_TRUE(toolbox::ReadToolboxConfig(next, false).ok);
  EXPECT_EQ(next.mouseSpeed, 75);
  EXPECT_EQ(next.palette, 3);
  EXPECT_EQ(next.soundFrequency, 440);
  EXPECT_EQ(next.soundDuration, 0x0102);
  EXPECT_FALSE(next.soundOn);
}

TEST_F(ToolboxRecordTest, MonochromeTakesPaletteFourAndLeavesTheStoredOne) {
  EXPECT_FALSE(toolbox::WriteToolboxConfig(ToolboxConfigRecord{}, false).ok);  // no record yet
  ToolboxConfigRecord kit;
  ASSERT_TRUE(toolbox::ReadToolboxConfig(kit, false).ok);
  kit.palette = 2;
  ASSERT_TRUE(toolbox::WriteToolboxConfig(kit, false).ok);

  ToolboxConfigRecord mono;
  ASSERT_TRUE(toolbox::ReadToolboxConfig(mono, true).ok);
  // The file holds 2 at this point; the 4 comes from the monochrome flag alone.
  EXPECT_EQ(mono.palette, 4);
  mono.mouseSpeed = 7;
  // A monochrome write saves the mouse speed but passes over the palette, so the 4 never reaches
  // the file and the next colour start finds its 2 again.
  ASSERT_TRUE(toolbox::WriteToolboxConfig(mono, true).ok);

  ToolboxConfigRecord colour;
  ASSERT_TRUE(toolbox::ReadToolboxConfig(colour, false).ok);
  EXPECT_EQ(colour.palette, 2);
  EXPECT_EQ(colour.mouseSpeed, 7);
}

TEST_F(ToolboxRecordTest, ForeignOrDamagedFilesAreReplacedAndNeverWrittenInto) {
  makeDirectory();
  // One file is too short, one has the right 34 bytes but no signature, and one is a valid record
  // with four bytes too many: the length must fit exactly.
  for (const std::string& bad : {std::string("not a record"), std::string(34, 'x'), signedDefaults() + "tail"}) {
    writeFile(path_, bad);
    // The write is tried before the read, because the read replaces the bad file and the refusal
    // could no longer be seen.
    const toolbox::FileResult w = toolbox::WriteToolboxConfig(ToolboxConfigRecord{}, false);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.message, "Konfigurationsdaten nicht gesichert.");
    EXPECT_EQ(readFile(path_), bad);
    ToolboxConfigRecord kit;
    ASSERT_TRUE(toolbox::ReadToolboxConfig(kit, false).ok);
    EXPECT_EQ(kit.mouseSpeed, 50);
    EXPECT_EQ(readFile(path_), signedDefaults());
  }
}

TEST_F(ToolboxRecordTest, ValuesOutsideTheirRangesReadAsTheDefaults) {
  makeDirectory();
  struct Case {
    std::size_t at;
    std::string bytes;  // little-endian
  };
  // Each a value out of range; every other field holds a value of its own that stays.
  const Case cases[] = {
      {27, std::string("\x09\x00", 2)},  // palette 9
      {29, std::string("\x00\x00", 2)},  // 0 Hz
      {29, std::string("\x21\x4e", 2)},  // 20001 Hz
      {25, std::string("\x00\x00", 2)},  // mouse speed 0
      {25, std::string("\x65\x00", 2)},  // mouse speed 101
      {31, std::string("\x09\x00", 2)},  // 9 ms
      {33, std::string("\x02", 1)},      // sound neither on nor off
  };
  for (const Case& c : cases) {
    std::string bytes = signedDefaults();
    // All five values differ from the defaults, and 20 Hz and 2000 ms are limits of their ranges,
    // so the cases also show that those limits are accepted.
    bytes.replace(25, 9, std::string("\x07\x00\x02\x00\x14\x00\xd0\x07\x00", 9));  // 7, 2, 20 Hz, 2000 ms, off
    bytes.replace(c.at, c.bytes.size(), c.bytes);
    writeFile(path_, bytes);
    ToolboxConfigRecord kit;
    ASSERT_TRUE(toolbox::ReadToolboxConfig(kit, false).ok);
    const ToolboxConfigRecord defaults;
    // Only the damaged field falls back. With 20001 at offset 29 the frequency reads as 1000,
    // while speed 7, palette 2, 2000 ms and sound off stay.
    EXPECT_EQ(kit.mouseSpeed, c.at == 25 ? defaults.mouseSpeed : 7) << c.at;
    EXPECT_EQ(kit.palette, c.at == 27 ? defaults.palette : 2) << c.at;
    EXPECT_EQ(kit.soundFrequency, c.at == 29 ? defaults.soundFrequency : 20) << c.at;
    EXPECT_EQ(kit.soundDuration, c.at == 31 ? defaults.soundDuration : 2000) << c.at;
    // The record says off and the default is on, so the sound is on just in the case that spoils
    // its byte.
    EXPECT_EQ(kit.soundOn, c.at == 33) << c.at;
  }
}

TEST_F(ToolboxRecordTest, AConfigDirectoryThatCannotBeMadeLosesTheSettingsOnly) {
  // A plain file with the directory's name keeps the directory from being created. The read
  // reports the failure, yet kit is left with usable defaults.
  writeFile(dir_.file("orva-pc"), "a file where the directory should be");
  ToolboxConfigRecord kit;
  const toolbox::FileResult r = toolbox::ReadToolboxConfig(kit, false);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Konfigurationsdaten nicht gesichert.");
  EXPECT_EQ(kit.mouseSpeed, 50);
}

TEST(ToolboxRecordPath, FromTheEnvironment) {
  const char* home = std::getenv("HOME");
  const std::string oldHome = home != nullptr ? home : "";
  setenv("HOME", "/home/u", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(toolbox::ToolboxRecordPath(), "/cfg/orva-pc/toolbox.cfg");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(toolbox::ToolboxRecordPath(), "/home/u/.config/orva-pc/toolbox.cfg");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(toolbox::ToolboxRecordPath(), "/home/u/.config/orva-pc/toolbox.cfg");
  // With neither variable there is no place for the record, and the path is empty.
  unsetenv("HOME");
  EXPECT_EQ(toolbox::ToolboxRecordPath(), "");
  if (home != nullptr) setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
