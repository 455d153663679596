// Program start and exit status: the DOS load-and-execute service over posix_spawn.
//
// A program is started by its explicit path (never searched on PATH), with no arguments,
// the caller's environment, current directory and standard handles, and the caller
// waits for its end. While it runs, the caller ignores SIGINT and SIGQUIT, so that a
// Ctrl-C at the terminal ends only the started program; the program itself starts with
// both set back to their default and an empty signal mask. The terminal's settings are
// saved before the start and put back after a program that ended abnormally.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// How a program ended: the high byte of the DOS exit status.
enum class TerminationKind : std::uint8_t {
  Normal = 0,         // it exited by itself
  CtrlC = 1,          // killed by SIGINT
  CriticalError = 2,  // killed by any other signal
  Resident = 3,       // ended and stayed resident: never happens here
};

// The DOS exit status of a program that ran.
struct ExitStatus {
  TerminationKind kind = TerminationKind::Normal;
  std::uint8_t code = 0;  // the exit code; 0 after a signal

  // The 16-bit status word: kind in the high byte, code in the low byte.
  std::uint16_t word() const { return static_cast<std::uint16_t>(static_cast<unsigned>(kind) << 8 | code); }
};

// Outcome of one program start.
struct ProgramRun {
  int dosError = 0;     // DOS error code of the start; 0 = it started and ran
  ExitStatus status{};  // how it ended, when it ran
};

// The directory of the running program, up to and including its last '/': from
// /proc/self/exe, else from argv0 when that holds a '/', else empty (the programs are
// then looked for in the current directory).
std::string ownProgramDirectory(std::string_view argv0);

// Starts the program at `path` and waits for its end.
ProgramRun executeProgram(const std::string& path);

// The DOS error code of a failed start for an errno value: 2 file not found, 3 path not
// found, 4 too many open files, 5 access denied, 8 not enough memory, 10 bad environment,
// 11 bad format; 1 for anything else.
int dosStartError(int err);

// The exit status for a wait status of waitpid.
ExitStatus exitStatusFromWait(int waitStatus);

// Writes `text` whole to the standard output or the standard error of the process (a
// message before or after the text screen, never while it is shown).
void writeStandardOutput(std::string_view text);
void writeStandardError(std::string_view text);

}  // namespace pc
