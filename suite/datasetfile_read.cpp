// The strict reader of a dataset field by its columns.
#include "suite/datasetfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace suite {
namespace {

// The field's columns, a short line padded with blanks.
std::string columnsOf(std::string_view text, const DatasetField& field) {
  std::string columns(static_cast<std::size_t>(field.width), ' ');
  const std::size_t first = static_cast<std::size_t>(field.column - 1);
  if (first < text.size()) {
    const std::string_view part = text.substr(first, columns.size());
    columns.replace(0, part.size(), part);
  }
  return columns;
}

// The field without its blanks (blanks inside a number count as nothing).
std::string squeezed(std::string_view text, const DatasetField& field) {
  std::string out;
  for (char c : columnsOf(text, field))
    if (c != ' ') out += c;
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Far beyond the exponents of a double, and far from the overflow of a long long.
constexpr long long kExponentLimit = 100000;

template <class T>
FieldReading<T> refused(std::string_view text, int lineNumber, const DatasetField& field) {
  return {T{},
          FieldRefusal{lineNumber, field.column, field.column + field.width - 1, field.name, columnsOf(text, field)}};
}

}  // namespace

std::string_view NextDatasetLine(std::string_view text, std::size_t& at) {
  const std::size_t end = std::min(text.find('\n', at), text.size());
  std::string_view line = text.substr(at, end - at);
  at = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

DatasetField FieldAt(const DatasetField& field, int index) {
  DatasetField f = field;
  f.column += index * field.width;
  f.writeColumn += index * field.width;
  f.count = 1;
  return f;
}

FieldReading<std::int32_t> ReadIntegerField(std::string_view text, int lineNumber, const DatasetField& field) {
  const std::string s = squeezed(text, field);
  std::size_t at = 0;
  bool negative = false;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
  if (at == s.size()) return {};  // all blank, or a lone sign
  long long magnitude = 0;
  auto [end, ec] = std::from_chars(s.data() + at, s.data() + s.size(), magnitude);
  if (ec != std::errc() || end != s.data() + s.size() || !isDigit(s[at]))
    return refused<std::int32_t>(text, lineNumber, field);
  const long long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return refused<std::int32_t>(text, lineNumber, field);
  return {static_cast<std::int32_t>(value), std::nullopt};
}

FieldReading<double> ReadRealField(std::string_view text, int lineNumber, const DatasetField& field) {
  const std::string s = squeezed(text, field);
  std::size_t at = 0;
  bool negative = false;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
  std::string digits;
  bool point = false;
  int afterPoint = 0;
  for (; at < s.size(); ++at) {
    const char c = s[at];
    if (isDigit(c)) {
      digits += c;
      if (point) ++afterPoint;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  long long exponent = 0;
  if (at < s.size()) {
    const char c = s[at];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++at;
    else if (c != '+' && c != '-') return refused<double>(text, lineNumber, field);
    const std::size_t expStart = at;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
    if (at == s.size() || !isDigit(s[at]) || digits.empty()) return refused<double>(text, lineNumber, field);
    for (; at < s.size(); ++at) {
      if (!isDigit(s[at])) return refused<double>(text, lineNumber, field);
      // Held below any exponent a double can show, so that the scale cannot overflow.
      exponent = std::min(exponent * 10 + (s[at] - '0'), kExponentLimit);
    }
    if (s[expStart] == '-') exponent = -exponent;
  }
  if (digits.empty()) return {};  // all blank, a lone sign or a lone point
  const long long scale = exponent - (point ? afterPoint : field.impliedDecimals);
  const std::string number = digits + "e" + std::to_string(scale);
  double value = 0.0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A value too small for a double reads as 0; one too large is refused.
  if (ec == std::errc::result_out_of_range && scale < 0) return {};
  if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
    return refused<double>(text, lineNumber, field);
  return {negative ? -value : value, std::nullopt};
}

std::string ReadTextField(std::string_view text, const DatasetField& field) { return columnsOf(text, field); }

bool InFieldRange(const DatasetField& field, std::int64_t value) { return value >= field.low && value <= field.high; }

}  // namespace suite
