// ReadHelpIndex: the help index's keys and texts.
#include "toolbox/helpfile.h"
#include "toolbox/kitfile.h"

#include "platform/core/runerror.h"

namespace toolbox {
namespace {

// Reads a 16-bit count, low byte first, and then that many pairs of CR LF lines, key before text.
// The caller's entries are replaced only once the whole file has proved well formed.
constexpr std::size_t kMaxIndex = 1024 * 1024;

}  // namespace

FileResult ReadHelpIndex(const std::string& path, std::vector<HelpIndexEntry>& entries) {
  std::string data;
  const int error = detail::ReadFileBytes(path, data, kMaxIndex);
  if (error == pc::kNotEnoughMemory) return {false, kHelpNoMemory};
  // The literal is split after \x94 because the hex escape would otherwise take in the two letters
  // f that follow.
  if (error == pc::kFileNotFound || error == pc::kPathNotFound)
    return {false,
            "Datei mit Texten f\x81r Hilfe-Index konnte\rnicht ge\x94"
            "ffnet werden."};
  if (error != 0 || data.size() < 2) return {false, "Datei " + path + "\rkonnte nicht gelesen werden."};
  const std::size_t n = static_cast<unsigned char>(data[0]) | (static_cast<unsigned char>(data[1]) << 8);
  std::vector<std::string> lines;
  std::size_t at = 2;
  while (at < data.size()) {
    const std::size_t end = data.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(data.substr(at, end - at));
    at = end + 2;
  }
  // Text after the last CR LF fails here, as does a wrong line count: n = 3 needs exactly six
  // lines.
  if (at != data.size() || lines.size() != 2 * n)
    return {false, "Der Hilfe-Index in " + path + "\rkann nicht umgesetzt werden."};
  std::vector<HelpIndexEntry> read;
  for (std::size_t i = 0; i < n; ++i) read.push_back({lines.at(2 * i), lines.at(2 * i + 1)});
  entries = std::move(read);
  return {};
}

}  // namespace toolbox
