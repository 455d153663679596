// The terminal key decoder over any bytes and elapsed time: it takes at least one byte
// for every event, never more than there are, asks for more only before the Esc
// timeout, and reports one of the four button states. (A report's cell may be anything
// the terminal sent: the mouse clamps the position it sets.)
#include <string_view>

#include "fuzz/support.h"
#include "platform/text/terminal/keydecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int elapsed = data[0] % 100;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  while (!bytes.empty()) {
    const pc::Decoded d = pc::decodeInput(bytes, elapsed);
    if (d.kind == pc::Decoded::Kind::kNeedMore) {
      fuzz::expect(elapsed < pc::kEscTimeoutMs, "the decoder asks for more after the timeout");
      fuzz::expect(d.used == 0, "the decoder takes bytes while asking for more");
      break;
    }
    fuzz::expect(d.used >= 1 && d.used <= bytes.size(), "the decoder takes no byte or too many");
    if (d.kind == pc::Decoded::Kind::kMouse)
      fuzz::expect(d.mouse.button >= 0 && d.mouse.button <= 3, "a mouse report of no button state");
    bytes.remove_prefix(d.used);
  }
  return 0;
}
