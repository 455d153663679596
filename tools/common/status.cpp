// The status row, tones and the key wait.
#include "platform/text/keyboard.h"
#include "platform/text/speaker.h"
#include "tools/common/tools.h"

namespace tools {

// Writes one-line messages on the status row and gives the tones and key wait that go with them.
// StatusMessage blanks the row first, so a shorter text leaves nothing of a longer one behind, and
// cuts the text to the row's width. StatusWithSpinner takes the cursor position left by that write
// as the mark's place.
void ToolScreen::StatusMessage(std::string_view text) {
  con_.gotoXY(3, kStatusRow);
  con_.write(StatusBlanks);
  con_.gotoXY(3, kStatusRow);
  con_.write(text.substr(0, StatusBlanks.size()));
}

Spinner ToolScreen::StatusWithSpinner(std::string_view text) {
  StatusMessage(text);
  return Spinner{con_.whereX(), con_.whereY(), 1};
}

std::string PathMessage(std::string_view prefix, std::string_view path, std::string_view suffix) {
  const std::size_t fixed = prefix.size() + suffix.size();
  const std::size_t limit = StatusBlanks.size() - 1;  // one cell left for a progress mark
  // With 40 fixed characters the path gets 76 - 40 = 36 cells, so a 50-character path shows as
  // "..." and its last 33. The floor of 4 keeps room - 3 at 1 or more; such a message may pass the
  // limit, and StatusMessage then cuts it.
  const std::size_t room = fixed + 4 <= limit ? limit - fixed : 4;
  std::string shown(path);
  if (shown.size() > room) shown = "..." + shown.substr(shown.size() - (room - 3));
  return std::string(prefix) + shown + std::string(suffix);
}

void Beep(int hz, int ms) { pc::tone(hz, ms); }

void FailureTones() {
  Beep(1300, 200);
  Beep(2200, 200);
}

void WaitForKey() { pc::readPcKey(); }

}  // namespace tools
