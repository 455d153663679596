// The menu bar and the pull-downs on the screen.
#include <algorithm>

#include "toolbox/menu_detail.h"
#include "toolbox/screen.h"

namespace toolbox {

namespace {

// Works out where titles and pull-downs stand and draws them. Widths and columns are computed from
// the shown text, without the '#', so measuring and drawing agree. Each text is written whole and
// its hot letter is then written over it in its own colour.
constexpr std::uint8_t kCheckMark = 0xFB;
constexpr int kBarStart = 2;  // column of the first title's blank

// `shown` at (col, row) in `attr`, its hot letter (at `hot`) in `hotAttr`.
void writeWithHot(int col, int row, std::string_view shown, std::size_t hot, std::uint8_t attr, std::uint8_t hotAttr) {
  WriteText(col, row, shown, attr);
  // With no hot letter, npos fails this test and nothing is overwritten.
  if (hot < shown.size()) WriteText(col + int(hot), row, shown.substr(hot, 1), hotAttr);
}

// The hot letter's place in `title` shown after one leading cell.
std::size_t hotAfterOne(std::string_view title) {
  const std::size_t hot = HotIndex(title);
  // Adding 1 to npos would wrap to 0 and colour the leading cell.
  return hot == std::string_view::npos ? hot : hot + 1;
}

}  // namespace

std::string ShownTitle(std::string_view title) {
  std::string shown(title);
  if (const auto hash = shown.find('#'); hash != std::string::npos) shown.erase(hash, 1);
  return shown;
}

// Removing the '#' moves the letter after it into its place, so the index of the '#' serves for
// the shown text: "Da#tei" gives 2, the t of "Datei". A '#' at the very end marks no letter.
std::size_t HotIndex(std::string_view title) {
  const auto hash = title.find('#');
  return hash == std::string_view::npos || hash + 1 >= title.size() ? std::string_view::npos : hash;
}

char HotLetter(std::string_view title) {
  const std::size_t hot = HotIndex(title);
  return hot == std::string_view::npos ? 0 : UpperCase(title.substr(hot + 1, 1)).front();
}

// Each title takes its shown length plus two blanks: after a four-letter first title, the second
// starts at 2 + 4 + 2 = 8.
int TitleColumn(const std::vector<Menu>& menus, std::size_t index) {
  int col = kBarStart;
  for (std::size_t i = 0; i < index && i < menus.size(); ++i) col += int(ShownTitle(menus[i].head.title).size()) + 2;
  return col;
}

int BarWidth(const std::vector<Menu>& menus) { return TitleColumn(menus, menus.size()) - 1; }

void DrawBar(const std::vector<Menu>& menus, const Look& look, int highlight) {
  FillArea(1, 1, pc::kScreenCols, 1, ' ', look.menu);
  for (std::size_t i = 0; i < menus.size(); ++i) {
    const MenuItem& head = menus[i].head;
    const bool lit = int(i) == highlight;
    // Disabled goes before highlighted, so a disabled title never looks selected.
    const std::uint8_t attr = !head.enabled ? look.disabled : lit ? look.selected : look.menu;
    const std::uint8_t hotAttr = !head.enabled ? look.disabled : lit ? look.selectedHot : look.hot;
    writeWithHot(TitleColumn(menus, i), 1, " " + ShownTitle(head.title) + " ", hotAfterOne(head.title), attr, hotAttr);
  }
}

PullDownPlace PlacePullDown(const std::vector<Menu>& menus, std::size_t index) {
  const Menu& menu = menus.at(index);
  std::size_t widest = 0;
  for (const MenuItem& item : menu.items) widest = std::max(widest, ShownTitle(item.title).size());
  PullDownPlace p;
  // The 4 extra columns are two for the frame, one for the check mark and one blank at the right.
  p.width = std::min(int(widest) + 4, pc::kScreenCols);
  p.height = int(menu.items.size()) + 2;
  // On 80 columns, a pull-down 14 wide under a title at column 70 moves left to 80 - 14 + 1 = 67.
  p.col = std::clamp(TitleColumn(menus, index), 1, pc::kScreenCols - p.width + 1);
  return p;
}

void DrawPullDownItems(const Menu& menu, const Look& look, const PullDownPlace& place, int highlight) {
  const int inner = place.width - 2;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    const int row = place.row + 1 + int(i);
    if (item.separator()) {
      // Starts on the frame's own column and spans the full width, unlike item text, which stays
      // inside.
      DrawSeparator(place.col, row, place.width, look.menuFrame, look.menu);
      continue;
    }
    const bool lit = int(i) == highlight;
    const std::uint8_t attr = !item.enabled ? look.disabled : lit ? look.selected : look.menu;
    const std::uint8_t hotAttr = !item.enabled ? look.disabled : lit ? look.selectedHot : look.hot;
    std::string text(1, char(item.marked ? kCheckMark : ' '));
    text += ShownTitle(item.title);
    // Padding carries the item's colour across the row; a longer text is cut before the frame.
    text.resize(std::size_t(inner), ' ');
    writeWithHot(place.col + 1, row, text, hotAfterOne(item.title), attr, hotAttr);
  }
}

}  // namespace toolbox
