// FindHelpFiles: where the help database and its index are.
#include "toolbox/helpfile.h"

#include "platform/dosfile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace toolbox {
namespace {

// The full path of `name` in `directory` (empty: the current one), found as DOS would
// find it; empty when it is not there or its path is too long.
std::string lookFor(const std::string& directory, const std::string& name) {
  std::string path = name;
  if (!directory.empty())
    path = directory.back() == '/' || directory.back() == '\\' ? directory + name : directory + "/" + name;
  std::error_code error;
  path = std::filesystem::absolute(pc::resolvePath(path), error).lexically_normal().string();
  if (error || path.size() > kHelpPathLength || !std::filesystem::is_regular_file(path, error)) return std::string();
  return path;
}

std::string search(const std::string& name, const std::string& searchPath) {
  std::string found = lookFor("", name);
  std::size_t start = 0;
  while (found.empty() && start <= searchPath.size()) {
    std::size_t end = searchPath.find(';', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string directory = searchPath.substr(start, end - start);
    if (!directory.empty()) found = lookFor(directory, name);
    start = end + 1;
  }
  return found;
}

}  // namespace

HelpFiles FindHelpFiles(const std::string& base, const std::string& variable) {
  const char* value = std::getenv(variable.c_str());
  const std::string searchPath = value != nullptr ? value : "";
  return {search(base + ".HLP", searchPath), search(base + ".IDX", searchPath)};
}

std::string HelpFileNotFoundMessage(const std::string& name) {
  return "Die Hilfedatei " + name + " wurde nicht gefunden.";
}

}  // namespace toolbox
