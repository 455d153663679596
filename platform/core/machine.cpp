#include "platform/core/machine.h"

namespace pc {

Machine::~Machine() { dropSlots(); }

void Machine::dropSlots() {
  while (!slots_.empty()) slots_.pop_back();
}

void Machine::reset() {
  dropSlots();
  screen = TextScreen{};
  if (resetTextLayer) resetTextLayer();
  clock = ClockState{};
  // Tokens are never given twice, so that a stale one cannot remove a newer procedure.
  const int nextToken = exitChain.nextToken;
  exitChain = ExitChain{};
  exitChain.nextToken = nextToken;
  for (auto& p : printers) p.reset();
  fileHooks = FileHooks{};
  saves = SavesInProgress{};
}

Machine& machine() {
  static Machine m;
  return m;
}

}  // namespace pc
