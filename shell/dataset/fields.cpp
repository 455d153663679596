// Reading the dataset and group files line by line and field by field.
#include "shell/dataset/dataset_detail.h"

#include "platform/textio.h"

#include <cmath>

namespace shell::detail {
namespace {

std::string withoutBlanks(const std::string& field) {
  std::string t;
  for (char c : field)
    if (c != ' ') t += c;
  return t;
}

// A real field: a number with an optional point and exponent; without a point it takes
// its implied decimals. False for anything else.
bool parseRealField(const std::string& field, int impliedDecimals, long double& value) {
  const std::string t = withoutBlanks(field);
  value = 0;
  if (t.empty()) return true;
  if (pc::parseReal(t, value) != 0) return false;
  if (t.find('.') == std::string::npos) value /= std::pow(10.0L, impliedDecimals);
  return true;
}

// A whole-number field: an optional sign and digits.
bool parseIntegerField(const std::string& field, std::int32_t& value) {
  const std::string t = withoutBlanks(field);
  value = 0;
  return t.empty() || pc::parseInteger(t, value) == 0;
}

}  // namespace

std::string Columns(const std::string& line, std::size_t first, std::size_t last) {
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

LineCursor::LineCursor(std::string path, std::vector<std::string> lines)
    : path_(std::move(path)), lines_(std::move(lines)) {}

bool LineCursor::next() {
  ++number_;
  const bool present = number_ <= lines_.size();
  current_ = present ? lines_[number_ - 1] : std::string();
  return present;
}

long LineCursor::integer(std::size_t first, std::size_t last, const std::string& what, long low, long high) {
  std::int32_t value = 0;
  if (failed()) return low;
  if (!parseIntegerField(Columns(current_, first, last), value)) {
    fail(what + ": \"" + Columns(current_, first, last) + "\" is not a whole number");
    return low;
  }
  if (value < low || value > high) {
    fail(what + " " + std::to_string(value) + " outside " + std::to_string(low) + ".." +
         std::to_string(high));
    return low;
  }
  return value;
}

long double LineCursor::real(std::size_t first, std::size_t last, int impliedDecimals, const std::string& what) {
  long double value = 0;
  if (failed()) return 0;
  if (!parseRealField(Columns(current_, first, last), impliedDecimals, value)) {
    fail(what + ": \"" + Columns(current_, first, last) + "\" is not a number");
    return 0;
  }
  if (!pc::fitsReal48(value)) {
    fail(what + " is too large");
    return 0;
  }
  return value;
}

long LineCursor::integerWord(int n, const std::string& what, long low, long high) {
  std::size_t end = 0;
  for (int w = 1;; ++w) {
    const std::size_t start = current_.find_first_not_of(" \t", end);
    if (start == std::string::npos) {
      if (!failed()) fail(what + " missing");
      return low;
    }
    end = std::min(current_.find_first_of(" \t", start), current_.size());
    if (w == n) return integer(start + 1, end, what, low, high);
  }
}

std::string LineCursor::text(std::size_t first, std::size_t maxLength) const {
  if (failed()) return {};
  return Columns(current_, first, first + maxLength - 1);
}

void LineCursor::fail(const std::string& what) {
  if (!failed()) error_ = path_ + ", line " + std::to_string(number_) + ": " + what;
}

}  // namespace shell::detail
