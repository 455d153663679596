/*
 * Finds the real spelling of a name in the current directory, folding only A to Z. An exact match
 * wins, then the first match in directory order; without one the name returns as given.
 */
#include "launcher/launcher.h"

#include <filesystem>
#include <system_error>

namespace launcher {

namespace fs = std::filesystem;

bool sameDosName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string dosNameInCurrentDirectory(std::string_view name) {
  std::string exact(name);
  std::error_code ec;
  // symlink_status lets a dangling link count as present.
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (sameDosName(entry, name)) return entry;
  }
  return exact;
}

}  // namespace launcher
