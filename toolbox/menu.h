// The menu bar on row 1 with its pull-downs, and the event reader that drives them.
//
// Building: a menu is a list of records. The first is the menu's title in the bar, the
// rest its items; a record with id kMenuSeparator is a separator line, kMenuEnd ends
// the list. A title holds '#' before its hot letter (the '#' is not shown; at most 40
// characters are kept), the help text (at most 80) is shown on row 25 while the title or
// item is highlighted. Every item starts enabled and unmarked. Ids name titles and items
// across all menus and are not 0 (the event reader's "no choice"); hot letters are
// matched without regard to case.
//
// Screen: the bar fills row 1 in Look::menu, the titles from column 2, each with a blank
// on either side, in the order they were added. A pull-down opens below its title
// (shifted left when it would pass column 80): a frame in Look::menuFrame with the kit's
// shadow when Look::shadow is set; one row an item, a check mark (code page 437 char 251)
// before a marked item, a frame line with tees for a separator. The highlighted title or
// item is in Look::selected, disabled ones in Look::disabled, hot letters in Look::hot.
// While the menus are open the text cursor is off and row 25 shows the help text of the
// highlighted title or item in Look::status; when they close, row 25, the text cursor and
// every cell a pull-down covered are as they were before.
//
// Opening (ReadEvent, while the bar is shown and switched on):
//   F10, or Alt pressed and released alone (the key kScanAlt, from a terminal that
//   reports it)              the bar, its first title highlighted, no pull-down open
//   Alt + a title's hot letter   that menu's pull-down
//   a click on a title       that menu's pull-down
//   F1, while a menu with id kHelpMenuId exists: the help menu's pull-down
// In the open menus:
//   Left, Right              the next title to the left or right (wrapping); an open
//                            pull-down follows to the new title
//   Up, Down                 the previous or next enabled item (wrapping; separators and
//                            disabled items are skipped); in the bar they open the pull-down
//   Home, End                the first or last enabled item
//   Enter                    in the bar: opens the pull-down; on an item: chooses it
//   a hot letter             in the bar: opens that menu; in a pull-down: chooses that
//                            enabled item; Alt + a title's hot letter opens that menu
//   a click                  on a title: its pull-down; on an enabled item: chooses it;
//                            outside bar and pull-down: closes the menus
//   Esc                      closes the pull-down, then the bar
//   F1                       with a help hook set: calls it with the context key of the
//                            highlighted item (or title): "m." followed by its id in
//                            decimal ("m.101" for the item with id 101; never more than
//                            8 characters); the menus stay open
// Disabled titles cannot be opened and are passed over by Left and Right. Other keys in
// the open menus do nothing. The choice of an item closes the menus and comes back as a
// kEventMenu event with the item's id; menus closed without a choice give kEventNone.
//
// The kit's classic call names and their names here:
//   MnuEinrichten(bar, records)  MenuBar::AddMenu(records)
//   MnuAktivieren(bar)           MenuBar::Show()
//   MnuEntfernen(bar)            MenuBar::Remove()
//   menu bar on / off            MenuBar::SetOn(true / false)
//   deactivating the bar         MenuBar::Deactivate()
//   MnuOption(id, 1 | 0 | 2)     MenuBar::Option(id, Switch::On | Off | Toggle), query: Switch::Query
//   MnuMarker(id, 1 | 0 | 2)     MenuBar::Marker(id, Switch::On | Off | Toggle), query: Switch::Query
//   menu context help on         MenuBar::SetHelpHook(hook)
//   shadow flag, double frame    MenuBar::look().shadow, look().menuFrame
//   the event reader             MenuBar::ReadEvent()
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/textscreen.h"
#include "toolbox/input.h"
#include "toolbox/screen.h"
#include "toolbox/window.h"

namespace toolbox {

// One record of a menu: a title (the first record), an item, a separator or the end.
struct MenuRecord {
  std::int16_t id = 0;
  std::string_view title;  // '#' before the hot letter
  std::string_view help;   // shown on row 25 while highlighted
};

inline constexpr std::int16_t kMenuSeparator = -2;
inline constexpr std::int16_t kMenuEnd = -1;
// The help menu: F1 opens it while the bar holds it.
inline constexpr std::int16_t kHelpMenuId = 32000;

// Event types.
inline constexpr int kEventNone = 0;   // nothing was pending
inline constexpr int kEventClick = 1;  // a click of the left button that no menu took
inline constexpr int kEventKey = 8;    // a key that no menu took
inline constexpr int kEventMenu = 11;  // an item was chosen

// The event record.
struct Event {
  int type = kEventNone;
  int key = 0;       // kEventKey: the KeyCode (character, or 256 + scan code)
  int command = 0;   // kEventMenu: the chosen item's id
  int mouseCol = 0;  // the pointer's cell when the event was read
  int mouseRow = 0;
  int buttons = 0;          // buttons held then (pc::kLeftButton, pc::kRightButton)
  std::uint32_t ticks = 0;  // BIOS ticks (about 18.2 a second) when it was read
};

// How Option and Marker change a state.
enum class Switch { Off = 0, On = 1, Toggle = 2, Query = 3 };

// One title or item of a menu as the bar keeps it.
struct MenuItem {
  std::int16_t id = 0;
  std::string title;  // with its '#'
  std::string help;
  bool enabled = true;
  bool marked = false;
  bool separator() const { return id == kMenuSeparator; }
};

struct Menu {
  MenuItem head;  // the title in the bar
  std::vector<MenuItem> items;
};

// The context key the help hook is asked with: "m." + the id in decimal.
std::string MenuHelpKey(std::int16_t id);

// The menu bar: its menus, whether it is shown and switched on, its look and its help
// hook. The caller owns it; the event reader runs the open menus on it.
class MenuBar {
 public:
  MenuBar() = default;
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // MnuEinrichten: adds one menu at the right end of the bar. False, with error()
  // BadMenu and nothing added, when the records hold no title, miss the end record, or
  // the title would not fit on the bar. A shown bar is drawn again.
  bool AddMenu(std::span<const MenuRecord> records);

  // MnuAktivieren: draws the bar on row 1, saving the row beneath the first time; on a
  // shown bar it only draws it again (after the caller drew over it, or for new colours).
  void Show();
  // Takes the bar off row 1, putting back the row beneath; the menus stay.
  void Deactivate();
  // MnuEntfernen: Deactivate, then every menu is dropped.
  void Remove();
  // Menu bar on / off: while off, the event reader opens no menu and hands every key and
  // click to the caller; the bar stays as it is on the screen.
  void SetOn(bool on) { on_ = on; }
  bool on() const { return on_; }
  bool shown() const { return shown_; }

  // MnuOption: enables, disables or toggles the title or item `id`, or only asks; the
  // state afterwards. An id that no menu holds: false, and error() UnknownId.
  bool Option(int id, Switch s);
  // MnuMarker: the same for the check mark of an item.
  bool Marker(int id, Switch s);

  // Menu context help: F1 in the open menus calls `hook` with the context key of the
  // highlighted title or item (MenuHelpKey). An empty hook: F1 there does nothing.
  void SetHelpHook(std::function<void(const std::string& key)> hook) { helpHook_ = std::move(hook); }

  // The event reader: waits at most `waitMs` for input (pc::kWaitForInput: until some
  // comes), then gives kEventNone when there was none. A key or click that opens the menus runs them until
  // they close and gives kEventMenu with the chosen id, or kEventNone; such keys and
  // clicks never reach the caller. Every other key is a kEventKey, every other click a
  // kEventClick. The mouse fields and the time stamp are filled in every event.
  Event ReadEvent(int waitMs = kIdleWaitMs);

  Look& look() { return look_; }
  const Look& look() const { return look_; }
  KitError error() const { return error_; }
  const std::vector<Menu>& menus() const { return menus_; }

 private:
  MenuItem* find(int id);
  std::vector<Menu> menus_;
  Look look_;
  bool on_ = true;
  bool shown_ = false;
  pc::CellRect rowBeneath_;
  ClickTracker clicks_;
  std::function<void(const std::string&)> helpHook_;
  KitError error_ = KitError::None;
};

}  // namespace toolbox
