// A tmux server of the test's own, to run a program in a real 80 x 25 terminal.
#pragma once

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

class Tmux {
 public:
  // A socket of each server's own: a server that is still going away after kill-server
  // must not take the next one's sessions.
  Tmux() : socket_("orva-test-" + std::to_string(getpid()) + "-" + std::to_string(next_++)) {}
  ~Tmux() { run({"kill-server"}); }

  // Runs tmux with `args`; its standard output.
  std::string run(const std::vector<std::string>& args) {
    std::string cmd = "tmux -u -L " + socket_ + " -f /dev/null";
    for (const auto& a : args) cmd += " '" + a + "'";
    cmd += " 2>/dev/null </dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    pclose(p);
    return out;
  }

  // The text of the session's pane (the tests name their session "demo").
  std::string pane() { return run({"capture-pane", "-p", "-t", "demo"}); }

  // Polls the pane until it shows `text` (at most about `seconds`; the machine may be
  // busy with other tests, so the time is generous).
  bool waitFor(const std::string& text, int seconds = 30) {
    for (int i = 0; i < seconds * 20; ++i) {
      if (pane().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  static inline int next_ = 0;
  std::string socket_;
};

inline bool haveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }
