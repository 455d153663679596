#include "platform/text/terminal/terminal.h"

#include "platform/core/cp437.h"
#include "platform/core/dosfile.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/core/runerror.h"
#include "platform/text/terminal/keydecoder.h"
#include "platform/text/textsession.h"

// After the platform headers: term.h defines macros with common names.
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace pc {

namespace {

using Clock = std::chrono::steady_clock;

// Button and motion reports (the pointer follows the mouse), in SGR form.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1000l";
// Pixel reports in the SGR form, asked for while the graphics screen holds the terminal.
constexpr std::string_view kPixelMouseOn = "\x1b[?1016h";
constexpr std::string_view kPixelMouseOff = "\x1b[?1016l";
// Ends a picture's control string (sixel or kitty image) that a signal cut short.
constexpr std::string_view kStringTerminator = "\x1b\\";
constexpr std::string_view kCursorStyleDefault = "\x1b[0 q";

// ---- The fatal-signal restore, prepared before it is needed ----
//
// A request to end (SIGTERM, SIGHUP, SIGINT) that comes while the program waits for keys
// is taken there: the program ends through the exit chain, which closes its files and
// gives the terminal back. Any other time, and for every other fatal signal, the
// prepared restore puts the terminal back, the temporary files of the saves in progress
// go, and the signal ends the process.

constexpr std::array<int, 9> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
                                              SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};

struct SignalRestore {
  volatile sig_atomic_t armed = 0;
  int inFd = -1;   // the terminal whose mode is put back
  int outFd = -1;  // where the restoring text goes
  termios saved{};
  std::array<char, 256> text{};
  std::size_t length = 0;
  std::array<struct sigaction, kFatalSignals.size()> previous{};
};

SignalRestore g_restore;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_inKeyWait = 0;     // the program waits for keys: an end request is taken there
volatile sig_atomic_t g_endRequested = 0;  // the end signal taken, 0 for none

bool isEndSignal(int sig) { return sig == SIGTERM || sig == SIGHUP || sig == SIGINT; }

extern "C" void onFatalSignal(int sig) {
  if (g_inKeyWait && isEndSignal(sig)) {
    g_endRequested = sig;
    return;
  }
  if (g_restore.armed) {
    g_restore.armed = 0;
    ssize_t ignored = write(g_restore.outFd, g_restore.text.data(), g_restore.length);
    (void)ignored;
    tcsetattr(g_restore.inFd, TCSANOW, &g_restore.saved);
  }
  removeTemporaryFilesOfSaves();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  // Blocked until the handler returns; then its default action ends the process.
  raise(sig);
}

extern "C" void onResize(int) { g_resized = 1; }

void appendCap(std::string& s, const char* cap) {
  char* v = tigetstr(const_cast<char*>(cap));
  if (v != nullptr && v != reinterpret_cast<char*>(-1)) s += v;
}

void armSignalRestore(int inFd, int outFd, const termios& saved, const std::string& text) {
  g_restore.inFd = inFd;
  g_restore.outFd = outFd;
  g_restore.saved = saved;
  g_restore.length = std::min(text.size(), g_restore.text.size());
  std::memcpy(g_restore.text.data(), text.data(), g_restore.length);
  g_restore.armed = 1;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
    struct sigaction& previous = g_restore.previous.at(i);
    sigaction(kFatalSignals.at(i), nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // ignored by whoever started us: stays so
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a key wait sees the end request at once
    sigaction(kFatalSignals.at(i), &sa, nullptr);
  }
  struct sigaction sa {};
  sa.sa_handler = onResize;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &sa, nullptr);
}

// The text the prepared restore writes, replaced while no signal can use it half-set.
void setSignalRestoreText(const std::string& text) {
  const sig_atomic_t armed = g_restore.armed;
  g_restore.armed = 0;
  g_restore.length = std::min(text.size(), g_restore.text.size());
  std::memcpy(g_restore.text.data(), text.data(), g_restore.length);
  g_restore.armed = armed;
}

void disarmSignalRestore() {
  g_restore.armed = 0;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
    sigaction(kFatalSignals.at(i), &g_restore.previous.at(i), nullptr);
  signal(SIGWINCH, SIG_DFL);
}

void writeAll(int fd, std::string_view s) {
  while (!s.empty()) {
    ssize_t n = write(fd, s.data(), s.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    s.remove_prefix(std::size_t(n));
  }
}

// PC colour order (1 blue, 4 red) to the terminal's (1 red, 4 blue).
short ansiColour(int pc) { return short(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2) | (pc & 8)); }

enum class ColourKind { kSixteen, kEight, kNone };

class TerminalBackend : public TextBackend {
 public:
  TerminalBackend();
  ~TerminalBackend() override;

  int videoMode() const override { return colours_ == ColourKind::kNone ? 7 : 3; }
  void draw(const std::vector<CellChange>& changes, const CursorView& cursor) override;
  bool takeFullRedraw() override {
    bool f = fullRedraw_;
    fullRedraw_ = false;
    return f;
  }
  void waitInput(int timeoutMs) override;
  void pollBreak() override {
    bool got = false, woken = false;
    if (readInput(0, woken)) decodePending(got);
  }
  void delay(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void sound(int) override { writeAll(out_, "\a"); }
  void noSound() override {}
  void suspend() override;
  void resume() override;
  bool releaseDisplay(DisplayLease lease) override;
  void reclaimDisplay() override;

 private:
  void setRawMode();
  void setupColours();
  attr_t cellAttrs(std::uint8_t attr, short& pair) const;
  void checkSize();
  void decodePending(bool& got);
  bool readInput(int waitMs, bool& woken);
  void pushKeyReports();

  int in_ = STDIN_FILENO, out_ = STDOUT_FILENO;
  termios saved_{};
  SCREEN* scr_ = nullptr;
  ColourKind colours_ = ColourKind::kNone;
  bool mouse_ = false;
  bool cursorStyles_ = false;  // the terminal takes DECSCUSR (block or underline cursor)
  bool keyReports_ = false;    // the keyboard enhancement asked for (not on the Linux console)
  LoneAlt loneAlt_;
  int cursorStyle_ = 0;
  bool tooSmall_ = false;
  bool fullRedraw_ = true;
  int heldButtons_ = 0;
  std::string pending_;
  Clock::time_point firstByte_;
  std::string restore_;    // what the signal-time restore writes in text mode
  bool released_ = false;  // the graphics screen holds the terminal
  DisplayLease lease_;
};

TerminalBackend::TerminalBackend() {
  if (!isatty(in_) || !isatty(out_))
    throw std::runtime_error("standard input and output are not a terminal (ORVA_SCREEN=headless runs without one)");
  if (tcgetattr(in_, &saved_) != 0)
    throw std::runtime_error(std::string("cannot read the terminal mode: ") + std::strerror(errno));
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == 0 || std::string_view(term) == "dumb")
    throw std::runtime_error("the terminal type (TERM) cannot show a full screen");
  scr_ = newterm(nullptr, stdout, stdin);
  if (scr_ == nullptr) throw std::runtime_error(std::string("the terminal type ") + term + " is unknown");
  set_term(scr_);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  setRawMode();
  setupColours();
  mouse_ = std::string_view(term) != "linux";
  cursorStyles_ = mouse_;
  keyReports_ = mouse_;
  if (mouse_) writeAll(out_, kMouseOn);
  setMouseHardware(mouse_, 2);
  pushKeyReports();

  std::string restore = keyReports_ ? kKeyReportsOff : "";
  restore += kMouseOff;
  if (cursorStyles_) restore += kCursorStyleDefault;
  appendCap(restore, "sgr0");
  appendCap(restore, "cnorm");
  appendCap(restore, "rmcup");
  restore_ = restore;
  armSignalRestore(in_, out_, saved_, restore);
  checkSize();
}

TerminalBackend::~TerminalBackend() {
  disarmSignalRestore();
  if (keyReports_) writeAll(out_, kKeyReportsOff);
  if (released_) writeAll(out_, std::string(kStringTerminator) + std::string(kPixelMouseOff));
  if (mouse_) writeAll(out_, kMouseOff);
  if (cursorStyles_) writeAll(out_, kCursorStyleDefault);
  endwin();
  delscreen(scr_);
  // Back to the mode found at start; stray replies still waiting are dropped.
  tcsetattr(in_, TCSAFLUSH, &saved_);
}

// The keyboard enhancement belongs to the screen it was pushed on: ncurses is first made
// to switch to its screen (the alternate one), so that the push lands there.
void TerminalBackend::pushKeyReports() {
  if (!keyReports_) return;
  refresh();
  writeAll(out_, kKeyReportsOn);
}

void TerminalBackend::setRawMode() {
  termios t{};
  tcgetattr(in_, &t);
  t.c_lflag &= ~tcflag_t(ISIG | ICANON | IEXTEN | ECHO);
  t.c_iflag &= ~tcflag_t(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(in_, TCSANOW, &t);
  def_prog_mode();
}

void TerminalBackend::setupColours() {
  if (!has_colors()) return;
  start_color();
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);  // pair 0 is PC light grey on black
  if (COLORS >= 16 && COLOR_PAIRS >= 128) {
    colours_ = ColourKind::kSixteen;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 16; ++fg)
        if (int pair = (fg ^ 7) + 16 * bg; pair != 0) init_pair(short(pair), ansiColour(fg), ansiColour(bg));
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    colours_ = ColourKind::kEight;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg)
        if (int pair = (fg ^ 7) + 8 * bg; pair != 0) init_pair(short(pair), ansiColour(fg), ansiColour(bg));
  }
}

attr_t TerminalBackend::cellAttrs(std::uint8_t attr, short& pair) const {
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
  attr_t a = (attr & 0x80) ? A_BLINK : A_NORMAL;
  pair = 0;
  switch (colours_) {
    case ColourKind::kSixteen: pair = short((fg ^ 7) + 16 * bg); return a;
    case ColourKind::kEight: pair = short(((fg & 7) ^ 7) + 8 * bg); return a | ((fg & 8) ? A_BOLD : A_NORMAL);
    case ColourKind::kNone: break;
  }
  // Monochrome adapter: 70h reverse, intensity bold, foreground 1 underline, 00h blank.
  if ((attr & 0x77) == 0x70) a |= A_REVERSE;
  else if ((attr & 0x77) == 0x00) a |= A_INVIS;
  else if ((attr & 0x07) == 0x01) a |= A_UNDERLINE;
  if (fg & 8) a |= A_BOLD;
  return a;
}

void TerminalBackend::checkSize() {
  winsize ws{};
  if (ioctl(out_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) return;
  if (ws.ws_col != COLS || ws.ws_row != LINES) resizeterm(ws.ws_row, ws.ws_col);
  if (released_) {  // the graphics screen draws; the text comes back whole
    fullRedraw_ = true;
    return;
  }
  bool small = ws.ws_col < kScreenCols || ws.ws_row < kScreenRows;
  if (small || small != tooSmall_) {
    erase();
    fullRedraw_ = true;
  }
  tooSmall_ = small;
  if (small) {
    curs_set(0);
    mvaddstr(0, 0, terminalTooSmallMessage(ws.ws_col, ws.ws_row).c_str());
    refresh();
  }
}

void TerminalBackend::draw(const std::vector<CellChange>& changes, const CursorView& cursor) {
  if (tooSmall_ || released_) return;
  for (const CellChange& c : changes) {
    short pair = 0;
    attr_t a = cellAttrs(c.cell.attr, pair);
    wchar_t wc[2] = {wchar_t(cp437ToUnicode(c.cell.ch)), 0};
    cchar_t cc;
    setcchar(&cc, wc, a, pair, nullptr);
    mvadd_wch(c.row - 1, c.col - 1, &cc);
  }
  // A cursor from the middle of the cell down is a block (insert), else an underline.
  int lastLine = videoMode() == 7 ? 13 : 7;
  bool block = (cursor.shape.start & 0x1F) <= lastLine / 2 + 1;
  curs_set(cursor.hidden ? 0 : block ? 2 : 1);
  move(cursor.row - 1, cursor.col - 1);
  refresh();
  int style = block ? 2 : 4;  // DECSCUSR steady block / steady underline
  if (cursorStyles_ && !cursor.hidden && style != cursorStyle_) {
    writeAll(out_, "\x1b[" + std::to_string(style) + " q");
    cursorStyle_ = style;
  }
}

void TerminalBackend::decodePending(bool& got) {
  while (!pending_.empty()) {
    int elapsed = int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - firstByte_).count());
    Decoded d = decodeInput(pending_, elapsed);
    if (d.kind == Decoded::Kind::kNeedMore) return;
    pending_.erase(0, d.used);
    firstByte_ = Clock::now();
    // While the message to enlarge the terminal shows, nothing may act on the screen the
    // user cannot see: a key beeps and goes, but for Ctrl-C, which may end the program.
    const bool loneAlt = loneAlt_.completedBy(d);
    if (tooSmall_ && (loneAlt || (d.kind == Decoded::Kind::kKey && d.key != charKey(3)))) {
      writeAll(out_, "\a");
    } else if (loneAlt) {
      pushKey(extKey(kScanAlt));
      got = true;
    } else if (d.kind == Decoded::Kind::kKey) {
      pushKey(d.key);
      got = true;
    } else if (d.kind == Decoded::Kind::kMouse) {
      heldButtons_ = heldButtonsAfter(heldButtons_, d.mouse);
      if (tooSmall_) continue;
      if (released_ && lease_.pointer) lease_.pointer({d.mouse.col, d.mouse.row, lease_.pixelMouse, heldButtons_});
      else setMouseState((d.mouse.col - 1) * 8, (d.mouse.row - 1) * 8, heldButtons_);
      got = true;
    }
  }
}

// The end signals held back outside the poll of a key wait, so that one cannot come
// between the look at the request and the poll.
class EndSignalsHeld {
 public:
  EndSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : kEndSignals) sigaddset(&held, sig);
    pthread_sigmask(SIG_BLOCK, &held, &outside_);
    g_inKeyWait = 1;
  }
  ~EndSignalsHeld() {
    g_inKeyWait = 0;
    pthread_sigmask(SIG_SETMASK, &outside_, nullptr);
  }
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;
  // The mask during the poll: the end signals come through.
  const sigset_t& outside() const { return outside_; }

 private:
  sigset_t outside_{};
};

// An end request taken during a key wait ends the program through the exit chain, with
// the exit code a shell gives a process ended by that signal.
void endIfRequested() {
  if (const int sig = g_endRequested; sig != 0) {
    g_endRequested = 0;
    endOnSignal(sig);
  }
}

// Waits at most waitMs (-1 without end) for bytes, or for the input wake descriptor to
// become readable (`woken`); false when no bytes came.
bool TerminalBackend::readInput(int waitMs, bool& woken) {
  std::array<pollfd, 2> p{{{in_, POLLIN, 0}, {inputWakeDescriptor(), POLLIN, 0}}};
  const nfds_t watched = p[1].fd >= 0 ? 2 : 1;
  int r = 0;
  {
    EndSignalsHeld held;
    timespec limit{waitMs / 1000, (waitMs % 1000) * 1000000L};
    r = ppoll(p.data(), watched, waitMs < 0 ? nullptr : &limit, &held.outside());
  }
  endIfRequested();
  if (r <= 0) return false;
  woken = watched == 2 && p[1].revents != 0;
  if (p[0].revents == 0) return false;
  std::array<char, 256> buf{};
  ssize_t n = read(in_, buf.data(), buf.size());
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone: nobody can type the key this program waits for.
    halt(kTerminalUnusable);
  }
  if (n < 0) return false;
  if (pending_.empty()) firstByte_ = Clock::now();
  pending_.append(buf.data(), std::size_t(n));
  return true;
}

void TerminalBackend::waitInput(int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  auto msUntil = [](Clock::time_point t) {
    return int(std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count()));
  };
  for (;;) {
    if (g_resized) {
      g_resized = 0;
      checkSize();
      if (released_ && lease_.resized) lease_.resized();
      else flushScreen();
    }
    bool got = false;
    decodePending(got);
    if (got) return;
    int wait = timeoutMs < 0 ? -1 : msUntil(deadline);
    if (!pending_.empty()) {
      int escLeft = msUntil(firstByte_ + std::chrono::milliseconds(kEscTimeoutMs));
      wait = wait < 0 ? escLeft : std::min(wait, escLeft);
    }
    bool woken = false;
    bool more = readInput(wait, woken);
    if (woken || (!more && timeoutMs >= 0 && Clock::now() >= deadline)) {
      decodePending(got);
      return;
    }
  }
}

void TerminalBackend::suspend() {
  if (keyReports_) writeAll(out_, kKeyReportsOff);
  if (mouse_) writeAll(out_, kMouseOff);
  if (cursorStyles_) writeAll(out_, kCursorStyleDefault);
  cursorStyle_ = 0;
  def_prog_mode();
  endwin();
  tcsetattr(in_, TCSADRAIN, &saved_);
}

void TerminalBackend::resume() {
  reset_prog_mode();
  setRawMode();
  if (mouse_) writeAll(out_, kMouseOn);
  pushKeyReports();
  clearok(curscr, TRUE);
  fullRedraw_ = true;
  checkSize();
}

bool TerminalBackend::releaseDisplay(DisplayLease lease) {
  if (colours_ == ColourKind::kNone || released_) return false;
  curs_set(0);
  refresh();
  writeAll(out_, "\x1b[0m\x1b[H\x1b[2J");
  if (mouse_ && lease.pixelMouse) writeAll(out_, kPixelMouseOn);
  std::string restore(kStringTerminator);
  restore += kPixelMouseOff;
  setSignalRestoreText(restore + restore_);
  lease_ = std::move(lease);
  released_ = true;
  return true;
}

void TerminalBackend::reclaimDisplay() {
  if (!released_) return;
  if (mouse_ && lease_.pixelMouse) writeAll(out_, kPixelMouseOff);
  setSignalRestoreText(restore_);
  lease_ = {};
  released_ = false;
  clearok(curscr, TRUE);
  fullRedraw_ = true;
  checkSize();
}

}  // namespace

std::string terminalTooSmallMessage(int cols, int rows) {
  return "This program needs a terminal of at least 80 x 25 characters; this one has " + std::to_string(cols) + " x " +
         std::to_string(rows) + ". Please enlarge the window.";
}

bool terminalAvailable() {
  const char* term = std::getenv("TERM");
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && term != nullptr && *term != 0 &&
         std::string_view(term) != "dumb";
}

std::unique_ptr<TextBackend> openTerminal() {
  try {
    return std::make_unique<TerminalBackend>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::exit(kTerminalUnusable);
  }
}

}  // namespace pc
