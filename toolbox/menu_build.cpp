// The menu bar's menus: building them, their states, the bar on row 1.
#include <algorithm>

#include "toolbox/menu.h"
#include "toolbox/menu_detail.h"

namespace toolbox {

namespace {

// Keeps the list of menus and their states, and redraws the bar when a change shows in it. The row
// beneath is saved when the bar first appears and put back when it goes, so showing and removing
// must stay paired through the shown flag.
constexpr std::size_t kMaxTitle = 40;
constexpr std::size_t kMaxHelp = 80;

// Copies the record's views into strings the bar owns, so the caller's text need not outlive the
// call. The cut counts the '#'.
MenuItem itemOf(const MenuRecord& r) {
  return MenuItem{r.id, std::string(r.title.substr(0, kMaxTitle)), std::string(r.help.substr(0, kMaxHelp))};
}

bool apply(bool& state, Switch s) {
  switch (s) {
    case Switch::Off: state = false; break;
    case Switch::On: state = true; break;
    case Switch::Toggle: state = !state; break;
    case Switch::Query: break;
  }
  return state;
}

}  // namespace

std::string MenuHelpKey(std::int16_t id) { return "m." + std::to_string(id); }

MenuBar::~MenuBar() { Deactivate(); }

bool MenuBar::AddMenu(std::span<const MenuRecord> records) {
  // Records after the first end mark are ignored.
  const auto end = std::find_if(records.begin(), records.end(), [](const MenuRecord& r) { return r.id == kMenuEnd; });
  if (records.empty() || records.front().id == kMenuEnd || records.front().id == kMenuSeparator ||
      end == records.end()) {
    error_ = KitError::BadMenu;
    return false;
  }
  Menu menu{itemOf(records.front()), {}};
  for (auto r = records.begin() + 1; r != end; ++r) menu.items.push_back(itemOf(*r));
  menus_.push_back(std::move(menu));
  // The width is measured with the new menu in place, which is taken out again if the bar grows
  // too wide.
  if (BarWidth(menus_) > pc::kScreenCols) {
    menus_.pop_back();
    error_ = KitError::BadMenu;
    return false;
  }
  error_ = KitError::None;
  if (shown_) DrawBar(menus_, look_, -1);
  return true;
}

void MenuBar::Show() {
  // Saving again while shown would store the bar itself as the row beneath.
  if (!shown_) rowBeneath_ = pc::screen().saveRect(1, 1, pc::kScreenCols, 1);
  shown_ = true;
  DrawBar(menus_, look_, -1);
}

void MenuBar::Deactivate() {
  if (!shown_) return;
  pc::screen().restoreRect(rowBeneath_);
  shown_ = false;
}

void MenuBar::Remove() {
  Deactivate();
  menus_.clear();
}

MenuItem* MenuBar::find(int id) {
  // Separators share one id, so it names no single item. For other duplicates the first match
  // wins, a title before its own items.
  if (id != kMenuSeparator)
    for (Menu& m : menus_) {
      if (m.head.id == id) return &m.head;
      for (MenuItem& item : m.items)
        if (item.id == id) return &item;
    }
  error_ = KitError::UnknownId;
  return nullptr;
}

bool MenuBar::Option(int id, Switch s) {
  MenuItem* item = find(id);
  if (item == nullptr) return false;
  error_ = KitError::None;
  const bool on = apply(item->enabled, s);
  // A title's state shows in the bar.
  const bool title = std::any_of(menus_.begin(), menus_.end(), [&](const Menu& m) { return &m.head == item; });
  if (shown_ && title) DrawBar(menus_, look_, -1);
  return on;
}

bool MenuBar::Marker(int id, Switch s) {
  MenuItem* item = find(id);
  if (item == nullptr) return false;
  error_ = KitError::None;
  return apply(item->marked, s);
}

}  // namespace toolbox
