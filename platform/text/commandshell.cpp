// The user's command interpreter between a suspend and a resume of the text session.
#include "platform/text/commandshell.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/cp437.h"
#include "platform/text/textsession.h"

namespace pc {

std::string commandShellPath() {
  const char* shell = std::getenv("SHELL");
  return shell != nullptr && shell[0] == '/' ? std::string(shell) : std::string("/bin/sh");
}

ProgramRun runCommandShell(const std::string& path, std::string_view note) {
  suspendScreen();
  if (isatty(STDOUT_FILENO)) {
    const std::string line = cp437ToUtf8(note) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
  }
  const ProgramRun run = executeProgram(path);
  resumeScreen();
  return run;
}

}  // namespace pc
