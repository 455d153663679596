// The message box and the yes/no box.
#include "toolbox/box.h"

namespace toolbox {

std::vector<std::string> BoxLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t cr = text.find('\r', from);
    lines.emplace_back(text.substr(from, cr == std::string_view::npos ? std::string_view::npos : cr - from));
    if (cr == std::string_view::npos) return lines;
    from = cr + 1;
  }
}

void MessageBox(std::string_view, const Look&) {}

int YesNoBox(std::string_view, const Look&) { return 0; }

}  // namespace toolbox
