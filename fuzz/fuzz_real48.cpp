// The 6-byte real's bytes: every pattern reads as a value that stores back into the
// same pattern (a zero exponent byte is 0, whatever the other bytes hold).
#include <algorithm>

#include "fuzz/support.h"
#include "platform/core/real48.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pc::Real48Bytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  const pc::Real48 r = pc::Real48::fromBytes(bytes);
  pc::Real48Bytes expected = bytes;
  if (bytes[0] == 0) expected.fill(0);
  fuzz::expect(r.bytes() == expected, "the bytes of a Real48 do not come back");
  const long double v = r;
  fuzz::expect(pc::fitsReal48(v), "a stored Real48 does not fit a Real48");
  fuzz::expect(static_cast<long double>(pc::Real48(v)) == v, "storing a Real48's value changes it");
  return 0;
}
