// Tools in a real terminal: ZOLT and KELB under tmux, from the banner to a sane terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../platform/tempdir.h"
#include "run_support.h"
#include "support/tmux.h"

namespace {

using testsupport::crlf;

class ToolInTmux : public TempDirTest {};

TEST_F(ToolInTmux, BannerFrameAndStatusRowThenASaneTerminal) {
  if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
  put("A.FRE", crlf({"  1   A", "    50.000     1.000"}));
  put("ZOLT.INI", crlf({" 1", "A.FRE", "   1.00", "  1", "OUT.FRE", "Merged"}));
  put("KELB.INI", crlf({"A.FRE", "OUT.XYP", "N", "     0.000    100.000      0.000    100.000",
                        "     0.001      1.000  100         30    1", "Band spectrum"}));
  struct Case {
    const char* program;
    const char* name;
    const char* finished;
    const char* output;
    // Null skips the check; only the KELB case gives a text, looked for on screen row 16.
    const char* boxRow;  // a row of the program's own screen
  } cases[] = {
      {"zolt", " ZOLT ", "Process finished, press any key. . .", "OUT.FRE", nullptr},
      {"kelb", " KELB ", "Process finished, press any key...", "OUT.XYP",
       "\u2502Effective spectrum-compression     : 30.00 % "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const std::string after = path(std::string("stty-after-") + c.program + ".txt");
    // Semicolons, not &&, follow the program, so the terminal's modes are recorded even when it
    // exits with an error. The sleep keeps the pane open after that.
    const std::string script = "cd " + dir_ + " && LANG=C.UTF-8 " + std::string(ORVA_BIN_DIR) + "/" + c.program +
                               "; stty -a > " + after + "; sleep 60";
    testsupport::Tmux tmux;
    tmux.startScript(script);

    // The banner is the tools' common start and stands for 2.5 s only: it is looked for
    // on the first program, as a loaded machine can take longer than that to show the
    // second one's.
    if (&c == &cases[0]) {
      // Fourteen full blocks are seven letter dots side by side, at two cells per dot.
      ASSERT_TRUE(tmux.waitFor("\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588"))
          << tmux.pane();
      std::string banner = tmux.pane();
      // Six blanks before the corner put the box's left side at column 7, its place for a
      // four-letter name.
      EXPECT_NE(banner.find("      \u250c\u2500\u2500\u2500"), std::string::npos) << banner;
      EXPECT_NE(banner.find("ORVA-PC spectrum tools  -  Version 1.0E"), std::string::npos) << banner;
    }

    // The program now waits for a key, so the screen read next is its final one and holds still
    // for the checks.
    ASSERT_TRUE(tmux.waitFor(c.finished)) << tmux.pane();
    std::string screen = tmux.pane();
    std::istringstream rows(screen);
    std::vector<std::string> lines;
    for (std::string line; std::getline(rows, line);) lines.push_back(line);
    // Indexes are one less than screen rows: status row 22 is lines[21], and the frame's bottom
    // row 23 is lines[22], which takes 23 lines.
    ASSERT_GE(lines.size(), 23u) << screen;
    // With position 0, rfind can match at the line's start only, which makes it a starts-with
    // test.
    EXPECT_EQ(lines[0].rfind("\u2554\u2550\u2550", 0), 0u) << screen;
    EXPECT_NE(lines[1].find(c.name), std::string::npos) << screen;
    EXPECT_NE(lines[1].find("Version 1.0E \u2551"), std::string::npos) << screen;
    EXPECT_EQ(lines[2].rfind("\u2560\u2550\u2550", 0), 0u) << screen;
    EXPECT_EQ(lines[20].rfind("\u2560\u2550\u2550", 0), 0u) << screen;
    EXPECT_EQ(lines[21].rfind(std::string("\u2551 ") + c.finished, 0), 0u) << screen;
    EXPECT_EQ(lines[22].rfind("\u255a\u2550\u2550", 0), 0u) << screen;
    if (c.boxRow) { EXPECT_NE(lines[15].find(c.boxRow), std::string::npos) << screen; }

    // The key ends the program; the script gets to stty only then, so the file also shows that the
    // program has returned.
    tmux.send("Enter");
    ASSERT_TRUE(testsupport::waitForFile(after));
    const std::string mode = testsupport::readFile(after);
    // A minus marks a mode that is off, as raw key input would leave it. The blank after -echo
    // keeps it from matching -echonl or -echoprt, which stty lists as off in a sane terminal too.
    for (const char* off : {"-icanon", "-isig", "-echo ", "-icrnl", "-ixon"})
      EXPECT_EQ(mode.find(off), std::string::npos) << off << "\n" << mode;
    EXPECT_TRUE(std::filesystem::exists(path(c.output)));
  }
}

}  // namespace
