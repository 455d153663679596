#include "platform/core/runerror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

TEST(ErrnoTable, MapsToDosNumbers) {
  struct Case {
    int err;
    bool writing;
    int dos;
  };
  const Case cases[] = {
      {ENOENT, false, 2}, {ENOTDIR, false, 3}, {EMFILE, false, 4}, {ENFILE, false, 4},  {EACCES, false, 5},
      {EPERM, true, 5},   {EISDIR, false, 5},  {EBADF, false, 6},  {ENOMEM, false, 8},  {EIO, false, 100},
      {EIO, true, 101},   {ENOSPC, true, 101}, {EROFS, true, 150}, {ENXIO, false, 152}, {EINVAL, false, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::dosErrorFromErrno(c.err, c.writing), c.dos) << "errno " << c.err;
}

// The chain runs newest first on a run-time error, and the exit code is the low byte.
TEST(ExitChain, RunsInReverseOrderOnRunError) {
  EXPECT_EXIT(
      {
        pc::addExitProc([] { (void)!write(2, "first\n", 6); });
        int t = pc::addExitProc([] { (void)!write(2, "removed\n", 8); });
        pc::addExitProc([] { (void)!write(2, "second-", 7); });
        pc::removeExitProc(t);
        pc::runError(106);
      },
      testing::ExitedWithCode(106), "^second-first\n$");
}

TEST(ExitChain, ExitCodeIsLowByte) { EXPECT_EXIT(pc::halt(1005), testing::ExitedWithCode(1005 & 0xFF), ""); }

// A procedure sees the code the program ends with and may replace it; the procedures
// after it see the new code and no run-time error.
TEST(ExitChain, ProcedureReplacesExitCode) {
  EXPECT_EXIT(
      {
        pc::addExitProc([] {
          if (pc::exitCode() == 1 && pc::lastRunError() == 0) (void)!write(2, "earlier\n", 8);
        });
        pc::addExitProc([] {
          if (pc::exitCode() == 106 && pc::lastRunError() == 106) pc::setExitCode(1);
        });
        pc::runError(106);
      },
      testing::ExitedWithCode(1), "^earlier\n$");
  EXPECT_EXIT(
      {
        pc::addExitProc([] { pc::setExitCode(pc::exitCode() + 1); });
        pc::halt(41);
      },
      testing::ExitedWithCode(42), "");
}

// A failure whose low byte is 0 must not read as success to the launcher.
TEST(ExitChain, NonZeroCodeWithZeroLowByteExitsWith255) {
  EXPECT_EXIT(pc::halt(1024), testing::ExitedWithCode(255), "");
  EXPECT_EXIT(pc::runError(256), testing::ExitedWithCode(255), "");
  EXPECT_EXIT(pc::halt(0), testing::ExitedWithCode(0), "");
}

// An interrupted program restores what it changed and ends by SIGINT, as the launcher
// expects of a program ended with Ctrl-C, also when SIGINT was ignored.
TEST(ExitChain, InterruptRunsTheChainAndEndsBySigint) {
  EXPECT_EXIT(
      {
        pc::addExitProc([] { (void)!write(2, "restored\n", 9); });
        std::signal(SIGINT, SIG_IGN);
        pc::interruptProgram();
      },
      testing::KilledBySignal(SIGINT), "^restored\n$");
}

TEST(ExitChain, RunsOnceAtNormalExit) {
  EXPECT_EXIT(
      {
        pc::addExitProc([] { (void)!write(2, "bye\n", 4); });
        pc::runExitProcs();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^bye\n$");
}

}  // namespace
