// Runs of built programs, and the pause of polled waits.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "support.h"

namespace testsupport {

namespace {

// In the child: `fd` opened on `path` (for reading or writing), or left as it is when
// `path` is empty; false when it cannot be opened.
bool redirect(int fd, const fs::path& path, int flags) {
  if (path.empty()) return true;
  const int opened = ::open(path.c_str(), flags, 0644);
  // The descriptor is closed after the copy, except when open already returned `fd` itself:
  // closing it then would shut the very stream just set up.
  return opened >= 0 && dup2(opened, fd) >= 0 && (opened == fd || ::close(opened) == 0);
}

// "NAME=value" sets a variable and a bare "NAME" removes it. The split is at the first '=', so
// "A=b=c" gives A the value "b=c".
void changeEnvironment(const std::vector<std::string>& env) {
  for (const std::string& change : env) {
    const std::size_t eq = change.find('=');
    if (eq == std::string::npos) unsetenv(change.c_str());
    else setenv(change.substr(0, eq).c_str(), change.substr(eq + 1).c_str(), 1);
  }
}

[[noreturn]] void startChild(const fs::path& exe, const std::vector<std::string>& args, const fs::path& dir,
                             const fs::path& input, const fs::path& output, const fs::path& errors,
                             const std::vector<std::string>& env) {
  // The child leads a process group of its own, so that a timeout can kill it together with the
  // programs it started.
  setpgid(0, 0);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
  // Without an input file the program reads from /dev/null and meets the end at once, rather than
  // waiting on the terminal of the test run.
  bool ok = redirect(0, input.empty() ? fs::path("/dev/null") : input, O_RDONLY) && redirect(1, output, kWrite);
  // When both streams go to one file, the second shares the first's descriptor and position;
  // opened twice, they would write over each other. This needs standard output to be redirected
  // first.
  ok = ok && (!errors.empty() && errors == output ? dup2(1, 2) >= 0 : redirect(2, errors, kWrite));
  // The files are opened before the change of directory, so relative paths count from the caller's
  // directory. _exit leaves without running the exit handlers copied from the test program.
  if (!ok || (!dir.empty() && chdir(dir.c_str()) != 0)) _exit(126);
  changeEnvironment(env);
  std::vector<std::string> all = {exe.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, which must not change from here on.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Returns only when the program could not be started.
  execvp(argv[0], argv.data());
  _exit(kCannotStart);
}

}  // namespace

ProgramEnd runProgram(const fs::path& exe, const std::vector<std::string>& args, const fs::path& dir,
                      const fs::path& input, const fs::path& output, const fs::path& errors,
                      const std::vector<std::string>& env, std::chrono::seconds timeout) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t pid = fork();
  if (pid == 0) startChild(exe, args, dir, input, output, errors, env);
  ProgramEnd end;
  if (pid < 0) return end;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool ended = false;
  // waitpid comes first in the condition, so the child is looked at once more before the deadline
  // is tested.
  while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!ended) {
    // The negative number addresses the whole group. The waitpid after it collects the killed
    // child, which would otherwise remain as a zombie.
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    end.timedOut = true;
    return end;
  }
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

// Keys and screen dump travel through environment variables; standard input stays empty.
int runHeadless(const std::string& exe, const std::string& keys, const std::string& dump, const std::string& errPath,
                const std::string& dir, const char* videoMode, const std::string& output) {
  return runProgram(exe, {}, dir, {}, output, errPath,
                    {"ORVA_SCREEN=headless", "ORVA_KEYS=" + keys, "ORVA_SCREEN_DUMP=" + dump,
                     std::string("ORVA_VIDEO_MODE=") + videoMode})
      .code();
}

void pauseBriefly() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

}  // namespace testsupport
