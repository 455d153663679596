// Runs the built engine `orva` in a directory, as the launcher would after the shell
// wrote ORVA.CON there.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace enginetest {

inline std::string orvaProgram() { return std::string(ORVA_BIN_DIR) + "/orva"; }

// Runs the engine in `dir` with Enter for every wait between cases; its console output
// goes to CONSOLE.TXT there. Returns the exit code, -1 when it did not end normally.
inline int RunEngineIn(const std::filesystem::path& dir) {
  std::ofstream(dir / "ENTER.TXT", std::ios::binary) << std::string(20, '\n');
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int in = open("ENTER.TXT", O_RDONLY);
    const int out = open("CONSOLE.TXT", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    execl(orvaProgram().c_str(), "orva", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace enginetest
