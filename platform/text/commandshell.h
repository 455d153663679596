// The user's command interpreter, started from a text-screen program for a while: the
// terminal is given back in its own mode, the interpreter runs until the user leaves
// it, and the screen is taken again and redrawn whole as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/process.h"

namespace pc {

// $SHELL when it names an absolute path, else /bin/sh.
std::string commandShellPath();

// Suspends the text session, writes `note` (code page 437) and a line end on a terminal
// standard output, runs the interpreter at `path` (as executeProgram does) and resumes
// the session.
ProgramRun runCommandShell(const std::string& path, std::string_view note);

}  // namespace pc
