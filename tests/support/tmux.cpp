/*
 * Drives a tmux server through client processes: every method that talks to tmux goes through
 * run(), which finds the server by the socket in dir_. The other calls name the session "demo", so
 * start() comes before them. The waits repeat such queries until the answer fits or waitUntil's
 * deadline passes, and then give false.
 */
#include "tmux.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

namespace testsupport {

bool haveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

Tmux::Tmux() = default;

// The body runs before dir_ is destroyed, so the socket still exists for kill-server.
Tmux::~Tmux() { run({"kill-server"}); }

std::string Tmux::run(const std::vector<std::string>& args) {
  // The output goes through a file: the server that tmux leaves running would hold a
  // pipe open.
  std::vector<std::string> all = {"-u", "-S", dir_.file("socket"), "-f", "/dev/null"};
  all.insert(all.end(), args.begin(), args.end());
  const fs::path output = dir_.path() / "output";
  // "TMUX" without '=' removes the variable, so tests started inside tmux do not hand that session
  // on. The exit code is dropped: a failed command is not reported here.
  runProgram("tmux", all, {}, {}, output, "/dev/null", {"TMUX"});
  return readFile(output);
}

void Tmux::start(const std::vector<std::string>& command, int cols, int rows) {
  std::vector<std::string> args = {"new-session",        "-d", "-s", "demo", "-x", std::to_string(cols), "-y",
                                   std::to_string(rows), "--"};
  args.insert(args.end(), command.begin(), command.end());
  run(args);
}

std::string Tmux::pane(bool joined) {
  return joined ? run({"capture-pane", "-p", "-J", "-t", "demo"}) : run({"capture-pane", "-p", "-t", "demo"});
}

std::string Tmux::flag(const std::string& name) {
  std::string v = run({"display-message", "-p", "-t", "demo", "#{" + name + "}"});
  // The printed value ends in a line feed, which would spoil the path that waitForInputTaken()
  // opens.
  if (!v.empty() && v.back() == '\n') v.pop_back();
  return v;
}

bool Tmux::waitFor(const std::string& text, bool joined) {
  return waitUntil([&] { return pane(joined).find(text) != std::string::npos; });
}

bool Tmux::waitForPane(const std::string& screen) {
  return waitUntil([&] { return pane() == screen; });
}

bool Tmux::waitForInputTaken() {
  // The bytes still waiting in the pane's terminal, looked at without reading them.
  const int tty = ::open(flag("pane_tty").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (tty < 0) return false;
  const bool taken = waitUntil([&] {
    int waiting = 0;
    // A failing ioctl counts as not taken, so polling goes on to the deadline.
    return ioctl(tty, FIONREAD, &waiting) == 0 && waiting == 0;
  });
  ::close(tty);
  return taken;
}

bool waitForFile(const fs::path& path) {
  return waitUntil([&] { return !readFile(path).empty(); });
}

}  // namespace testsupport
