// Key scripts: what a test types, as readable text.
//
//   Plain text      types itself (UTF-8; each character must exist in code page 437).
//                   Line breaks in the script are layout only and type nothing.
//   <<              types '<'.
//   <Name>          a named key: Enter, Esc, Tab, BS (or Backspace), Space, F1..F12,
//                   Home, End, PgUp, PgDn, Up, Down, Left, Right, Ins, Del; Alt alone
//                   (pressed and released by itself).
//   <Mod-Name>      with Shift-, Ctrl- or Alt- (also written with '+'): <Shift-F2>,
//                   <Alt+F2>, <Ctrl-End>, <Shift-Tab>; Ctrl with a letter gives 1..26
//                   (<Ctrl-Y>), Alt with a letter, digit, '-' or '=' its Alt scan code
//                   (<Alt-X>).
//   <#n>            the character byte n (1..255);  <0,n>  the extended key with scan n.
//   <Mouse c,r>     the pointer to cell column c, row r, no button held;
//   <Mouse c,r,L>   ... with the left (L), right (R) or both (LR) buttons held;
//   <Click c,r>     left button pressed and released at that cell.
//   <Pointer x,y>   the pointer to virtual pixel (x, y), 0..32767, as the mouse counts on
//                   the graphics screen in the range the program set; <Pointer x,y,L>
//                   (R, LR) with buttons held.
//   <Wait ms>       the next item comes ms milliseconds later (virtual time).
//   <Dump>          writes a screen dump when the script reaches it.
//
// Names are case-insensitive. A script that does not parse is refused as a whole, with
// the offset and a description of the first fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"

namespace pc {

struct ScriptItem {
  enum class Kind { kKey, kMouse, kWait, kDump } kind = Kind::kKey;
  PcKey key;
  MouseState mouse;  // virtual pixels, 8 to a cell
  int waitMs = 0;
};

struct KeyScript {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the script parsed
};

KeyScript parseKeyScript(std::string_view text);

}  // namespace pc
