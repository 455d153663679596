// Key scripts: a script that does not parse is refused as a whole; one that parses
// gives keys, mouse steps within the virtual screen, and waits of no negative time.
#include <string_view>

#include "fuzz/support.h"
#include "platform/text/headless/keyscript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const pc::KeyScript s = pc::parseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!s.error.empty()) {
    fuzz::expect(s.items.empty(), "a refused script keeps items");
    return 0;
  }
  for (const pc::ScriptItem& item : s.items) {
    if (item.kind == pc::ScriptItem::Kind::kWait) fuzz::expect(item.waitMs >= 0, "a wait of negative time");
    if (item.kind == pc::ScriptItem::Kind::kMouse)
      fuzz::expect(item.mouse.x >= 0 && item.mouse.y >= 0 && item.mouse.x <= 32767 && item.mouse.y <= 32767,
                   "a mouse step outside the virtual screen");
  }
  return 0;
}
