// The fixed-column reader of the DatasetFile.
#include "engine/io.h"

#include "platform/dosfile.h"
#include "platform/runerror.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The field's columns, short lines padded with blanks.
std::string fieldText(const DatasetLine& line, int column, int width) {
  std::string field(static_cast<std::size_t>(width), ' ');
  std::size_t first = static_cast<std::size_t>(column - 1);
  if (first < line.text.size()) {
    std::string_view part = std::string_view(line.text).substr(first, field.size());
    field.replace(0, part.size(), part);
  }
  return field;
}

[[noreturn]] void badNumber(const DatasetLine& line, int column, int width) {
  throw EngineStop{1, "orva: invalid numeric format in dataset line " +
                          std::to_string(line.number) + ", columns " +
                          std::to_string(column) + "-" + std::to_string(column + width - 1) +
                          ": \"" + fieldText(line, column, width) + "\""};
}

// The field without its blanks (blanks inside a number count as nothing).
std::string squeezed(const DatasetLine& line, int column, int width) {
  std::string out;
  for (char c : fieldText(line, column, width))
    if (c != ' ') out += c;
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What a DOS error number of an open or a read means for an input file.
std::string reason(int error) {
  switch (error) {
    case pc::kFileNotFound: return "no such file";
    case pc::kPathNotFound: return "no such directory";
    case pc::kAccessDenied: return "not a regular file, or access denied";
    default: return "read error";
  }
}

// Far beyond the exponents of a double, and far from the overflow of a long long.
constexpr long long kExponentLimit = 100000;

}  // namespace

std::string readInputFile(const std::string& what, const std::string& path) {
  // Through the platform's reader: regular files only (a FIFO is refused without
  // blocking), and never more than the bound in memory.
  pc::WholeFile file = pc::readWholeFile(path, kMaxInputBytes);
  if (file.error != 0)
    throw EngineStop{1, "orva: cannot read " + what + " " + path + ": " + reason(file.error) +
                            " (run-time error " + std::to_string(file.error) + ")"};
  if (file.cut || file.skipped)
    throw EngineStop{1, "orva: cannot read " + what + " " + path + ": " +
                            (file.cut ? "larger than 64 MiB" : "a part could not be read")};
  return std::move(file.bytes);
}

DatasetInput::DatasetInput(const std::string& path)
    : path_(path), text_(readInputFile("the dataset", path)) {}

DatasetLine DatasetInput::readLine() {
  if (at_ >= text_.size())
    throw EngineStop{1, "orva: end of file in dataset " + path_ + " after line " +
                            std::to_string(lineNumber_)};
  DatasetLine line;
  const std::size_t end = std::min(text_.find('\n', at_), text_.size());
  line.text = text_.substr(at_, end - at_);
  at_ = end + 1;
  if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
  line.number = ++lineNumber_;
  return line;
}

bool DatasetInput::atEnd() { return at_ >= text_.size(); }

int readInteger(const DatasetLine& line, int column, int width) {
  std::string s = squeezed(line, column, width);
  std::size_t at = 0;
  bool negative = false;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
  if (at == s.size()) return 0;  // all blank, or a lone sign
  long long magnitude = 0;
  auto [end, ec] = std::from_chars(s.data() + at, s.data() + s.size(), magnitude);
  if (ec != std::errc() || end != s.data() + s.size() || !isDigit(s[at]))
    badNumber(line, column, width);
  long long value = negative ? -magnitude : magnitude;
  if (value < -2147483648LL || value > 2147483647LL) badNumber(line, column, width);
  return static_cast<int>(value);
}

double readReal(const DatasetLine& line, int column, int width, int impliedDecimals) {
  std::string s = squeezed(line, column, width);
  std::size_t at = 0;
  bool negative = false;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
  std::string digits;
  bool point = false;
  int afterPoint = 0;
  for (; at < s.size(); ++at) {
    char c = s[at];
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
    char c = s[at];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++at;
    else if (c != '+' && c != '-') badNumber(line, column, width);
    std::size_t expStart = at;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
    if (at == s.size() || !isDigit(s[at]) || digits.empty()) badNumber(line, column, width);
    for (; at < s.size(); ++at) {
      if (!isDigit(s[at])) badNumber(line, column, width);
      // Held below any exponent a double can show, so that the scale cannot overflow.
      exponent = std::min(exponent * 10 + (s[at] - '0'), kExponentLimit);
    }
    if (s[expStart] == '-') exponent = -exponent;
  }
  if (digits.empty()) return 0.0;  // all blank, a lone sign or a lone point
  long long scale = exponent - (point ? afterPoint : impliedDecimals);
  std::string text = digits + "e" + std::to_string(scale);
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value too small for a double reads as 0; one too large is refused.
  if (ec == std::errc::result_out_of_range && scale < 0) return 0.0;
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    badNumber(line, column, width);
  return negative ? -value : value;
}

std::string readText(const DatasetLine& line, int column, int width) {
  return fieldText(line, column, width);
}

}  // namespace engine
