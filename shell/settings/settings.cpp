// SetProgramDefaults and the test of a typed plot file name.
#include "forms/filenames.h"
#include "shell/settings/settings.h"

#include <cctype>
#include <string_view>

namespace shell {

void SetProgramDefaults(ShellSettings& settings, const std::string& programDirectory) {
  settings = ShellSettings{};
  // The working directory, where the suite's programs work: the program's directory is
  // the build or the installed tree, no place for the user's data (and often read-only).
  settings.dataDirectory.clear();
  settings.programDirectory = programDirectory;
}

namespace {

bool isNameCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool allNameCharacters(std::string_view s) {
  for (char c : s)
    if (!isNameCharacter(c)) return false;
  return true;
}

// One part of a path: a name of 1 to 8 characters with an extension of up to 3 after a
// '.', or "." or "..".
bool isDosNamePart(std::string_view part) {
  if (part == "." || part == "..") return true;
  const std::size_t dot = part.find('.');
  const std::string_view name = part.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? std::string_view() : part.substr(dot + 1);
  return !name.empty() && name.size() <= 8 && ext.size() <= 3 && allNameCharacters(name) && allNameCharacters(ext);
}

bool isDosFileName(std::string_view name) {
  if (name.empty() || name.back() == '\\' || name.back() == '/' || name.back() == ':') return false;
  if (name.size() >= 2 && name[1] == ':') {
    if (std::isalpha(static_cast<unsigned char>(name[0])) == 0) return false;
    name.remove_prefix(2);
  }
  if (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);
  while (true) {
    const std::size_t sep = name.find_first_of("\\/");
    if (!isDosNamePart(name.substr(0, sep))) return false;
    if (sep == std::string_view::npos) return true;
    name.remove_prefix(sep + 1);
  }
}

}  // namespace

std::string PlotFileNameFromInput(const std::string& input) {
  const std::size_t first = input.find_first_not_of(' ');
  std::string name = first == std::string::npos ? std::string() : input.substr(first);
  name = name.substr(0, name.find(' '));
  return isDosFileName(name) ? forms::FileBaseName(name) + ".PLT" : "ORVAPC.PLT";
}

}  // namespace shell
