// orva_helpbuild DIRECTORY BASE SOURCE...: makes DIRECTORY/BASE.HLP and DIRECTORY/BASE.IDX
// from the help sources, in the order given. A build tool; exit code 1 on an error.
#include <string>

#include "platform/core/dosfile.h"
#include "platform/core/process.h"
#include "toolbox/helpbuild/helpbuild.h"
#include "toolbox/kitfile.h"

// Reads the sources one after another into one HelpContent, builds both help files from it in
// memory and only then writes them. A source that cannot be read or parsed, or a failed build,
// therefore ends the program before either output file is touched. The order of the arguments
// decides the order of topics and index entries, and an index entry's topic is looked up among the
// topics of all sources.
int main(int argc, char** argv) {
  if (argc < 4) {
    pc::writeStandardError(std::string("usage: ") + argv[0] + " DIRECTORY BASE SOURCE...\n");
    return 1;
  }
  toolbox::HelpContent content;
  for (int i = 3; i < argc; ++i) {
    std::string text;
    if (toolbox::detail::ReadFileBytes(argv[i], text, 1024 * 1024) != 0) {
      pc::writeStandardError(std::string(argv[i]) + ": cannot be read\n");
      return 1;
    }
    if (const std::string error = toolbox::ParseHelpSource(text, argv[i], content); !error.empty()) {
      pc::writeStandardError(error + "\n");
      return 1;
    }
  }
  toolbox::HelpFileBytes files;
  if (const std::string error = toolbox::BuildHelpFiles(content, files); !error.empty()) {
    pc::writeStandardError(error + "\n");
    return 1;
  }
  const std::string base = std::string(argv[1]) + "/" + argv[2];
  for (const auto& [path, bytes] : {std::pair{base + ".HLP", files.database}, std::pair{base + ".IDX", files.index}})
    if (pc::writeFileSafely(path, bytes) != 0) {
      pc::writeStandardError(path + ": cannot be written\n");
      return 1;
    }
  return 0;
}
