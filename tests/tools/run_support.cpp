/*
 * Runs a built program headless in a given directory and gathers its exit code, error output and
 * screen dumps in a ToolRun. Both public calls share one helper, which passes the results through
 * two hidden files there and removes them after reading.
 */
#include "run_support.h"

#include <filesystem>

namespace toolstest {

using testsupport::readFile;

namespace {

ToolRun runHeadless(const std::string& program, const std::string& dir, const std::string& keys,
                    const std::string& console) {
  const std::string dump = dir + "/.screen.dump", errPath = dir + "/.stderr.txt";
  // A dump left by an earlier run must not be taken for this one's.
  std::filesystem::remove(dump);
  ToolRun run;
  run.exitCode =
      testsupport::runHeadless(std::string(ORVA_BIN_DIR) + "/" + program, keys, dump, errPath, dir, "3", console);
  run.errors = readFile(errPath);
  run.dumps = testsupport::readDumps(dump);
  std::filesystem::remove(dump);
  std::filesystem::remove(errPath);
  return run;
}

}  // namespace

ToolRun runTool(const std::string& program, const std::string& dir, const std::string& keys) {
  return runHeadless(program, dir, keys, {});
}

ToolRun runEngine(const std::string& dir) { return runHeadless("orva", dir, "", dir + "/.console.txt"); }

}  // namespace toolstest
