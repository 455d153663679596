// The edit-descriptor writer: parses a format such as "(1X,I3,10X,2F8.3,/)" and lays
// values out in records the way the engine's report and console lines need them.
#include "engine/io.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace engine {

namespace {

// Turns a format string and a list of values into finished output records. FormatParser reads the
// whole format into a tree of FormatItem, in which a group holds its children. RecordBuilder then
// walks the tree, takes the next value at each data item and places its text at the current column
// of the current record. All records are built before writeFormatted hands the first to the sink,
// so a bad format or a mismatched value throws std::logic_error with nothing written.
struct FormatItem {
  enum class Kind { Literal, Skip, Tab, Slash, Integer, Real, Text, Group };
  Kind kind = Kind::Literal;
  // Used by data items, slashes and groups. X keeps its count in width instead, and T accepts
  // none.
  int repeat = 1;
  int width = 0;     // Iw, Fw.d, Aw (0 for a bare A); n of nX; c of Tc
  int decimals = 0;  // d of Fw.d
  std::string text;  // a literal
  std::vector<FormatItem> children;  // a group
};

bool isDataItem(const FormatItem& item) {
  using K = FormatItem::Kind;
  if (item.kind == K::Group) {
    // A group counts as data when an item at any depth inside it does, so (1X,(I3)) is a data
    // item.
    for (const FormatItem& child : item.children)
      if (isDataItem(child)) return true;
    return false;
  }
  return item.kind == K::Integer || item.kind == K::Real || item.kind == K::Text;
}

class FormatParser {
 public:
  // Only a view is kept, so the format text must outlive the parser. The parsed items own copies
  // of their literals and don't depend on it.
  explicit FormatParser(std::string_view format) : f_(format) {}

  std::vector<FormatItem> parse() {
    skipBlanks();
    expect('(');
    std::vector<FormatItem> items = parseList();
    skipBlanks();
    if (pos_ != f_.size()) fail("text after the closing parenthesis");
    return items;
  }

 private:
  [[noreturn]] void fail(const char* what) const {
    throw std::logic_error("bad format \"" + std::string(f_) + "\": " + what);
  }
  void skipBlanks() {
    while (pos_ < f_.size() && f_[pos_] == ' ') ++pos_;
  }
  // The end of the format reads as a NUL, which lets callers test the next character without a
  // bounds check.
  char peek() const { return pos_ < f_.size() ? f_[pos_] : '\0'; }
  void expect(char c) {
    if (peek() != c) fail("unexpected character");
    ++pos_;
  }
  bool atDigit() const { return peek() >= '0' && peek() <= '9'; }
  int number() {
    if (!atDigit()) fail("number expected");
    int n = 0;
    while (atDigit()) n = n * 10 + (f_[pos_++] - '0');
    return n;
  }

  // Items up to and including the closing parenthesis of the current list.
  std::vector<FormatItem> parseList() {
    std::vector<FormatItem> items;
    for (;;) {
      skipBlanks();
      if (peek() == ')') {
        ++pos_;
        return items;
      }
      // Commas are skipped wherever an item could start, so they are optional: "//" and "/,/" give
      // the same two slashes.
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      if (peek() == '\0') fail("missing closing parenthesis");
      items.push_back(parseItem());
    }
  }

  FormatItem parseItem() {
    using K = FormatItem::Kind;
    FormatItem item;
    if (peek() == '\'') {
      ++pos_;
      for (;;) {
        if (peek() == '\0') fail("unterminated literal");
        // Blanks inside a literal are kept, as skipBlanks is not called here. 'IT''S' yields IT'S:
        // the first of the two apostrophes is added and the second is passed over.
        char c = f_[pos_++];
        if (c == '\'') {
          if (peek() != '\'') break;
          ++pos_;  // a doubled apostrophe stands for one
        }
        item.text += c;
      }
      item.kind = K::Literal;
      return item;
    }
    bool counted = atDigit();
    // A missing count means 1. Literals were handled above, so a count directly before one ends in
    // "unknown descriptor"; repeating a literal takes a group, as in 3('-').
    int count = counted ? number() : 1;
    skipBlanks();
    char c = peek();
    if (c == '\0') fail("descriptor expected");
    ++pos_;
    switch (c) {
      case 'X':
        item.kind = K::Skip;
        item.width = count;
        return item;
      case '/':
        item.kind = K::Slash;
        item.repeat = count;
        return item;
      case '(':
        item.kind = K::Group;
        item.repeat = count;
        // The nested parseList also consumes the group's closing parenthesis, so the outer list
        // goes on right after it.
        item.children = parseList();
        return item;
      case 'T':
        if (counted) fail("repeat count before T");
        item.kind = K::Tab;
        item.width = number();
        return item;
      case 'I':
        item.kind = K::Integer;
        item.repeat = count;
        item.width = number();
        return item;
      case 'F':
        item.kind = K::Real;
        item.repeat = count;
        item.width = number();
        expect('.');
        item.decimals = number();
        return item;
      case 'A':
        item.kind = K::Text;
        item.repeat = count;
        item.width = atDigit() ? number() : 0;
        return item;
      default:
        fail("unknown descriptor");
    }
  }

  std::string_view f_;
  std::size_t pos_ = 0;
};

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

std::string formatInteger(int value, int width) {
  std::string s = std::to_string(value);
  if (width == 0) return s;
  // The minus sign takes a column too: -123 fits I4 but becomes *** in I3.
  if (static_cast<int>(s.size()) > width) return asterisks(width);
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

// |value| with `decimals` decimals, rounded half away from zero on its exact decimal
// expansion (every double has at most 1074 fractional digits), e.g. "0.300".
std::string roundedDigits(double magnitude, int decimals) {
  static constexpr int kExact = 1074;
  // The largest double has 309 digits before the point, so 400 extra characters hold them and the
  // point.
  std::string buf(400 + kExact, '\0');
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                 std::chars_format::fixed, kExact);
  if (ec != std::errc()) throw std::logic_error("fixed-point conversion failed");
  buf.resize(static_cast<std::size_t>(end - buf.data()));
  std::size_t point = buf.find('.');
  std::string whole = buf.substr(0, point);
  std::string fraction = buf.substr(point + 1);
  // The expansion is complete, so this one digit decides: 5 or more means at least half. With two
  // decimals, 0.125 is exact and gives 0.13, while 2.675 is stored slightly below that value, has
  // a 4 here and gives 2.67. The index requires decimals to be less than kExact.
  bool up = fraction[static_cast<std::size_t>(decimals)] >= '5';
  std::string digits = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
  if (up) {
    // The carry runs leftwards through the nines. For 9.996 with two decimals, 999 becomes 000, a
    // 1 is put in front, and the result is 10.00.
    std::size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
      if (i == 0) digits.insert(digits.begin(), '1');
    }
  }
  // Counted from the right, because the carry may have added a digit to the whole part.
  std::size_t wholeCount = digits.size() - static_cast<std::size_t>(decimals);
  return digits.substr(0, wholeCount) + "." + digits.substr(wholeCount);
}

std::string formatReal(double value, int width, int decimals) {
  if (!std::isfinite(value)) return asterisks(width);
  std::string s = roundedDigits(std::fabs(value), decimals);
  // A negative value that rounds to zero loses its sign: -0.0004 in F8.3 prints as 0.000.
  bool zero = s.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !zero) s.insert(s.begin(), '-');
  if (static_cast<int>(s.size()) <= width)
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
  // The leading zero is optional when it alone does not fit.
  std::size_t zeroAt = s[0] == '-' ? 1 : 0;
  // For example, 0.5 in F4.3 gives .500 and -0.5 in F5.3 gives -.500.
  if (static_cast<int>(s.size()) == width + 1 && s.compare(zeroAt, 2, "0.") == 0)
    return s.erase(zeroAt, 1);
  return asterisks(width);
}

std::string formatText(const std::string& value, int width) {
  if (width == 0) return value;
  std::size_t w = static_cast<std::size_t>(width);
  // Long text keeps its first characters, and short text is set to the right: "AB" in A4 becomes
  // two blanks and AB.
  if (value.size() >= w) return value.substr(0, w);
  return std::string(w - value.size(), ' ') + value;
}

// Good for one run, since run moves the records out. It refers to the caller's values, which must
// outlive it. The value index is kept across records and restarts of the format, while the column
// starts anew with each record.
class RecordBuilder {
 public:
  explicit RecordBuilder(const std::vector<FormatValue>& values) : values_(values) {}

  std::vector<std::string> run(const std::vector<FormatItem>& items) {
    std::size_t revert = 0;
    bool anyData = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The last group at the top level wins, and 0 stands for the start of the format. With
      // (I3,2(F5.1)) and five values, the first record takes three and the second restarts at
      // 2(F5.1), repeat count included, and takes the other two.
      if (items[i].kind == FormatItem::Kind::Group) revert = i;
      anyData = anyData || isDataItem(items[i]);
    }
    std::size_t start = 0;
    for (;;) {
      bool completed = runItems(items, start);
      // The record is closed even when the values ran out midway, so text placed before the
      // missing value is kept. A final slash thus gives an extra empty record: ('A',/) yields "A"
      // and "".
      endRecord();
      if (!completed || next_ >= values_.size()) break;
      // Another pass over such a format would use up no value, so the loop would not end.
      if (!anyData) throw std::logic_error("values left for a format without data items");
      start = revert;
    }
    return std::move(records_);
  }

 private:
  // False when a data item found no value left: the output ends there.
  bool runItems(const std::vector<FormatItem>& items, std::size_t from) {
    for (std::size_t i = from; i < items.size(); ++i)
      if (!runItem(items[i])) return false;
    return true;
  }

  bool runItem(const FormatItem& item) {
    using K = FormatItem::Kind;
    switch (item.kind) {
      case K::Literal: put(item.text); return true;
      // X and T only move the column; blanks appear when later text is put beyond the line's end.
      // Trailing skips therefore leave no blanks: ('A',3X) gives "A".
      case K::Skip: pos_ += static_cast<std::size_t>(item.width); return true;
      case K::Tab: pos_ = item.width > 0 ? static_cast<std::size_t>(item.width - 1) : 0; return true;
      case K::Slash:
        for (int r = 0; r < item.repeat; ++r) endRecord();
        return true;
      case K::Group:
        for (int r = 0; r < item.repeat; ++r)
          if (!runItems(item.children, 0)) return false;
        return true;
      case K::Integer:
      case K::Real:
      case K::Text:
        for (int r = 0; r < item.repeat; ++r) {
          if (next_ >= values_.size()) return false;
          put(formatValue(item, values_[next_++]));
        }
        return true;
    }
    return true;
  }

  static std::string formatValue(const FormatItem& item, const FormatValue& value) {
    using K = FormatItem::Kind;
    // No conversion between types takes place: an int given to an F descriptor throws, so callers
    // must pass a double.
    if (item.kind == K::Integer && std::holds_alternative<int>(value))
      return formatInteger(std::get<int>(value), item.width);
    if (item.kind == K::Real && std::holds_alternative<double>(value))
      return formatReal(std::get<double>(value), item.width, item.decimals);
    if (item.kind == K::Text && std::holds_alternative<std::string>(value))
      return formatText(std::get<std::string>(value), item.width);
    throw std::logic_error("value does not match its edit descriptor");
  }

  void put(std::string_view s) {
    if (line_.size() < pos_) line_.resize(pos_, ' ');
    // After a T to the left, the new text overwrites what is there: ('ABCDE',T2,'xy') gives AxyDE.
    // The length is limited to what remains of the line, and any further text extends it.
    line_.replace(pos_, std::min(s.size(), line_.size() - pos_), s);
    pos_ += s.size();
  }

  void endRecord() {
    records_.push_back(std::move(line_));
    // A moved-from string has no specified content, so it is cleared before the next record.
    line_.clear();
    pos_ = 0;
  }

  const std::vector<FormatValue>& values_;
  std::size_t next_ = 0;
  std::vector<std::string> records_;
  std::string line_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> formatRecords(std::string_view format,
                                       const std::vector<FormatValue>& values) {
  std::vector<FormatItem> items = FormatParser(format).parse();
  return RecordBuilder(values).run(items);
}

void writeFormatted(RecordSink& sink, std::string_view format,
                    const std::vector<FormatValue>& values) {
  for (const std::string& record : formatRecords(format, values)) sink.writeRecord(record);
}

}  // namespace engine
