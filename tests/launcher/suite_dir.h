// A launcher directory and a data directory in a fresh temporary folder: the launcher
// is copied in (it finds the programs beside its own file, and /proc/self/exe resolves
// links), the suite's programs are shell-script stand-ins written by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
  SuiteDir() : root_(temp_.path()) {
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
    fs::permissions(data_, fs::perms::all, ec);  // then the directory goes with temp_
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

  // Runs `program` in the data directory, with standard input from /dev/null; kills it
  // when it has not ended after a while.
  Outcome run(const fs::path& program, RunOptions options = {}) const {
    const fs::path outPath = root_ / "stdout", errPath = root_ / "stderr";
    // SIGINT ignored before the exec stays ignored in the program; setpriv runs it as
    // nobody.
    std::vector<std::string> command = {program.string()};
    if (options.ignoreInterrupt) command = {"/bin/sh", "-c", "trap '' INT; exec \"$0\"", program.string()};
    if (options.unprivileged && geteuid() == 0)
      command.insert(command.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"});
    const std::vector<std::string> args(command.begin() + 1, command.end());
    const testsupport::ProgramEnd end = testsupport::runProgram(command.front(), args, data_, {}, outPath, errPath);
    Outcome r;
    r.timedOut = end.timedOut;
    r.exitCode = end.signal == 0 ? end.exitCode : -1;
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
  }

  Outcome runLauncher(RunOptions options = {}) const { return run(bin_ / "orvarun", options); }

 private:
  testsupport::TempDir temp_;
  fs::path root_, bin_, data_;
};

}  // namespace launcher_test
