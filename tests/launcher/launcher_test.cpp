// The launcher's passes, run as the real program over stand-in programs.
#include "suite_dir.h"

#include "launcher/launcher.h"
#include "platform/core/dosfile.h"

#include <gtest/gtest.h>

#include <set>

namespace launcher_test {
namespace {

// The shell's File, Exit: a fresh CONTROL.INI holding " 0".
const std::string kEndSuite = "rm -f CONTROL.INI; printf ' 0\\r\\n' > CONTROL.INI";

// The names of the files in a directory.
std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

class LauncherTest : public testing::Test {
 protected:
  void SetUp() override {
    suite.install("orvarun");
    suite.stub("logo");
  }
  // Every program of the suite as a stand-in that ends normally; the shell ends the suite.
  void stubAll() {
    suite.stub("orva-pc", kEndSuite);
    for (const char* name : {"orva", "kelb", "duno", "ravo", "jovk", "vaskpad", "zolt"}) suite.stub(name);
  }
  void setControl(const std::string& text) { writeFile(suite.data() / "CONTROL.INI", text); }
  std::string control() const { return readFile(suite.data() / "CONTROL.INI"); }

  SuiteDir suite;
};

// The typical run: the shell hands over to the engine, comes back, and ends the suite.
TEST_F(LauncherTest, TypicalRunEndsWithOneInControlFile) {
  suite.stub("orva-pc", "if [ $(grep -c orva-pc '" + suite.log().string() +
                            "') = 1 ]; then printf ' 2\\r\\n' > CONTROL.INI;"
                            " else printf ' 0\\r\\n' > CONTROL.INI; fi");
  suite.stub("orva", "[ \"$#\" = 0 ] && [ -f ORVA.CON ] && echo args-none-cwd-data >> '" + suite.log().string() + "'");
  writeFile(suite.data() / "ORVA.CON", "'A.ORV'\r\n");
  Outcome r = suite.runLauncher();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(suite.started(), "logo orva-pc orva args-none-cwd-data orva-pc");
  EXPECT_EQ(control(), " 1\r\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// What a CONTROL.INI holds decides the first program; the launcher rewrites it in every
// pass, and the shell's " 0" ends the suite.
TEST_F(LauncherTest, ControlFileContentChoosesProgram) {
  struct Case {
    std::string content;
    std::string started;
    bool namesNoProgram;
  };
  const Case cases[] = {
      {"", "logo", false},
      {" 0\r\n", "logo", false},
      {" \r\n\t\r\n", "logo", false},
      {"\x1a 2\r\n", "logo", false},
      {" 2\r\njunk\r\n", "logo orva orva-pc", false},
      {"258", "logo orva orva-pc", false},
      {"\r\n\r\n   3 x", "logo kelb orva-pc", false},
      {"+4", "logo duno orva-pc", false},
      {"5\x1a 3", "logo ravo orva-pc", false},
      {"0006\n", "logo jovk orva-pc", false},
      {" 7\r\n", "logo vaskpad orva-pc", false},
      {" 8\r\n", "logo zolt orva-pc", false},
      {" 1\r\n", "logo orva-pc", false},
      // No integer: the shell starts, instead of every start failing.
      {"abc", "logo orva-pc", false},
      {"2x\r\n", "logo orva-pc", false},
      {"99999999999", "logo orva-pc", false},
      {"-", "logo orva-pc", false},
      // Codes that name no program end the suite with a message.
      {" 9\r\n", "logo", true},
      {"-1", "logo", true},
      {"70000", "logo", true},
  };
  stubAll();
  for (const Case& c : cases) {
    SCOPED_TRACE("CONTROL.INI \"" + c.content + "\"");
    writeFile(suite.log(), "");
    setControl(c.content);
    Outcome r = suite.runLauncher();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(suite.started(), c.started);
    EXPECT_EQ(control(), " 1\r\n");
    EXPECT_EQ(r.out, "");
    if (c.namesNoProgram) {
      EXPECT_NE(r.err.find("names no program"), std::string::npos) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    } else {
      EXPECT_EQ(r.err, "");
    }
  }
}

// No CONTROL.INI starts the shell; a lower-case control.ini is the same file and is
// rewritten in place.
TEST_F(LauncherTest, ControlFileFoundWithoutRegardToCase) {
  stubAll();
  EXPECT_EQ(suite.runLauncher().exitCode, 0);
  EXPECT_EQ(suite.started(), "logo orva-pc");
  EXPECT_EQ(control(), " 1\r\n");

  fs::remove(suite.data() / "CONTROL.INI");
  writeFile(suite.log(), "");
  writeFile(suite.data() / "control.ini", " 2\r\n");
  suite.stub("orva-pc", "printf ' 0\\r\\n' > control.ini");
  EXPECT_EQ(suite.runLauncher().exitCode, 0);
  EXPECT_EQ(suite.started(), "logo orva orva-pc");
  EXPECT_EQ(filesIn(suite.data()), std::set<std::string>{"control.ini"});
  EXPECT_EQ(readFile(suite.data() / "control.ini"), " 1\r\n");
}

// A program that cannot be started: one RUN-ERROR line with its full path and the DOS
// error, exit code 0, and no clean-up.
TEST_F(LauncherTest, FailedStartWritesRunError) {
  struct Case {
    const char* name;
    void (*setUp)(const fs::path& shell);
    int dosError;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, 2},
      {"not executable",
       [](const fs::path& p) {
         writeFile(p, "#!/bin/sh\n");
         fs::permissions(p, fs::perms::owner_read);
       },
       5},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); }, 5},
      {"no program format",
       [](const fs::path& p) {
         writeFile(p, "\x01\x02junk");
         fs::permissions(p, fs::perms::all);
       },
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path shell = suite.bin() / "orva-pc";
    fs::remove_all(shell);
    c.setUp(shell);
    writeFile(suite.data() / "ORVA-PC.INI", "settings\r\n");
    Outcome r = suite.runLauncher(RunOptions{.unprivileged = true});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "RUN-ERROR: " + shell.string() + "-> DOS-Error: " + std::to_string(c.dosError) + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(control(), " 1\r\n");
    EXPECT_TRUE(fs::exists(suite.data() / "ORVA-PC.INI"));
  }
}

// Without the start-up program nothing is shown and the passes run as usual.
TEST_F(LauncherTest, MissingLogoShowsNothing) {
  fs::remove(suite.bin() / "logo");
  stubAll();
  Outcome r = suite.runLauncher();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(suite.started(), "orva-pc");
}

// An abnormal end removes the suite's .INI files, in any case, and nothing else; the
// next pass starts the shell without its settings. A normal end removes nothing.
TEST_F(LauncherTest, AbnormalEndRemovesSuiteFilesOnly) {
  struct Case {
    const char* kelb;
    bool cleanUp;
  };
  const Case cases[] = {
      {"exit 3", true},        {"kill -INT $$", true},
      {"kill -INT 0", true},  // Ctrl-C at the terminal: the whole group gets it
      {"kill -SEGV $$", true}, {"kill -QUIT 0", true},
      {"exit 0", false},
  };
  const std::set<std::string> userFiles = {"other.ini", "ORVA.CON", "x.FRE", "A.ORV", "A.LST", "DUNO.INI"};
  const std::set<std::string> suiteFiles = {"KELB.INI", "ORVA-PC.INI", "vaskpad.ini", "Zolt.Ini",
                                            "ravo.INI", "JOVK.INI",    "CONTROL.INI"};
  stubAll();
  suite.stub("orva-pc", "[ -e ORVA-PC.INI ] && echo with-settings >> '" + suite.log().string() + "'\n" + kEndSuite);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kelb);
    fs::remove_all(suite.data());
    fs::create_directory(suite.data());
    for (const std::string& name : suiteFiles) writeFile(suite.data() / name, "x\r\n");
    for (const std::string& name : userFiles) writeFile(suite.data() / name, "x\r\n");
    fs::remove(suite.data() / "DUNO.INI");
    fs::create_directory(suite.data() / "DUNO.INI");  // a folder of that name is no file of the suite
    setControl(" 3\r\n");
    writeFile(suite.log(), "");
    suite.stub("kelb", c.kelb);

    Outcome r = suite.runLauncher();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    std::set<std::string> expected = userFiles;
    if (c.cleanUp) {
      EXPECT_EQ(suite.started(), "logo kelb orva-pc");
      expected.insert("CONTROL.INI");  // written anew by the last pass
    } else {
      EXPECT_EQ(suite.started(), "logo kelb orva-pc with-settings");
      expected.insert(suiteFiles.begin(), suiteFiles.end());
    }
    EXPECT_EQ(filesIn(suite.data()), expected);
    EXPECT_EQ(control(), " 1\r\n");
  }
}

// A Ctrl-C ignored where the launcher was started is back at its default in the
// programs it starts.
TEST_F(LauncherTest, ProgramsStartWithDefaultInterrupt) {
  stubAll();
  suite.stub("kelb", "kill -INT $$; echo survived >> '" + suite.log().string() + "'");
  writeFile(suite.data() / "ORVA-PC.INI", "x\r\n");
  setControl(" 3\r\n");
  Outcome r = suite.runLauncher(RunOptions{.ignoreInterrupt = true});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(suite.started(), "logo kelb orva-pc");
  EXPECT_FALSE(fs::exists(suite.data() / "ORVA-PC.INI"));
}

// A CONTROL.INI that cannot be read starts the shell.
TEST_F(LauncherTest, UnreadableControlFileStartsShell) {
  stubAll();
  setControl(" 3\r\n");
  fs::permissions(suite.data() / "CONTROL.INI",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  Outcome r = suite.runLauncher(RunOptions{.unprivileged = true});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(suite.started(), "logo orva-pc");
  EXPECT_EQ(r.err, "");
}

// When CONTROL.INI cannot be written, the old code would start the same program for
// ever: the launcher says so once and ends after that pass.
TEST_F(LauncherTest, ControlFileThatCannotBeWrittenEndsLoop) {
  struct Case {
    const char* name;
    void (*setUp)(const fs::path& data);
    std::string started;
  };
  const Case cases[] = {
      {"read-only directory with a code",
       [](const fs::path& d) {
         writeFile(d / "CONTROL.INI", " 3\r\n");
         fs::permissions(
             d, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       "logo kelb"},
      {"read-only directory without one",
       [](const fs::path& d) {
         fs::permissions(
             d, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       "logo orva-pc"},
      {"a folder named CONTROL.INI", [](const fs::path& d) { fs::create_directory(d / "CONTROL.INI"); },
       "logo orva-pc"},
  };
  stubAll();
  suite.stub("orva-pc");  // a shell that writes nothing would come back for ever
  suite.stub("kelb");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(suite.data(), fs::perms::all);
    fs::remove_all(suite.data());
    fs::create_directory(suite.data());
    fs::permissions(suite.data(), fs::perms::all);
    c.setUp(suite.data());
    writeFile(suite.log(), "");
    Outcome r = suite.runLauncher(RunOptions{.unprivileged = true});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(suite.started(), c.started);
    EXPECT_NE(r.err.find("CONTROL.INI cannot be written"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// A write error on the open CONTROL.INI ends the launcher with its run-time error.
TEST_F(LauncherTest, WriteErrorEndsWithRunError) {
  stubAll();
  fs::create_symlink("/dev/full", suite.data() / "CONTROL.INI");
  Outcome r = suite.runLauncher();
  EXPECT_EQ(r.exitCode, 101);
  EXPECT_EQ(suite.started(), "logo");
}

// A disk error while CONTROL.INI is read ends the launcher with its run-time error.
TEST(LaunchCodeFile, ReadErrorEndsWithRunError) {
  SuiteDir suite;
  writeFile(suite.data() / "CONTROL.INI", " 2\r\n");
  EXPECT_EXIT(
      {
        if (chdir(suite.data().c_str()) != 0) std::exit(1);
        pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Read ? EIO : 0; });
        launcher::ReadLaunchCodeFile();
        std::exit(0);
      },
      testing::ExitedWithCode(100), "");
}

// Without a terminal the start-up program does nothing and does not fail.
TEST(Logo, WithoutTerminalDoesNothing) {
  SuiteDir suite;
  suite.install("logo");
  Outcome r = suite.run(suite.bin() / "logo");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace launcher_test
