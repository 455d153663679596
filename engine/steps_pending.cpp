// The steps of the units not built yet: the line list does nothing, and the run ends
// after the species and block loop, before any section that would need the transitions.
#include "engine/steps.h"

namespace engine {

void caseLineList(CaseContext&) {}

void endAfterBlocks() {
  throw EngineStop{0, "orva: the run ends after the block Hamiltonians: the transitions, "
                      "the line list and the spectrum are not built yet"};
}

}  // namespace engine
