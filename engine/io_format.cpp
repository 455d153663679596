// The edit-descriptor writer: runs a compiled format over its values and lays each
// record out in the sink's line buffer, numbers written straight into their fields.
#include "engine/io.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

using u128 = unsigned __int128;

constexpr int kMaxFastDecimals = 19;

constexpr std::array<std::uint64_t, kMaxFastDecimals + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxFastDecimals + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// round(x * 10^d), half away from zero, for finite x >= 0, computed exactly from
// x = m * 2^e in 128 bits. False when the result could not be held (large x or d).
bool scaledAndRounded(double x, int decimals, u128& result) {
  if (decimals > kMaxFastDecimals) return false;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  const u128 product = static_cast<u128>(m) * kPowersOfTen[static_cast<std::size_t>(decimals)];
  // product < 2^53 * 10^19 < 2^117
  if (e >= 0) {
    if (e > 10) return false;
    result = product << e;
    return true;
  }
  const int shift = -e;
  if (shift >= 118) {  // below one half
    result = 0;
    return true;
  }
  result = product >> shift;
  const u128 remainder = product - (result << shift);
  if (remainder >= (static_cast<u128>(1) << (shift - 1))) ++result;
  return true;
}

// The decimal digits of v (at least one) into `out`; returns their count.
int decimalDigits(u128 v, char* out) {
  constexpr std::uint64_t kTen19 = kPowersOfTen[19];
  if (v <= UINT64_MAX) {
    auto [end, ec] = std::to_chars(out, out + 20, static_cast<std::uint64_t>(v));
    return static_cast<int>(end - out);
  }
  int n = decimalDigits(v / kTen19, out);
  auto low = static_cast<std::uint64_t>(v % kTen19);
  for (int i = 18; i >= 0; --i, low /= 10) out[n + i] = static_cast<char>('0' + low % 10);
  return n + 19;
}

// Room for the digits of any double with up to 255 decimals, sign and point.
constexpr std::size_t kFixedRoom = 1 + 309 + 1 + 256 + 1;

// The digits (point left out) of |x| rounded to `decimals` decimals by to_chars, which
// rounds the exact value and a tie to even; a tie is rounded away from zero instead.
// Used beyond the 128-bit range, where x is a whole number or d is large.
std::size_t wideDigits(double x, int decimals, char* digits) {
  int exponent = 0;
  const double mantissa = std::frexp(x, &exponent);
  const auto whole = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  // x = odd * 2^-(d+1) exactly: its last decimal is a 5 with nothing after it.
  const bool tie = whole != 0 && exponent - 53 + std::countr_zero(whole) == -(decimals + 1);
  char buf[kFixedRoom];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, tie ? decimals + 1 : decimals);
  if (ec != std::errc()) throw std::logic_error("fixed-point conversion failed");
  std::size_t count = 0;
  for (const char* c = buf; c != end; ++c)
    if (*c != '.') digits[count++] = *c;
  if (!tie) return count;
  --count;  // the 5
  std::size_t i = count;
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i > 0) {
    ++digits[i - 1];
    return count;
  }
  std::memmove(digits + 1, digits, count);
  digits[0] = '1';
  return count + 1;
}

// |x| with `decimals` decimals, e.g. "0.300", into `out` (kFixedRoom characters);
// returns the length, and in `zero` whether every digit is 0.
std::size_t fixedDigits(double x, int decimals, char* out, bool& zero) {
  const std::size_t d = static_cast<std::size_t>(decimals);
  char digits[kFixedRoom];
  std::size_t count = 0;
  u128 scaled = 0;
  if (scaledAndRounded(x, decimals, scaled)) {
    count = static_cast<std::size_t>(decimalDigits(scaled, digits));
  } else {
    count = wideDigits(x, decimals, digits);
  }
  zero = true;
  for (std::size_t i = 0; i < count; ++i) zero = zero && digits[i] == '0';
  // At least one whole digit.
  const std::size_t pad = count <= d ? d + 1 - count : 0;
  const std::size_t wholeCount = count + pad - d;
  std::size_t n = 0;
  for (std::size_t i = 0; i < pad + count; ++i) {
    if (i == wholeCount) out[n++] = '.';
    out[n++] = i < pad ? '0' : digits[i - pad];
  }
  if (d == 0) out[n++] = '.';
  return n;
}

class RecordWriter {
 public:
  RecordWriter(RecordSink& sink, FormatView format, std::span<const FormatArg> values)
      : sink_(sink), line_(sink.formatLine()), format_(format), values_(values) {
    line_.clear();
  }

  void run() {
    std::size_t start = 0;
    const std::size_t end = format_.ops.size();
    for (;;) {
      bool completed = runRange(start, end);
      endRecord();
      if (!completed || next_ >= values_.size()) break;
      if (!format_.hasData) throw std::logic_error("values left for a format without data items");
      start = format_.revert;
    }
  }

 private:
  // False when a data item found no value left: the output ends there.
  bool runRange(std::size_t from, std::size_t to) {
    using K = FormatOp::Kind;
    for (std::size_t i = from; i < to; ++i) {
      const FormatOp& op = format_.ops[i];
      switch (op.kind) {
        case K::kText: put(format_.text.substr(op.text, op.length)); break;
        case K::kSkip: pos_ += op.width; break;
        case K::kTab: pos_ = op.width > 0 ? static_cast<std::size_t>(op.width - 1) : 0; break;
        case K::kSlash:
          for (int r = 0; r < op.repeat; ++r) endRecord();
          break;
        case K::kOpen:
          for (int r = 0; r < op.repeat; ++r)
            if (!runRange(i + 1, op.text)) return false;
          i = op.text;
          break;
        case K::kClose: break;
        case K::kInteger:
        case K::kReal:
        case K::kChars:
          for (int r = 0; r < op.repeat; ++r) {
            if (next_ >= values_.size()) return false;
            putValue(op, values_[next_++]);
          }
          break;
      }
    }
    return true;
  }

  // Room for n characters at the current column (blanks before it when the line is
  // shorter); what stood there is overwritten.
  char* field(std::size_t n) {
    if (line_.size() < pos_) line_.resize(pos_, ' ');
    if (line_.size() < pos_ + n) line_.resize(pos_ + n);
    char* at = line_.data() + pos_;
    pos_ += n;
    return at;
  }

  void put(std::string_view s) { std::memcpy(field(s.size()), s.data(), s.size()); }

  // `s` right-aligned in `width` columns.
  void putRight(std::string_view s, std::size_t width) {
    char* at = field(width);
    std::memset(at, ' ', width - s.size());
    std::memcpy(at + width - s.size(), s.data(), s.size());
  }

  void putAsterisks(std::size_t width) { std::memset(field(width), '*', width); }

  void putValue(const FormatOp& op, const FormatArg& value) {
    using K = FormatOp::Kind;
    const bool matches = (op.kind == K::kInteger && value.kind() == FormatArg::Kind::kInteger) ||
                         (op.kind == K::kReal && value.kind() == FormatArg::Kind::kReal) ||
                         (op.kind == K::kChars && value.kind() == FormatArg::Kind::kText);
    if (!matches) throw std::logic_error("value does not match its edit descriptor");
    if (op.kind == K::kInteger) putInteger(value.integer(), op.width);
    else if (op.kind == K::kReal) putReal(value.real(), op.width, op.decimals);
    else putText(value.text(), op.width);
  }

  void putInteger(int value, std::size_t width) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    if (width == 0) put(s);
    else if (s.size() > width) putAsterisks(width);
    else putRight(s, width);
  }

  void putReal(double value, std::size_t width, int decimals) {
    if (!std::isfinite(value)) return putAsterisks(width);
    char buf[1 + kFixedRoom];
    bool zero = false;
    std::size_t n = fixedDigits(std::fabs(value), decimals, buf + 1, zero);
    char* s = buf + 1;
    if (value < 0 && !zero) {
      *--s = '-';
      ++n;
    }
    if (n <= width) return putRight(std::string_view(s, n), width);
    // The leading zero is optional when it alone does not fit.
    std::size_t zeroAt = s[0] == '-' ? 1 : 0;
    if (n == width + 1 && s[zeroAt] == '0' && s[zeroAt + 1] == '.') {
      std::memmove(s + zeroAt, s + zeroAt + 1, n - zeroAt - 1);
      return put(std::string_view(s, n - 1));
    }
    putAsterisks(width);
  }

  void putText(std::string_view value, std::size_t width) {
    if (width == 0) put(value);
    else if (value.size() >= width) put(value.substr(0, width));
    else putRight(value, width);
  }

  void endRecord() {
    sink_.writeRecord(line_);
    line_.clear();
    pos_ = 0;
  }

  RecordSink& sink_;
  std::string& line_;
  FormatView format_;
  std::span<const FormatArg> values_;
  std::size_t next_ = 0;
  std::size_t pos_ = 0;
};

}  // namespace

void WriteFormatted(RecordSink& sink, FormatView format, std::span<const FormatArg> values) {
  RecordWriter(sink, format, values).run();
}

}  // namespace engine
