/*
 * Runs the suite as a loop in which each program leaves the number of its successor in a file. A
 * pass reads that number, resets the file, and only then acts on the number, so a program that
 * leaves no new one is followed by the shell. The loop ends on the end code, a code without a
 * program, a failed start or a failed reset.
 */
#include "launcher/launcher.h"

#include "platform/core/process.h"

#include <array>
#include <string>

namespace launcher {

namespace {

constexpr std::string_view kLogoFileName = "logo";

// The code is the index: 1 gives "orva-pc", 8 gives "zolt". Entry 0 is empty because that code
// starts nothing.
constexpr std::array<std::string_view, 9> kProgramFiles = {
    "", "orva-pc", "orva", "kelb", "duno", "ravo", "jovk", "vaskpad", "zolt",
};

}  // namespace

std::string_view ProgramFileName(std::uint8_t code) {
  return code < kProgramFiles.size() ? kProgramFiles[code] : std::string_view();
}

int RunLauncher(const std::string& launcherDirectory) {
  // The start-up program: neither its start nor its end is looked at.
  pc::executeProgram(launcherDirectory + std::string(kLogoFileName));

  for (;;) {
    std::uint8_t code = ReadLaunchCodeFile();
    std::string_view program = ProgramFileName(code);
    bool lastPass = false;
    if (int error = WriteLaunchCodeFile(); error != 0) {
      // The old code would stay and start the same program again and again.
      pc::writeStandardError("orvarun: " + std::string(kLaunchCodeFileName) + " cannot be written (DOS-Error: " +
                             std::to_string(error) + "); the suite ends after this pass.\n");
      lastPass = true;
    }
    if (code == EndSuite) break;
    if (program.empty()) {
      pc::writeStandardError("orvarun: " + std::string(kLaunchCodeFileName) + " holds the code " +
                             std::to_string(int{code}) + ", which names no program; the suite ends.\n");
      break;
    }
    std::string programPath = launcherDirectory + std::string(program);
    pc::ProgramRun run = pc::executeProgram(programPath);
    if (run.dosError != 0) {
      pc::writeStandardOutput("RUN-ERROR: " + programPath + "-> DOS-Error: " + std::to_string(run.dosError) + "\n");
      break;
    }
    // Cleaning comes before the last-pass test, so an abnormal end in the final pass still removes
    // the files.
    if (run.status.word() != 0) RemoveSuiteFiles();
    if (lastPass) break;
  }
  return 0;
}

}  // namespace launcher
