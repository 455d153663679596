/*
 * Runs small shell scripts and unusable files through pc::executeProgram and checks the DOS error
 * for a failed start, or the termination kind and code for a program that ran. The fixture writes
 * these programs into a temporary directory. Signal handling around a run and the lookup of the
 * program's own folder are checked as well.
 */
#include "platform/core/process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "support/support.h"

namespace {

namespace fs = std::filesystem;

class ProgramStart : public testing::Test {
 protected:
  // A file named `name` with `text`, executable when asked.
  std::string file(const std::string& name, const std::string& text, bool executable) {
    fs::path p = dir / name;
    testsupport::writeFile(p, text);
    fs::permissions(p, executable ? fs::perms::owner_all : fs::perms::owner_read);
    return p.string();
  }
  // Each call overwrites "prog", so a script must have been run before the next one is made.
  std::string script(const std::string& body) { return file("prog", "#!/bin/sh\n" + body + "\n", true); }

  // Must stay above dir, which is initialized from it; members are built in the order of
  // declaration.
  testsupport::TempDir temp;
  const fs::path dir = temp.path();
};

TEST_F(ProgramStart, FailedStartGivesDosError) {
  struct Case {
    const char* what;
    // A function, so that a case's file is created only when its turn comes.
    std::function<std::string()> path;
    int dosError;
  };
  const Case cases[] = {
      {"missing", [&] { return (dir / "none").string(); }, 2},
      {"below a file", [&] { return file("plain", "x", false) + "/prog"; }, 3},
      {"not executable", [&] { return file("plain", "#!/bin/sh\n", false); }, 5},
      {"a directory", [&] { return dir.string(); }, 5},
      {"no program format", [&] { return file("junk", "\x01\x02\x03", true); }, 11},
      {"name too long", [&] { return (dir / std::string(300, 'a')).string(); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc::ProgramRun run = pc::executeProgram(c.path());
    EXPECT_EQ(run.dosError, c.dosError);
  }
}

TEST_F(ProgramStart, ExitStatusGivesKindAndCode) {
  struct Case {
    const char* body;
    pc::TerminationKind kind;
    int code;
    int word;
  };
  // word() holds the kind in the high byte and the code in the low one: "exit 7" gives 7, an
  // interrupt 0x100. A program ended by a signal has code 0.
  const Case cases[] = {
      {"exit 0", pc::TerminationKind::Normal, 0, 0},
      {"exit 7", pc::TerminationKind::Normal, 7, 7},
      {"exit 255", pc::TerminationKind::Normal, 255, 255},
      {"kill -INT $$", pc::TerminationKind::CtrlC, 0, 0x100},
      {"kill -SEGV $$", pc::TerminationKind::CriticalError, 0, 0x200},
      {"kill -TERM $$", pc::TerminationKind::CriticalError, 0, 0x200},
      {"kill -KILL $$", pc::TerminationKind::CriticalError, 0, 0x200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    pc::ProgramRun run = pc::executeProgram(script(c.body));
    EXPECT_EQ(run.dosError, 0);
    EXPECT_EQ(run.status.kind, c.kind);
    EXPECT_EQ(run.status.code, c.code);
    EXPECT_EQ(run.status.word(), c.word);
  }
}

// The program gets no arguments and the caller's directory and environment.
TEST_F(ProgramStart, ProgramSeesNoArgumentsSameDirectoryAndEnvironment) {
  setenv("ORVA_PROCESS_TEST", "here", 1);
  std::string cwd = fs::current_path().string();
  // The tests are joined by &&, so the script exits with 0 only if all three hold. pwd -P prints
  // the path without symbolic links, to match current_path().
  pc::ProgramRun run = pc::executeProgram(
      script("[ $# = 0 ] && [ \"$ORVA_PROCESS_TEST\" = here ] && [ \"$(pwd -P)\" = '" + cwd + "' ]"));
  EXPECT_EQ(run.dosError, 0);
  EXPECT_EQ(run.status.word(), 0);
}

// While the program runs, the caller ignores Ctrl-C and quit; the program has them at
// their default even when the caller ignored them before; afterwards the caller's own
// settings are back.
TEST_F(ProgramStart, InterruptsReachOnlyTheProgram) {
  // $PPID is this test process: were the signals not ignored during the run, they would end it.
  // The 4 shows that the script reached its end.
  pc::ProgramRun run = pc::executeProgram(script("kill -INT $PPID; kill -QUIT $PPID; exit 4"));
  EXPECT_EQ(run.status.word(), 4);
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);

  signal(SIGINT, SIG_IGN);
  // An ignored signal stays ignored across exec, so without a reset to the default the script
  // would survive its own kill and end normally.
  run = pc::executeProgram(script("kill -INT $$"));
  EXPECT_EQ(run.status.kind, pc::TerminationKind::CtrlC);
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  signal(SIGINT, SIG_DFL);
}

TEST(OwnProgramDirectory, IsTheFolderOfTheRunningProgram) {
  // The expected folder keeps its final slash: "/a/b/prog" gives "/a/b/".
  std::string self = fs::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(pc::ownProgramDirectory("ignored"), self.substr(0, self.rfind('/') + 1));
}

}  // namespace
