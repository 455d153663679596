// The launcher orvarun: starts the start-up program once, then, pass after pass, reads
// the LaunchCode from CONTROL.INI in the current directory, puts " 1" back into it and
// starts the program the code names from the launcher's own directory, until the code is
// 0 or a program cannot be started. After a program that ended abnormally it removes
// the suite's parameter and settings files, so that the shell comes back with its
// defaults.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "suite/suite.h"

namespace launcher {

// The number of the next program in CONTROL.INI (suite/suite.h).
using LaunchCode = suite::LaunchCode;
using enum suite::LaunchCode;

inline constexpr std::string_view kLaunchCodeFileName = suite::kLaunchCodeFileName;

// The program file of a code from 1 to 8; empty for any other code.
std::string_view ProgramFileName(std::uint8_t code);

// CONTROL.INI is found without regard to case (platform/core/dosfile.h).
//
// The LaunchCode in CONTROL.INI: the low 8 bits of its first item, read free-format.
// A file that holds no item reads as 0; a missing file, one that cannot be opened, one
// that is no plain file, or a first item that is no integer reads as 1. A read error
// ends the program with its run-time error.
std::uint8_t ReadLaunchCodeFile();

// Writes " 1" CR LF into CONTROL.INI, safely replacing it. Returns 0, or the DOS error
// number of a failed create; a write error ends the program with its run-time error.
int WriteLaunchCodeFile();

// Removes the suite's own .INI files from the current directory, matched without
// regard to case; other files stay, errors are ignored.
void RemoveSuiteFiles();

// The passes; `launcherDirectory` ends in '/' or is empty. Returns the exit code.
int RunLauncher(const std::string& launcherDirectory);

}  // namespace launcher
