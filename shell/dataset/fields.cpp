// Reading the dataset and group files line by line and field by field.
#include "shell/dataset/dataset_detail.h"

#include "platform/core/textio.h"

namespace shell::detail {
namespace {

// Columns first..last (from 1) of a line, shorter when the line is.
std::string columns(const std::string& line, std::size_t first, std::size_t last) {
  // substr throws when its start lies beyond the end, but shortens a length that runs over.
  // Columns count from 1; a first of 0 would wrap around.
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

}  // namespace

LineCursor::LineCursor(std::string path, std::vector<std::string> lines)
    : path_(std::move(path)), lines_(std::move(lines)) {}

bool LineCursor::next() {
  ++number_;
  const bool present = number_ <= lines_.size();
  current_ = present ? lines_[number_ - 1] : std::string();
  return present;
}

void LineCursor::refuse(const suite::FieldRefusal& r, const char* kind) {
  fail(std::string(r.field) + ", columns " + std::to_string(r.firstColumn) + "-" + std::to_string(r.lastColumn) +
       ": \"" + r.text + "\" is not " + kind);
}

// Returns the low bound in place of a bad value, so that a count or index taken from it stays
// inside its table: 12 for a range of 0..10 records the failure and gives 0.
long LineCursor::inRange(long value, const std::string& what, long low, long high) {
  if (value >= low && value <= high) return value;
  fail(what + " " + std::to_string(value) + " outside " + std::to_string(low) + ".." + std::to_string(high));
  return low;
}

long LineCursor::integer(const suite::DatasetField& field, int index) {
  // After a failure the field's low bound is returned without reading, which also ends loops that
  // run up to a count whose low bound is 0.
  if (failed()) return field.low;
  const auto reading = suite::ReadIntegerField(current_, static_cast<int>(number_), suite::FieldAt(field, index));
  if (!reading.ok()) {
    refuse(*reading.refusal, "a whole number");
    return field.low;
  }
  return inRange(reading.value, std::string(field.name), field.low, field.high);
}

long double LineCursor::real(const suite::DatasetField& field, int index) {
  if (failed()) return 0;
  const auto reading = suite::ReadRealField(current_, static_cast<int>(number_), suite::FieldAt(field, index));
  if (!reading.ok()) {
    refuse(*reading.refusal, "a number");
    return 0;
  }
  // Checked here because callers store the result in a pc::Real48, whose range is smaller than
  // that of a long double.
  if (!pc::fitsReal48(reading.value)) {
    fail(std::string(field.name) + " is too large");
    return 0;
  }
  return reading.value;
}

void LineCursor::skip(const suite::DatasetField& field, int index) {
  if (failed()) return;
  const suite::DatasetField at = suite::FieldAt(field, index);
  const int number = static_cast<int>(number_);
  // The field's type picks the reader, and the value is dropped: a whole number outside the
  // field's range is not a failure here, as it is in integer().
  const auto refusal = field.type == suite::FieldType::kInteger ? suite::ReadIntegerField(current_, number, at).refusal
                                                                : suite::ReadRealField(current_, number, at).refusal;
  if (refusal) refuse(*refusal, field.type == suite::FieldType::kInteger ? "a whole number" : "a number");
}

// Walks the words from the left until the n-th. In "  3  12" with n = 2, the first word ends at
// index 3, the search goes on from there, and 12 is read and checked against the range.
long LineCursor::integerWord(int n, const std::string& what, long low, long high) {
  std::size_t end = 0;
  for (int w = 1;; ++w) {
    const std::size_t start = current_.find_first_not_of(" \t", end);
    if (start == std::string::npos) {
      if (!failed()) fail(what + " missing");
      return low;
    }
    // A word that reaches the end of the line has no blank after it; find_first_of then gives
    // npos, and min turns that into the line's length.
    end = std::min(current_.find_first_of(" \t", start), current_.size());
    if (w != n) continue;
    const std::string word = current_.substr(start, end - start);
    std::int32_t value = 0;
    if (failed()) return low;
    if (pc::parseInteger(word, value) != 0) {
      fail(what + ": \"" + word + "\" is not a whole number");
      return low;
    }
    return inRange(value, what, low, high);
  }
}

std::string LineCursor::text(std::size_t first, std::size_t maxLength) const {
  if (failed()) return {};
  // The last column is included: first 1 and maxLength 65 read columns 1 to 65.
  return columns(current_, first, first + maxLength - 1);
}

void LineCursor::fail(const std::string& what) {
  // Only the first failure is kept, since later ones may merely follow from the replaced values.
  if (!failed()) error_ = path_ + ", line " + std::to_string(number_) + ": " + what;
}

}  // namespace shell::detail
