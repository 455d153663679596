// The saves in progress: their temporary files removed by the exit chain and at an end
// signal, and the end signals held back around an in-place rewrite.
#include "platform/core/saves_detail.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

#include "platform/core/dosfile.h"
#include "platform/core/machine.h"
#include "platform/core/runerror.h"

namespace pc {

namespace {

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};

SavesInProgress& saves() { return machine().saves; }

bool anyInProgress() {
  for (sig_atomic_t used : saves().used)
    if (used != 0) return true;
  return false;
}

// Taken once (the default action is back on entry): the signal raised again is blocked
// until the handler returns, and then ends the process.
extern "C" void onEndSignalDuringSave(int sig) {
  removeTemporaryFilesOfSaves();
  raise(sig);
}

// The end signals that would end the program at once (their default action) remove the
// temporary files first; a signal the program handles itself stays as it is.
void takeDefaultEndSignals() {
  for (int sig : kEndSignals) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction sa {};
    sa.sa_handler = onEndSignalDuringSave;
    sa.sa_flags = SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
  }
}

void giveBackEndSignals() {
  for (int sig : kEndSignals) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler != onEndSignalDuringSave) continue;
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
  }
}

}  // namespace

void removeTemporaryFilesOfSaves() {
  SavesInProgress& s = saves();
  for (std::size_t i = 0; i < s.used.size(); ++i)
    if (s.used[i] != 0) unlink(s.paths[i].data());
}

namespace detail {

int RegisterSave(const std::string& tempPath) {
  SavesInProgress& s = saves();
  if (tempPath.size() >= s.paths[0].size()) return -1;
  for (std::size_t i = 0; i < s.used.size(); ++i) {
    if (s.used[i] != 0) continue;
    if (!anyInProgress()) {
      takeDefaultEndSignals();
      s.exitToken = addExitProc(removeTemporaryFilesOfSaves);
    }
    std::memcpy(s.paths[i].data(), tempPath.c_str(), tempPath.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);  // the path is whole before it counts
    s.used[i] = 1;
    return static_cast<int>(i);
  }
  return -1;
}

void UnregisterSave(int slot) {
  SavesInProgress& s = saves();
  if (slot < 0 || static_cast<std::size_t>(slot) >= s.used.size()) return;
  s.used[static_cast<std::size_t>(slot)] = 0;
  if (anyInProgress()) return;
  giveBackEndSignals();
  removeExitProc(s.exitToken);
  s.exitToken = 0;
}

EndSignalsDeferred::EndSignalsDeferred() {
  sigset_t held;
  sigemptyset(&held);
  for (int sig : kEndSignals) sigaddset(&held, sig);
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

EndSignalsDeferred::~EndSignalsDeferred() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace detail

}  // namespace pc
