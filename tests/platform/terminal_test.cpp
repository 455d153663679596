// The terminal backend on a pseudo-terminal and in a real terminal under tmux.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/dosfile.h"
#include "platform/text/keyboard.h"
#include "platform/core/runerror.h"
#include "platform/text/terminal/keydecoder.h"
#include "platform/text/terminal/terminal.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "support/support.h"
#include "support/tmux.h"

namespace {

namespace fs = std::filesystem;

// Checks that the terminal backend takes over a terminal correctly and gives it back on the ways
// out tried here. Most tests fork a child on a pseudo-terminal, let it open a session there, and
// then judge its exit status, the bytes it wrote and the terminal mode it left behind. The last
// test drives the demo program inside tmux, where the screen contents and the keys pass through a
// full terminal. Since children report through their exit status, each failure inside one needs a
// code that the parent can tell from success.
bool cooked(const termios& t) {
  return (t.c_lflag & ICANON) && (t.c_lflag & ECHO) && (t.c_lflag & ISIG) && (t.c_iflag & ICRNL);
}

// The status is the raw value from waitpid, to be read with the WIF macros, and the mode is taken
// after the child has ended.
struct PtyRun {
  int status = 0;
  std::string output;
  termios after{};
};

// Runs `body` in a forked child whose standard input and output are a new
// pseudo-terminal of cols x rows in cooked mode; collects what it wrote. `typed` is
// typed once the child has asked for the keyboard enhancement.
template <typename Body>
PtyRun runOnPty(int cols, int rows, Body body, const std::string& typed = "") {
  int master = -1, slave = -1;
  winsize ws{};
  ws.ws_col = std::uint16_t(cols);
  ws.ws_row = std::uint16_t(rows);
  PtyRun run;
  if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
    ADD_FAILURE() << "openpty failed";
    return run;
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(master);
    setsid();
    dup2(slave, 0);
    dup2(slave, 1);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("ORVA_SCREEN");
    body();
    _exit(0);
  }
  std::array<char, 4096> buf{};
  auto readSome = [&](int waitMs) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) return false;
    ssize_t n = read(master, buf.data(), buf.size());
    if (n > 0) run.output.append(buf.data(), std::size_t(n));
    return n > 0;
  };
  bool typing = !typed.empty();
  for (;;) {
    readSome(100);
    if (typing && run.output.find(pc::kKeyReportsOn) != std::string::npos) {
      typing = false;
      (void)!write(master, typed.data(), typed.size());
    }
    if (waitpid(pid, &run.status, WNOHANG) == pid) break;
  }
  while (readSome(0)) {}  // what the child wrote just before it ended
  tcgetattr(slave, &run.after);
  close(slave);
  close(master);
  return run;
}

// Whether `parts` stand in `text` in this order.
bool inOrder(const std::string& text, std::initializer_list<std::string_view> parts) {
  std::size_t at = 0;
  for (std::string_view part : parts) {
    at = text.find(part, at);
    if (at == std::string::npos) return false;
    at += part.size();
  }
  return true;
}

// xterm's alternate screen, as ncurses enters and leaves it.
constexpr std::string_view kAlternateOn = "\x1b[?1049h", kAlternateOff = "\x1b[?1049l";

void drawAndFlush() {
  // The three bytes are code page 437 for a double-line corner, line and corner; the parent looks
  // for the same glyphs as UTF-8.
  pc::screen().writeText(1, 1, "\xC9\xCD\xBB ready", 0x1F);
  pc::flushScreen();
}

TEST(TerminalBackend, RawModeIsUndoneOnEveryWayOut) {
  struct Case {
    const char* name;
    int signal;  // the child dies of it; 0: it ends through the exit chain
    int exitCode;
  };
  const Case cases[] = {
      {"SIGSEGV", SIGSEGV, 0}, {"SIGTERM", SIGTERM, 0}, {"SIGABRT", SIGABRT, 0}, {"halt", 0, 3}, {"runError", 0, 101},
  };
  for (const Case& c : cases) {
    PtyRun run = runOnPty(80, 25, [&] {
      signal(SIGQUIT, SIG_IGN);  // an ignored signal stays ignored
      static pc::TextSession session;
      drawAndFlush();
      termios t{};
      tcgetattr(0, &t);
      if (t.c_lflag & (ICANON | ISIG | ECHO) || t.c_iflag & (IXON | ICRNL)) _exit(99);  // not raw
      raise(SIGQUIT);
      if (c.signal != 0) raise(c.signal);
      if (c.exitCode == 3) pc::halt(3);
      pc::runError(pc::kDiskWriteError);
    });
    if (c.signal != 0) {
      EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.signal) << c.name << " status " << run.status;
    } else {
      EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == c.exitCode) << c.name << " status " << run.status;
    }
    EXPECT_TRUE(cooked(run.after)) << c.name;
    EXPECT_NE(run.output.find("\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 ready"), std::string::npos) << c.name;  // ╔═╗
    EXPECT_NE(run.output.find("\x1b[?1000l"), std::string::npos) << c.name << ": mouse reporting left on";
    // The keyboard enhancement pushed on the alternate screen and popped before it is left.
    EXPECT_TRUE(inOrder(run.output, {kAlternateOn, pc::kKeyReportsOn, pc::kKeyReportsOff, kAlternateOff}))
        << c.name << ": " << testing::PrintToString(run.output);
  }
}

// A request to end while the program waits for keys ends it through the exit chain: its
// exit procedures run and the terminal is given back; the exit code is the shell's for
// that signal.
TEST(TerminalBackend, EndRequestDuringAKeyWaitRunsTheExitChain) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    PtyRun run = runOnPty(80, 25, [sig] {
      static pc::TextSession session;
      pc::addExitProc([] { (void)!write(STDOUT_FILENO, "<chain ran>", 11); });
      drawAndFlush();
      const pid_t self = getpid();
      if (fork() == 0) {
        usleep(200000);
        kill(self, sig);
        _exit(0);
      }
      pc::readKey();
      _exit(98);  // no key comes
    });
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 128 + sig) << sig << " status " << run.status;
    EXPECT_NE(run.output.find("<chain ran>"), std::string::npos) << sig;
    EXPECT_TRUE(cooked(run.after)) << sig;
  }
}

// A key wait without a time limit also watches the input wake descriptor (the graphics
// window's connection) and ends, without a key, when it becomes readable; an end request
// during such a wait still runs the exit chain.
TEST(TerminalBackend, KeyWaitEndsWhenTheWakeDescriptorBecomesReadable) {
  PtyRun run = runOnPty(80, 25, [] {
    static pc::TextSession session;
    pc::addExitProc([] { (void)!write(STDOUT_FILENO, "<chain ran>", 11); });
    drawAndFlush();
    alarm(20);  // a wait that never ends fails the test instead of hanging it
    std::array<int, 2> wake{};
    if (pipe(wake.data()) != 0) _exit(96);
    const pid_t self = getpid();
    if (fork() == 0) {
      usleep(200000);
      (void)!write(wake[1], "w", 1);
      usleep(200000);
      kill(self, SIGTERM);
      _exit(0);
    }
    pc::setInputWakeDescriptor(wake[0]);
    if (pc::keyPressedWithin(pc::kWaitForInput)) _exit(97);
    (void)!write(STDOUT_FILENO, "<woken>", 7);
    std::array<char, 1> drop{};
    (void)!read(wake[0], drop.data(), drop.size());
    pc::readKey();
    _exit(98);  // no key comes
  });
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 128 + SIGTERM) << "status " << run.status;
  EXPECT_TRUE(inOrder(run.output, {"<woken>", "<chain ran>"})) << testing::PrintToString(run.output);
  EXPECT_TRUE(cooked(run.after));
}

// A fatal signal during a save: the terminal's restore also removes the temporary file,
// and the old file stays.
TEST(TerminalBackend, SignalDuringASaveLeavesNoTemporaryFile) {
  for (int sig : {SIGTERM, SIGHUP, SIGSEGV}) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("keep.txt"), "old");
    PtyRun run = runOnPty(80, 25, [&] {
      static pc::TextSession session;
      drawAndFlush();
      pc::setFileFaultHook([sig](pc::FileOp op, const std::string&) {
        if (op == pc::FileOp::Write) raise(sig);
        return 0;
      });
      pc::writeFileSafely(dir.file("keep.txt"), "new");
      _exit(98);
    });
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == sig) << sig << " status " << run.status;
    EXPECT_TRUE(cooked(run.after)) << sig;
    EXPECT_EQ(testsupport::readFile(dir.file("keep.txt")), "old") << sig;
    EXPECT_EQ(dir.listing(), "keep.txt ") << sig;
  }
}

TEST(TerminalBackend, SuspendGivesTheTerminalBack) {
  PtyRun run = runOnPty(80, 25, [] {
    pc::TextSession session;
    drawAndFlush();
    pc::suspendScreen();
    termios t{};
    tcgetattr(0, &t);
    bool cookedWhileSuspended = cooked(t);
    pc::resumeScreen();
    tcgetattr(0, &t);
    bool rawAgain = !(t.c_lflag & ICANON);
    _exit(cookedWhileSuspended && rawAgain ? 0 : 1);
  });
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  // The command shell gets the keyboard as it was; the program asks for its own again.
  EXPECT_TRUE(
      inOrder(run.output, {pc::kKeyReportsOn, pc::kKeyReportsOff, kAlternateOff, kAlternateOn, pc::kKeyReportsOn}))
      << testing::PrintToString(run.output);
}

// A terminal with the keyboard enhancement: Alt pressed and released alone is the key
// Alt; Alt with a letter, and the plain keys, are what they were.
TEST(TerminalBackend, LoneAltFromTheKeyboardEnhancement) {
  const std::string keys =
      "\x1b[57443;3u\x1b[57443;1:3u"                          // Alt alone
      "\x1b[57443;3u\x1b[102;3u\x1b[102;3:3u\x1b[57443;1:3u"  // Alt+F
      "\x1b[120;;120u\x1b[27u";                               // x, Esc
  PtyRun run = runOnPty(
      80, 25,
      [] {
        static pc::TextSession session;
        drawAndFlush();
        std::string names;
        for (int i = 0; i < 4; ++i) names += pc::keyName(pc::readPcKey()) + " ";
        (void)!write(STDOUT_FILENO, ("<" + names + ">").data(), names.size() + 2);
        _exit(0);
      },
      keys);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_NE(run.output.find("<Alt Alt-F 'x' Esc >"), std::string::npos) << testing::PrintToString(run.output);
}

TEST(TerminalBackend, SmallTerminalGetsAClearMessage) {
  PtyRun run = runOnPty(60, 20, [] {
    pc::TextSession session;
    drawAndFlush();
  });
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
  // Only the start of the message is looked for in the output, since the whole sentence is longer
  // than a row of 60 columns. The full wording is compared below without a terminal.
  EXPECT_NE(run.output.find("needs a terminal of at least 80 x 25"), std::string::npos) << run.output;
  EXPECT_EQ(pc::terminalTooSmallMessage(60, 20),
            "This program needs a terminal of at least 80 x 25 characters; this one has 60 x 20. "
            "Please enlarge the window.");
}

TEST(TerminalBackend, TerminalWithoutColoursIsAMonochromeAdapter) {
  for (const char* term : {"vt100", "xterm-256color"}) {
    PtyRun run = runOnPty(80, 25, [term] {
      // Replaces the value set for every child, and must come before the session is opened, which
      // is when the terminal is taken over.
      setenv("TERM", term, 1);
      pc::TextSession session;
      int mode = pc::screen().videoMode();
      // Closed by hand because _exit runs no destructors. The video mode then travels to the
      // parent as the exit status, 7 for monochrome and 3 for colour.
      session.close();
      _exit(mode);
    });
    EXPECT_EQ(WEXITSTATUS(run.status), std::string_view(term) == "vt100" ? 7 : 3) << term;
  }
}

// PC colours (1 blue, 4 red) reach the terminal in its own order (1 red, 4 blue); the
// bright ones as its bright colours.
TEST(TerminalBackend, PcColoursBecomeTheTerminalsColours) {
  PtyRun run = runOnPty(80, 25, [] {
    pc::TextSession session;
    pc::screen().writeText(1, 1, "R", 0x04);  // red on black
    pc::screen().writeText(2, 1, "r", 0x0C);  // bright red
    // The high digit of the attribute is the background and the low one the foreground, so 0x14 is
    // 4 on 1.
    pc::screen().writeText(3, 1, "b", 0x14);  // red on blue
    pc::flushScreen();
  });
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
  for (const char* sgr : {"\x1b[31m", "\x1b[91m", "\x1b[44m"})
    EXPECT_NE(run.output.find(sgr), std::string::npos) << "ESC" << (sgr + 1);
  // These are what the PC numbers would give if passed on unchanged: 4 as 34, 12 as 94 and
  // background 1 as 41.
  for (const char* sgr : {"\x1b[34m", "\x1b[94m", "\x1b[41m"})
    EXPECT_EQ(run.output.find(sgr), std::string::npos) << "ESC" << (sgr + 1);
}

TEST(TerminalBackend, NoTerminalIsRefused) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    unsetenv("ORVA_SCREEN");
    pc::TextSession session;
    // Reached only if the session accepts the null device, so status 0 means that the refusal did
    // not happen.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == pc::kTerminalUnusable) << status;
}

// ---- A real terminal: the demo program in tmux ----

using testsupport::readFile;
using testsupport::Tmux;

// The pid of the one child of `parent`, 0 when there is none yet.
pid_t childOf(pid_t parent) {
  std::ifstream f("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
  pid_t child = 0;
  f >> child;
  return child;
}

// The mode the terminal was left with is the cooked one again.
void expectCooked(const fs::path& sttyOutput) {
  ASSERT_TRUE(testsupport::waitForFile(sttyOutput));
  const std::string mode = readFile(sttyOutput);
  for (const char* off : {"-icanon", "-isig", "-echo ", "-icrnl", "-ixon"})
    EXPECT_EQ(mode.find(off), std::string::npos) << off << "\n" << mode;
}

TEST(TerminalInTmux, DemoShowsGlyphsAndPcCodesAndRestoresTheTerminal) {
  if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  const fs::path after = dir.path() / "stty-after.txt";
  Tmux tmux;
  // The shell runs the demo, then records the terminal mode it is left with.
  tmux.startScript("LANG=C.UTF-8 " + std::string(TEXT_DEMO) + "; stty -a > " + after.string() + "; sleep 60");
  ASSERT_TRUE(tmux.waitFor("Press keys")) << tmux.pane();

  std::string screen = tmux.pane();
  EXPECT_NE(screen.find("╔"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Lines: ┌─┬─┐ ╔═╦═╗ │ ║ └─┴─┘ ╚═╩═╝ ├┼┤ ╠╬╣"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Umlauts: äöüÄÖÜß"), std::string::npos) << screen;

  // Each key once the one before it shows: a key that comes on the heels of Esc would
  // be read with it as one sequence.
  const std::pair<const char*, const char*> keys[] = {
      {"F5", "key 0,63 F5"},           {"S-F2", "key 0,85 Shift-F2"}, {"M-F2", "key 0,105 Alt-F2"},
      {"C-End", "key 0,117 Ctrl-End"}, {"Escape", "key 27 Esc"},
  };
  for (const auto& [key, line] : keys) {
    tmux.send(key);
    EXPECT_TRUE(tmux.waitFor(line)) << line << "\n" << tmux.pane();
  }
  tmux.type("ä");
  EXPECT_TRUE(tmux.waitFor("key 132")) << tmux.pane();

  tmux.send("q");
  expectCooked(after);

  // Once more, ended by SIGTERM, on a server of its own.
  const fs::path afterKill = dir.path() / "stty-killed.txt";
  Tmux again;
  again.startScript("LANG=C.UTF-8 " + std::string(TEXT_DEMO) + "; stty -a > " + afterKill.string() + "; sleep 60");
  ASSERT_TRUE(again.waitFor("Press keys")) << again.pane();
  const pid_t shell = std::stoi(again.flag("pane_pid"));
  pid_t demo = 0;
  ASSERT_TRUE(testsupport::waitUntil([&] { return (demo = childOf(shell)) > 0; }));
  kill(demo, SIGTERM);
  expectCooked(afterKill);
}

// While the terminal is too small, only the message to enlarge it shows: typed keys beep
// and go nowhere, Ctrl-C alone comes through; enlarged, the screen is back as it was.
TEST(TerminalInTmux, KeysTypedWhileTheTerminalIsTooSmallGoNowhere) {
  if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  const std::string output = dir.file("output");
  Tmux tmux;
  tmux.startScript("LANG=C.UTF-8 " + std::string(TEXT_DEMO) + "; sleep 60");
  ASSERT_TRUE(tmux.waitFor("Press keys")) << tmux.pane();
  tmux.send("a");
  ASSERT_TRUE(tmux.waitFor("key 97")) << tmux.pane();
  const std::string before = tmux.pane();
  tmux.run({"pipe-pane", "-t", "demo", "cat > " + output});
  const auto bells = [&] {
    const std::string written = readFile(output);
    return std::count(written.begin(), written.end(), '\a');
  };
  const auto waitForBells = [&](long n) { return testsupport::waitUntil([&] { return bells() >= n; }); };
  const auto resize = [&](int cols, int rows, const std::string& shown) {
    tmux.run({"resize-window", "-t", "demo", "-x", std::to_string(cols), "-y", std::to_string(rows)});
    return tmux.waitFor(shown);
  };

  ASSERT_TRUE(resize(60, 20, "Please enlarge")) << tmux.pane();
  for (const char* key : {"7", "Enter", "F5", "M-x"}) tmux.send(key);
  ASSERT_TRUE(waitForBells(4)) << bells() << " bells";
  EXPECT_NE(tmux.pane().find("Please enlarge"), std::string::npos) << tmux.pane();
  ASSERT_TRUE(resize(80, 25, "Press keys")) << tmux.pane();
  EXPECT_TRUE(tmux.waitForPane(before)) << tmux.pane();

  // Ctrl-C read while the message shows (the bell of the key after it tells when).
  ASSERT_TRUE(resize(80, 24, "Please enlarge")) << tmux.pane();
  tmux.run({"send-keys", "-t", "demo", "C-c", "7"});
  ASSERT_TRUE(waitForBells(5)) << bells() << " bells";
  ASSERT_TRUE(resize(80, 25, "Press keys")) << tmux.pane();
  EXPECT_TRUE(tmux.waitFor("key 3 ")) << tmux.pane();
  EXPECT_EQ(tmux.pane().find("key 55"), std::string::npos) << tmux.pane();
}

}  // namespace
