// FindHelpFiles: where the help database and its index are.
#include "toolbox/helpfile.h"

#include "platform/core/files.h"

namespace toolbox {

HelpFiles FindHelpFiles(const std::string& base, const std::string& variable, const std::string& programDirectory) {
  return {pc::searchPathVariable(base + ".HLP", variable, kHelpPathLength, programDirectory),
          pc::searchPathVariable(base + ".IDX", variable, kHelpPathLength, programDirectory)};
}

std::string HelpFileNotFoundMessage(const std::string& name) {
  return "Die Hilfedatei " + name + " wurde nicht gefunden.";
}

}  // namespace toolbox
