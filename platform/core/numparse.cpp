// Number text to values: the syntax is checked here, the conversion is locale-free.
#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string>

#include "textio.h"

namespace pc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `i` over the digits at it; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& i) {
  std::size_t start = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  return i - start;
}

void skipSign(std::string_view text, std::size_t& i) {
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
}

// The 1-based position where `text` stops being a real number, 0 when it is one.
int realSyntaxError(std::string_view text) {
  std::size_t i = 0;
  skipSign(text, i);
  std::size_t digits = skipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += skipDigits(text, i);
  }
  if (digits == 0) return static_cast<int>(i) + 1;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    skipSign(text, i);
    if (skipDigits(text, i) == 0) return static_cast<int>(i) + 1;
  }
  return i == text.size() ? 0 : static_cast<int>(i) + 1;
}

locale_t cLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

int parseReal(std::string_view text, long double& value) {
  value = 0;
  if (int err = realSyntaxError(text)) return err;
  std::string s(text);
  errno = 0;
  long double v = strtold_l(s.c_str(), nullptr, cLocale());
  if (errno == ERANGE && std::isinf(v)) return static_cast<int>(text.size()) + 1;
  value = errno == ERANGE ? 0.0L : v;  // too small to hold is 0
  return 0;
}

int parseInteger(std::string_view text, std::int32_t& value) {
  value = 0;
  std::size_t i = 0;
  skipSign(text, i);
  const bool negative = i > 0 && text[0] == '-';
  const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
  std::int64_t magnitude = 0;
  std::size_t first = i;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) return static_cast<int>(i) + 1;
  }
  if (i == first) return static_cast<int>(i) + 1;
  if (i != text.size()) return static_cast<int>(i) + 1;
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return 0;
}

}  // namespace pc
