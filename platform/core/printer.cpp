/*
 * Sends printer bytes to a file, a device or a started program through non-blocking descriptors,
 * so that poll and a deadline bound each wait for room. The free functions pick one of two slots
 * in the machine object, creating the sink on demand; the sink then opens its target at the first
 * status or write. A failure is remembered: further writes are refused until a status request
 * closes and reopens the sink. Closing also ends the started program's input and collects the
 * process.
 */
#include "platform/core/printer.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/machine.h"
#include <utility>
#include <vector>

extern char** environ;

namespace pc {

namespace {

// Bounds both a write that makes no progress and the wait for a started program to end.
constexpr std::chrono::milliseconds kPortTimeout{5000};

// Blocks SIGPIPE while a write to a pipe whose reader is gone fails with EPIPE, and
// takes back the signal that such a write raised, so that the program is not ended.
class SigpipeGuard {
 public:
  SigpipeGuard() {
    sigemptyset(&pipeSet_);
    sigaddset(&pipeSet_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE that was already pending belongs to someone else; noting it here keeps the
    // destructor from swallowing it.
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet_, &old_);
  }
  ~SigpipeGuard() {
    if (raised_ && !wasPending_) {
      timespec zero{};
      // The signal must be taken while still blocked: restoring the mask first would deliver it
      // and could end the program. The zero time-out makes this return at once if nothing is
      // pending.
      sigtimedwait(&pipeSet_, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;
  void raised() { raised_ = true; }

 private:
  sigset_t pipeSet_;
  sigset_t old_;
  bool wasPending_ = false;
  bool raised_ = false;
};

// Quotes have no special meaning, so an argument cannot contain a blank or tab.
std::vector<std::string> splitArgs(std::string_view text) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) args.emplace_back(text.substr(start, i - start));
  }
  return args;
}

// Starts the program of "|program args" with its standard input on a new pipe and its
// output discarded (it must not write over the screen). Returns the pipe's write end.
int spawnSink(std::string_view command, pid_t& child) {
  std::vector<std::string> args = splitArgs(command);
  if (args.empty()) return -1;
  std::vector<char*> argv;
  // These pointers lead into `args`, which must stay unchanged until the spawn call returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int fds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child, which gets just the copy on
  // its standard input. If it also held the write end, it would never see the end of its input.
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  // Blocked and ignored signals survive an exec, so the child is given an empty mask and default
  // handling instead of this program's settings.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  int rc = posix_spawnp(&child, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (rc != 0) {
    ::close(fds[1]);
    child = -1;
    return -1;
  }
  // Set on the write end alone: a full pipe then gives EAGAIN here, while the child's reads block
  // as usual.
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  return fds[1];
}

// Waits at most `timeout` for the child to end after its input was closed; a child that
// does not end by then is killed.
void reapChild(pid_t child, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    pid_t r = waitpid(child, nullptr, WNOHANG);
    // An error other than EINTR means there is no such child left to wait for.
    if (r == child || (r < 0 && errno != EINTR)) return;
    timespec pause{0, 5'000'000};
    nanosleep(&pause, nullptr);
  }
  kill(child, SIGKILL);
  // After SIGKILL the child still has to be collected, or it would remain as a zombie.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
}

int msLeft(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  // Never negative, since poll takes a negative time-out as waiting without end.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

PrinterSink::PrinterSink(std::string target, std::chrono::milliseconds timeout)
    : target_(std::move(target)), timeout_(timeout) {}

PrinterSink::~PrinterSink() { close(); }

bool PrinterSink::open() {
  // A path with an embedded NUL would be cut short by c_str and name another file; it is not
  // opened, so `fd_` stays -1 and the sink counts as failed.
  if (!target_.empty() && target_.front() == '|') fd_ = spawnSink(std::string_view(target_).substr(1), child_);
  else if (target_.find('\0') == std::string::npos)
    fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  failed_ = fd_ < 0;
  return !failed_;
}

void PrinterSink::close() {
  // The descriptor goes first: a program reading its input to the end can finish only then, and
  // reaping before that would use up the whole time-out.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0) reapChild(child_, timeout_);
  child_ = -1;
}

std::uint8_t PrinterSink::status() {
  if (fd_ < 0 || failed_) {
    // Releases the old descriptor and program before a new one starts. With a program still
    // running this can wait up to the time-out.
    close();
    if (!open()) return kPrinterError;
  }
  pollfd p{fd_, POLLOUT, 0};
  // A time-out of 0 asks for the present state without waiting.
  if (poll(&p, 1, 0) < 0) return kPrinterBusy;
  if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
    failed_ = true;
    return kPrinterError;
  }
  return (p.revents & POLLOUT) ? kPrinterReady : kPrinterBusy;
}

bool PrinterSink::write(std::string_view bytes) {
  if (failed_ || (fd_ < 0 && !open())) return false;
  SigpipeGuard guard;
  auto deadline = std::chrono::steady_clock::now() + timeout_;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      // Each accepted piece renews the deadline, so it limits a stall and not the whole transfer;
      // a slow sink may take far longer in total.
      deadline = std::chrono::steady_clock::now() + timeout_;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd_, POLLOUT, 0};
      // Room or an interruption tries the write again; a time-out or an error condition falls
      // through to the failure below. Bytes accepted before that are not taken back.
      int r = poll(&p, 1, msLeft(deadline));
      if (r > 0 && !(p.revents & (POLLERR | POLLHUP | POLLNVAL))) continue;
      if (r < 0 && errno == EINTR) continue;
    }
    // Tells the guard that this write raised a SIGPIPE to be taken back when it leaves scope.
    if (n < 0 && errno == EPIPE) guard.raised();
    failed_ = true;
    return false;
  }
  return true;
}

namespace {

std::array<std::unique_ptr<PrinterSink>, 2>& ports() { return machine().printers; }

PrinterSink* port(int printer) {
  if (printer < 0 || printer > 1) return nullptr;
  std::unique_ptr<PrinterSink>& sink = ports().at(static_cast<std::size_t>(printer));
  // The environment is read when the slot is filled, so a later change of the variable has no
  // effect until the slot is emptied.
  if (!sink) {
    const char* name = printer == 0 ? "ORVA_LPT1" : "ORVA_LPT2";
    const char* value = std::getenv(name);
    std::string target = value && *value ? value : (printer == 0 ? "LPT1.PRN" : "LPT2.PRN");
    sink = std::make_unique<PrinterSink>(std::move(target), kPortTimeout);
  }
  return sink.get();
}

}  // namespace

std::uint8_t printerStatus(int printer) {
  PrinterSink* sink = port(printer);
  return sink ? sink->status() : kPrinterError;
}

bool printerWrite(int printer, std::string_view bytes) {
  PrinterSink* sink = port(printer);
  return sink && sink->write(bytes);
}

void closePrinters() {
  // Destroying a sink closes it, which may wait for its program; the empty slot makes the next use
  // build a new one.
  for (auto& sink : ports()) sink.reset();
}

}  // namespace pc
