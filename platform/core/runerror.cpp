#include "runerror.h"

#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/machine.h"

namespace pc {

namespace {

ExitChain& chain() { return machine().exitChain; }

// The chain runs at process exit too; that registration is made once and cannot be undone.
bool atexitInstalled = false;

void runChainAtExit() { runExitProcs(); }

// The process keeps only the low byte of its exit code; a failure must stay non-zero.
int processExitCode(int code) { return code != 0 && (code & 0xFF) == 0 ? 255 : code & 0xFF; }

}  // namespace

int dosErrorFromErrno(int err, bool writing) {
  switch (err) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR:
    case ETXTBSY:
    case EBUSY: return kAccessDenied;
    case EBADF: return kInvalidFileHandle;
    case ENOMEM: return kNotEnoughMemory;
    case ENODEV: return kInvalidDrive;
    case EROFS: return kDiskWriteProtected;
    case ENXIO:
    case ENOMEDIUM: return kDriveNotReady;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return kDiskWriteError;
    case EIO: return writing ? kDiskWriteError : kDiskReadError;
    default: return writing ? kDiskWriteError : kDiskReadError;
  }
}

int addExitProc(ExitProc proc) {
  ExitChain& c = chain();
  if (!atexitInstalled) {
    std::atexit(runChainAtExit);
    atexitInstalled = true;
  }
  c.procs.emplace_back(c.nextToken, std::move(proc));
  return c.nextToken++;
}

void removeExitProc(int token) {
  auto& procs = chain().procs;
  std::erase_if(procs, [token](const auto& p) { return p.first == token; });
}

void runExitProcs() {
  auto& procs = chain().procs;
  // A procedure may end the program or register another: take each off before it runs.
  while (!procs.empty()) {
    ExitProc proc = std::move(procs.back().second);
    procs.pop_back();
    proc();
  }
}

int lastRunError() { return chain().lastError; }

const std::string& runErrorPlace() { return chain().place; }

int exitCode() { return chain().exitCode; }

void setExitCode(int code) {
  chain().exitCode = code;
  chain().lastError = 0;
}

void runError(int code) { runError(code, {}); }

void runError(int code, std::string place) {
  chain().place = std::move(place);
  chain().lastError = code;
  chain().exitCode = code;
  runExitProcs();
  std::exit(processExitCode(chain().exitCode));
}

void interruptProgram() {
  runExitProcs();
  std::fflush(nullptr);
  std::signal(SIGINT, SIG_DFL);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
  std::raise(SIGINT);
  std::_Exit(128 + SIGINT);  // not reached: SIGINT ends the process
}

void halt(int code) {
  chain().exitCode = code;
  runExitProcs();
  std::exit(processExitCode(chain().exitCode));
}

void endOnSignal(int sig) {
  chain().endSignal = sig;
  halt(128 + sig);
}

int endingSignal() { return chain().endSignal; }

}  // namespace pc
