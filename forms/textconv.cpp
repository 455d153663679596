#include "forms/textconv.h"

#include "platform/textio.h"

#include <algorithm>

namespace forms {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks off; a leading '+' goes together with the blanks behind it.
std::string dropSignPlus(const std::string& s) {
  std::string t = TrimLeft(s);
  if (!t.empty() && t.front() == '+') t = TrimLeft(t.substr(1));
  return t;
}

void removeCommas(std::string& t) { std::erase(t, ','); }

void cutAtBlank(std::string& t) {
  const std::size_t blank = t.find(' ');
  if (blank != std::string::npos) t.resize(blank);
}

}  // namespace

std::string TrimLeft(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

std::int16_t TextToInteger(const std::string& s) {
  std::string t = dropSignPlus(s);
  removeCommas(t);
  cutAtBlank(t);
  const auto stop = std::find_if(t.begin(), t.end(), [](char c) { return !isDigit(c) && c != '-'; });
  t.erase(stop, t.end());
  std::int32_t value = 0;
  if (pc::parseInteger(t, value) != 0) return 0;
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -32768, 32767));
}

long double TextToReal(const std::string& s) {
  std::string t = dropSignPlus(s);
  if (!t.empty() && t.front() == '-') {
    t = TrimLeft(t.substr(1));
    if (!t.empty() && t.front() == '.') t.insert(0, "0");
    t.insert(0, "-");
  }
  removeCommas(t);
  if (!t.empty() && t.front() == '.') t.insert(0, "0");
  cutAtBlank(t);
  std::size_t keep = 0;
  while (keep < t.size() && (isDigit(t[keep]) || t[keep] == '.' || (t[keep] == '-' && keep == 0)))
    ++keep;
  t.resize(keep);
  if (!t.empty() && t.back() == '.') t.pop_back();
  long double value = 0;
  if (pc::parseReal(t, value) != 0) return 0;
  return value == 0 ? 0 : value;
}

}  // namespace forms
