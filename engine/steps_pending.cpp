// The steps of the units not built yet: they do nothing, and the run ends after the
// dimension rows, before any section that would need them.
#include "engine/steps.h"

namespace engine {

void caseSpinParameters(CaseContext&) {}
void caseProductBasis(CaseContext&) {}
void caseSpinParameterSections(CaseContext&) {}
void caseBlock(CaseContext&, int, int) {}
void caseLineList(CaseContext&) {}

void endAfterDimensions() {
  throw EngineStop{0, "orva: the run ends after the submatrix dimensions: the later "
                      "steps of the engine are not built yet"};
}

}  // namespace engine
