/*
 * Checks a file writer against real files in a directory made fresh for each test. The tests lay
 * down the starting content with put and look at the disk with get, going round the writer, so
 * they see what has reached the file and not what the writer still holds. The last test forks a
 * child to do the writing, kills it at changing moments and judges what is left.
 */
#include "platform/core/rewrite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tempdir.h"

namespace {

using RewrittenFileTest = TempDirTest;

TEST_F(RewrittenFileTest, OpeningChangesNothingAndTheFirstFlushReplacesTheContent) {
  put("KEEP", "earlier content\r\n");
  put("LONG", std::string(100000, 'o'));
  {
    pc::RewrittenFile keep;
    pc::RewrittenFile longer;
    pc::RewrittenFile fresh;
    ASSERT_EQ(keep.open(path("KEEP"), false), 0);
    ASSERT_EQ(longer.open(path("LONG"), false), 0);
    ASSERT_EQ(fresh.open(path("NEW"), true), 0);
    EXPECT_EQ(longer.write("new"), 0);
    EXPECT_EQ(get("LONG"), std::string(100000, 'o')) << "not yet flushed";
    EXPECT_EQ(longer.flush(), 0);
    EXPECT_EQ(get("LONG"), "new");
    EXPECT_EQ(longer.write(" and more"), 0);
    EXPECT_EQ(longer.close(), 0);
  }
  EXPECT_EQ(get("KEEP"), "earlier content\r\n");
  EXPECT_EQ(get("LONG"), "new and more");
  EXPECT_TRUE(std::filesystem::exists(path("NEW")));
  EXPECT_EQ(get("NEW"), "");
}

TEST_F(RewrittenFileTest, RestartAndCommit) {
  put("S", "earlier run");
  pc::RewrittenFile f;
  ASSERT_EQ(f.open(path("S"), true), 0);
  char back[32] = {};
  std::size_t got = 99;
  EXPECT_EQ(f.readAt(0, back, sizeof back, got), 0);
  EXPECT_EQ(got, 0u) << "the earlier content is not this content";
  // The second text is the shorter one: without a cut the file would read "secondcase, longer".
  for (std::string text : {"first case, longer", "second"}) {
    f.restart();
    EXPECT_EQ(f.write(text), 0);
    EXPECT_EQ(f.flush(), 0);
    EXPECT_EQ(get("S"), text);
    EXPECT_EQ(f.readAt(1, back, sizeof back, got), 0);
    EXPECT_EQ(std::string(back, got), text.substr(1));
  }
  f.restart();
  EXPECT_EQ(get("S"), "second") << "restart alone changes nothing";
  EXPECT_EQ(f.commit(), 0);
  EXPECT_EQ(get("S"), "") << "commit makes the empty content the file's";
  EXPECT_EQ(f.write("x"), 0);
  EXPECT_EQ(f.commit(), 0);
  EXPECT_EQ(get("S"), "x");
  EXPECT_NE(pc::RewrittenFile().open(path("NO/SUCH/DIR"), false), 0);
}

TEST_F(RewrittenFileTest, KeepsLinksPermissionsAndTheFileItself) {
  put("TARGET", std::string(5000, 't'));
  ASSERT_EQ(chmod(path("TARGET").c_str(), 0640), 0);
  std::filesystem::create_symlink("TARGET", path("LINK"));
  std::filesystem::create_hard_link(path("TARGET"), path("HARD"));
  struct stat before {};
  ASSERT_EQ(stat(path("TARGET").c_str(), &before), 0);
  {
    pc::RewrittenFile f;
    ASSERT_EQ(f.open(path("LINK"), false), 0);
    // Neither flushed nor closed: the text must reach the file when f is destroyed at the end of
    // the scope.
    EXPECT_EQ(f.write("through the link"), 0);
  }
  struct stat after {};
  ASSERT_EQ(stat(path("TARGET").c_str(), &after), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(path("LINK")));
  EXPECT_EQ(get("TARGET"), "through the link");
  // A new file renamed over the old one would leave HARD with its 5000 old bytes and change the
  // inode compared next.
  EXPECT_EQ(get("HARD"), "through the link");
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// A writer killed at any moment leaves the earlier content, its first byte, or a
// beginning of the new content: never the new beginning on the earlier ending.
TEST_F(RewrittenFileTest, AKilledWriterNeverLeavesANewHeadOnAnOldTail) {
  // Longer than the new content, and of a letter that its digits and line ends never contain, so
  // an old tail shows.
  const std::string earlier(3 << 20, 'e');
  std::string next;
  for (int i = 0; next.size() < (2 << 20); ++i) next += std::to_string(i) + "\r\n";
  for (int round = 0; round < 24; ++round) {
    put("F", earlier);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      pc::RewrittenFile f;
      if (f.open(path("F"), false) != 0) _exit(1);
      for (std::size_t at = 0; at < next.size(); at += 4096)
        if (f.write(std::string_view(next).substr(at, 4096)) != 0) _exit(1);
      f.close();
      // Skips destructors and exit handlers, which would otherwise run in the child on its copy of
      // the test's state.
      _exit(0);
    }
    // The delay grows from 0 to 3450 microseconds. A child that has already finished keeps its pid
    // until waitpid, so the kill cannot hit another process.
    usleep(static_cast<useconds_t>(round * 150));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::string left = get("F");
    const bool whole = left == earlier;
    const bool firstByte = left == earlier.substr(0, 1);
    // An empty file would compare equal as a prefix of length 0, so it is ruled out first.
    const bool prefix = !left.empty() && next.compare(0, left.size(), left) == 0;
    EXPECT_TRUE(whole || firstByte || prefix)
        << "round " << round << ": " << left.size() << " bytes, starting " << left.substr(0, 12) << ", ending "
        << left.substr(left.size() > 12 ? left.size() - 12 : 0);
  }
}

}  // namespace
