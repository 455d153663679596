// The status-line prompts: a number (CPASKREAL) and a line of text (CPASKSTR).
#include <cctype>
#include <cmath>

#include "platform/text/keyboard.h"
#include "platform/text/speaker.h"
#include "platform/core/textio.h"
#include "plot/graph_detail.h"

namespace plot {

namespace {

constexpr std::size_t kRealAnswerLimit = 80;
constexpr std::size_t kStringAnswerLimit = 255;

struct Answer {
  std::string text;
  bool escaped = false;
};

// Reads the answer behind the prompt until Enter or Esc. `accept` gives the character a
// typed one appends, 0 for a key that is ignored. Keys are read whole: an extended key
// (0 and its scan code) types nothing.
template <typename Accept>
Answer readAnswer(const std::string& prompt, std::size_t limit, Accept accept) {
  const auto x0 = static_cast<std::int64_t>(8 * prompt.size() + 10);
  Answer a;
  for (;;) {
    const pc::PcKey k = pc::readPcKey();
    if (k.extended()) continue;
    if (k.ch == pc::kKeyEnter) return a;
    if (k.ch == pc::kKeyEsc) {
      a.escaped = true;
      return a;
    }
    if (k.ch == pc::kKeyBackspace) {
      if (a.text.empty()) continue;
      a.text.pop_back();
      ClearStatusLine();
      WriteStatusText(0, prompt);
      WriteStatusText(x0, a.text);
      continue;
    }
    const char c = accept(k.ch);
    if (c == 0 || a.text.size() >= limit) continue;
    WriteStatusText(x0 + 8 * static_cast<std::int64_t>(a.text.size()), std::string(1, c));
    a.text += c;
  }
}

// The characters of a number, upper-cased.
char numberCharacter(std::uint8_t ch) {
  const char c = static_cast<char>(ch < 128 ? std::toupper(ch) : ch);
  return std::string_view("-.0123456789E").find(c) != std::string_view::npos ? c : 0;
}

// An optional '-', digits, optionally '.' and digits, optionally 'E', an optional '-'
// and digits.
bool numberSyntax(std::string_view t) {
  std::size_t i = 0;
  auto take = [&](char c) {
    if (i < t.size() && t[i] == c) ++i;
  };
  auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    return i > from;
  };
  take('-');
  if (!digits()) return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && t[i] == 'E') {
    ++i;
    take('-');
    if (!digits()) return false;
  }
  return i == t.size();
}

void errorTone() {
  pc::tone(1000, 50);
  pc::delay(100);
  pc::tone(1000, 100);
}

}  // namespace

bool CPASKREAL(std::string_view prompt, pc::Real48& value) {
  GraphEnter("CPASKREAL");
  const std::string text = FitStatusText(prompt);
  const int savedColour = BeginStatusLine(text);
  const Answer a = readAnswer(text, kRealAnswerLimit, numberCharacter);
  value = 0;
  bool converted = false;
  if (!a.escaped && !a.text.empty()) {
    long double v = 0;
    converted = numberSyntax(a.text) && pc::parseReal(a.text, v) == 0 && std::fabs(v) <= pc::kReal48Max;
    if (converted) value = v;
    else errorTone();
  }
  EndStatusLine(savedColour);
  return converted;
}

void CPASKSTR(std::string_view prompt, std::string& answer) {
  GraphEnter("CPASKSTR");
  const std::string text = FitStatusText(prompt);
  const int savedColour = BeginStatusLine(text);
  const Answer a =
      readAnswer(text, kStringAnswerLimit, [](std::uint8_t ch) { return ch >= 32 ? static_cast<char>(ch) : '\0'; });
  answer = a.escaped ? std::string(1, static_cast<char>(pc::kKeyEsc)) : a.text;
  EndStatusLine(savedColour);
}

}  // namespace plot
