// ORVA, the simulation engine: no command line; its job comes from ORVA.CON.
#include "engine/engine.h"

int main() { return engine::SimulateCases(engine::SystemHost()); }
