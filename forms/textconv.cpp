/*
 * Turns text into numbers by trimming it step by step to a prefix that the platform parser
 * accepts, and numbers into text through the platform's formatters. The whole-number conversions
 * share one 32-bit reader and then narrow its result, while the 32-bit conversion goes through the
 * real-number one. The two paths treat signs differently, so the same text can give different
 * values.
 */
#include "forms/textconv.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/real48.h"
#include "platform/core/textio.h"

namespace forms {
namespace {

constexpr int kMaxStringLength = 255;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks off; a leading '+' goes together with the blanks behind it.
std::string dropSignPlus(const std::string& s) {
  std::string t = TrimLeft(s);
  // Only one '+' goes: "++5" keeps its second, which the number readers then stop at.
  if (!t.empty() && t.front() == '+') t = TrimLeft(t.substr(1));
  return t;
}

void removeCommas(std::string& t) { std::erase(t, ','); }

void cutAtBlank(std::string& t) {
  const std::size_t blank = t.find(' ');
  if (blank != std::string::npos) t.resize(blank);
}

// An optional leading '-' and at least one digit, nothing else.
bool isPlainWholeNumber(const std::string& t) {
  const std::size_t first = !t.empty() && t.front() == '-' ? 1 : 0;
  // The size test refuses a lone "-", for which all_of would be true over no characters.
  return t.size() > first && std::all_of(t.begin() + first, t.end(), isDigit);
}

// Steps shared by TextToInteger and TextToWord: the leading whole number of s in 32
// bits. A number too large for 32 bits is limited to them, keeping its sign.
std::int32_t leadingWholeNumber(const std::string& s) {
  std::string t = dropSignPlus(s);
  // Commas go before the cut at a blank, so "1, 234" becomes "1 234" and then "1".
  removeCommas(t);
  cutAtBlank(t);
  // A '-' is kept wherever it stands, so "1-2" stays whole, fails to parse and gives 0.
  t.erase(std::find_if(t.begin(), t.end(), [](char c) { return !isDigit(c) && c != '-'; }), t.end());
  std::int32_t value = 0;
  if (pc::parseInteger(t, value) == 0) return value;
  // The parser failed: plain digits mean the number was too large and is limited below, anything
  // else is no number.
  if (!isPlainWholeNumber(t)) return 0;
  return t.front() == '-' ? INT32_MIN : INT32_MAX;
}

}  // namespace

std::string TrimLeft(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

std::string TrimRight(const std::string& s) {
  const std::size_t last = s.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::int16_t TextToInteger(const std::string& s) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(leadingWholeNumber(s), -32768, 32767));
}

std::uint16_t TextToWord(const std::string& s) {
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(leadingWholeNumber(s), 0, 65535));
}

std::int32_t TextToLongint(const std::string& s) {
  // Limited before the cut, so that the value fits 32 bits. Through the real path "- 5" gives -5,
  // where TextToInteger gives 0.
  const long double x = std::clamp<long double>(TextToReal(s), INT32_MIN, INT32_MAX);
  return pc::truncToLongint(x);
}

long double TextToReal(const std::string& s) {
  std::string t = dropSignPlus(s);
  if (!t.empty() && t.front() == '-') {
    // The sign is set aside while blanks go and a zero is put before a bare point: "- .5" becomes
    // ".5", "0.5", "-0.5".
    t = TrimLeft(t.substr(1));
    if (!t.empty() && t.front() == '.') t.insert(0, "0");
    t.insert(0, "-");
  }
  removeCommas(t);
  if (!t.empty() && t.front() == '.') t.insert(0, "0");
  cutAtBlank(t);
  // A '-' counts only in first place, so "1-2" ends as "1". Every point is kept, so "1.2.3"
  // reaches the parser whole and gives 0.
  std::size_t keep = 0;
  while (keep < t.size() && (isDigit(t[keep]) || t[keep] == '.' || (t[keep] == '-' && keep == 0))) ++keep;
  t.resize(keep);
  if (!t.empty() && t.back() == '.') t.pop_back();
  long double value = 0;
  if (pc::parseReal(t, value) != 0) return 0;
  if (value == 0) return 0;  // "-0" is 0
  return std::clamp(value, -pc::kReal48Max, pc::kReal48Max);
}

std::string RealToText(long double x, int width, int decimals) { return pc::formatFixed(x, width, decimals); }

std::string IntegerToText(std::int32_t n, int width) { return pc::formatFixed(n, width, 0); }

std::string Blanks(int n) { return RepeatChar(' ', n); }

std::string RepeatChar(char ch, int n) {
  // Limiting n comes before the cast, since a negative n would turn into a huge size.
  return std::string(static_cast<std::size_t>(std::clamp(n, 0, kMaxStringLength)), ch);
}

std::string HexStr(std::int32_t value, int digits) { return pc::formatHex(value, digits); }

}  // namespace forms
