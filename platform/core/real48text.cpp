// Free-format reals read for 6-byte storage: a value the format cannot hold is refused
// as the reader refuses a text that is no number.
#include "platform/core/runerror.h"
#include "textio.h"

namespace pc {

Real48 TextReader::readReal48() {
  const long double value = readReal();
  if (fitsReal48(value)) return value;
  fail(kInvalidNumericFormat);
  return 0.0L;
}

}  // namespace pc
