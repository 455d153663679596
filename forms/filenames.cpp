#include "forms/filenames.h"

namespace forms {

std::string FileBaseName(const std::string& name) {
  const std::size_t sep = name.find_last_of("/\\");
  const std::size_t start = sep == std::string::npos ? 0 : sep + 1;
  std::string result = name.substr(0, start);
  for (std::size_t i = start; i < name.size() && name[i] != '.'; ++i) {
    const char c = name[i];
    result += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return result;
}

}  // namespace forms
