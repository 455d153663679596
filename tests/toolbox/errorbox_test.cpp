// The kit's error box and the run-time error end through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/core/runerror.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "support/support.h"
#include "toolbox/toolbox.h"

namespace {

namespace fs = std::filesystem;

using testsupport::rowText;

TEST(RunErrorText, NamesTheNumbersOfTheRunTime) {
  const std::pair<int, const char*> cases[] = {{2, "File not found"},
                                               {106, "Invalid numeric format"},
                                               {101, "Disk write error"},
                                               {207, "Invalid floating point operation"},
                                               {999, "Unknown error"}};
  for (const auto& [code, text] : cases) EXPECT_EQ(toolbox::RunErrorText(code), text) << code;
}

TEST(ErrorBox, ShowsItsLinesFramedUntilAKeyAndRestoresTheScreen) {
  pc::screen().writeText(1, 12, std::string(80, 'x'), 0x07);
  const auto before = pc::screen().saveAll();
  std::vector<std::string> seen;
  std::uint8_t boxAttr = 0;
  std::string picture;
  pc::setInputWait([&](int) {
    boxAttr = pc::screen().cell(35, 12).attr;
    picture = testsupport::screenPicture(testsupport::liveScreen(), {34, 11, 47, 14},
                                         {{0x07, 'x'}, {pc::makeAttr(15, 4), 'b'}});
    for (int row = 1; row <= pc::kScreenRows; ++row) seen.push_back(rowText(row));
    pc::pushKey(pc::charKey(' '));
  });
  toolbox::ErrorBox({" One", " Line two"});

  ASSERT_EQ(seen.size(), 25u);
  // Ten columns inside the frame (the longest line and a blank), centred: columns 35 to 46.
  EXPECT_EQ(seen[10].substr(34, 12), "\xC9" + std::string(10, '\xCD') + "\xBB");
  EXPECT_EQ(seen[11].substr(34, 12), "\xBA One      \xBA");
  EXPECT_EQ(seen[12].substr(34, 12), "\xBA Line two \xBA");
  EXPECT_EQ(seen[13].substr(34, 12), "\xC8" + std::string(10, '\xCD') + "\xBC");
  EXPECT_EQ(seen[11].substr(0, 34), std::string(34, 'x'));
  EXPECT_EQ(boxAttr, pc::makeAttr(15, 4));
  // x: light grey on black (the screen below), b: the box, white on red.
  EXPECT_EQ(picture,
            "| ╔══════════╗ |xbbbbbbbbbbbbx|\n"
            "|x║ One      ║x|xbbbbbbbbbbbbx|\n"
            "| ║ Line two ║ |xbbbbbbbbbbbbx|\n"
            "| ╚══════════╝ |xbbbbbbbbbbbbx|\n");
  EXPECT_EQ(pc::screen().saveAll(), before);
}

TEST(ErrorBox, CutsLinesWiderThanTheScreen) {
  std::string shown;
  pc::setInputWait([&](int) {
    shown = rowText(13);
    pc::pushKey(pc::charKey(' '));
  });
  toolbox::ErrorBox({std::string(200, 'a')});
  EXPECT_EQ(shown, " \xBA" + std::string(75, 'a') + " \xBA ");
}

// Runs a headless session with the error box installed and the key script `keys` in a
// child that ends with `code`, through a run-time error when it is not 0; the dump text.
std::string endInChild(const char* keys, int code) {
  const fs::path dump = fs::temp_directory_path() / ("orva-errorbox-" + std::to_string(getpid()) + ".dump");
  fs::remove(dump);
  EXPECT_EXIT(
      {
        pc::TextSession session(std::make_unique<pc::HeadlessBackend>(pc::parseKeyScript(keys), dump.string()));
        toolbox::InstallErrorBox();
        if (code != 0) pc::runError(code);
        pc::halt(0);
      },
      testing::ExitedWithCode(code), "");
  std::ifstream in(dump);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(dump);
  return text.str();
}

// A run-time error ends the program with its number after the box was shown, the
// terminal (here the headless session) closed behind it.
TEST(InstallErrorBox, RunTimeErrorShowsTheBoxAndKeepsTheExitCode) {
  const std::string d = endInChild("<Dump> ", 106);
  EXPECT_NE(d.find("║ >>>  Run-time error 106  <<< ║"), std::string::npos) << d;
  EXPECT_NE(d.find("║ Invalid numeric format       ║"), std::string::npos) << d;
  EXPECT_NE(d.find("║ Press any key...             ║"), std::string::npos) << d;
  // Shown at the marker and still there when the session ended.
  EXPECT_NE(d.find("=== dump 1: marker"), std::string::npos) << d;
  EXPECT_NE(d.find("Run-time error 106", d.find("=== dump 2: end")), std::string::npos) << d;
}

// The place of the error, when known, stands under its name.
TEST(RunErrorLines, NameThePlaceWhenKnown) {
  EXPECT_EQ(toolbox::RunErrorLines(106, "KELB.INI, line 4"),
            (std::vector<std::string>{" >>>  Run-time error 106  <<<", " Invalid numeric format", " KELB.INI, line 4",
                                      "", " Press any key..."}));
  EXPECT_EQ(toolbox::RunErrorLines(2).size(), 4u);
}

TEST(InstallErrorBox, NormalEndShowsNothing) {
  const std::string d = endInChild("", 0);
  EXPECT_EQ(d.find("Run-time error"), std::string::npos) << d;
  EXPECT_NE(d.find("=== dump 1: end"), std::string::npos) << d;
}

}  // namespace
