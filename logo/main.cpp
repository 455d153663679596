// logo: the suite's title on the terminal for about two seconds, or until a key.
//
// Without a terminal it does nothing. It switches to the alternate screen, hides the
// cursor and turns off echo and line input; every way out (its end, a key, a signal)
// puts all of that back.
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr auto kShowTime = std::chrono::milliseconds(2000);

constexpr std::array<std::string_view, 5> kTitle = {
    "O R V A - P C",
    "",
    "Simulation of NMR spectra of coupled spin systems",
    "",
    "Suite V1.0E   -   Engine ORVA V 7.0  1994",
};

constexpr std::string_view kEnter = "\033[?1049h\033[?25l\033[0m\033[2J";
constexpr std::string_view kLeave = "\033[0m\033[2J\033[?25h\033[?1049l";

termios savedSettings;

void writeAll(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Async-signal-safe: only write and tcsetattr.
void restoreTerminal() {
  writeAll(kLeave);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
}

void onSignal(int sig) {
  restoreTerminal();
  signal(sig, SIG_DFL);
  raise(sig);
}

// The terminal in title mode for the guard's lifetime.
class TitleMode {
 public:
  TitleMode() {
    for (int sig : kSignals) signal(sig, onSignal);
    termios raw = savedSettings;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    writeAll(kEnter);
  }
  ~TitleMode() {
    restoreTerminal();
    for (int sig : kSignals) signal(sig, SIG_DFL);
  }
  TitleMode(const TitleMode&) = delete;
  TitleMode& operator=(const TitleMode&) = delete;

 private:
  static constexpr std::array<int, 9> kSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGABRT,
                                                  SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};
};

// The title, centred on the terminal (80 x 25 when it does not tell its size).
void drawTitle() {
  winsize ws{};
  int cols = 80, rows = 25;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    cols = ws.ws_col;
    rows = ws.ws_row;
  }
  std::string out;
  int top = (rows - static_cast<int>(kTitle.size())) / 2 + 1;
  for (std::size_t i = 0; i < kTitle.size(); ++i) {
    int col = (cols - static_cast<int>(kTitle[i].size())) / 2 + 1;
    out += "\033[" + std::to_string(top + static_cast<int>(i)) + ";" +
           std::to_string(col < 1 ? 1 : col) + "H";
    out += i == 0 ? "\033[1m" : "";
    out += kTitle[i];
    out += "\033[0m";
  }
  writeAll(out);
}

// Waits until the show time is over or a key comes; the key is read, not passed on.
void waitForKeyOrTime() {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + kShowTime;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    pollfd in{STDIN_FILENO, POLLIN, 0};
    int rc = poll(&in, 1, static_cast<int>(left.count()));
    if (rc < 0) continue;  // interrupted: wait for the rest of the time
    if (rc == 0) return;
    if (in.revents & POLLIN) {
      char keys[64];
      (void)!read(STDIN_FILENO, keys, sizeof keys);
    }
    return;
  }
}

}  // namespace

int main() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return 0;
  if (tcgetattr(STDIN_FILENO, &savedSettings) != 0) return 0;
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::string_view(term) == "dumb") return 0;
  TitleMode mode;
  drawTitle();
  waitForKeyOrTime();
  return 0;
}
