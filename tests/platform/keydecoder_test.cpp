// Terminal bytes and elapsed time in, PC keys out.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/text/terminal/keydecoder.h"

namespace {

using pc::Decoded;

// Every event in `bytes`, by name ("Alt-F2 0,105", "'a' 97", "mouse 10,5 b0"), and
// "(more)" when the decoder waits for more.
std::string decodeAll(std::string bytes, int elapsedMs) {
  std::string out;
  while (!bytes.empty()) {
    Decoded d = pc::decodeInput(bytes, elapsedMs);
    if (d.kind == Decoded::Kind::kNeedMore) {
      out += "(more)";
      break;
    }
    if (d.used == 0 || d.used > bytes.size()) return "bad length";
    bytes.erase(0, d.used);
    if (!out.empty()) out += ' ';
    if (d.kind == Decoded::Kind::kNothing) {
      out += "-";
    } else if (d.kind == Decoded::Kind::kModifier) {
      out += std::string(d.leftAlt ? "Alt" : "modifier") + (d.released ? " up" : " down");
    } else if (d.kind == Decoded::Kind::kMouse) {
      const auto& m = d.mouse;
      out += "mouse " + std::to_string(m.col) + "," + std::to_string(m.row) + " b" + std::to_string(m.button) +
             (m.release ? " up" : "") + (m.motion ? " move" : "") + (m.wheel ? " wheel" : "");
    } else {
      out +=
          pc::keyName(d.key) + " " + (d.key.extended() ? "0," + std::to_string(d.key.scan) : std::to_string(d.key.ch));
    }
  }
  return out;
}

struct Case {
  const char* bytes;
  int elapsedMs;
  const char* expected;
};

constexpr int kLate = pc::kEscTimeoutMs;

const Case kCases[] = {
    // xterm function keys with each modifier
    {"\x1bOP", 0, "F1 0,59"},
    {"\x1bOS", 0, "F4 0,62"},
    {"\x1b[15~", 0, "F5 0,63"},
    {"\x1b[21~", 0, "F10 0,68"},
    {"\x1b[1;2Q", 0, "Shift-F2 0,85"},
    {"\x1b[15;2~", 0, "Shift-F5 0,88"},
    {"\x1b[21;2~", 0, "Shift-F10 0,93"},
    {"\x1b[1;5P", 0, "Ctrl-F1 0,94"},
    {"\x1b[20;5~", 0, "Ctrl-F9 0,102"},
    {"\x1b[1;3Q", 0, "Alt-F2 0,105"},
    {"\x1b[21;3~", 0, "Alt-F10 0,113"},
    {"\x1b[1;7Q", 0, "Alt-F2 0,105"},  // Ctrl+Alt: Alt ranks first
    {"\x1b[23~", 0, "F11 0,133"},
    {"\x1b[24;2~", 0, "Shift-F12 0,136"},
    // the Linux console
    {"\x1b[[A", 0, "F1 0,59"},
    {"\x1b[[E", 0, "F5 0,63"},
    {"\x1b[17~", 0, "F6 0,64"},
    {"\x1b[25~", 0, "Shift-F3 0,86"},
    {"\x1b[34~", 0, "Shift-F10 0,93"},
    {"\x1b[1~", 0, "Home 0,71"},
    {"\x1b[4~", 0, "End 0,79"},
    {"\x1b[[F", 0, "-"},
    // the cursor block
    {"\x1b[A\x1b[B\x1b[C\x1b[D", 0, "Up 0,72 Down 0,80 Right 0,77 Left 0,75"},
    {"\x1bOA\x1bOH\x1bOF", 0, "Up 0,72 Home 0,71 End 0,79"},
    {"\x1b[H\x1b[F\x1b[2~\x1b[3~\x1b[5~\x1b[6~", 0, "Home 0,71 End 0,79 Ins 0,82 Del 0,83 PgUp 0,73 PgDn 0,81"},
    {"\x1b[1;5D\x1b[1;5C", 0, "Ctrl-Left 0,115 Ctrl-Right 0,116"},
    {"\x1b[1;5F\x1b[4;5~\x1b[1;5H", 0, "Ctrl-End 0,117 Ctrl-End 0,117 Ctrl-Home 0,119"},
    {"\x1b[5;5~\x1b[6;5~", 0, "Ctrl-PgUp 0,132 Ctrl-PgDn 0,118"},
    {"\x1b[1;2A", 0, "Up 0,72"},
    {"\x1b[Z", 0, "Shift-Tab 0,15"},
    // Alt by Esc prefix
    {"\x1bx", 0, "Alt-X 0,45"},
    {"\x1bQ", 0, "Alt-Q 0,16"},
    {"\x1b"
     "1\x1b"
     "0\x1b-",
     0, "Alt-1 0,120 Alt-0 0,129 Alt-- 0,130"},
    {"\x1b\x1bOQ", 0, "Alt-F2 0,105"},
    {"\x1b\x1b[15~", 0, "Alt-F5 0,108"},
    {"\x1b\x1b[D", 0, "Alt-Left 0,155"},
    {"\x1b\x7f", 0, "Alt-BS 0,14"},
    {"\x1b\r", 0, "Alt-Enter 0,28"},
    {"\x1b!", 0, "Esc 27 '!' 33"},  // no Alt code: Esc, then the character
    {"\x1b\xC3\xA4", 0, "Esc 27 #132 132"},
    {"\x1b\xFF", 0, "Esc 27 -"},
    // Esc alone, and its timeout
    {"\x1b", 0, "(more)"},
    {"\x1b", kLate, "Esc 27"},
    {"\x1b\x1b", kLate, "Esc 27 Esc 27"},
    {"\x1b\x1b", 0, "(more)"},  // perhaps ESC before a sequence
    {"\x1bO", 0, "(more)"},
    {"\x1bO", kLate, "Alt-O 0,24"},
    // plain bytes
    {"\x7f\x08\r\t", 0, "BS 8 BS 8 Enter 13 Tab 9"},
    {"\x03\x11\x13\x16\x19\x1a", 0, "Ctrl-C 3 Ctrl-Q 17 Ctrl-S 19 Ctrl-V 22 Ctrl-Y 25 Ctrl-Z 26"},
    {"aZ ~", 0, "'a' 97 'Z' 90 ' ' 32 '~' 126"},
    // UTF-8 to code page 437
    {"ä", 0, "#132 132"},
    {"öüÄÖÜß", 0, "#148 148 #129 129 #142 142 #153 153 #154 154 #225 225"},
    {"\xC3", 0, "(more)"},
    {"\xC3", kLate, "-"},
    {"€x", 0, "- 'x' 120"},  // no such character in code page 437
    {"\xFF\xC3(", 0, "- - '(' 40"},
    {"\xE0\x80\x80", 0, "- - -"},  // overlong form
    // broken, truncated and unknown sequences
    {"\x1b[15", 0, "(more)"},
    {"\x1b[15", kLate, "-"},
    {"\x1b[1;5", kLate, "-"},
    {"\x1b[", kLate, "-"},
    {"\x1b[99~x", 0, "- 'x' 120"},
    {"\x1b[?1;2c\x1b[15~", 0, "- F5 0,63"},  // a terminal reply is eaten
    {"\x1b[12\x01", 0, "- Ctrl-A 1"},        // broken off: the odd byte counts again
    {"\x1b[1;99999999999999999X", 0, "-"},
    {"\x1bO5", kLate, "-"},
    {"\x1bOz", 0, "-"},
    // the keyboard enhancement: every key as CSI code ; modifiers:event ; text u
    {"\x1b[97;;97u\x1b[97;2;65u\x1b[32;;32u", 0, "'a' 97 'A' 65 ' ' 32"},
    {"\x1b[228;;228u\x1b[0;;252u\x1b[8364;;8364u", 0, "#132 132 #129 129 -"},  // ä, ü by text alone, € none
    {"\x1b[97u\x1b[49u", 0, "'a' 97 '1' 49"},                                  // no text: the key's own
    {"\x1b[97;1:3u\x1b[13;1:3u\x1b[1;1:3A\x1b[15;1:3~", 0, "- - - -"},         // releases
    {"\x1b[97;1:2;97u", 0, "'a' 97"},                                          // a repeat types again
    {"\x1b[27u\x1b[13u\x1b[9u\x1b[127u\x1b[9;2u", 0, "Esc 27 Enter 13 Tab 9 BS 8 Shift-Tab 0,15"},
    {"\x1b[13;3u\x1b[127;3u", 0, "Alt-Enter 0,28 Alt-BS 0,14"},
    {"\x1b[120;3u\x1b[49;3u\x1b[46;3u", 0, "Alt-X 0,45 Alt-1 0,120 -"},
    {"\x1b[121;5u\x1b[32;5u\x1b[91;5u\x1b[49;5u", 0, "Ctrl-Y 25 0,3 0,3 Esc 27 -"},
    {"\x1b[120;131u", 0, "Alt-X 0,45"},  // with Num Lock on
    {"\x1b[57414u\x1b[57417u\x1b[57426;5u\x1b[57400;129;49u", 0, "Enter 13 Left 0,75 Ctrl-Del 0,147 '1' 49"},
    {"\x1b[1;1:1P\x1b[13;5:2~\x1b[1;3:1D", 0, "F1 0,59 Ctrl-F3 0,96 Alt-Left 0,155"},
    {"\x1b[57443;3u\x1b[57443;1:3u", 0, "Alt down Alt up"},
    {"\x1b[57443;3:2u\x1b[57449;3u\x1b[57449;1:3u\x1b[57441;2u\x1b[57441;1:3u", 0,
     "Alt down modifier down - modifier down -"},
    {"\x1b[57376u\x1b[57428u\x1b[?27u", 0, "- - -"},  // F13, a media key, the flags' reply
    {"\x1b[97;;1114111u\x1b[97;;31u", 0, "- -"},
    // mouse reports
    {"\x1b[<0;10;5M\x1b[<0;12;5M\x1b[<0;12;5m", 0, "mouse 10,5 b0 mouse 12,5 b0 mouse 12,5 b0 up"},
    {"\x1b[<34;3;4M", 0, "mouse 3,4 b2 move"},
    {"\x1b[<64;1;1M", 0, "mouse 1,1 b0 wheel"},
    {"\x1b[M !!\x1b[M#\"#", 0, "mouse 1,1 b0 mouse 2,3 b3 up"},
    {"\x1b[M !", 0, "(more)"},
    {"\x1b[M !", kLate, "-"},
};

TEST(KeyDecoder, TableOfSequences) {
  for (const Case& c : kCases) {
    std::string bytes = c.bytes;
    EXPECT_EQ(decodeAll(bytes, c.elapsedMs), c.expected)
        << "bytes " << testing::PrintToString(bytes) << " after " << c.elapsedMs << " ms";
  }
  EXPECT_EQ(decodeAll(std::string("\0", 1), 0), "0,3 0,3");  // Ctrl-@
}

// F1-F10 with each modifier as xterm sends them, and the plain and shifted ones of the
// Linux console (its Ctrl and Alt function keys are the console's own).
TEST(KeyDecoder, EveryFunctionKeyWithEveryModifier) {
  const std::array<std::string, 10> xterm = {"P", "Q", "R", "S", "15", "17", "18", "19", "20", "21"};
  struct Mod {
    int param;
    int firstScan;
  };
  const Mod mods[] = {{1, pc::kScanF1}, {2, pc::kScanShiftF1}, {5, pc::kScanCtrlF1}, {3, pc::kScanAltF1}};
  auto expectKey = [](const std::string& seq, int scan) {
    Decoded d = pc::decodeInput(seq, 0);
    EXPECT_EQ(d.used, seq.size()) << testing::PrintToString(seq);
    EXPECT_EQ(d.key, pc::extKey(std::uint8_t(scan))) << testing::PrintToString(seq) << " gave " << pc::keyName(d.key);
  };
  for (int f = 0; f < 10; ++f) {
    for (const Mod& m : mods) {
      const std::string mod = m.param == 1 ? "" : ";" + std::to_string(m.param);
      const std::string& k = xterm.at(std::size_t(f));
      std::string seq = f >= 4 ? "\x1b[" + k + mod + "~" : m.param == 1 ? "\x1bO" + k : "\x1b[1" + mod + k;
      expectKey(seq, m.firstScan + f);
    }
  }
  const std::array<std::string, 10> linuxPlain = {"[[A",  "[[B",  "[[C",  "[[D",  "[[E",
                                                  "[17~", "[18~", "[19~", "[20~", "[21~"};
  const std::array<std::string, 8> linuxShifted = {"[25~", "[26~", "[28~", "[29~",
                                                   "[31~", "[32~", "[33~", "[34~"};  // F3..F10
  for (std::size_t f = 0; f < linuxPlain.size(); ++f) expectKey("\x1b" + linuxPlain.at(f), pc::kScanF1 + int(f));
  for (std::size_t f = 0; f < linuxShifted.size(); ++f)
    expectKey("\x1b" + linuxShifted.at(f), pc::kScanShiftF1 + 2 + int(f));
}

// The left Alt key pressed and released alone is one lone Alt; anything but pointer
// motion between the two, and the right Alt key, are none.
TEST(KeyDecoder, LoneAltIsAPressAndReleaseWithNothingBetween) {
  const std::string down = "\x1b[57443;3u", up = "\x1b[57443;1:3u", repeat = "\x1b[57443;3:2u";
  const struct {
    std::string bytes;
    int lone;
  } cases[] = {
      {down + up, 1},
      {down + repeat + repeat + up, 1},
      {down + "\x1b[<35;10;5M" + up, 1},  // the pointer moved meanwhile
      {down + up + down + up, 2},
      {up, 0},
      {down + "\x1b[102;3u\x1b[102;3:3u" + up, 0},      // Alt+F
      {down + "\x1b[<0;10;5M" + up, 0},                 // a click
      {down + "\x1b[57442;7u\x1b[57442;3:3u" + up, 0},  // Ctrl too
      {"\x1b[57449;3u\x1b[57449;1:3u", 0},              // the right Alt key (AltGr)
      {"\x1b[1;3A" + up, 0},
  };
  for (const auto& c : cases) {
    pc::LoneAlt alt;
    int lone = 0;
    std::string rest = c.bytes;
    while (!rest.empty()) {
      const Decoded d = pc::decodeInput(rest, 0);
      ASSERT_NE(d.kind, Decoded::Kind::kNeedMore) << testing::PrintToString(c.bytes);
      rest.erase(0, d.used);
      lone += alt.completedBy(d) ? 1 : 0;
    }
    EXPECT_EQ(lone, c.lone) << testing::PrintToString(c.bytes);
  }
  EXPECT_EQ(pc::keyName(pc::extKey(pc::kScanAlt)), "Alt");
}

TEST(KeyDecoder, MouseReportsKeepTheHeldButtons) {
  auto report = [](int button, bool release, bool motion) {
    pc::MouseReport r;
    r.button = button;
    r.release = release;
    r.motion = motion;
    return r;
  };
  int held = pc::heldButtonsAfter(0, report(0, false, false));
  EXPECT_EQ(held, pc::kLeftButton);
  held = pc::heldButtonsAfter(held, report(2, false, false));
  EXPECT_EQ(held, pc::kLeftButton | pc::kRightButton);
  held = pc::heldButtonsAfter(held, report(3, false, true));  // motion with nothing new
  EXPECT_EQ(held, pc::kLeftButton | pc::kRightButton);
  held = pc::heldButtonsAfter(held, report(0, true, false));
  EXPECT_EQ(held, pc::kRightButton);
  EXPECT_EQ(pc::heldButtonsAfter(held, report(3, true, false)), 0);  // X10 release: all
}

// Random bytes, rich in the bytes sequences are made of: every call takes at least one
// byte and never more than given, and after the timeout nothing is left waiting.
TEST(KeyDecoder, RandomBytesAreAlwaysConsumed) {
  std::mt19937 rng(12345);
  const std::string alphabet = "\x1b\x1b\x1b[[O;:<~M0123456789ABCDPQZmuz\x7f\xc3\xa4\xe2\x82\xff\x80 a";
  for (int run = 0; run < 20000; ++run) {
    std::string bytes;
    int len = int(rng() % 24);
    for (int i = 0; i < len; ++i) bytes += (rng() % 8 == 0) ? char(rng() % 256) : alphabet[rng() % alphabet.size()];
    for (int elapsed : {0, kLate}) {
      std::string rest = bytes;
      while (!rest.empty()) {
        Decoded d = pc::decodeInput(rest, elapsed);
        if (d.kind == Decoded::Kind::kNeedMore) {
          ASSERT_EQ(elapsed, 0) << testing::PrintToString(bytes);
          break;
        }
        ASSERT_GT(d.used, 0u) << testing::PrintToString(bytes);
        ASSERT_LE(d.used, rest.size()) << testing::PrintToString(bytes);
        rest.erase(0, d.used);
      }
    }
  }
}

}  // namespace
