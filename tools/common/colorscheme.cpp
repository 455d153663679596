// Colour schemes: the active table, chosen by the display adapter.
#include "tools/common/tools.h"

#include "platform/core/adapter.h"

namespace tools {

bool DetectHercules() {
  return pc::detectAdapter(pc::adapterFromEnvironment(), pc::graphicsBackendFromEnvironment()).driver == pc::kHercMono;
}

ToolScreen::ToolScreen(pc::TextScreen& screen, pc::Console& console) : scr_(screen), con_(console) {
  InitColorSchemes();
}

void ToolScreen::SetColorScheme(int scheme, bool blink) {
  // The modulo keeps the index inside the table: scheme 5 gives entry 1.
  const ColorScheme& c = active_.at(static_cast<std::uint8_t>(scheme) % active_.size());
  con_.textColor(c.fg + (blink ? 128 : 0));
  con_.textBackground(c.bg);
}

void ToolScreen::InitColorSchemes() {
  active_ = DetectHercules() ? kMonochromeSet : kColorSet;
  SetColorScheme(0, false);
}

}  // namespace tools
