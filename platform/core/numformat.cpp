// Fixed-point, integer and hexadecimal text: exact digits of the binary value.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "textio.h"

namespace pc {

namespace {

// scaledDigits moves the whole significand into a std::uint64_t; a wider one would not fit.
static_assert(LDBL_MANT_DIG <= 64, "the significand must fit 64 bits");

// An unsigned whole number of any size, 32 bits a limb, lowest limb first.
class BigNumber {
 public:
  explicit BigNumber(std::uint64_t v) {
    // Zero is held as a single zero limb, never as an empty vector. trim keeps that form, and
    // isZero depends on it.
    limbs_.push_back(static_cast<std::uint32_t>(v));
    limbs_.push_back(static_cast<std::uint32_t>(v >> 32));
    trim();
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      // This cannot overflow: the largest product of two 32-bit values plus a 32-bit carry still
      // fits 64 bits.
      std::uint64_t t = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void addOne() {
    // A limb that wraps to 0 passes the one on to the next; the first that does not wrap ends the
    // carry.
    for (std::uint32_t& limb : limbs_)
      if (++limb != 0) return;
    limbs_.push_back(1);
  }

  void shiftLeft(std::size_t bits) {
    limbs_.insert(limbs_.begin(), bits / 32, 0);
    shiftLimbsLeft(static_cast<unsigned>(bits % 32));
  }

  // Shifts right by `bits` and tells whether the highest bit shifted out was set.
  bool shiftRight(std::size_t bits) {
    // Must be read before the limbs move. This bit is worth one half of the result's last place,
    // so it alone decides rounding halfway upwards.
    bool half = bits > 0 && bit(bits - 1);
    std::size_t whole = bits / 32;
    // Every limb is shifted out and the value becomes 0, yet the half bit may still be set: one
    // limb of 0x80000000 shifted by 32 gives 0 and true, which the caller rounds to 1.
    if (whole >= limbs_.size()) {
      limbs_.assign(1, 0);
      return half;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    unsigned rest = static_cast<unsigned>(bits % 32);
    // Shifting a 32-bit limb by 32 is undefined, so a shift by whole limbs skips this loop.
    if (rest != 0) {
      for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - rest) : 0;
        limbs_[i] = (limbs_[i] >> rest) | high;
      }
    }
    trim();
    return half;
  }

  std::string decimal() const {
    BigNumber n = *this;
    std::string digits;
    do {
      // 10^9 is the largest power of ten that fits 32 bits, so each division yields nine digits.
      // They are put in front lowest first, with zeros filling the chunk; the zeros ahead of the
      // whole number are cut afterwards.
      std::uint32_t chunk = n.divide(1000000000u);
      for (int i = 0; i < 9; ++i) {
        digits.insert(digits.begin(), static_cast<char>('0' + chunk % 10));
        chunk /= 10;
      }
    } while (!n.isZero());
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
  }

  bool isZero() const { return limbs_.size() == 1 && limbs_[0] == 0; }

 private:
  bool bit(std::size_t i) const { return i / 32 < limbs_.size() && ((limbs_[i / 32] >> (i % 32)) & 1u) != 0; }

  void shiftLimbsLeft(unsigned bits) {
    if (bits == 0) return;
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      std::uint32_t next = limb >> (32 - bits);
      limb = (limb << bits) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  // Divides in place and returns the remainder.
  std::uint32_t divide(std::uint32_t divisor) {
    std::uint64_t rem = 0;
    // Long division from the highest limb down. The remainder stays below the divisor, so each
    // quotient fits one limb.
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      std::uint64_t t = (rem << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(t / divisor);
      rem = t % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(rem);
  }

  void trim() {
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

std::string padLeft(std::string text, int width) {
  // Text already as wide as `width` is left whole, never cut; a width of 0 or less adds nothing.
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// The digits of |value| x 10^decimals rounded to a whole number, halfway away from zero.
std::string scaledDigits(long double magnitude, int decimals) {
  int exponent = 0;
  long double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction x 2^exponent
  // Example with a 64-bit significand: 2.5 is 0.625 x 2^2, so n is 2.5 x 2^62 and binaryExponent
  // is -62. For no decimals the right shift by 62 leaves 2 with the half bit set, and addOne makes
  // it 3.
  BigNumber n(static_cast<std::uint64_t>(std::ldexp(fraction, LDBL_MANT_DIG)));
  int binaryExponent = exponent - LDBL_MANT_DIG;  // magnitude = n x 2^binaryExponent
  // Scaling comes before the shift, while n still holds every bit; shifting first would lose the
  // fraction the decimals come from.
  for (int i = 0; i < decimals; ++i) n.multiply(10);
  if (binaryExponent >= 0) {
    n.shiftLeft(static_cast<std::size_t>(binaryExponent));
  } else if (n.shiftRight(static_cast<std::size_t>(-binaryExponent))) {
    n.addOne();
  }
  return n.decimal();
}

}  // namespace

std::string formatFixed(long double value, int width, int decimals) {
  if (std::isnan(value)) return padLeft("NAN", width);
  if (std::isinf(value)) return padLeft(value < 0 ? "-INF" : "INF", width);
  if (decimals < 0) decimals = 0;
  std::string digits = value == 0 ? "0" : scaledDigits(std::fabs(value), decimals);
  // Tested before the zeros are filled in, while a value rounded to nothing is still exactly "0".
  // So -0.001 with two decimals gives "0.00" without a minus sign.
  const bool negative = value < 0 && digits != "0";
  std::size_t needed = static_cast<std::size_t>(decimals) + 1;
  // Leaves at least one digit before the point: 0.05 with two decimals arrives as "5", becomes
  // "005" and then "0.05".
  if (digits.size() < needed) digits.insert(0, needed - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (negative) digits.insert(0, 1, '-');
  return padLeft(std::move(digits), width);
}

std::string formatExponent(long double value, int width, int decimals) {
  if (std::isnan(value)) return padLeft("NAN", width);
  if (std::isinf(value)) return padLeft(value < 0 ? "-INF" : "INF", width);
  char buf[64];
  // The clamp keeps the text well inside `buf` and stops a negative precision, which printf would
  // treat as none given.
  std::snprintf(buf, sizeof buf, "%.*LE", std::clamp(decimals, 0, 30), value);
  return padLeft(buf, width);
}

std::string formatHex(std::int32_t value, int digits) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  const int count = std::clamp(digits, 1, 8);
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  std::string text(static_cast<std::size_t>(count), '0');
  // Digits are filled from the right, four bits at a time, and higher ones that do not fit are
  // dropped: -1 in four digits is "FFFF", 0x1234 in two is "34".
  for (int i = count - 1; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = kHexDigits[bits & 0xF];
  return text;
}

std::string joinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) {
    // A field padded on the left brings its own gap: "A", "  5", "B" join as "A  5 B". Empty
    // fields add no separator.
    if (!line.empty() && !field.empty() && field.front() != ' ') line += ' ';
    line += field;
  }
  return line;
}

}  // namespace pc
