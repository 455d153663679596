// ORVA.CON's reader: the five file names of a run in one free-format read.
#include "suite/parameterfiles.h"

namespace suite {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

EngineControlReading ReadEngineControl(std::string_view text) {
  std::vector<std::string> names;
  std::size_t pos = 0;
  const auto refused = [&](std::string problem) { return EngineControlReading{{}, std::move(problem)}; };
  while (names.size() < 5) {
    while (pos < text.size() && isSeparator(text[pos])) ++pos;
    // A lone slash ends the read; one that begins a name belongs to a path.
    bool slash = pos < text.size() && text[pos] == '/' &&
                 (pos + 1 == text.size() || isSeparator(text[pos + 1]) || text[pos + 1] == ',');
    if (pos == text.size() || slash)
      return refused("holds " + std::to_string(names.size()) + " file names instead of five");
    std::string name;
    if (text[pos] == '\'') {
      // A quoted name; a doubled apostrophe inside stands for one.
      for (++pos;; ++pos) {
        if (pos == text.size() || text[pos] == '\n') return refused("a name lacks its closing apostrophe");
        if (text[pos] == '\'') {
          if (pos + 1 < text.size() && text[pos + 1] == '\'') {
            name += '\'';
            ++pos;
            continue;
          }
          ++pos;
          break;
        }
        name += text[pos];
      }
    } else {
      while (pos < text.size() && !isSeparator(text[pos]) && text[pos] != ',') name += text[pos++];
    }
    if (name.empty()) return refused("file name " + std::to_string(names.size() + 1) + " is empty");
    names.push_back(std::move(name));
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos < text.size() && text[pos] == ',') ++pos;
  }
  return {{names[0], names[1], names[2], names[3], names[4]}, {}};
}

}  // namespace suite
