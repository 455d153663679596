// A launcher directory and a data directory in a fresh temporary folder: the launcher
// is copied in (it finds the programs beside its own file, and /proc/self/exe resolves
// links), the suite's programs are shell-script stand-ins written by the test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/support.h"

namespace launcher_test {

namespace fs = std::filesystem;

using testsupport::readFile;
using testsupport::writeFile;

// How a run of a program ended, with what it wrote.
struct Outcome {
  int exitCode = -1;  // -1 when it did not exit by itself
  bool timedOut = false;
  std::string out, err;
};

// Options for one run.
struct RunOptions {
  bool unprivileged = false;     // as root: run as the user nobody, so permissions count
  bool ignoreInterrupt = false;  // start with SIGINT ignored, as a background job would
};

class SuiteDir {
 public:
  SuiteDir() {
    std::string pattern = (fs::temp_directory_path() / "orvarun-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    root_ = fs::canonical(pattern);
    bin_ = root_ / "bin";
    data_ = root_ / "data";
    fs::create_directories(bin_);
    fs::create_directories(data_);
    // Open to every user, for the runs as nobody.
    for (const fs::path& dir : {root_, bin_, data_}) fs::permissions(dir, fs::perms::all);
    writeFile(log(), "");
    fs::permissions(log(), fs::perms::all);
  }
  ~SuiteDir() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::end(it); it.increment(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(data_, fs::perms::all, ec);
    fs::remove_all(root_, ec);
  }
  SuiteDir(const SuiteDir&) = delete;
  SuiteDir& operator=(const SuiteDir&) = delete;

  const fs::path& root() const { return root_; }
  const fs::path& bin() const { return bin_; }
  const fs::path& data() const { return data_; }
  fs::path log() const { return bin_ / "log"; }

  // Copies a built program into the launcher directory.
  void install(const std::string& program) const {
    fs::copy_file(fs::path(ORVA_BIN_DIR) / program, bin_ / program, fs::copy_options::overwrite_existing);
    fs::permissions(bin_ / program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
  }

  // A stand-in program: it writes its name to the log, then runs `body` (sh).
  void stub(const std::string& name, const std::string& body = "") const {
    writeFile(bin_ / name, "#!/bin/sh\necho " + name + " >> '" + log().string() + "'\n" + body + "\n");
    fs::permissions(bin_ / name, fs::perms::all);
  }

  // The names the stand-ins wrote, blank-separated.
  std::string started() const {
    std::string s = readFile(log());
    for (char& c : s)
      if (c == '\n') c = ' ';
    if (!s.empty()) s.pop_back();
    return s;
  }

  // Runs `program` in the data directory, in a process group of its own, with standard
  // input from /dev/null; kills it when it has not ended after a while.
  Outcome run(const fs::path& program, RunOptions options = {}) const {
    fs::path outPath = root_ / "stdout", errPath = root_ / "stderr";
    pid_t pid = fork();
    if (pid == 0) {
      setpgid(0, 0);
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      int in = open("/dev/null", O_RDONLY);
      int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
      if (options.ignoreInterrupt) signal(SIGINT, SIG_IGN);
      if (options.unprivileged && geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        uid_t uid = nobody ? nobody->pw_uid : 65534;
        gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(126);
      }
      if (chdir(data_.c_str()) != 0) _exit(126);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    Outcome r;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        r.timedOut = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!r.timedOut && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
  }

  Outcome runLauncher(RunOptions options = {}) const { return run(bin_ / "orvarun", options); }

 private:
  fs::path root_, bin_, data_;
};

}  // namespace launcher_test
