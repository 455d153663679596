// The event reader: keys and clicks for the caller, or the open menus run to a choice.
#include <optional>

#include "platform/core/clock.h"
#include "toolbox/menu.h"
#include "toolbox/menu_detail.h"

namespace toolbox {

namespace {

std::optional<std::size_t> menuWithId(const std::vector<Menu>& menus, std::int16_t id) {
  for (std::size_t i = 0; i < menus.size(); ++i)
    if (menus[i].head.id == id) return i;
  return std::nullopt;
}

// Where a key opens the menus, if it does.
std::optional<MenuStart> openedByKey(const std::vector<Menu>& menus, pc::PcKey key) {
  if (key == pc::fKey(10) || key == pc::extKey(pc::kScanAlt)) {  // F10, Alt alone
    for (std::size_t i = 0; i < menus.size(); ++i)
      if (menus[i].head.enabled) return MenuStart{int(i), false};
    return std::nullopt;
  }
  if (key == pc::extKey(pc::kScanF1)) {
    const auto help = menuWithId(menus, kHelpMenuId);
    if (help && menus[*help].head.enabled) return MenuStart{int(*help), true};
    return std::nullopt;
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    const char hot = HotLetter(menus[i].head.title);
    const pc::PcKey alt = pc::altKeyFor(std::uint8_t(hot));
    if (hot != 0 && alt.extended() && alt == key && menus[i].head.enabled) return MenuStart{int(i), true};
  }
  return std::nullopt;
}

// Where a click opens the menus, if it does: on an enabled title of the bar.
std::optional<MenuStart> openedByClick(const std::vector<Menu>& menus, int col, int row) {
  if (row != 1) return std::nullopt;
  for (std::size_t i = 0; i < menus.size(); ++i)
    if (col >= TitleColumn(menus, i) && col < TitleColumn(menus, i + 1) && menus[i].head.enabled)
      return MenuStart{int(i), true};
  return std::nullopt;
}

}  // namespace

Event MenuBar::ReadEvent(int waitMs) {
  Event e;
  const Input in = PollInput(clicks_, waitMs);
  const bool live = on_ && shown_;
  std::optional<MenuStart> start;
  if (in.kind == Input::Kind::Key) {
    if (live) start = openedByKey(menus_, in.key);
    e.type = kEventKey;
    e.key = KeyCode(in.key);
  } else if (in.kind == Input::Kind::Click) {
    if (live) start = openedByClick(menus_, in.col, in.row);
    e.type = kEventClick;
  }
  if (start) {
    e.key = 0;
    e.command = RunMenus(MenuSession{menus_, look_, helpHook_, clicks_}, *start);
    e.type = e.command != 0 ? kEventMenu : kEventNone;
  }
  const pc::MouseState mouse = start ? clicks_.last : in.mouse;
  e.mouseCol = mouse.x / 8 + 1;
  e.mouseRow = mouse.y / 8 + 1;
  e.buttons = mouse.buttons;
  e.ticks = std::uint32_t(pc::biosTicks());
  return e;
}

}  // namespace toolbox
