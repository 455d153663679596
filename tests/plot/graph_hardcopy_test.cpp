// The printer-port output and the screen hardcopy, each port captured to a file.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/text/keyboard.h"
#include "platform/core/printer.h"
#include "plot/graph_detail.h"
#include "tests/plot/graph_fixture.h"

namespace {

namespace fs = std::filesystem;
using graphtest::readFile;
using plot::CurrentGraphState;

// Checks byte for byte what HARDCOPY and the port routines send, by pointing both printer ports at
// files of a temporary directory and reading these back. A dump is kStart, a run of equally long
// strips and kEnd; stripOf builds one strip, strips takes a dump apart and checks its framing, and
// marks lists the bytes that differ from the blank. The ports and the GRAPH state are shared by
// the whole process, so the tests close the ports before reading a file and call CPEXIT before
// opening GRAPH again.
const std::string kStart{
    "\n\x1b"
    "3\x18"};
// The literals are split after \x1b because a hex escape takes in as many hex digits as follow:
// "\x1b2" would be one escape, not ESC and the digit 2.
const std::string kEnd{
    "\x1b"
    "2\r\n"};

// GRAPH closed, LPT1 and LPT2 captured in files of a fresh directory.
class Hardcopy : public graphtest::GraphClosed {
 protected:
  void SetUp() override { capture(dir_ / "lpt1", dir_ / "lpt2"); }
  // The variables belong to the process, so without this a later test would inherit paths into a
  // deleted directory.
  void TearDown() override {
    unsetenv("ORVA_LPT1");
    unsetenv("ORVA_LPT2");
    graphtest::GraphClosed::TearDown();
  }
  static void capture(const fs::path& lpt1, const fs::path& lpt2) {
    // Closed before the variables change, so that the next output opens the new targets. setenv
    // copies its value, so the paths may be temporaries of the call.
    pc::closePrinters();
    setenv("ORVA_LPT1", lpt1.c_str(), 1);
    setenv("ORVA_LPT2", lpt2.c_str(), 1);
  }
  // What a port received so far ("" when nothing was ever written).
  std::string port(int n) {
    // A port that is still open may hold back output, so it is closed before the file is read.
    pc::closePrinters();
    return readFile(dir_ / ("lpt" + std::to_string(n)));
  }
  testsupport::TempDir temp_;
  // Initialised from temp_, so it must stay declared after it: members are built in the order of
  // their declaration.
  const fs::path dir_ = temp_.path();
};

// One bit-image line of the dump: the header for `columns` picture columns, the margin,
// the column bytes, CR LF.
std::string stripOf(const std::string& columnBytes) {
  // The count takes in the 75 margin bytes but neither the four header bytes nor the CR LF. It is
  // sent low byte first: 640 columns give 715 = 2 * 256 + 203, the bytes CB 02.
  const std::size_t n = columnBytes.size() + 75;
  std::string s{'\x1b', 'L', static_cast<char>(n % 256), static_cast<char>(n / 256)};
  return s + std::string(75, '\0') + columnBytes + "\r\n";
}

// A pixel at a screen position (drawing coordinates are relative to the mask viewport).
void dot(int x, int y, int colour) {
  // Leaves the viewport at the whole screen; a test that needs the mask's viewport must set it
  // again.
  pc::Graphics& g = plot::graphics();
  g.setViewPort(0, 0, g.getMaxX(), g.getMaxY(), true);
  g.putPixel(x, y, colour);
}

// The (strip, column, byte) of every column byte that is not `blank`.
std::vector<std::string> marks(const std::vector<std::string>& strips, unsigned char blank) {
  std::vector<std::string> out;
  // The cast to unsigned char matters where char is signed: a byte of 0xFF would otherwise be -1
  // and never equal the blank 255.
  for (std::size_t s = 0; s < strips.size(); ++s)
    for (std::size_t x = 0; x < strips.at(s).size(); ++x)
      if (const auto b = static_cast<unsigned char>(strips.at(s).at(x)); b != blank)
        out.push_back(std::to_string(s) + "," + std::to_string(x) + ":" + std::to_string(b));
  return out;
}

// The column bytes of each strip of a dump; a framing fault fails the test.
std::vector<std::string> strips(const std::string& dump, std::size_t columns) {
  std::vector<std::string> out;
  // EXPECT rather than ASSERT throughout, since gtest's fatal assertions need a function returning
  // void.
  EXPECT_EQ(dump.substr(0, kStart.size()), kStart);
  EXPECT_GE(dump.size(), kStart.size() + kEnd.size());
  // On a shorter dump the unsigned subtractions below would wrap around, and substr would throw.
  if (dump.size() < kStart.size() + kEnd.size()) return out;
  EXPECT_EQ(dump.substr(dump.size() - kEnd.size()), kEnd);
  const std::size_t length = 4 + 75 + columns + 2;
  std::size_t at = kStart.size();
  while (at + length <= dump.size() - kEnd.size()) {
    const std::string line = dump.substr(at, length);
    const std::string columnBytes = line.substr(79, columns);
    // Rebuilding the strip from its own column bytes checks the header, the margin and the CR LF
    // at once, whatever the picture holds.
    EXPECT_EQ(line, stripOf(columnBytes)) << "strip " << out.size();
    out.push_back(columnBytes);
    at += length;
  }
  EXPECT_EQ(at, dump.size() - kEnd.size()) << "bytes left after the strips";
  return out;
}

TEST_F(Hardcopy, BlankScreenOnEachAdapterIsExactStream) {
  struct Case {
    const char* adapter;
    int columns, strips;
  };
  // A strip covers eight rows and a last partial one counts in full: 480 rows make 60 strips, 350
  // rows 43.75 and so 44. In a negative dump the rows missing from that last strip are printed as
  // set too, hence 0xFF there as well.
  const Case cases[] = {{"vga", 640, 60}, {"ega", 640, 44}, {"egamono", 640, 44}, {"hercules", 720, 44}};
  for (const Case& c : cases) {
    for (bool positive : {true, false}) {
      capture(dir_ / "lpt1", dir_ / "lpt2");
      fs::remove(dir_ / "lpt1");
      open(c.adapter);
      EXPECT_TRUE(plot::HARDCOPY(positive));
      std::string want = kStart;
      for (int s = 0; s < c.strips; ++s)
        want += stripOf(std::string(static_cast<std::size_t>(c.columns), positive ? '\0' : '\xff'));
      want += kEnd;
      EXPECT_EQ(port(1), want) << c.adapter << (positive ? " positive" : " negative");
      EXPECT_EQ(port(2), "");
      // A second CPINIT while GRAPH is open halts the program.
      plot::CPEXIT();
    }
  }
  // The header counts of the two widths: 715 and 795 columns.
  EXPECT_EQ(stripOf(std::string(640, '\0')).substr(0, 4), std::string("\x1b"
                                                                      "L\xcb\x02"));
  EXPECT_EQ(stripOf(std::string(720, '\0')).substr(0, 4), std::string("\x1b"
                                                                      "L\x1b\x03"));
}

TEST_F(Hardcopy, PixelsBecomeColumnBitsOfTheirStrip) {
  struct Dot {
    int x, y;
  };
  struct Case {
    const char* adapter;
    std::size_t columns;
    std::vector<Dot> dots;
    std::vector<std::string> marks;  // strip,column:byte
  };
  // Row y falls in strip y / 8 as bit 128 >> (y % 8). Dots (9, 3) and (9, 4) share a byte, 16 + 8
  // = 24; (300, 17) is row 1 of strip 2, so 64.
  const Case cases[] = {
      {"vga", 640, {{0, 0}, {9, 3}, {9, 4}, {639, 479}, {300, 17}}, {"0,0:128", "0,9:24", "2,300:64", "59,639:1"}},
      {"ega", 640, {{7, 349}, {8, 0}}, {"0,8:128", "43,7:4"}},  // row 349: row 5 of the last strip
      {"egamono", 640, {{8, 8}, {15, 15}}, {"1,8:128", "1,15:1"}},
      {"hercules", 720, {{719, 347}, {0, 0}, {712, 7}}, {"0,0:128", "0,712:1", "43,719:16"}},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "lpt1");
    open(c.adapter);
    for (const Dot& d : c.dots) dot(d.x, d.y, plot::graphics().getMaxColor());
    ASSERT_TRUE(plot::HARDCOPY(true));
    ASSERT_TRUE(plot::HARDCOPY(false));
    // Both dumps stand one after the other in the file and are equally long, so the middle
    // separates them.
    const std::string both = port(1);
    const std::vector<std::string> positive = strips(both.substr(0, both.size() / 2), c.columns);
    const std::vector<std::string> negative = strips(both.substr(both.size() / 2), c.columns);
    EXPECT_EQ(marks(positive, 0), c.marks) << c.adapter;
    ASSERT_EQ(negative.size(), positive.size());
    for (std::size_t s = 0; s < positive.size(); ++s)
      for (std::size_t x = 0; x < c.columns; ++x)
        ASSERT_EQ(static_cast<unsigned char>(negative.at(s).at(x)), static_cast<unsigned char>(~positive.at(s).at(x)))
            << c.adapter << " strip " << s << " column " << x;
    plot::CPEXIT();
  }
}

// Colour 1 has no plane besides the background's and counts as blank; colour 3 keeps plane 1 and
// prints as the top bit, 128, or 127 in the negative.
TEST_F(Hardcopy, BackgroundColourPlanesDoNotPrint) {
  open("ega");
  plot::CPCOLOR(7, 1);
  dot(0, 0, 1);  // plane 0 only: the background's
  dot(8, 0, 3);  // plane 1 too
  ASSERT_TRUE(plot::HARDCOPY(true));
  ASSERT_TRUE(plot::HARDCOPY(false));
  const std::string both = port(1);
  const std::size_t half = both.size() / 2;
  const std::vector<std::string> positive = strips(both.substr(0, half), 640);
  const std::vector<std::string> negative = strips(both.substr(half), 640);
  ASSERT_EQ(positive.size(), 44u);
  ASSERT_EQ(negative.size(), 44u);
  EXPECT_EQ(static_cast<unsigned char>(positive.at(0).at(0)), 0);
  EXPECT_EQ(static_cast<unsigned char>(positive.at(0).at(8)), 128);
  EXPECT_EQ(static_cast<unsigned char>(negative.at(0).at(0)), 255);
  EXPECT_EQ(static_cast<unsigned char>(negative.at(0).at(8)), 127);
}

// One key is taken after each strip: x after the first, F3 after the second, Esc after the third,
// which makes 3. Were the two codes of F3 read as two keys, a fourth strip would follow. kEnd is
// still sent after an Esc, as strips demands.
TEST_F(Hardcopy, EscEndsTheDumpAfterTheCurrentStrip) {
  struct Case {
    const char* keys;
    std::size_t strips;
  };
  // Other keys, extended ones too, are read whole and dropped.
  const Case cases[] = {{"<Esc>", 1}, {"x<F3><Esc>y", 3}};
  for (const Case& c : cases) {
    fs::remove(dir_ / "lpt1");
    open("vga", c.keys);
    ASSERT_TRUE(plot::HARDCOPY(true));
    EXPECT_EQ(strips(port(1), 640).size(), c.strips) << c.keys;
    plot::CPEXIT();
  }
}

TEST_F(Hardcopy, LeavesScreenAndStateAsTheyWere) {
  open("vga");
  // Colour, background and mask are set to values of the test's own, so a dump that left fixed
  // ones behind would show.
  plot::CPCOLOR(5, 2);
  plot::graphics().line(10, 10, 200, 90);
  plot::SETUPMASK(2, 1200, 650, 9800, 6700);
  const std::vector<std::uint8_t> before = pixels();
  const pc::ViewPortType view = plot::graphics().getViewSettings();
  ASSERT_TRUE(plot::HARDCOPY(false));
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(CurrentGraphState().StatementName, "HARDCOPY");
  EXPECT_EQ(CurrentGraphState().BackgroundColour, 2);
  EXPECT_EQ(CurrentGraphState().CurrentMask, 2);
  EXPECT_EQ(plot::graphics().getViewSettings().left, view.left);
  EXPECT_EQ(plot::graphics().getViewSettings().bottom, view.bottom);
  EXPECT_EQ(plot::graphics().getColor(), 5);
}

TEST_F(Hardcopy, ClosedGraphPrintsNothingAndDoesNotHalt) {
  startSession();
  EXPECT_FALSE(plot::HARDCOPY(true));
  EXPECT_EQ(CurrentGraphState().StatementName, "HARDCOPY");
  EXPECT_FALSE(fs::exists(dir_ / "lpt1"));
}

TEST_F(Hardcopy, HardcopyGoesToThePrinterPortHandedInAtInit) {
  graphtest::useHeadless("vga");
  startSession();
  plot::CPINIT(7, {2, 1});
  EXPECT_EQ(CurrentGraphState().PrinterPort, 2);
  EXPECT_EQ(CurrentGraphState().PlotterPort, 1);
  ASSERT_TRUE(plot::HARDCOPY(true));
  EXPECT_EQ(strips(port(2), 640).size(), 60u);
  EXPECT_FALSE(fs::exists(dir_ / "lpt1"));
  plot::CPEXIT();
  // With printer port 0 the dump is refused and does not fall back on the plotter port, 1 here.
  plot::CPINIT(7, {0, 1});
  EXPECT_FALSE(plot::HARDCOPY(true));
  EXPECT_FALSE(fs::exists(dir_ / "lpt1"));
}

TEST_F(Hardcopy, PortOutputFollowsPrinterAndPlotterPort) {
  struct Case {
    std::uint8_t printerPort, plotterPort;
    bool sentA, sentB;
    const char* lpt1;
    const char* lpt2;
  };
  // PrintToPortA follows PrinterPort and PrintToPortB PlotterPort, so 2 and 1 put "AB" in the
  // second file and "xy" in the first. Ports 0 and 3 are refused and nothing is written.
  const Case cases[] = {
      {2, 1, true, true, "xy", "AB"},
      {1, 2, true, true, "AB", "xy"},
      {0, 3, false, false, "", ""},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "lpt1");
    fs::remove(dir_ / "lpt2");
    CurrentGraphState().PrinterPort = c.printerPort;
    CurrentGraphState().PlotterPort = c.plotterPort;
    EXPECT_EQ(plot::PrintToPortA("AB"), c.sentA);
    EXPECT_EQ(plot::PrintToPortB("xy"), c.sentB);
    EXPECT_EQ(port(1), c.lpt1) << int{c.printerPort};
    EXPECT_EQ(port(2), c.lpt2) << int{c.printerPort};
  }
  // Without CPINIT and without a statement name; every byte value passes.
  EXPECT_EQ(CurrentGraphState().StatementName, "GRAPH");
  // The last case left the ports at 0 and 3, yet these calls succeed: PutLpt1 and PutLpt2 do not
  // go by those fields.
  EXPECT_TRUE(plot::PutLpt1(0));
  EXPECT_TRUE(plot::PutLpt1(255));
  EXPECT_TRUE(plot::PutLpt2(27));
  // The length is given because a zero byte would otherwise end the literal at once.
  EXPECT_EQ(port(1), std::string("\0\xff", 2));
  EXPECT_EQ(port(2), "\x1b");
}

TEST_F(Hardcopy, FailedPortIsReportedAndEndsTheDump) {
  const fs::path targets[] = {dir_ / "missing" / "lpt1",  // not ready: cannot be opened
                              "/dev/full"};               // ready, but every write fails
  for (const fs::path& target : targets) {
    capture(target, dir_ / "lpt2");
    EXPECT_FALSE(plot::PrintToPortA("AB")) << target;
    EXPECT_FALSE(plot::PutLpt1('A')) << target;
    open("vga", "x");
    EXPECT_FALSE(plot::HARDCOPY(true)) << target;
    // The dump stopped at its first write: it never looked for the waiting key.
    EXPECT_TRUE(pc::keyPressed()) << target;
    EXPECT_EQ(pc::readPcKey(), pc::charKey('x'));
    plot::CPEXIT();
  }
  // A failure on the first port must not divert output to the second.
  EXPECT_FALSE(fs::exists(dir_ / "lpt2"));
}

}  // namespace
