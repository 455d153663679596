// orva_helpbuild DIRECTORY BASE SOURCE...: makes DIRECTORY/BASE.HLP and DIRECTORY/BASE.IDX
// from the help sources, in the order given. A build tool; exit code 1 on an error.
#include <cstdio>
#include <string>

#include "platform/dosfile.h"
#include "toolbox/helpbuild/helpbuild.h"
#include "toolbox/kitfile.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DIRECTORY BASE SOURCE...\n", argv[0]);
    return 1;
  }
  toolbox::HelpContent content;
  for (int i = 3; i < argc; ++i) {
    std::string text;
    if (toolbox::detail::ReadFileBytes(argv[i], text, 1024 * 1024) != 0) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      return 1;
    }
    if (const std::string error = toolbox::ParseHelpSource(text, argv[i], content); !error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  toolbox::HelpFileBytes files;
  if (const std::string error = toolbox::BuildHelpFiles(content, files); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::string base = std::string(argv[1]) + "/" + argv[2];
  for (const auto& [path, bytes] : {std::pair{base + ".HLP", files.database}, std::pair{base + ".IDX", files.index}})
    if (pc::writeFileSafely(path, bytes) != 0) {
      std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
      return 1;
    }
  return 0;
}
