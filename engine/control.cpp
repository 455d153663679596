// ORVA.CON: the five file names of the run (suite/parameterfiles.h); a file that names
// no five stops the run with code 1.
#include "engine/engine.h"

namespace engine {

RunFileNames ParseEngineControl(std::string_view text) {
  suite::EngineControlReading read = suite::ReadEngineControl(text);
  if (!read.problem.empty()) throw EngineStop{1, "orva: ORVA.CON: " + read.problem};
  return std::move(read.names);
}

RunFileNames ReadEngineControl(const std::string& path) {
  return ParseEngineControl(ReadInputFile("the control file", path));
}

}  // namespace engine
