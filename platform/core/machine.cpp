#include "platform/core/machine.h"

#include <utility>

namespace pc {

void Machine::addLibraryReset(std::function<void()> renew) { libraryResets_.push_back(std::move(renew)); }

void Machine::reset() {
  for (auto r = libraryResets_.rbegin(); r != libraryResets_.rend(); ++r) (*r)();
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
