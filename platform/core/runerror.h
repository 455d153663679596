// Run-time errors and the exit-procedure chain.
//
// A program ends through one chain of exit procedures, whatever the way out: a normal
// end (`halt`, or return from main), a run-time error (`runError`), or std::exit.
// Procedures run once each, the last registered first, so that the screen and the
// terminal are restored before the process ends. The exit code is the low byte of the
// number, as on DOS.
#pragma once

#include <functional>
#include <string>

namespace pc {

// DOS run-time error numbers used by the suite.
enum RunErrorCode : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidFileHandle = 6,
  kNotEnoughMemory = 8,
  kInvalidDrive = 15,
  kCannotMakeDirectoryEntry = 82,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotAssigned = 102,
  kFileNotOpen = 103,
  kFileNotOpenForInput = 104,
  kFileNotOpenForOutput = 105,
  kInvalidNumericFormat = 106,
  kDiskWriteProtected = 150,
  kDriveNotReady = 152,
  kDeviceFault = 160,
  kDivisionByZero = 200,
  kRangeCheck = 201,
  kFloatingPointOverflow = 205,
  kInvalidFloatingPointOperation = 207,
};

// The DOS run-time error number for an errno value (unknown values give 100 on read,
// 101 on write: pass `writing` for the side the failing call was on).
int dosErrorFromErrno(int err, bool writing = false);

using ExitProc = std::function<void()>;

// Registers a procedure for the chain; the token removes it again.
int addExitProc(ExitProc proc);
void removeExitProc(int token);

// Runs every registered procedure once, newest first, and empties the chain.
void runExitProcs();

// The exit code of the last run-time error, 0 when none happened.
int lastRunError();

// The exit code the program is ending with, while the chain runs: the code given to
// `halt` or `runError` (0 when the program ends by returning from main or by std::exit).
int exitCode();
// From an exit procedure: the program ends with `code` instead, and as a plain end, not
// a run-time error (lastRunError() gives 0 from then on). The procedures still to run
// see the new code.
void setExitCode(int code);

// Ends the program with a run-time error: the chain runs, then the process exits with
// the low byte of `code`, or 255 when that byte is 0 but `code` is not.
[[noreturn]] void runError(int code);
// The same, with where it happened ("KELB.INI, line 4", or a file's name), for the
// texts that report the error.
[[noreturn]] void runError(int code, std::string place);
// Where the last run-time error happened; empty when that is not known.
const std::string& runErrorPlace();

// Ends the program as one interrupted by Ctrl-C: the chain runs, then the process ends
// by SIGINT, which is how the launcher (and any shell) tells an interrupted program.
[[noreturn]] void interruptProgram();

// Ends the program normally with `code` (low byte, 255 for a non-zero code whose low
// byte is 0), after the chain.
[[noreturn]] void halt(int code = 0);

// Ends the program as the end signal `sig` (SIGTERM, SIGHUP, SIGINT taken in a key wait)
// asks: the chain runs, then the process exits with 128 + sig, as a shell reports a
// process that signal ended.
[[noreturn]] void endOnSignal(int sig);
// The end signal the program is ending on, while the chain runs; 0 for any other end.
// An exit procedure must then ask nothing of the user, who has asked to end.
int endingSignal();

}  // namespace pc
