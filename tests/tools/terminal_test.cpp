// A tool in a real terminal: ZOLT under tmux, from its banner to a sane terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../platform/tempdir.h"
#include "../platform/tmux.h"
#include "run_support.h"

namespace {

class ToolInTmux : public TempDirTest {};

TEST_F(ToolInTmux, ZoltShowsBannerFrameAndStatusRowAndRestoresTheTerminal) {
  if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
  put("A.FRE", toolstest::crlf({"  1   A", "    50.000     1.000"}));
  put("ZOLT.INI", toolstest::crlf({" 1", "A.FRE", "   1.00", "  1", "OUT.FRE", "Merged"}));
  const std::string after = path("stty-after.txt");
  const std::string script = "cd " + dir_ + " && LANG=C.UTF-8 " + std::string(ORVA_BIN_DIR) +
                             "/zolt; stty -a > " + after + "; sleep 60";
  Tmux tmux;
  tmux.run({"new-session", "-d", "-s", "demo", "-x", "80", "-y", "25", "sh", "-c", script});

  ASSERT_TRUE(tmux.waitFor("\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588")) << tmux.pane();
  std::string banner = tmux.pane();
  EXPECT_NE(banner.find("      \u250c\u2500\u2500\u2500"), std::string::npos) << banner;
  EXPECT_NE(banner.find("ORVA-PC spectrum tools  -  Version 1.0E"), std::string::npos) << banner;

  ASSERT_TRUE(tmux.waitFor("Process finished, press any key. . .")) << tmux.pane();
  std::string screen = tmux.pane();
  std::istringstream rows(screen);
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 23u) << screen;
  EXPECT_EQ(lines[0].rfind("\u2554\u2550\u2550", 0), 0u) << screen;
  EXPECT_NE(lines[1].find(" ZOLT "), std::string::npos) << screen;
  EXPECT_NE(lines[1].find("Version 1.0E \u2551"), std::string::npos) << screen;
  EXPECT_EQ(lines[21].rfind("\u2551 Process finished, press any key. . .", 0), 0u) << screen;
  EXPECT_EQ(lines[22].rfind("\u255a\u2550\u2550", 0), 0u) << screen;

  tmux.run({"send-keys", "-t", "demo", "Enter"});
  for (int i = 0; i < 200 && !std::filesystem::exists(after); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::ifstream in(after);
  std::stringstream mode;
  mode << in.rdbuf();
  ASSERT_FALSE(mode.str().empty());
  for (const char* off : {"-icanon", "-isig", "-echo ", "-icrnl", "-ixon"})
    EXPECT_EQ(mode.str().find(off), std::string::npos) << off << "\n" << mode.str();
  EXPECT_TRUE(std::filesystem::exists(path("OUT.FRE")));
}

}  // namespace
