// ORVA.CON: the engine takes five non-empty names or stops with code 1; the names it
// took, written as the shell writes them, read back as the same names; and the names
// the shell writes for a dataset read back as the shell wrote them.
#include <string>

#include "engine/engine.h"
#include "fuzz/support.h"
#include "suite/parameterfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::RunFileNames names;
  try {
    names = engine::ParseEngineControl(text);
  } catch (const engine::EngineStop& stop) {
    fuzz::expect(stop.code == 1 && !stop.message.empty(), "a refused ORVA.CON stops without code 1 and a message");
    return 0;
  }
  for (const std::string* n : {&names.dataset, &names.report, &names.scratch, &names.spectrum, &names.lineList})
    fuzz::expect(!n->empty(), "an empty file name was taken");
  // The shell's ORVA.CON for a dataset of this name, read back.
  const std::string base = names.dataset.substr(0, names.dataset.find_first_of("\r\n"));
  if (base.empty()) return 0;
  fuzz::expect(engine::ParseEngineControl(suite::EngineControlText(names)) == names,
               "the names taken, written again, do not read back");
  const suite::RunFileNames shells = suite::RunFileNamesFor(base);
  fuzz::expect(engine::ParseEngineControl(suite::EngineControlText(shells)) == shells,
               "the names the shell writes do not read back: " + base);
  return 0;
}
