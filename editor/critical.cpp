// The critical-error dialog: names a device error in German and asks ignore, retry or
// abandon; abandon ends the program with exit code 3.
#include <array>

#include "editor/editor.h"
#include "platform/text/console.h"
#include "platform/core/dosfile.h"
#include "platform/text/keyboard.h"
#include "platform/core/runerror.h"

namespace editor {

namespace {

// The index is the error code, so the order matters. The escapes are code page 437 umlauts; a hex
// digit right after one would be read as part of it.
constexpr std::array<std::string_view, 12> kErrorTexts = {
    "Ger\x84t ist schreibgesch\x81tzt",
    "Unbekannte Einheit",
    "Laufwerk nicht bereit",
    "Unbekanntes Kommando",
    "CRC (bzw. ECC)-Fehler in den Daten",
    "Falsche Anforderungsblockl\x84nge",
    "Seek-Fehler",
    "Unbekanntes Format",
    "Sektor nicht gefunden",
    "Kein Papier mehr im Drucker",
    "Schreibfehler (z.B. Drucker nicht eingeschaltet)",
    "Lesefehler",
};
constexpr int kAbandonExitCode = 3;

pc::CriticalAnswer criticalErrorHandler(WindowStack& stack, int code) {
  const int before = stack.active();
  stack.openDefaultWindow(15, 10, 65, 14);
  pc::Console& con = pc::console();
  UseBrightAttr();
  con.writeLn("ACHTUNG - Kritischer Hardwarefehler:");
  UseTextAttr();
  con.writeLn(CriticalErrorText(code));
  con.write("Ignorieren, Wiederholen, Abbrechen? (I,W,A) ");
  // Keys typed before the box showed were meant for the text, not as an answer.
  while (pc::keyPressed()) pc::readPcKey();
  char answer = 0;
  while (answer != 'I' && answer != 'W' && answer != 'A') {
    const pc::PcKey key = pc::readPcKey();  // an extended key's scan code is no answer
    if (key.extended()) continue;
    answer = char(key.ch >= 'a' && key.ch <= 'z' ? key.ch - 32 : key.ch);
  }
  con.write(std::string(1, answer));
  if (answer == 'A') pc::halt(kAbandonExitCode);
  stack.closeWindow();
  stack.selectWindow(before);
  return answer == 'I' ? pc::CriticalAnswer::Ignore : pc::CriticalAnswer::Retry;
}

}  // namespace

std::string_view CriticalErrorText(int code) {
  if (code >= 0 && code < int(kErrorTexts.size())) return kErrorTexts.at(std::size_t(code));
  return "Allgemeiner nicht n\x84her spezifizierter Fehler";
}

void RestoreCriticalErrorHandler() { pc::setCriticalErrorHook({}); }

int InstallCriticalErrorHandler(WindowStack& stack) {
  pc::setCriticalErrorHook([&stack](int code) { return criticalErrorHandler(stack, code); });
  return pc::addExitProc(RestoreCriticalErrorHandler);
}

}  // namespace editor
