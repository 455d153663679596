// A tmux server of the test's own, to run a program in a real terminal and watch its
// screen. Every wait polls for what the pane or a file shows, with a generous deadline.
#pragma once

#include <string>
#include <vector>

#include "support.h"

namespace testsupport {

bool haveTmux();

class Tmux {
 public:
  // A server on a socket in a directory of its own, so that a server still going away
  // never takes another test's sessions.
  Tmux();
  ~Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  // Runs tmux with `args` on this server; its standard output.
  std::string run(const std::vector<std::string>& args);

  // Starts the session "demo" in a pane of `cols` x `rows` running `command` (a program
  // and its arguments).
  void start(const std::vector<std::string>& command, int cols = 80, int rows = 25);
  // The same with a script for sh.
  void startScript(const std::string& script, int cols = 80, int rows = 25) { start({"sh", "-c", script}, cols, rows); }

  // Keys by their tmux names ("Enter", "F10", "M-F2"), sent one after the other.
  void send(const std::string& key) { run({"send-keys", "-t", "demo", key}); }
  // Text typed as it stands.
  void type(const std::string& text) { run({"send-keys", "-t", "demo", "-l", "--", text}); }
  // The text of the pane; `joined`: wrapped lines joined.
  std::string pane(bool joined = false);
  // A format variable of the pane ("cursor_flag", "pane_pid").
  std::string flag(const std::string& name);

  // Polls the pane until it shows `text`.
  bool waitFor(const std::string& text, bool joined = false);
  // Polls the pane until it is `screen`.
  bool waitForPane(const std::string& screen);
  // Polls until the program in the pane has read everything sent to it.
  bool waitForInputTaken();

 private:
  TempDir dir_;
};

// Polls until the file at `path` holds something.
bool waitForFile(const fs::path& path);

}  // namespace testsupport
