#include "platform/dosfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "platform/runerror.h"
#include "tempdir.h"

namespace {

using DosFileTest = TempDirTest;

TEST_F(DosFileTest, ResolvesNamesAsDosWould) {
  for (const char* f : {"DATA.ORV", "Mixed.Txt", "dup.txt", "DUP.txt", "Dup.txT", "a.b/X.ORV"})
    put(f, "x");
  struct Case { const char* asked; const char* found; };
  const Case cases[] = {
      {"DATA.ORV", "DATA.ORV"},    // exact
      {"data.orv", "DATA.ORV"},    // case-insensitive
      {"mixed.TXT", "Mixed.Txt"},
      {"dup.txt", "dup.txt"},      // exact wins over other matches
      {"DUP.TXT", "DUP.txt"},      // ambiguous: the first by byte value
      {"missing.orv", "missing.orv"},
      {"a.b\\x.orv", "a.b/X.ORV"},  // backslashes; a dotted directory is left alone
      {"A.B/x.orv", "A.B/x.orv"},  // the directory part is never matched loosely
  };
  for (const Case& c : cases)
    EXPECT_EQ(pc::resolvePath(path(c.asked)), path(c.found)) << c.asked;
}

TEST(DosName, BaseNameCutsOnlyTheFileName) {
  struct Case { const char* name; const char* base; };
  const Case cases[] = {
      {"untitled.orv", "UNTITLED"},
      {"C:\\A.B\\x.orv", "C:\\A.B\\X"},
      {"data.d/plot.tr.bak", "data.d/PLOT"},
      {"noext", "NOEXT"},
      {"dir/ab1_ä.x", "dir/AB1_ä"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::dosBaseName(c.name), c.base) << c.name;
}

TEST_F(DosFileTest, CreatingWritesTheExistingMatch) {
  put("DATA.ORV", "old");
  ASSERT_EQ(pc::writeFileSafely(path("data.orv"), "new"), 0);
  EXPECT_EQ(get("DATA.ORV"), "new");
  EXPECT_EQ(listing(), "DATA.ORV ");
}

TEST_F(DosFileTest, ReplaceKeepsTheOldFileUntilClose) {
  put("keep.txt", "old");
  chmod(path("keep.txt").c_str(), 0640);
  pc::DosFile f;
  ASSERT_EQ(f.open(path("keep.txt"), pc::FileMode::Replace), 0);
  ASSERT_EQ(f.write("new", 3), 0);
  EXPECT_EQ(get("keep.txt"), "old");
  ASSERT_EQ(f.close(), 0);
  EXPECT_EQ(get("keep.txt"), "new");
  struct stat st;
  ASSERT_EQ(stat(path("keep.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(listing(), "keep.txt ");
}

TEST_F(DosFileTest, FailedWriteLeavesTheOldFileWhole) {
  put("keep.txt", "old");
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? ENOSPC : 0; });
  EXPECT_EQ(pc::writeFileSafely(path("keep.txt"), "new"), pc::kDiskWriteError);
  EXPECT_EQ(get("keep.txt"), "old");
  EXPECT_EQ(listing(), "keep.txt ");
}

TEST_F(DosFileTest, TemporaryFileGoesWhenTheProgramEndsMidWrite) {
  put("keep.txt", "old");
  EXPECT_EXIT(
      {
        static pc::DosFile f;  // still open when the program ends
        f.open(path("keep.txt"), pc::FileMode::Replace);
        f.write("half", 4);
        pc::runError(pc::kDiskWriteError);
      },
      testing::ExitedWithCode(101), "");
  EXPECT_EQ(get("keep.txt"), "old");
  EXPECT_EQ(listing(), "keep.txt ");
}

TEST_F(DosFileTest, OpenFailuresGiveDosNumbers) {
  put("ro.txt", "x");
  chmod(path("ro.txt").c_str(), 0444);
  pc::DosFile f;
  EXPECT_EQ(f.open(path("none.txt"), pc::FileMode::Read), pc::kFileNotFound);
  EXPECT_EQ(f.open(path("none/x.txt"), pc::FileMode::Replace), pc::kPathNotFound);
  EXPECT_EQ(f.open(path("none/x.txt"), pc::FileMode::Read), pc::kPathNotFound);
  EXPECT_EQ(f.open(path("none.txt"), pc::FileMode::Append), pc::kFileNotFound);
  EXPECT_EQ(f.open(dir_, pc::FileMode::Read), pc::kAccessDenied);
  if (geteuid() != 0) {  // root may write anything
    EXPECT_EQ(f.open(path("ro.txt"), pc::FileMode::Replace), pc::kAccessDenied);
  }
  char c;
  std::size_t got;
  EXPECT_EQ(f.read(&c, 1, got), pc::kFileNotOpen);
}

TEST_F(DosFileTest, DevicesAreWrittenInPlace) {
  ASSERT_EQ(pc::writeFileSafely("/dev/null", "x"), 0);
  struct stat st;
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(DosFileTest, AppendDropsAFinalTextEnd) {
  put("log.txt", "a\r\n\x1a");
  pc::DosFile f;
  ASSERT_EQ(f.open(path("LOG.TXT"), pc::FileMode::Append), 0);
  ASSERT_EQ(f.write("b\r\n", 3), 0);
  ASSERT_EQ(f.close(), 0);
  EXPECT_EQ(get("log.txt"), "a\r\nb\r\n");
}

// Rewrite creates or empties the file and writes it at once, with no temporary name.
TEST_F(DosFileTest, RewriteEmptiesAndWritesDirectly) {
  put("PLOT.PLT", "an old and longer plot");
  pc::DosFile f;
  ASSERT_EQ(f.open(path("plot.plt"), pc::FileMode::Rewrite), 0);  // the existing match
  ASSERT_EQ(f.write("IN;", 3), 0);
  EXPECT_EQ(get("PLOT.PLT"), "IN;");
  EXPECT_EQ(listing(), "PLOT.PLT ");
  EXPECT_EQ(f.close(), 0);
  ASSERT_EQ(f.open(path("NEW.PLT"), pc::FileMode::Rewrite), 0);
  EXPECT_EQ(f.close(), 0);
  EXPECT_EQ(listing(), "NEW.PLT PLOT.PLT ");
}

TEST_F(DosFileTest, WholeFileReadsAreBounded) {
  put("T.DAT", std::string(70000, 'x') + "end");
  std::string bytes;
  EXPECT_EQ(pc::readWholeFile(path("t.dat"), bytes), 0);
  EXPECT_EQ(bytes.size(), 70003u);
  EXPECT_EQ(bytes.substr(70000), "end");
  EXPECT_EQ(pc::readWholeFile(path("T.DAT"), bytes, 70003), 0);
  EXPECT_EQ(pc::readWholeFile(path("T.DAT"), bytes, 70002), pc::kNotEnoughMemory);
  EXPECT_EQ(pc::readWholeFile(path("NONE.DAT"), bytes), pc::kFileNotFound);
}

TEST_F(DosFileTest, UpdateSeeksReadsAndWrites) {
  put("rec.bin", "0123456789");
  pc::DosFile f;
  ASSERT_EQ(f.open(path("rec.bin"), pc::FileMode::Update), 0);
  std::int64_t size = 0;
  ASSERT_EQ(f.size(size), 0);
  EXPECT_EQ(size, 10);
  char buf[4] = {};
  std::size_t got = 0;
  ASSERT_EQ(f.seek(size - 4), 0);
  ASSERT_EQ(f.read(buf, 4, got), 0);
  EXPECT_EQ(std::string(buf, got), "6789");
  ASSERT_EQ(f.seek(size - 4), 0);
  ASSERT_EQ(f.write("ABCD", 4), 0);
  ASSERT_EQ(f.read(buf, 4, got), 0);
  EXPECT_EQ(got, 0u);
  ASSERT_EQ(f.close(), 0);
  EXPECT_EQ(get("rec.bin"), "012345ABCD");
}

// Device failures reach the critical-error hook with the DOS code; its answer decides.
TEST_F(DosFileTest, CriticalErrorHookAnswers) {
  struct Case { int err; pc::FileOp op; pc::CriticalAnswer answer; int code; int result; };
  const Case cases[] = {
      {EROFS, pc::FileOp::Write, pc::CriticalAnswer::Retry, 0, 0},
      {ENXIO, pc::FileOp::Write, pc::CriticalAnswer::Fail, 2, pc::kDriveNotReady},
      {EIO, pc::FileOp::Write, pc::CriticalAnswer::Ignore, 10, 0},
      {EIO, pc::FileOp::Read, pc::CriticalAnswer::Fail, 11, pc::kDiskReadError},
      {ENOMEDIUM, pc::FileOp::Open, pc::CriticalAnswer::Ignore, 2, pc::kDriveNotReady},
      {ENOSPC, pc::FileOp::Write, pc::CriticalAnswer::Retry, -1, pc::kDiskWriteError},
  };
  for (const Case& c : cases) {
    put("f.txt", "abc");
    int faults = 1;
    std::vector<int> codes;
    pc::setFileFaultHook([&](pc::FileOp op, const std::string&) {
      return op == c.op && faults-- > 0 ? c.err : 0;
    });
    pc::setCriticalErrorHook([&](int code) {
      codes.push_back(code);
      return c.answer;
    });
    pc::DosFile f;
    int result = f.open(path("f.txt"), pc::FileMode::Update);
    char buf[3];
    std::size_t got = 0;
    if (result == 0) result = c.op == pc::FileOp::Read ? f.read(buf, 3, got) : f.write("xyz", 3);
    EXPECT_EQ(result, c.result) << "errno " << c.err;
    EXPECT_EQ(codes, c.code < 0 ? std::vector<int>{} : std::vector<int>{c.code}) << "errno " << c.err;
  }
}

TEST_F(DosFileTest, WithoutHookDeviceFailuresFail) {
  put("f.txt", "abc");
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? EROFS : 0; });
  pc::DosFile f;
  ASSERT_EQ(f.open(path("f.txt"), pc::FileMode::Update), 0);
  EXPECT_EQ(f.write("x", 1), pc::kDiskWriteProtected);
}

}  // namespace
