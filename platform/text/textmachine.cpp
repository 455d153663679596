#include "platform/text/textmachine_detail.h"

#include "platform/core/machine.h"

namespace pc {

namespace {

TextMachine* makeTextMachine() {
  machine().resetTextLayer = [] { textMachine() = TextMachine{}; };
  return new TextMachine;
}

}  // namespace

TextMachine& textMachine() {
  // Never destroyed: library state that the machine drops at the program's end may
  // still write to the console or close the session.
  static TextMachine* const state = makeTextMachine();
  return *state;
}

}  // namespace pc
