// The whole engine on a dataset: every case runs to its end or to one of the engine's
// stops (exit codes 0, 1, 3, 4, 5 and 10), never to a fault of the engine itself.
#include <cstdio>
#include <exception>
#include <string>

#include "engine/engine.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterSandbox();
  fuzz::writeFile("CASE.ORV", std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::writeFile("ORVA.CON", "'CASE.ORV'\r\n'CASE.LST'\r\n'CASE.SCR'\r\n'CASE.XYP'\r\n'CASE.FRE'\r\n");
  std::FILE* console = std::fopen("/dev/null", "w");
  std::FILE* keys = std::fopen("/dev/null", "r");  // every Enter wait ends at once
  engine::EngineHost host;
  host.today = [] { return engine::RunDate{1, 1, 1990}; };
  host.clockSeconds = [] { return 0.0; };
  host.input = keys;
  host.output = console;
  engine::ConsoleOutput out(console);
  try {
    engine::RunCases(host, out);
  } catch (const engine::EngineStop& stop) {
    const int c = stop.code;
    fuzz::expect(c == 0 || c == 1 || c == 3 || c == 4 || c == 5 || c == 10,
                 "the engine stopped with code " + std::to_string(c));
  } catch (const std::exception& e) { fuzz::expect(false, std::string("the engine faulted: ") + e.what()); }
  std::fclose(keys);
  std::fclose(console);
  return 0;
}
