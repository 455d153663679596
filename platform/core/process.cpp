#include "platform/core/process.h"

#include "platform/core/runerror.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace pc {

namespace {

// The terminal's settings as they were before a start. A program killed by a signal
// leaves raw mode, a hidden cursor, the alternate screen or mouse reporting behind;
// restore() puts the settings back and switches those modes off for the next program.
class SavedTerminal {
 public:
  SavedTerminal() : saved_(isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &settings_) == 0) {}

  void restore() const {
    // A launcher in the background would be stopped by tcsetattr; it has nothing to mend.
    if (saved_ && tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &settings_);
    if (isatty(STDOUT_FILENO)) {
      // Mouse reporting off, normal attributes, cursor shown, the keyboard enhancement
      // of the alternate screen popped, normal screen. Leaving the alternate screen puts
      // back the cursor saved on entering it; entering it first saves the present one
      // when the program died on the normal screen, and does nothing when it died on the
      // alternate one.
      static constexpr char kSane[] =
          "\033[?1006l\033[?1003l\033[?1002l\033[?1000l"
          "\033[0m\033[?25h\033[?1049h\033[<u\033[?1049l";
      std::fflush(stdout);
      (void)!write(STDOUT_FILENO, kSane, sizeof kSane - 1);
    }
  }

 private:
  termios settings_{};
  bool saved_;
};

// SIGINT and SIGQUIT ignored for the guard's lifetime, as system() does while it waits.
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt_);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGQUIT, &oldQuit_, nullptr);
  }
  InterruptsIgnored(const InterruptsIgnored&) = delete;
  InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldQuit_ {};
};

// Spawn attributes: SIGINT and SIGQUIT at their default, no signal blocked.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attr_);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr_, &defaults);
    posix_spawnattr_setsigmask(&attr_, &none);
    posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

}  // namespace

std::string ownProgramDirectory(std::string_view argv0) {
  std::array<char, 4096> buf{};
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  std::string path = n > 0 ? std::string(buf.data(), static_cast<std::size_t>(n)) : std::string(argv0);
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int dosStartError(int err) {
  switch (err) {
    case EAGAIN: return kNotEnoughMemory;
    case E2BIG: return 10;    // bad environment
    case ENOEXEC: return 11;  // bad format
    default: break;
  }
  // The run-time table's numbers up to 8 are DOS function errors as well; the others
  // (disk errors and the like) name no start failure.
  int dos = dosErrorFromErrno(err);
  return dos <= kNotEnoughMemory ? dos : 1;
}

ExitStatus exitStatusFromWait(int waitStatus) {
  if (WIFEXITED(waitStatus)) return {TerminationKind::Normal, static_cast<std::uint8_t>(WEXITSTATUS(waitStatus))};
  if (WIFSIGNALED(waitStatus) && WTERMSIG(waitStatus) == SIGINT) return {TerminationKind::CtrlC, 0};
  return {TerminationKind::CriticalError, 0};
}

ProgramRun executeProgram(const std::string& path) {
  SavedTerminal terminal;
  InterruptsIgnored interrupts;
  SpawnAttributes attributes;
  std::string arg0 = path;
  std::array<char*, 2> argv{arg0.data(), nullptr};
  std::fflush(nullptr);
  pid_t child = -1;
  // glibc reports a failed exec as the result of posix_spawn itself.
  int rc = posix_spawn(&child, path.c_str(), nullptr, attributes.get(), argv.data(), environ);
  if (rc != 0) return {dosStartError(rc), {}};

  ProgramRun run;
  int waitStatus = 0;
  pid_t got;
  while ((got = waitpid(child, &waitStatus, 0)) < 0 && errno == EINTR) {}
  // A child that cannot be waited for ended in a way nobody knows: count it as abnormal.
  run.status = got == child ? exitStatusFromWait(waitStatus) : ExitStatus{TerminationKind::CriticalError, 0};
  if (run.status.word() != 0) terminal.restore();
  return run;
}

namespace {

void writeWhole(int fd, std::string_view text) {
  std::fflush(nullptr);  // what stdio still holds comes first
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

void writeStandardOutput(std::string_view text) { writeWhole(STDOUT_FILENO, text); }
void writeStandardError(std::string_view text) { writeWhole(STDERR_FILENO, text); }

}  // namespace pc
