// What the terminal can show: the terminal database's knowledge of its identity and
// environment, and its answers.
#include <chafa.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/graphics/termgraphics/termpicture.h"

namespace pc {

namespace {

// Splits on ';' and reads each field as decimal, so "6;16;8" gives {6, 16, 8}. An empty or
// unreadable field keeps its place as 0; nothing is added for a ';' at the very end.
std::vector<int> numbers(std::string_view params) {
  std::vector<int> out;
  while (!params.empty()) {
    const std::size_t end = std::min(params.find(';'), params.size());
    int v = 0;
    std::from_chars(params.data(), params.data() + end, v);
    out.push_back(v);
    // After the last field `end` is already the size, and stepping past the ';' that isn't there
    // would overrun the view.
    params.remove_prefix(std::min(end + 1, params.size()));
  }
  return out;
}

// The '=' must follow the name directly, so that "TERM" does not match "TERMINFO=..."; the first
// match wins, and an unset name gives an empty string.
std::string environmentValue(const std::vector<std::string>& environment, std::string_view name) {
  for (const std::string& e : environment)
    if (e.size() > name.size() && e.compare(0, name.size(), name) == 0 && e[name.size()] == '=')
      return e.substr(name.size() + 1);
  return {};
}

}  // namespace

// askTerminal calls this again on the whole buffer after each read, so it starts afresh each time
// and has to cope with an answer cut off anywhere.
TerminalAnswers parseTerminalAnswers(std::string_view bytes) {
  TerminalAnswers a;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos; at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
    // A sequence without its final byte has not fully arrived: `answered` stays false and
    // askTerminal reads on.
    if (end >= bytes.size()) break;
    std::string_view params = bytes.substr(at + 2, end - at - 2);
    const char final = bytes[end];
    const bool privateMode = !params.empty() && params.front() == '?';
    if (privateMode) params.remove_prefix(1);
    if (privateMode && final == 'c') {
      a.answered = true;
      for (int v : numbers(params)) a.sixel = a.sixel || v == 4;
    } else if (privateMode && final == 'y' && !params.empty() && params.back() == '$') {
      const std::vector<int> v = numbers(params.substr(0, params.size() - 1));
      // States 1 to 3 (set, reset, permanently set) mean the mode can be used; 0 is unknown and 4
      // permanently off. "?1016;2$y" gives true.
      if (v.size() == 2 && v[0] == 1016) a.pixelMouse = v[1] >= 1 && v[1] <= 3;
    } else if (!privateMode && final == 't') {
      const std::vector<int> v = numbers(params);
      // Height comes before width: "6;16;8t" is a cell 8 wide and 16 high. Sizes of 0 are dropped,
      // leaving currentSize to work from the window's pixels.
      if (v.size() == 3 && v[0] == 6 && v[1] > 0 && v[2] > 0) {
        a.cellHeight = v[1];
        a.cellWidth = v[2];
      }
    }
  }
  return a;
}

TerminalCaps detectTerminalCaps(const std::vector<std::string>& environment, const TerminalAnswers& answers) {
  // Borrows the strings of `environment`, which must stay unchanged until the detection below is
  // done; the list ends in a null pointer, as environ does.
  std::vector<gchar*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<gchar*>(e.c_str()));
  envp.push_back(nullptr);
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), envp.data());
  TerminalCaps caps;
  // Kitty is tested first and so wins over sixel, even when the terminal's own answer names sixel.
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) caps.mode = PictureMode::kKitty;
  else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS) || answers.sixel)
    caps.mode = PictureMode::kSixel;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT)) caps.colours = SymbolColours::kDirect;
  else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_256)) caps.colours = SymbolColours::k256;
  chafa_term_info_unref(info);
  // The Linux console's font has the half blocks of code page 437 but no braille.
  if (environmentValue(environment, "TERM") == "linux") caps.symbols = SymbolSet::kHalfBlocks;
  caps.pixelMouse = answers.pixelMouse;
  caps.cellWidth = answers.cellWidth;
  caps.cellHeight = answers.cellHeight;
  return caps;
}

}  // namespace pc
