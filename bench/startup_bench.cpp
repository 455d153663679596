// The shell's start-up against a plain ncursesw program, run by hand
// (build/bin/startup_bench [RUNS]); not a test. Each program starts on a pseudo-terminal
// of 80 x 25 (TERM=xterm-256color, no display, a fresh working directory) and its time
// is that of the last byte of its first screen: the output before the first pause of
// 150 ms (orva-pc then waits at its logo; the yardstick, ncurses_screen, has exited).
// The runs alternate between the two programs; the rows give the median and the
// fastest run of each and the ratio of the medians.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPauseMs = 150;

// The milliseconds from the start of `program` to the last byte of its first screen;
// negative when it could not be started.
double firstScreenMs(const fs::path& program, const fs::path& workDir) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const auto start = Clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(workDir.c_str()) != 0) _exit(127);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "ORVA_SCREEN", "ORVA_GRAPHICS", "ORVA_GRAPHICS_PNG"})
      unsetenv(name);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("XDG_CONFIG_HOME", (workDir / ".config").c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  auto last = start;
  std::size_t bytes = 0;
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, kPauseMs) <= 0) break;
    char buf[65536];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;  // the program has ended
    bytes += std::size_t(n);
    last = Clock::now();
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  if (bytes == 0) return -1;
  return std::chrono::duration<double, std::milli>(last - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path shell = bin / "orva-pc", yardstick = bin / "ncurses_screen";
  const fs::path work = fs::temp_directory_path() / ("orva-startup-" + std::to_string(getpid()));
  fs::create_directories(work);
  std::vector<double> shellMs, yardstickMs;
  firstScreenMs(shell, work);  // warms the page cache
  firstScreenMs(yardstick, work);
  for (int i = 0; i < runs; ++i) {
    shellMs.push_back(firstScreenMs(shell, work));
    yardstickMs.push_back(firstScreenMs(yardstick, work));
  }
  fs::remove_all(work);
  if (std::min(*std::min_element(shellMs.begin(), shellMs.end()),
               *std::min_element(yardstickMs.begin(), yardstickMs.end())) < 0) {
    std::fprintf(stderr, "startup_bench: a program did not start or wrote nothing\n");
    return 1;
  }
  std::printf("%-34s %10s %10s\n", "first screen, 80 x 25", "median ms", "fastest ms");
  std::printf("%-34s %10.2f %10.2f\n", "orva-pc (its logo)", median(shellMs),
              *std::min_element(shellMs.begin(), shellMs.end()));
  std::printf("%-34s %10.2f %10.2f\n", "ncurses_screen (ncursesw alone)", median(yardstickMs),
              *std::min_element(yardstickMs.begin(), yardstickMs.end()));
  std::printf("%-34s %10.2fx\n", "orva-pc / ncurses_screen", median(shellMs) / median(yardstickMs));
  return 0;
}
