// The key script notation of the headless backend.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/headless/keyscript.h"

namespace {

// The script's items by name: keys as keyName, others as "mouse x,y b", "wait n", "dump".
std::string items(const char* script) {
  pc::KeyScript s = pc::parseKeyScript(script);
  // A fault replaces the whole listing, so a faulty script yields its error text alone, even when
  // items before the fault were good.
  if (!s.error.empty()) return "error: " + s.error;
  std::string out;
  for (const auto& item : s.items) {
    if (!out.empty()) out += ' ';
    switch (item.kind) {
      case pc::ScriptItem::Kind::kKey:
        out += pc::keyName(item.key);
        // Extended keys show their scan code beside the name: F2 gives "F2=0,60", while a plain
        // character such as 'a' gets no number.
        if (item.key.extended()) out += "=0," + std::to_string(item.key.scan);
        break;
      // Positions are pixels from 0, although <Mouse> and <Click> take text cells from 1, each 8
      // pixels wide and high: <Mouse 10,5> gives (10-1)*8 = 72 and (5-1)*8 = 32. Buttons add up as
      // bits, so LR is 1 + 2 = 3.
      case pc::ScriptItem::Kind::kMouse:
        out += "mouse " + std::to_string(item.mouse.x) + "," + std::to_string(item.mouse.y) + " b" +
               std::to_string(item.mouse.buttons);
        break;
      case pc::ScriptItem::Kind::kWait: out += "wait " + std::to_string(item.waitMs); break;
      case pc::ScriptItem::Kind::kDump: out += "dump"; break;
    }
  }
  return out;
}

struct Case {
  const char* script;
  const char* expected;
};

// A mismatch does not stop the loop; the script printed with it tells which row failed.
void expectItems(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(items(c.script), c.expected) << "script " << c.script;
}

// Names match in either case, and '+' joins a modifier as '-' does. A doubled '<' types one '<'
// and leaves the rest as text, so "<<F2>" is four characters. Line ends type nothing. <Click>
// makes two items, a press and a release, while <Pointer> takes pixels unscaled.
TEST(KeyScript, NamesAndTextBecomeItems) {
  expectItems({
      {"ab <Enter>", "'a' 'b' ' ' Enter"},
      {"<F2><Shift-F2><Ctrl-F2><Alt-F2>", "F2=0,60 Shift-F2=0,85 Ctrl-F2=0,95 Alt-F2=0,105"},
      {"<F1><Alt-F10><Shift-F11><Ctrl-F11><Alt-F12>",
       "F1=0,59 Alt-F10=0,113 Shift-F11=0,135 Ctrl-F11=0,137 Alt-F12=0,140"},
      {"<alt+f2><ALT-x><Alt-X>", "Alt-F2=0,105 Alt-X=0,45 Alt-X=0,45"},
      {"<Ctrl-End><Ctrl-Left><Ctrl+Home>", "Ctrl-End=0,117 Ctrl-Left=0,115 Ctrl-Home=0,119"},
      {"<Esc><Tab><Shift-Tab><BS><Backspace>", "Esc Tab Shift-Tab=0,15 BS BS"},
      {"<Ctrl-Y><ctrl-c><Space>", "Ctrl-Y Ctrl-C ' '"},
      {"<Alt><alt-x>", "Alt=0,56 Alt-X=0,45"},
      {"<<F2>", "'<' 'F' '2' '>'"},
      {"äß\t", "#132 #225 Tab"},
      {"<#200><#27><0,133>", "#200 Esc F11=0,133"},
      {"x\r\ny\n", "'x' 'y'"},
      {"<Mouse 10,5><Mouse 1,25,LR><Click 80,1>", "mouse 72,32 b0 mouse 0,192 b3 mouse 632,0 b1 mouse 632,0 b0"},
      {"<Pointer 999,699><pointer 0,0,L>", "mouse 999,699 b0 mouse 0,0 b1"},
      {"<Wait 500><Dump>", "wait 500 dump"},
      {"", ""},
  });
}

// Offsets count from 0 and point at the start of the faulty item: in "ab<F13>" that is 2. Parsing
// reports the first fault only, as "<#0><#256>" shows.
TEST(KeyScript, FaultsAreRefusedWithTheirOffset) {
  expectItems({
      {"ab<F13>", "error: key script, offset 2: unknown item <F13>"},
      {"<Enter", "error: key script, offset 0: '<' without '>'"},
      {"<Mouse 81,1>", "error: key script, offset 0: unknown item <Mouse 81,1>"},
      {"<Mouse 1,1,X>", "error: key script, offset 0: unknown item <Mouse 1,1,X>"},
      {"<Click 1,1,L>", "error: key script, offset 0: unknown item <Click 1,1,L>"},
      {"<Pointer -1,0>", "error: key script, offset 0: unknown item <Pointer -1,0>"},
      {"<Pointer 0,32768>", "error: key script, offset 0: unknown item <Pointer 0,32768>"},
      {"<Wait -5>", "error: key script, offset 0: unknown item <Wait -5>"},
      {"<#0><#256>", "error: key script, offset 0: unknown item <#0>"},
      {"<Hyper-A>", "error: key script, offset 0: unknown item <Hyper-A>"},
      {"<Alt-!>", "error: key script, offset 0: unknown item <Alt-!>"},
      {"<>", "error: key script, offset 0: unknown item <>"},
      {"x€", "error: key script, offset 1: character not in code page 437"},
      {"x\xC3", "error: key script, offset 1: bad UTF-8"},
      {"\x01", "error: key script, offset 0: character not in code page 437"},
  });
}

}  // namespace
