// The status-line prompts answered by key scripts, and status texts that are too long.
#include <string>
#include <vector>

#include "plot/graph_detail.h"
#include "tests/plot/graph_fixture.h"

namespace {

using graphtest::GraphClosed;

// Puts the recorded tones into one line of text, so that a failed comparison shows the whole
// sequence. No tones give an empty string, and each tone ends in "; ", the last one too, which the
// wanted text has to repeat.
std::string tones(const std::vector<pc::ToneRecord>& list) {
  std::string s;
  for (const pc::ToneRecord& t : list)
    s += std::to_string(t.hz) + "Hz " + std::to_string(t.ms) + "ms at " + std::to_string(t.atMs) + "; ";
  return s;
}

class Prompt : public GraphClosed {
 protected:
  // The whole key script is handed over at opening, before a prompt asks for it. The tables below
  // call CPEXIT after each case so that the next ask can open again.
  void ask(const std::string& keys) {
    open("vga", keys);
    plot::CPMASK(2);
  }
};

TEST_F(Prompt, AskRealTable) {
  struct Case {
    const char* keys;
    bool result;
    long double value;
    bool tone;
  };
  const Case cases[] = {
      {"1.5e3<Enter>", true, 1500, false},
      {"1-2<Enter>", false, 0, true},
      {"<Esc>", false, 0, false},
      {"12<Esc>", false, 0, false},
      {"<Enter>", false, 0, false},
      {"1x5a<Enter>", true, 15, false},  // letters other than E are ignored
      {"12<BS>3<Enter>", true, 13, false},
      {"<BS><BS>7<Enter>", true, 7, false},
      {"-2.5E-1<Enter>", true, -0.25L, false},
      {"5<Ctrl-F8><Up><Enter>", true, 5, false},  // extended keys type nothing
      {".5<Enter>", false, 0, true},
      {"5.<Enter>", false, 0, true},
      {"1E<Enter>", false, 0, true},
      {"-<Enter>", false, 0, true},
      {"E5<Enter>", false, 0, true},
      {"1E99<Enter>", false, 0, true},  // beyond the range of a real
      {"1E-99<Enter>", true, 0, false},
  };
  for (const Case& c : cases) {
    ask(c.keys);
    // Starts at 99 to show that CPASKREAL writes the value even when it returns false: each
    // refused or abandoned answer below leaves 0.
    pc::Real48 value = 99;
    EXPECT_EQ(plot::CPASKREAL("Value: ", value), c.result) << c.keys;
    EXPECT_EQ(static_cast<long double>(value), c.value) << c.keys;
    // Text that is no number is answered with two tones, the second starting 100 ms after the
    // first has ended (0 + 50 + 100 = 150). Esc and an empty answer also return false, but
    // silently.
    const std::string want = c.tone ? "1000Hz 50ms at 0; 1000Hz 100ms at 150; " : "";
    EXPECT_EQ(tones(backend().tones()), want) << c.keys;
    plot::CPEXIT();
  }
}

TEST_F(Prompt, AskStringTable) {
  struct Case {
    const char* keys;
    std::string answer;
  };
  // Esc drops what was typed and returns the single character \x1b, so a caller can tell it from
  // an empty answer. Home and Del neither move nor erase: "ab<BS>c" is still "ac" after them.
  const Case cases[] = {
      {"abc<Esc>", "\x1b"},
      {"<Enter>", ""},
      {"<Up>a<Enter>", "a"},
      {"ab<BS>c<Home><Del><Enter>", "ac"},
      {"Data/A B.plt<Enter>", "Data/A B.plt"},
      {"x<Tab><Ctrl-A>y<Enter>", "xy"},
  };
  for (const Case& c : cases) {
    ask(c.keys);
    std::string answer = "old";
    plot::CPASKSTR("Enter Filename <ORVA.PLT>: ", answer);
    EXPECT_EQ(answer, c.answer) << c.keys;
    EXPECT_EQ(plot::CurrentGraphState().StatementName, "CPASKSTR");
    plot::CPEXIT();
  }
}

// The prompt and the answer stay on the status line; afterwards the drawing colour, the
// text settings and the mask viewport are as before.
TEST_F(Prompt, AnswerStaysOnTheStatusLine) {
  ask("3<BS>42<Enter>");
  pc::Graphics& g = plot::graphics();
  plot::CPCOLOR(14, 1);
  g.setTextJustify(pc::kCenterText, pc::kCenterText);
  pc::Real48 value;
  ASSERT_TRUE(plot::CPASKREAL("Zoom Y max: ", value));
  EXPECT_EQ(static_cast<long double>(value), 42);
  EXPECT_EQ(g.getColor(), 14);
  // The fill colour is not put back: CPCOLOR(14, 1) set it to 1 and the prompt leaves it at 0,
  // unlike the drawing colour checked above.
  EXPECT_EQ(g.getFillSettings().colour, 0);
  EXPECT_EQ(g.getTextSettings().horiz, pc::kCenterText);
  EXPECT_EQ(g.getViewSettings().left, 76);
  // The same line written at once.
  const std::vector<std::uint8_t> asked = pixels();
  plot::ClearGraphScreen(7);
  g.setViewPort(0, 0, 639, 479, true);
  g.setTextJustify(pc::kLeftText, pc::kTopText);
  g.setColor(15);
  g.outTextXY(0, 469, "Zoom Y max: ");
  // The answer starts 10 pixels after the prompt: 12 characters of 8 pixels plus 10 gives x = 106.
  g.outTextXY(8 * 12 + 10, 469, "42");
  EXPECT_TRUE(asked == pixels());
}

// Texts too long for the status line are shortened, never halted on: a path gives up its
// head first.
TEST(StatusText, FitsTheLine) {
  const std::string path = "/home/user/spectra/" + std::string(80, 'd') + "/ORVA.PLT";
  struct Case {
    std::string text, want;
  };
  // Each shortened text comes to exactly 80 characters. In the first path case 16 characters
  // before the path, 3 dots, 58 from the path's end and 3 after it make 80; in the second it is 22
  // + 3 + 52 + 3. The last case has a slash too, but its long part lies outside the path, so the
  // end is cut.
  const Case cases[] = {
      {"Zoom X", "Zoom X"},
      {std::string(80, 'x'), std::string(80, 'x')},
      {"Enter Filename <" + path + ">: ", "Enter Filename <..." + path.substr(path.size() - 58) + ">: "},
      {"Printing HPGL code to:" + path + "...", "Printing HPGL code to:..." + path.substr(path.size() - 52) + "..."},
      {std::string(100, 'y'), std::string(80, 'y')},
      {"a/b " + std::string(100, 'z'), ("a/b " + std::string(100, 'z')).substr(0, 80)},
  };
  for (const Case& c : cases) {
    const std::string got = plot::FitStatusText(c.text);
    EXPECT_EQ(got, c.want) << c.text;
    EXPECT_LE(got.size(), 80u);
  }
}

TEST_F(Prompt, LongStatusTextIsShownShortened) {
  ask("<Enter>");
  const std::string longText = "Save XY-data under filename : /" + std::string(120, 'p') + ".XYP...";
  plot::CPSTATLIN(longText);
  const std::vector<std::uint8_t> shown = pixels();
  plot::CPSTATLIN(plot::FitStatusText(longText));
  EXPECT_TRUE(shown == pixels());
  std::string answer;
  // The same overlong text must also do as a prompt: the call returns with the empty answer from
  // the scripted Enter.
  plot::CPASKSTR(longText, answer);
  EXPECT_EQ(answer, "");
}

}  // namespace
