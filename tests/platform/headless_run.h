// Runs a built program under the headless backend, as tests of whole programs do:
// standard input closed (it reads /dev/null), the error output kept in a file.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// The exit code of `exe` run with the key script `keys`, dumping to `dump`, its error
// output in `errPath`; in `dir` when that is not empty. A signal gives 1000 + its number.
inline int runHeadless(const std::string& exe, const std::string& keys, const std::string& dump,
                       const std::string& errPath, const std::string& dir = "", const char* videoMode = "3") {
  pid_t pid = fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDONLY);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(null, 0);
    dup2(err, 2);
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    setenv("ORVA_SCREEN", "headless", 1);
    setenv("ORVA_KEYS", keys.c_str(), 1);
    setenv("ORVA_SCREEN_DUMP", dump.c_str(), 1);
    setenv("ORVA_VIDEO_MODE", videoMode, 1);
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}
