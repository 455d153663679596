/*
 * Runs the built program in a child process inside a test's directory and converts between lists
 * of lines and file text. crlf and controlFor produce input files, runEngine returns the exit code
 * and both output streams, and crlfLines, maskedReport and goldenLines bring reports and golden
 * files into the same form for comparison.
 */
#include "run_support.h"

#include <gtest/gtest.h>

#include <regex>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace enginetest {

RunResult runEngine(const TempDir& dir) {
  // Started directly, without a shell, so that no path is ever parsed as a command.
  const std::string program = std::string(ORVA_BIN_DIR) + "/orva";
  const pid_t pid = fork();
  if (pid == 0) {
    // The relative output names below, and the program's own, now resolve in the test directory.
    // Exit code 126 marks a failed setup and 127 a failed exec.
    if (chdir(dir.path().c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("console.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("errors.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execl(program.c_str(), "orva", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  // A status of -1 does not count as a normal exit, so a failed fork or wait yields exit code -1,
  // as does death by a signal.
  if (pid < 0 || waitpid(pid, &status, 0) != pid) status = -1;
  RunResult r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.console = readFile(dir.file("console.out"));
  r.errors = readFile(dir.file("errors.out"));
  // Leaves only the program's own files behind, which lets a test check that the directory is
  // empty.
  std::filesystem::remove(dir.file("console.out"));
  std::filesystem::remove(dir.file("errors.out"));
  return r;
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string controlFor(const std::string& base) {
  std::string text;
  for (const char* ext : {".ORV", ".LST", ".SCR", ".XYP", ".FRE"})
    text += "'" + base + ext + "'\r\n";
  return text;
}

std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // "a\r\nb\r\n" gives two lines, with no empty one after the last CR LF. An unterminated tail
    // fails the test but is still returned.
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF: \"" << text.substr(start) << '"';
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> maskedReport(const std::string& text) {
  static const std::regex date("^DATE: [ 0-9]{2}\\.[ 0-9]{2}\\.[0-9]{4}$");
  static const std::regex time("CPU TIME: *[0-9]+\\.[0-9]{3} SEC");
  std::vector<std::string> lines = crlfLines(text);
  for (std::string& line : lines) {
    // The date must fill the whole line, while the time is replaced wherever it occurs within one.
    if (std::regex_match(line, date)) line = "DATE: dd.mm.yyyy";
    line = std::regex_replace(line, time, "CPU TIME: t SEC");
  }
  return lines;
}

std::vector<std::string> goldenLines(const std::string& name) {
  std::string text = readFile(std::string(ORVA_SOURCE_DIR) + "/tests/engine/golden/" + name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Golden files are split at LF alone, and their last line may lack it.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace enginetest
