/*
 * Keeps a copy of the cells and cursor last handed to the backend and sends it only what differs.
 * The constructor records the session in textMachine(), where the free functions at the end look
 * it up; without one they do nothing, or return null or false. It also installs the input hooks,
 * so a wait for a key draws first. close() undoes this, from the exit chain or the destructor,
 * whichever comes first.
 */
#include "platform/text/textsession.h"

#include <cstdlib>
#include <string_view>

#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/text/textmachine_detail.h"
#include "platform/text/mouse.h"
#include "platform/core/runerror.h"
#include "platform/text/terminal/terminal.h"

namespace pc {

namespace {

std::unique_ptr<TextBackend> backendFromEnvironment() {
  const char* kind = std::getenv("ORVA_SCREEN");
  if (kind && std::string_view(kind) == "headless") return headlessFromEnvironment();
  return openTerminal();
}

}  // namespace

TextSession::TextSession() : TextSession(backendFromEnvironment()) {}

// The initial contents of shown_ do not matter, since drawnOnce_ makes the first flush send the
// whole screen. The hooks and the exit procedure capture this, so none may outlive the object.
TextSession::TextSession(std::unique_ptr<TextBackend> backend) : backend_(std::move(backend)), shown_(kScreenCells) {
  textMachine().session = this;
  screen().setVideoMode(backend_->videoMode());
  setInputWait([this](int timeoutMs) {
    // A poll for keys (no wait) draws only when a draw is due, as long work does.
    if (timeoutMs == 0) flushIfDue();
    else flush();
    if (backend_) backend_->waitInput(timeoutMs);
  });
  setBreakPoll([this] {
    if (backend_) backend_->pollBreak();
  });
  exitToken_ = addExitProc([this] { close(); });
}

TextSession::~TextSession() {
  removeExitProc(exitToken_);
  close();
}

// A second call finds backend_ null and returns, so the destructor may follow the exit procedure.
// The last flush needs the backend and must precede the reset.
void TextSession::close() {
  if (!backend_) return;
  flush();
  setInputWait(nullptr);
  setBreakPoll(nullptr);
  backend_.reset();
  if (textMachine().session == this) textMachine().session = nullptr;
}

void TextSession::flush() {
  if (!backend_ || released_) return;
  const TextScreen& s = screen();
  // takeFullRedraw() stands first so that its one-time answer is also used up on the first flush,
  // not left to force a second full draw.
  bool full = backend_->takeFullRedraw() || !drawnOnce_;
  std::vector<CellChange> changes;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      Cell c = displayedCell(s, col, row);
      // Cells lie row by row from index 0: with 80 columns, row 2, column 3 is index 82.
      Cell& old = shown_.at((row - 1) * kScreenCols + col - 1);
      if (full || c != old) changes.push_back(CellChange{col, row, c});
      old = c;
    }
  }
  CursorView cursor{s.cursorCol(), s.cursorRow(), s.cursorShape(), s.cursorHidden()};
  if (full || !changes.empty() || cursor != shownCursor_) backend_->draw(changes, cursor);
  shownCursor_ = cursor;
  drawnOnce_ = true;
  lastFlush_ = std::chrono::steady_clock::now();
}

void TextSession::flushIfDue() {
  if (std::chrono::steady_clock::now() - lastFlush_ >= std::chrono::milliseconds(50)) flush();
}

TextBackend* activeTextBackend() { return textMachine().session ? &textMachine().session->backend() : nullptr; }

void flushScreen() {
  if (textMachine().session) textMachine().session->flush();
}

void flushIfDue() {
  if (textMachine().session) textMachine().session->flushIfDue();
}

void suspendScreen() {
  if (!textMachine().session) return;
  textMachine().session->flush();
  textMachine().session->backend().suspend();
}

void resumeScreen() {
  if (!textMachine().session) return;
  textMachine().session->backend().resume();
  textMachine().session->flush();
}

// The flush comes before setReleased(true), after which flush() returns at once. If the backend
// refuses, the text screen goes on drawing.
bool releaseScreen(DisplayLease lease) {
  TextSession* s = textMachine().session;
  if (!s) return false;
  s->flush();
  if (!s->backend().releaseDisplay(std::move(lease))) return false;
  s->setReleased(true);
  return true;
}

void reclaimScreen() {
  TextSession* s = textMachine().session;
  if (!s) return;
  s->setReleased(false);
  s->backend().reclaimDisplay();
  s->flush();
}

}  // namespace pc
