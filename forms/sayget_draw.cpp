// Drawing: the screen layer, SAY texts and the value text of a GET.
#include <algorithm>
#include <string>
#include <type_traits>

#include "forms/sayget.h"
#include "forms/textconv.h"
#include "platform/text/console.h"
#include "platform/core/textscreen.h"

namespace forms {
namespace {

// A string, date or time value: its characters over blanks, the picture literals put
// in, cut to the width.
std::string stringValueText(const SayGetField& get, const std::string& value, int width) {
  // The value is laid over a fixed blank line, so a short value is already padded when the
  // literals go in and the width is cut.
  std::string text = Blanks(255) + ' ';
  text.replace(0, std::min(value.size(), std::size_t{255}), value.substr(0, 255));
  // Literals replace the characters at their positions and do not push them right: "12345" under
  // the picture "99/99" shows as "12/45".
  PutPictureLiterals(text, get.picture);
  text.resize(static_cast<std::size_t>(std::max(width, 0)));
  return text;
}

// The value text before the asterisk rule.
std::string rawValueText(const SayGetForm& s, const SayGetField& get, int width) {
  return std::visit(
      [&](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // The string alternative is held by value and the others as pointers. The final branch
        // takes every remaining pointer type as an integer, so a new non-integer type needs its
        // own branch before it.
        if constexpr (std::is_same_v<V, SayGetString>) return stringValueText(get, *v.text, width);
        else if constexpr (std::is_same_v<V, bool*>) return std::string(1, *v ? s.yesChar : s.noChar);
        else if constexpr (std::is_same_v<V, char*>) return std::string(1, *v);
        else if constexpr (std::is_same_v<V, pc::Real48*>) return RealToText(*v, width, get.decimals);
        else return IntegerToText(*v, width);
      },
      get.variable);
}

}  // namespace

void VideoWriteText(std::string_view text, int row, int col, std::uint8_t attr) {
  const pc::Console& con = pc::console();
  // Row and column count from 1 within the console window, and so does the window's own corner,
  // hence the minus 1: column 5 in a window starting at column 10 is screen column 14. The screen
  // call takes the column first.
  pc::screen().writeText(con.windowLeft() + col - 1, con.windowTop() + row - 1, text, attr);
}

void VideoSetAttr(int count, int row, int col, std::uint8_t attr) {
  const pc::Console& con = pc::console();
  pc::screen().setAttrs(con.windowLeft() + col - 1, con.windowTop() + row - 1, count, attr);
}

// The row here is a screen row, not one relative to the window.
pc::CellRect VideoSaveCells(int row) { return pc::screen().saveRect(1, row, pc::kScreenCols, row); }

void VideoRestoreCells(const pc::CellRect& cells) { pc::screen().restoreRect(cells); }

void SayText(const SayGetForm& form, int x, int y, std::string_view text) {
  // Row 0 is taken as row 1.
  if (y == 0) y = 1;
  VideoWriteText(text, y, x, form.sayColor);
  // One column stays free behind the text: five characters at column 10 fill 10 to 14, and the
  // cursor goes to 16.
  pc::console().gotoXY(x + static_cast<int>(text.size()) + 1, y);
}

std::string SayGetValueText(const SayGetForm& form, const SayGetField& get, int width) {
  std::string text = rawValueText(form, get, width);
  // Text that does not fit becomes asterisks, not a cut number that would look like a real value:
  // 12345 in width 3 gives "***". SayGetLoadBuffer recognises this form, so the two must agree.
  if (static_cast<int>(text.size()) > width) return RepeatChar('*', width);
  return text;
}

void SayGetShowField(SayGetForm& form, int index, bool asGet, bool active) {
  const std::vector<SayGetField>* gets = SayGetCurrentGets(form);
  // The index counts from 1, and one out of range draws nothing.
  if (gets == nullptr || index < 1 || index > static_cast<int>(gets->size())) return;
  const SayGetField& get = gets->at(static_cast<std::size_t>(index - 1));
  const std::string text = SayGetValueText(form, get, get.width);
  // Shown as a SAY, the value comes with its prompt and both use the SAY colour. Shown as a GET,
  // only the input area is drawn.
  if (!asGet) {
    if (!get.prompt.empty()) VideoWriteText(get.prompt, get.row, get.column, get.sayColor);
    VideoWriteText(text, get.row, get.inputStart, get.sayColor);
    return;
  }
  const std::uint8_t activeColor = form.activeColor;
  VideoWriteText(text, get.row, get.inputStart, active && activeColor != 0 ? activeColor : get.getColor);
}

}  // namespace forms
