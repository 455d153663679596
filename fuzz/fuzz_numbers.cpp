// The number text of the suite: what parseInteger and parseReal accept, formatFixed
// writes back so that it reads as the same value (to the decimals
// written), formatFixed never cuts, and a value that fits a Real48 stores without
// ending the program.
#include <cmath>
#include <string>

#include "fuzz/support.h"
#include "platform/core/real48.h"
#include "platform/core/textio.h"

// The first input byte picks the format and the rest is the number text, tried as a whole number
// and then, whether or not that worked, as a real. A text refused as a real ends the run.
// Otherwise the value goes through formatFixed and back, and through Real48 if it fits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Byte 50 gives 2 decimals and width 2; the width reaches at most 10.
  const int decimals = data[0] % 24;
  const int width = data[0] / 24;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::int32_t whole = 0;
  if (pc::parseInteger(text, whole) == 0) {
    // Starts at 1 so that a parse of "0" that stores nothing is noticed.
    std::int32_t back = 1;
    fuzz::expect(pc::formatFixed(whole, width, 0).size() >= static_cast<std::size_t>(width),
                 "a whole number is narrower than its width");
    fuzz::expect(pc::parseInteger(pc::formatFixed(whole, 0, 0), back) == 0 && back == whole,
                 "writing a whole number changes " + text);
  }

  long double value = 0;
  if (pc::parseReal(text, value) != 0) {
    fuzz::expect(value == 0, "a refused number is not 0");
    return 0;
  }
  fuzz::expect(std::isfinite(value), "parseReal gave a value that is not finite: " + text);
  const std::string fixed = pc::formatFixed(value, width, decimals);
  fuzz::expect(fixed.size() >= static_cast<std::size_t>(width), "formatFixed is narrower than its width");
  const std::string bare = pc::formatFixed(value, 0, decimals);
  // The tail must equal the unpadded text, with only blanks before it: 1.5 at width 6 and 2
  // decimals is two blanks and 1.50.
  fuzz::expect(
      fixed.substr(fixed.size() - bare.size()) == bare && fixed.find_first_not_of(' ') == fixed.size() - bare.size(),
      "formatFixed cuts or pads wrongly");
  long double back = 0;
  fuzz::expect(pc::parseReal(bare, back) == 0, "formatFixed does not read back: " + bare);
  // Half a unit of the last decimal (0.005 for 2 decimals), plus a relative share for the rounding
  // of large long doubles.
  const long double tolerance = 0.5L * std::pow(10.0L, -decimals) + std::fabs(value) * 1e-18L;
  fuzz::expect(std::fabs(back - value) <= tolerance, "formatFixed moves the value: " + text + " -> " + bare);

  if (pc::fitsReal48(value)) {
    const pc::Real48 stored = value;
    const long double s = stored;
    fuzz::expect(std::fabs(s - value) <= std::fabs(value) * 0x1p-39L || std::fabs(value) < 0x1p-127L,
                 "a Real48 is not the nearest value: " + text);
    fuzz::expect(static_cast<long double>(pc::Real48::fromBytes(stored.bytes())) == s, "Real48 bytes do not read back");
  }
  return 0;
}
