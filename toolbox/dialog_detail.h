// Inside the kit's dialogs and boxes: an input line, a row of buttons, a text shown by
// its tail, the dialog's window and the cursor put back at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/keyboard.h"
#include "platform/core/textscreen.h"
#include "toolbox/input.h"
#include "toolbox/screen.h"
#include "toolbox/window.h"

namespace toolbox {

// One line of text input in code page 437: the text, the cursor in it, and the first
// character shown. Printable characters insert (digits only, when so set, up to
// maxLength characters), Backspace and Del delete, Left, Right, Home and End move.
//
// A proposed text is shown selected (SelectAll), as input lines commonly do: the first
// typed character replaces it, Del removes it, and Backspace and the cursor keys keep it
// for editing.
struct LineEdit {
  std::string text;
  std::size_t cursor = 0;
  std::size_t first = 0;
  bool selected = false;
  bool digitsOnly = false;
  std::size_t maxLength = std::string::npos;

  // A new text, the cursor after its end, not selected.
  void Set(std::string_view t);
  // The whole text selected (when there is one).
  void SelectAll() { selected = !text.empty(); }
  // True when the key was an editing key (taken, whether or not it changed anything).
  bool Key(pc::PcKey key);
  // Shows `width` cells from screen (col, row) in `attr`, scrolled so that the cursor
  // shows; when `focused` the text cursor stands there, and a selected text is shown in
  // `selectedAttr`.
  void Draw(int col, int row, int width, std::uint8_t attr, bool focused, std::uint8_t selectedAttr = 0);
};

// Buttons on one screen row, `gap` blanks apart, centred over `width` cells from `left`.
struct ButtonRow {
  std::vector<std::string> labels;
  std::vector<int> cols;
  int row = 1;

  static ButtonRow Centred(std::vector<std::string> labels, int left, int width, int row, int gap = 3);
  // The width the labels take with their gaps.
  static int WidthOf(const std::vector<std::string>& labels, int gap = 3);
  // The focused button (the one Enter takes; -1: none) in Look::focusButton, the others
  // in Look::button.
  void Draw(const Look& look, int focus) const;
  // The button at a screen cell, or -1.
  int Hit(int col, int row) const;
};

// What a dialog's standard keys and buttons ask for.
enum class Answer { kNone, kOk, kTest, kCancel, kHelp };

// The buttons " OK ", " Test " (when asked for), " Abbruch " and " Hilfe " on screen row
// `row`, centred over `width` cells from `left`.
ButtonRow DialogButtons(int left, int width, int row, bool test = false);
// Enter is Ok, Esc Cancel, F1 Help, a click on a button its answer; anything else None.
Answer AnswerOf(const Input& in, const ButtonRow& buttons);

// `text` in at most `width` cells: whole when it fits, else "..." and its tail.
std::string TailText(std::string_view text, std::size_t width);

// A dialog's window, width x height centred on the screen, in the box colours and the
// box frame of `look` (its shadow when look.shadow), the title centred in the frame with
// a blank on either side and cut to fit. Not shown yet.
Window DialogWindow(const Look& look, int width, int height, std::string_view title);

// Puts the text cursor's shape and place back as they were when it was made.
class CursorKeeper {
 public:
  CursorKeeper();
  ~CursorKeeper();
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;

 private:
  pc::CursorShape shape_;
  int col_, row_;
};

}  // namespace toolbox
