// Inside the menu bar: its layout and the loop of the open menus.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/menu.h"

namespace toolbox {

// A title or item text as shown (without its '#') and its hot letter's place in it
// (npos: none).
std::string ShownTitle(std::string_view title);
std::size_t HotIndex(std::string_view title);
// The hot letter, upper-cased (0: none).
char HotLetter(std::string_view title);

// The column of the blank before menu `index`'s title in the bar.
int TitleColumn(const std::vector<Menu>& menus, std::size_t index);
// The width a bar of these menus takes from column 1 (its last title's blank included).
int BarWidth(const std::vector<Menu>& menus);
// Draws the bar; `highlight` is the index of the highlighted title, or -1.
void DrawBar(const std::vector<Menu>& menus, const Look& look, int highlight);

// The rectangle of menu `index`'s pull-down (frame included).
struct PullDownPlace {
  int col = 1, row = 2, width = 3, height = 3;
};
PullDownPlace PlacePullDown(const std::vector<Menu>& menus, std::size_t index);
// Draws the pull-down's items inside its frame; `highlight` is an item index, or -1.
void DrawPullDownItems(const Menu& menu, const Look& look, const PullDownPlace& place, int highlight);

// Where the open menus start.
struct MenuStart {
  int menu = 0;
  bool pullDown = false;
};

// What the open-menu loop works on.
struct MenuSession {
  std::vector<Menu>& menus;
  const Look& look;
  const std::function<void(const std::string&)>& helpHook;
  ClickTracker& clicks;
};

// Runs the open menus from `start` until they close; the chosen item's id, or 0.
int RunMenus(const MenuSession& session, MenuStart start);

}  // namespace toolbox
