// The open menus: the loop from the key or click that opened them until they close.
#include <optional>

#include "toolbox/menu_detail.h"
#include "toolbox/screen.h"

namespace toolbox {

namespace {

using pc::PcKey;

// The open menus' state; drawing reads it, the input handlers change it.
struct OpenMenus {
  explicit OpenMenus(const MenuSession& session) : s(session) {}
  // Held by reference, so the session has to outlive this object; in RunMenus it does.
  const MenuSession& s;
  int menu = 0;
  bool pullDown = false;
  int item = -1;  // highlighted item of the open pull-down, -1 none
  Window window;  // the open pull-down
  // Keeps its last value after close(), so it counts only while pullDown is true.
  PullDownPlace place;

  const Menu& current() const { return s.menus.at(std::size_t(menu)); }

  bool selectable(int i) const {
    const MenuItem& it = current().items.at(std::size_t(i));
    return !it.separator() && it.enabled;
  }
  // The next selectable item from `from` in direction `step`, wrapping; -1 when none.
  int nextItem(int from, int step) const {
    const int n = int(current().items.size());
    // When `from` is an index, k = n comes back to it, so a sole selectable item is found again.
    // With no items the loop does not run, and % n is not reached with n = 0.
    for (int k = 1; k <= n; ++k) {
      // % keeps the sign of a negative number, hence the + n: with n = 5, from = 0 and step = -1,
      // -1 % 5 is -1, and adding 5 gives the last index, 4.
      const int i = ((from + step * k) % n + n) % n;
      if (selectable(i)) return i;
    }
    return -1;
  }
  // The next enabled title from `menu` in direction `step`, wrapping (menu itself when none).
  int nextTitle(int step) const {
    const int n = int(s.menus.size());
    for (int k = 1; k <= n; ++k) {
      const int i = ((menu + step * k) % n + n) % n;
      if (s.menus.at(std::size_t(i)).head.enabled) return i;
    }
    return menu;
  }

  // Expects `menu` to be set already, as place and items come from it. The highlight starts on the
  // first selectable item, or at -1 when there is none; the pull-down is open all the same.
  void open() {
    close();
    place = PlacePullDown(s.menus, std::size_t(menu));
    window = Window(WindowLayout{place.col, place.row, place.width, place.height, s.look.shadow, s.look.menuFrame,
                                 s.look.menu, s.look.menu, ""});
    window.Activate();
    pullDown = true;
    item = nextItem(-1, 1);
  }
  void close() {
    window.Remove();
    pullDown = false;
    item = -1;
  }
  void switchTo(int m) {
    // Read before close(), which resets pullDown; otherwise a neighbour's pull-down would not open
    // after Left or Right.
    const bool wasOpen = pullDown;
    close();
    menu = m;
    if (wasOpen) open();
  }

  void draw() const {
    DrawBar(s.menus, s.look, menu);
    if (pullDown) DrawPullDownItems(current(), s.look, place, item);
    // WriteText changes just the cells its text covers, so the row is blanked first; a shorter
    // help text would leave the end of the longer one before it.
    ClearStatusRow(s.look.status);
    const MenuItem& lit = pullDown && item >= 0 ? current().items.at(std::size_t(item)) : current().head;
    WriteText(1, pc::kScreenRows, lit.help, s.look.status);
  }

  // The enabled title whose hot letter is `letter` (upper case), if any.
  std::optional<int> titleWithHot(char letter) const {
    for (std::size_t i = 0; i < s.menus.size(); ++i)
      if (s.menus[i].head.enabled && HotLetter(s.menus[i].head.title) == letter) return int(i);
    return std::nullopt;
  }
  std::optional<int> itemWithHot(char letter) const {
    for (std::size_t i = 0; i < current().items.size(); ++i)
      if (selectable(int(i)) && HotLetter(current().items[i].title) == letter) return int(i);
    return std::nullopt;
  }
  std::int16_t highlightedId() const {
    return pullDown && item >= 0 ? current().items.at(std::size_t(item)).id : current().head.id;
  }
};

// The letter whose Alt key `key` is (upper case), or 0.
char altLetter(PcKey key) {
  if (!key.extended()) return 0;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (pc::altKeyFor(std::uint8_t(c)) == key) return c;
  for (char c = '0'; c <= '9'; ++c)
    if (pc::altKeyFor(std::uint8_t(c)) == key) return c;
  return 0;
}

// Handles one key; the chosen id, 0 when the menus close without a choice, or nothing.
std::optional<int> onKey(OpenMenus& m, PcKey key) {
  constexpr int kClosed = 0;
  if (!key.extended()) {
    const char letter = UpperCase(std::string(1, char(key.ch))).front();
    // Esc goes back one level: the first closes the pull-down and keeps the bar active, the next
    // ends the loop with 0.
    if (key.ch == pc::kKeyEsc) {
      if (!m.pullDown) return kClosed;
      m.close();
    } else if (key.ch == pc::kKeyEnter) {
      if (!m.pullDown) m.open();
      else if (m.item >= 0) return m.current().items.at(std::size_t(m.item)).id;
    } else if (!m.pullDown) {
      if (auto t = m.titleWithHot(letter)) {
        m.menu = *t;
        m.open();
      }
    } else if (auto i = m.itemWithHot(letter)) {
      return m.current().items.at(std::size_t(*i)).id;
    }
    return std::nullopt;
  }
  switch (key.scan) {
    case pc::kScanLeft: m.switchTo(m.nextTitle(-1)); break;
    case pc::kScanRight: m.switchTo(m.nextTitle(1)); break;
    case pc::kScanDown:
      if (!m.pullDown) m.open();
      else m.item = m.nextItem(m.item, 1);
      break;
    case pc::kScanUp:
      // With nothing highlighted the search starts from 0, so that one step back is the last item.
      // From -1 it would begin one too early: with 5 items at index 3, not 4.
      if (!m.pullDown) m.open();
      else m.item = m.nextItem(m.item < 0 ? 0 : m.item, -1);
      break;
    case pc::kScanHome:
      if (m.pullDown) m.item = m.nextItem(-1, 1);
      break;
    case pc::kScanEnd:
      if (m.pullDown) m.item = m.nextItem(0, -1);
      break;
    case pc::kScanF1:
      if (m.s.helpHook) m.s.helpHook(MenuHelpKey(m.highlightedId()));
      break;
    default:
      // Alt letters pick a title in both states; open() first removes a pull-down that is still
      // showing.
      if (const char letter = altLetter(key); letter != 0)
        if (auto t = m.titleWithHot(letter)) {
          m.menu = *t;
          m.open();
        }
  }
  return std::nullopt;
}

// Returns what onKey returns: an id, 0 to close the menus, or nothing to go on.
std::optional<int> onClick(OpenMenus& m, int col, int row) {
  if (row == 1) {
    for (std::size_t i = 0; i < m.s.menus.size(); ++i) {
      // A title reaches up to the column before the next one. For the last title TitleColumn gets
      // an index one past the end, which it has to accept.
      const int left = TitleColumn(m.s.menus, i), right = TitleColumn(m.s.menus, i + 1) - 1;
      if (col < left || col > right || !m.s.menus[i].head.enabled) continue;
      // A click on the title already open changes nothing, so the highlighted item stays.
      if (int(i) != m.menu || !m.pullDown) {
        m.menu = int(i);
        m.open();
      }
    }
    return std::nullopt;
  }
  const PullDownPlace& p = m.place;
  const bool inside = m.pullDown && col >= p.col && col < p.col + p.width && row >= p.row && row < p.row + p.height;
  if (!inside) return 0;
  // The frame takes the first row: with p.row = 2, a click in row 3 is item 0.
  const int i = row - p.row - 1;
  // The index is checked before selectable(), whose at() throws outside the list. A click on the
  // frame, a separator or a disabled item leaves the menus open.
  if (col > p.col && col < p.col + p.width - 1 && i >= 0 && i < int(m.current().items.size()) && m.selectable(i))
    return m.current().items.at(std::size_t(i)).id;
  return std::nullopt;
}

}  // namespace

int RunMenus(const MenuSession& session, MenuStart start) {
  pc::TextScreen& screen = pc::screen();
  // The status row and the cursor shape are read before TextCursorOff and the first draw() change
  // them.
  const pc::CellRect statusRow = screen.saveRect(1, pc::kScreenRows, pc::kScreenCols, pc::kScreenRows);
  const pc::CursorShape cursor = screen.cursorShape();
  TextCursorOff();

  OpenMenus m(session);
  m.menu = start.menu;
  if (start.pullDown) m.open();
  std::optional<int> result;
  while (!result) {
    m.draw();
    const Input in = NextInput(session.clicks);
    result = in.kind == Input::Kind::Key ? onKey(m, in.key) : onClick(m, in.col, in.row);
  }

  m.close();
  // -1 is no title's index, so the bar is left without a highlighted title.
  DrawBar(session.menus, session.look, -1);
  screen.restoreRect(statusRow);
  screen.setCursorShape(cursor);
  return *result;
}

}  // namespace toolbox
