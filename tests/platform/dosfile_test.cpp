#include "platform/core/dosfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/runerror.h"
#include "platform/core/textio.h"
#include "tempdir.h"

namespace {

using DosFileTest = TempDirTest;

TEST_F(DosFileTest, ResolvesNamesAsDosWould) {
  for (const char* f : {"DATA.ORV", "Mixed.Txt", "dup.txt", "DUP.txt", "Dup.txT", "a.b/X.ORV"}) put(f, "x");
  struct Case {
    const char* asked;
    const char* found;
  };
  const Case cases[] = {
      {"DATA.ORV", "DATA.ORV"},                                     // exact
      {"data.orv", "DATA.ORV"},                                     // case-insensitive
      {"mixed.TXT", "Mixed.Txt"},     {"dup.txt", "dup.txt"},       // exact wins over other matches
      {"DUP.TXT", "DUP.txt"},                                       // ambiguous: the first by byte value
      {"missing.orv", "missing.orv"}, {"a.b\\x.orv", "a.b/X.ORV"},  // backslashes; a dotted directory is left alone
      {"A.B/x.orv", "A.B/x.orv"},                                   // the directory part is never matched loosely
  };
  for (const Case& c : cases) EXPECT_EQ(pc::resolvePath(path(c.asked)), path(c.found)) << c.asked;
}

// One file under two names: another spelling of its name, a path through "..", a link.
TEST_F(DosFileTest, SameFileSeesThroughNamesAndLinks) {
  put("AB.FRE", "x");
  put("d/OTHER.FRE", "x");
  ASSERT_EQ(symlink(path("AB.FRE").c_str(), path("LINK.FRE").c_str()), 0);
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {path("AB.FRE"), path("ab.fre"), true},       {path("AB.FRE"), path("d/../AB.FRE"), true},
      {path("link.fre"), path("AB.FRE"), true},     {path("AB.FRE"), path("d/OTHER.FRE"), false},
      {path("AB.FRE"), path("MISSING.FRE"), false}, {path("MISSING.FRE"), path("missing.fre"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::sameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(DosName, BaseNameCutsOnlyTheFileName) {
  struct Case {
    const char* name;
    const char* base;
  };
  const Case cases[] = {
      {"untitled.orv", "UNTITLED"}, {"C:\\A.B\\x.orv", "C:\\A.B\\X"}, {"data.d/plot.tr.bak", "data.d/PLOT.TR"},
      {"noext", "NOEXT"},           {"dir/ab1_ä.x", "dir/AB1_ä"},     {"", ""},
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
  // A mode a new file would not usually get, so the check after close shows that the replacement
  // takes over the old file's permissions.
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
  // The block runs in a child process, so the parent can look at the directory after the exit.
  // Exit destroys static objects but not automatic ones, hence the static file.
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
  // A missing directory is told apart from a missing file, even in a mode that could create the
  // file.
  EXPECT_EQ(f.open(path("none/x.txt"), pc::FileMode::Replace), pc::kPathNotFound);
  EXPECT_EQ(f.open(path("none/x.txt"), pc::FileMode::Read), pc::kPathNotFound);
  EXPECT_EQ(f.open(path("none.txt"), pc::FileMode::Append), pc::kFileNotFound);
  EXPECT_EQ(f.open(dir_, pc::FileMode::Read), pc::kAccessDenied);
  if (geteuid() != 0) {  // root may write anything
    EXPECT_EQ(f.open(path("ro.txt"), pc::FileMode::Replace), pc::kAccessDenied);
  }
  char c;
  std::size_t got;
  // After the failed opens the object holds no file, so a read is refused with an error number.
  EXPECT_EQ(f.read(&c, 1, got), pc::kFileNotOpen);
}

// What a reader may take: regular files, also through a symbolic link. A FIFO (which
// would block the open, then the reads) and a device (which may never end) are refused
// at once with error 5, as a directory is.
TEST_F(DosFileTest, ReadOpensOnlyRegularFiles) {
  put("plain.txt", "text");
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink("plain.txt", path("to-plain").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", path("to-zero").c_str()), 0);
  struct Case {
    std::string name;
    int error;
  };
  const Case cases[] = {
      {path("plain.txt"), 0},
      {path("to-plain"), 0},
      {path("fifo"), pc::kAccessDenied},
      {path("to-zero"), pc::kAccessDenied},
      {"/dev/zero", pc::kAccessDenied},
      {"/dev/null", pc::kAccessDenied},
      {dir_, pc::kAccessDenied},
  };
  for (const Case& c : cases) {
    pc::DosFile f;
    EXPECT_EQ(f.open(c.name, pc::FileMode::Read), c.error) << c.name;
    pc::TextReader reader(false);
    EXPECT_EQ(reader.open(c.name), c.error) << c.name;
    EXPECT_EQ(pc::readWholeFile(c.name, 100).error, c.error) << c.name;
  }
  if (geteuid() != 0) {  // root reads anything
    chmod(path("plain.txt").c_str(), 0222);
    pc::DosFile f;
    EXPECT_EQ(f.open(path("plain.txt"), pc::FileMode::Read), pc::kAccessDenied);
  }
}

TEST_F(DosFileTest, WholeFileReadIsBounded) {
  put("ten.txt", "0123456789");
  struct Case {
    std::size_t limit;
    bool cut;
    const char* bytes;
  };
  const Case cases[] = {{100, false, "0123456789"}, {10, false, "0123456789"}, {9, true, "012345678"}, {0, true, ""}};
  for (const Case& c : cases) {
    const pc::WholeFile f = pc::readWholeFile(path("ten.txt"), c.limit);
    EXPECT_EQ(f.error, 0) << c.limit;
    EXPECT_EQ(f.cut, c.cut) << c.limit;
    EXPECT_FALSE(f.skipped) << c.limit;
    EXPECT_EQ(f.bytes, c.bytes) << c.limit;
  }
  put("empty.txt", "");
  EXPECT_FALSE(pc::readWholeFile(path("empty.txt"), 0).cut);
  // A text reader takes at most its bound and fails beyond it with error 8; the file
  // claims its size (sparse), the reader allocates only what it read.
  put("huge.txt", "");
  std::filesystem::resize_file(path("huge.txt"), pc::kMaxTextFileBytes + 1);
  pc::TextReader reader(false);
  EXPECT_EQ(reader.open(path("huge.txt")), pc::kNotEnoughMemory);
  EXPECT_EQ(reader.ioResult(), pc::kNotEnoughMemory);
}

// A read failure answered Ignore reads as nothing; the whole-file read says it skipped.
TEST_F(DosFileTest, WholeFileReadTellsOfASkippedRead) {
  put("f.txt", "abc");
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Read ? EIO : 0; });
  pc::setCriticalErrorHook([](int) { return pc::CriticalAnswer::Ignore; });
  const pc::WholeFile f = pc::readWholeFile(path("f.txt"), 100);
  EXPECT_EQ(f.error, 0);
  EXPECT_TRUE(f.skipped);
  EXPECT_EQ(f.bytes, "");
}

TEST_F(DosFileTest, ReplaceKeepsOwnerGroupAndMode) {
  put("own.txt", "old");
  const bool root = geteuid() == 0;
  if (root) { ASSERT_EQ(chown(path("own.txt").c_str(), 12345, 54321), 0); }
  chmod(path("own.txt").c_str(), 0604);
  struct stat before;
  ASSERT_EQ(stat(path("own.txt").c_str(), &before), 0);
  ASSERT_EQ(pc::writeFileSafely(path("own.txt"), "new"), 0);
  struct stat after;
  ASSERT_EQ(stat(path("own.txt").c_str(), &after), 0);
  EXPECT_EQ(get("own.txt"), "new");
  EXPECT_EQ(after.st_mode & 07777, 0604u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  if (root) { EXPECT_EQ(after.st_uid, 12345u); }
}

// A file with another hard link is written through: both names see the new text.
TEST_F(DosFileTest, ReplaceKeepsHardLinks) {
  put("a.txt", "old");
  ASSERT_EQ(link(path("a.txt").c_str(), path("b.txt").c_str()), 0);
  struct stat before;
  ASSERT_EQ(stat(path("a.txt").c_str(), &before), 0);
  ASSERT_EQ(pc::writeFileSafely(path("a.txt"), "new text"), 0);
  struct stat after;
  ASSERT_EQ(stat(path("a.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(get("b.txt"), "new text");
  EXPECT_EQ(listing(), "a.txt b.txt ");
}

// The write-through comes only after the new text is complete on disk: when it fails,
// the name still gets the whole new text (by rename), the failure is reported, and no
// temporary file is left.
TEST_F(DosFileTest, FailedWriteThroughLeavesTheNewTextWhole) {
  put("a.txt", "old");
  ASSERT_EQ(link(path("a.txt").c_str(), path("b.txt").c_str()), 0);
  int writes = 0;  // the data, its flush to disk, then the write-through
  pc::setFileFaultHook(
      [&](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write && ++writes == 3 ? ENOSPC : 0; });
  EXPECT_EQ(pc::writeFileSafely(path("a.txt"), "new text"), pc::kDiskWriteError);
  EXPECT_EQ(get("a.txt"), "new text");
  EXPECT_EQ(listing(), "a.txt b.txt ");
}

// A directory that takes no new file: the temporary file's creation is refused (as the
// system does without write permission on the directory; root is refused too).
int noNewFiles(pc::FileOp op, const std::string& p) {
  return op == pc::FileOp::Open && p.ends_with(".tmp") ? EACCES : 0;
}

// Contents of `size` bytes in which a piece out of place would show.
std::string pattern(std::size_t size, char first) {
  std::string s(size, ' ');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(first + static_cast<char>(i % 23));
  return s;
}

// The writes of an in-place rewrite of `newSize` bytes, in order: the reservation, one
// per 64 KiB piece, the cut to the new size, the flush to disk.
std::vector<std::string> inPlaceWrites(std::size_t newSize) {
  std::vector<std::string> writes{"the reservation"};
  for (std::size_t at = 0; at < newSize; at += 65536) writes.push_back("the write at byte " + std::to_string(at));
  writes.insert(writes.end(), {"the cut", "the flush"});
  return writes;
}

struct InPlaceCase {
  const char* name;
  std::size_t oldSize, newSize;
};

// Longer and shorter new contents than old ones, beyond one piece.
constexpr InPlaceCase kInPlaceCases[] = {{"growing", 150000, 200000}, {"shrinking", 200000, 100}};

// In a directory that takes no new file the file is rewritten in place: the same file
// (its inode) gets the new contents, at close().
TEST_F(DosFileTest, ReplaceInADirectoryThatTakesNoNewFileRewritesInPlace) {
  put("keep.txt", "old contents");
  struct stat before, after;
  ASSERT_EQ(stat(path("keep.txt").c_str(), &before), 0);
  pc::setFileFaultHook(noNewFiles);
  pc::DosFile f;
  ASSERT_EQ(f.open(path("keep.txt"), pc::FileMode::Replace), 0);
  ASSERT_EQ(f.write("new", 3), 0);
  EXPECT_EQ(get("keep.txt"), "old contents");
  ASSERT_EQ(f.close(), 0);
  EXPECT_EQ(get("keep.txt"), "new");
  ASSERT_EQ(stat(path("keep.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(listing(), "keep.txt ");
}

// Runs `check(oldText, newText, k, what)` for each write k (from 1) of the in-place
// rewrite of every case; `what` names the case and the write.
template <typename Check>
void forEachInPlaceWrite(Check check) {
  for (const InPlaceCase& c : kInPlaceCases) {
    const std::string oldText = pattern(c.oldSize, 'a'), newText = pattern(c.newSize, 'A');
    const std::vector<std::string> writes = inPlaceWrites(c.newSize);
    for (std::size_t k = 1; k <= writes.size(); ++k)
      check(oldText, newText, static_cast<int>(k), std::string(c.name) + ", " + writes[k - 1], k == writes.size());
  }
}

// A write that fails at any point of an in-place rewrite leaves the old contents whole,
// and the save reports the failure.
TEST_F(DosFileTest, FailedInPlaceRewriteLeavesTheOldContentsWhole) {
  forEachInPlaceWrite(
      [&](const std::string& oldText, const std::string& newText, int failing, const std::string& what, bool) {
        SCOPED_TRACE("failing " + what);
        put("keep.txt", oldText);
        int count = 0;
        pc::setFileFaultHook([&](pc::FileOp op, const std::string& p) {
          if (int err = noNewFiles(op, p); err != 0) return err;
          return op == pc::FileOp::Write && ++count == failing ? ENOSPC : 0;
        });
        EXPECT_EQ(pc::writeFileSafely(path("keep.txt"), newText), pc::kDiskWriteError);
        EXPECT_TRUE(get("keep.txt") == oldText) << get("keep.txt").size() << " bytes";
        EXPECT_EQ(listing(), "keep.txt ");
      });
}

// SIGTERM, SIGHUP or SIGINT at any point of an in-place rewrite waits until the file is
// whole (new, or old again after a failure) and then ends the program.
TEST_F(DosFileTest, EndSignalDuringAnInPlaceRewriteActsWhenTheFileIsWhole) {
  forEachInPlaceWrite(
      [&](const std::string& oldText, const std::string& newText, int at, const std::string& what, bool last) {
        for (bool fails : {false, true}) {
          const int sig = std::array{SIGTERM, SIGHUP, SIGINT}[static_cast<std::size_t>(at % 3)];
          SCOPED_TRACE(std::string(strsignal(sig)) + " at " + what + (fails ? ", the next write failing" : ""));
          put("keep.txt", oldText);
          EXPECT_EXIT(
              {
                int count = 0;
                pc::setFileFaultHook([&](pc::FileOp op, const std::string& p) {
                  if (int err = noNewFiles(op, p); err != 0) return err;
                  if (op != pc::FileOp::Write) return 0;
                  if (++count == at) kill(getpid(), sig);
                  return fails && count == at + 1 ? ENOSPC : 0;
                });
                pc::writeFileSafely(path("keep.txt"), newText);
                _exit(0);
              },
              testing::KilledBySignal(sig), "");
          const bool failed = fails && !last;  // the last write has no next one to fail
          EXPECT_TRUE(get("keep.txt") == (failed ? oldText : newText)) << get("keep.txt").size() << " bytes";
          EXPECT_EQ(listing(), "keep.txt ");
        }
      });
}

// What cannot be held in memory to be written back is refused before anything is
// written, with the reason naming the directory.
TEST_F(DosFileTest, InPlaceRewriteOfAFileTooLargeToHoldIsRefused) {
  put("big.txt", "");
  ASSERT_EQ(truncate(path("big.txt").c_str(), static_cast<off_t>(pc::kMaxInPlaceBytes) + 1), 0);  // sparse
  pc::setFileFaultHook(noNewFiles);
  EXPECT_EQ(pc::writeFileSafely(path("big.txt"), "new"), pc::kCannotMakeDirectoryEntry);
  struct stat st;
  ASSERT_EQ(stat(path("big.txt").c_str(), &st), 0);
  EXPECT_EQ(static_cast<std::size_t>(st.st_size), pc::kMaxInPlaceBytes + 1);
  EXPECT_EQ(pc::inPlaceRefusal(path("big.txt")),
            "the directory " + std::filesystem::canonical(dir_).string() +
                " cannot be written and the file cannot safely be rewritten in place");
}

// An end signal during a save with a temporary file removes that file before it ends
// the program: the directory holds the old file alone.
TEST_F(DosFileTest, EndSignalDuringASaveLeavesNoTemporaryFile) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    for (int at : {1, 2}) {  // the data, its flush to disk
      SCOPED_TRACE(std::string(strsignal(sig)) + " at write " + std::to_string(at));
      put("keep.txt", "old");
      EXPECT_EXIT(
          {
            int count = 0;
            pc::setFileFaultHook([&](pc::FileOp op, const std::string&) {
              if (op == pc::FileOp::Write && ++count == at) kill(getpid(), sig);
              return 0;
            });
            pc::writeFileSafely(path("keep.txt"), "new");
            _exit(0);
          },
          testing::KilledBySignal(sig), "");
      EXPECT_EQ(get("keep.txt"), "old");
      EXPECT_EQ(listing(), "keep.txt ");
    }
  }
}

// An end signal during the write-through waits for its end: the name holds the new text
// whole, by the write-through or by the rename after its failure, and nothing else stays.
TEST_F(DosFileTest, EndSignalDuringAWriteThroughActsWhenTheNameHoldsTheNewText) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the write-through failing" : "the write-through done");
    put("a.txt", "old");
    std::filesystem::remove(path("b.txt"));
    ASSERT_EQ(link(path("a.txt").c_str(), path("b.txt").c_str()), 0);
    EXPECT_EXIT(
        {
          int writes = 0;  // the data, its flush to disk, then the write-through
          pc::setFileFaultHook([&](pc::FileOp op, const std::string&) {
            if (op != pc::FileOp::Write || ++writes != 3) return 0;
            kill(getpid(), SIGTERM);
            return fails ? ENOSPC : 0;
          });
          pc::writeFileSafely(path("a.txt"), "new text");
          _exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(get("a.txt"), "new text");
    if (!fails) {
      EXPECT_EQ(get("b.txt"), "new text");  // else parted from the name
    }
    EXPECT_EQ(listing(), "a.txt b.txt ");
  }
}

// A symbolic link is followed to its target, which is created when missing; the link
// stays a link. A chain of links that does not end is refused and creates nothing.
TEST_F(DosFileTest, ReplaceFollowsSymbolicLinks) {
  std::filesystem::create_directory(path("sub"));
  put("sub/t.txt", "old");
  ASSERT_EQ(symlink("sub/t.txt", path("link").c_str()), 0);
  ASSERT_EQ(symlink("link", path("link2").c_str()), 0);            // a chain
  ASSERT_EQ(symlink("sub/new.txt", path("dangling").c_str()), 0);  // a target not there yet
  ASSERT_EQ(pc::writeFileSafely(path("link2"), "via link"), 0);
  ASSERT_EQ(pc::writeFileSafely(path("dangling"), "created"), 0);
  EXPECT_EQ(get("sub/t.txt"), "via link");
  EXPECT_EQ(get("sub/new.txt"), "created");
  EXPECT_TRUE(std::filesystem::is_symlink(path("link2")));
  EXPECT_TRUE(std::filesystem::is_symlink(path("dangling")));
  ASSERT_EQ(symlink("loop2", path("loop1").c_str()), 0);
  ASSERT_EQ(symlink("loop1", path("loop2").c_str()), 0);
  EXPECT_EQ(pc::writeFileSafely(path("loop1"), "x"), pc::kPathNotFound);
  EXPECT_EQ(listing(), "dangling link link2 loop1 loop2 sub ");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("sub")), {}), 2);
}

// A write skipped on the answer Ignore would leave a hole in the new file: the save
// fails with that write's error and the old file stays.
TEST_F(DosFileTest, IgnoredWriteFailsTheReplace) {
  put("keep.txt", "old");
  pc::setFileFaultHook([](pc::FileOp op, const std::string&) { return op == pc::FileOp::Write ? EIO : 0; });
  pc::setCriticalErrorHook([](int) { return pc::CriticalAnswer::Ignore; });
  pc::DosFile f;
  ASSERT_EQ(f.open(path("keep.txt"), pc::FileMode::Replace), 0);
  EXPECT_EQ(f.write("new", 3), 0);  // counts as done, as DOS has it
  EXPECT_TRUE(f.skipped());
  EXPECT_EQ(f.close(), pc::kDiskWriteError);
  EXPECT_EQ(get("keep.txt"), "old");
  EXPECT_EQ(listing(), "keep.txt ");
}

TEST_F(DosFileTest, DevicesAreWrittenInPlace) {
  ASSERT_EQ(pc::writeFileSafely("/dev/null", "x"), 0);
  struct stat st;
  ASSERT_EQ(stat("/dev/null", &st), 0);
  // Replacing through a temporary file would leave a regular file under the device's name.
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(DosFileTest, AppendDropsAFinalTextEnd) {
  put("log.txt", "a\r\n\x1a");
  pc::DosFile f;
  ASSERT_EQ(f.open(path("LOG.TXT"), pc::FileMode::Append), 0);
  ASSERT_EQ(f.write("b\r\n", 3), 0);
  ASSERT_EQ(f.close(), 0);
  // The new text starts at offset 3, over the 0x1A byte.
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

// The rest of an open file, from its position on, bounded like the whole-file read.
TEST_F(DosFileTest, ReadRestIsBounded) {
  put("T.DAT", std::string(70000, 'x') + "end");
  struct Case {
    std::int64_t from;
    std::size_t limit;
    bool cut;
    std::size_t size;
    const char* head;
  };
  const Case cases[] = {{0, SIZE_MAX, false, 70003, "xxx"},
                        {0, 70003, false, 70003, "xxx"},
                        {0, 70002, true, 70002, "xxx"},
                        {70000, 3, false, 3, "end"},
                        {70000, 2, true, 2, "en"}};
  for (const Case& c : cases) {
    pc::DosFile f;
    ASSERT_EQ(f.open(path("t.dat"), pc::FileMode::Read), 0);
    ASSERT_EQ(f.seek(c.from), 0);
    const pc::WholeFile rest = f.readRest(c.limit);
    EXPECT_EQ(rest.error, 0) << c.limit;
    EXPECT_EQ(rest.cut, c.cut) << c.limit;
    EXPECT_EQ(rest.bytes.size(), c.size) << c.limit;
    EXPECT_EQ(rest.bytes.substr(0, 3), c.head) << c.limit;
  }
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
  // Reads and writes share one position. The read moved it from 6 to 10, so without this seek the
  // write would lengthen the file.
  ASSERT_EQ(f.seek(size - 4), 0);
  ASSERT_EQ(f.write("ABCD", 4), 0);
  ASSERT_EQ(f.read(buf, 4, got), 0);
  // Reading at the end of the file succeeds with a count of 0.
  EXPECT_EQ(got, 0u);
  ASSERT_EQ(f.close(), 0);
  EXPECT_EQ(get("rec.bin"), "012345ABCD");
}

// Device failures reach the critical-error hook with the DOS code; its answer decides.
TEST_F(DosFileTest, CriticalErrorHookAnswers) {
  struct Case {
    int err;
    pc::FileOp op;
    pc::CriticalAnswer answer;
    int code;
    int result;
  };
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
    pc::setFileFaultHook([&](pc::FileOp op, const std::string&) { return op == c.op && faults-- > 0 ? c.err : 0; });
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
  // With no critical-error hook set, the result is the error itself, as if the answer were Fail.
  EXPECT_EQ(f.write("x", 1), pc::kDiskWriteProtected);
}

}  // namespace
