// The whole editor run in a child process, with faults injected into its file layer:
// device errors and their answers in the critical-error box, files that cannot be read.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "editor_fixture.h"
#include "platform/core/dosfile.h"

namespace {

using editortest::textAt;
using testsupport::textPicture;

class ProgramTest : public formstest::ScreenTest {
 protected:
  void SetUp() override {
    formstest::ScreenTest::SetUp();
    put("VASKPAD.INI", "T.TXT\r\n");
    put("T.TXT", "report");
  }

  // Runs VASKPAD in the test's directory with `keys` typed and `fault` as the file
  // layer's fault hook; its exit code. `unprivileged`: a child of root runs as nobody, so
  // that permissions hold for it.
  int run(const std::string& keys, pc::FileFaultHook fault = {}, bool unprivileged = false) {
    std::filesystem::remove(dumpPath());
    const pid_t pid = fork();
    if (pid == 0) {
      std::filesystem::current_path(dir_);
      if (unprivileged && geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(kNoUserChange);
      pc::setFileFaultHook(std::move(fault));
      open(keys);
      editor::RunVaskpad();  // ends the process through the exit chain
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  }

  static constexpr uid_t kNobody = 65534;
  static constexpr int kNoUserChange = 125;

  // Fails the first `op` on T.TXT with `err`, once.
  static pc::FileFaultHook failOnce(pc::FileOp op, int err) {
    auto left = std::make_shared<int>(1);
    return [=](pc::FileOp o, const std::string& path) {
      if (o != op || !path.ends_with("T.TXT") || *left == 0) return 0;
      --*left;
      return err;
    };
  }

  void put(const std::string& name, const std::string& bytes) const { testsupport::writeFile(dir_ / name, bytes); }
  std::string get(const std::string& name) const { return testsupport::readFile(dir_ / name); }
  // The status line of a dump: window row 1 of the report window.
  static std::string statusLine(const formstest::Dump& d, int len) { return textAt(d, 2, 2, len); }
};

// Keys typed before the box opened are dropped: "and more text" would answer Abandon
// with its "a" (exit 3, every edit lost). Only the W typed while the box shows answers.
TEST_F(ProgramTest, KeysTypedAheadDoNotAnswerTheCriticalErrorBox) {
  const int code = run("<End> and the first edits<Ctrl-K>sand more text<Ctrl-K>x<Wait 50>w<Ctrl-K>x",
                       failOnce(pc::FileOp::Write, EIO));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(get("T.TXT"), "report and the first edits");
}

// Ignore skips the write: the save fails, the old file stays, the editor goes on (also
// after ^K X) and says why.
TEST_F(ProgramTest, IgnoredWriteIsAFailedSave) {
  for (const std::string end : {"<Ctrl-K>s", "<Ctrl-K>x"}) {
    put("T.TXT", "report");
    const int code = run("<End> more" + end + "<Wait 50>i<Dump><Esc>", failOnce(pc::FileOp::Write, EIO));
    EXPECT_EQ(code, 0) << end;
    EXPECT_EQ(get("T.TXT"), "report") << end;
    const auto d = dumps();
    ASSERT_EQ(d.size(), 2u) << end;  // the marker and the end: the editor went on
    EXPECT_EQ(statusLine(d.at(0), 40), "File <T.TXT> could not be written.      ") << end;
    EXPECT_EQ(textAt(d.at(0), 2, 3, 12), "report more ") << end;
  }
}

// Only "no such file" makes a new document. A file that is there but cannot be opened
// (no permission, a device error answered Ignore) says so, shows an empty document and
// is never saved over; a read error answered Ignore leaves the document incomplete,
// with the same refusal.
TEST_F(ProgramTest, FileThatCannotBeReadIsNeverSavedOver) {
  struct Case {
    const char* what;
    pc::FileFaultHook fault;
    std::string answer;  // to the critical-error box, if it shows
    std::string message;
  } const cases[] = {
      {"permission", failOnce(pc::FileOp::Open, EACCES), "", "File <T.TXT> could not be read."},
      {"device error on the open", failOnce(pc::FileOp::Open, EIO), "<Wait 50>i", "File <T.TXT> could not be read."},
      {"device error on a read", failOnce(pc::FileOp::Read, EIO), "<Wait 50>i", "File <T.TXT> was not read whole."},
  };
  for (const Case& c : cases) {
    put("T.TXT", "precious report");
    const int code = run(c.answer + "<Dump>hi<Ctrl-K>x<Dump><Esc>", c.fault);
    EXPECT_EQ(code, 0) << c.what;
    EXPECT_EQ(get("T.TXT"), "precious report") << c.what;
    const auto d = dumps();
    ASSERT_EQ(d.size(), 3u) << c.what;
    EXPECT_EQ(statusLine(d.at(0), int(c.message.size())), c.message) << c.what;
    EXPECT_EQ(statusLine(d.at(1), 44), "Not saved: File <T.TXT> was not read whole. ") << c.what;
    EXPECT_EQ(textAt(d.at(1), 2, 3, 3), "hi ") << c.what;
  }
  // A file its user may write but not read (root reads anything: its child runs as
  // nobody, in a directory open to all).
  put("T.TXT", "precious report");
  chmod((dir_ / "T.TXT").c_str(), 0222);
  chmod(dir_.c_str(), 0777);
  EXPECT_EQ(run("<Dump>hi<Ctrl-K>x<Esc>", {}, true), 0);
  chmod((dir_ / "T.TXT").c_str(), 0644);
  EXPECT_EQ(get("T.TXT"), "precious report");
  EXPECT_EQ(statusLine(dumps().at(0), 31), "File <T.TXT> could not be read.");
}

}  // namespace
