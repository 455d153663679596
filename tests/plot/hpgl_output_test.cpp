// The plot bracket, the paper, the output channels and their errors.
#include "hpgl_fixture.h"
#include "platform/core/printer.h"

#include <cstdlib>

namespace {

using namespace hpgltest;
using plot::BEGINPLOT;
using plot::ENDPLOT;
using plot::HPPAPER;

// ENDPLOT appends PU;SP0;PG; to the opening bytes of HPPAPER(1). The text must be empty as well as
// the flag clear.
TEST_F(HpglFile, MinimalPlotFile) {
  begin();
  ENDPLOT(w);
  EXPECT_FALSE(w.error.flag) << w.error.text;
  EXPECT_EQ(w.error.text, "");
  EXPECT_EQ(written(), "IN;DF;CS0;CA2;IW0,0,10900,7650;IP0,0,10900,7650;PU;SP0;PG;");
}

// Classes 1 and 3 turn the even papers with RO90, class 2 the odd ones: paper 2 carries RO90 for
// class 3, paper 4 carries none for class 2. The limits depend on the paper alone.
TEST_F(HpglFile, PaperLimitsAndRotationByDeviceClass) {
  struct Case {
    int deviceClass, paper;
    const char* stream;
  };
  const Case cases[] = {
      {3, 1, "IN;DF;CS0;CA2;IW0,0,10900,7650;IP0,0,10900,7650;"},
      {3, 2, "IN;DF;RO90;IP;CS0;CA2;IW0,0,7650,10900;IP0,0,7650,10900;"},
      {3, 3, "IN;DF;CS0;CA2;IW0,0,15940,10900;IP0,0,15940,10900;"},
      {3, 4, "IN;DF;RO90;IP;CS0;CA2;IW0,0,10900,15940;IP0,0,10900,15940;"},
      {1, 2, "IN;DF;RO90;IP;CS0;CA2;IW0,0,7650,10900;IP0,0,7650,10900;"},
      {1, 3, "IN;DF;CS0;CA2;IW0,0,15940,10900;IP0,0,15940,10900;"},
      {2, 1, "IN;DF;RO90;IP;CS0;CA2;IW0,0,10900,7650;IP0,0,10900,7650;"},
      {2, 3, "IN;DF;RO90;IP;CS0;CA2;IW0,0,15940,10900;IP0,0,15940,10900;"},
      {2, 4, "IN;DF;CS0;CA2;IW0,0,10900,15940;IP0,0,10900,15940;"},
      // Codes outside 1..4 keep the limits that BEGINPLOT set.
      {3, 7, "IN;DF;CS0;CA2;IW0,0,1,1;IP0,0,1,1;"},
  };
  // No ENDPLOT stands between the rounds: BEGINPLOT empties the file, so written() holds just this
  // case, and the bytes can be read while the plot is still open.
  for (const Case& c : cases) {
    w.HpglDeviceClass = static_cast<std::uint8_t>(c.deviceClass);
    BEGINPLOT(w);
    HPPAPER(w, static_cast<std::uint8_t>(c.paper));
    EXPECT_FALSE(w.error.flag);
    EXPECT_EQ(written(), c.stream) << "class " << c.deviceClass << " paper " << c.paper;
    EXPECT_FALSE(w.scaled);
  }
}

TEST_F(HpglFile, ModesWithoutAChannelSendNothing) {
  // Both ports point into the test directory, so a byte sent to either would leave a file there
  // for the emptiness check to find.
  setenv("ORVA_LPT1", (dir_ / "lpt1").c_str(), 1);
  setenv("ORVA_LPT2", (dir_ / "lpt2").c_str(), 1);
  for (std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{4}}) {
    w.HpglOutputMode = mode;
    BEGINPLOT(w);
    EXPECT_FALSE(w.error.flag);
    HPPAPER(w, 1);
    EXPECT_FALSE(w.error.flag);
    ENDPLOT(w);
    EXPECT_FALSE(w.error.flag);
  }
  pc::closePrinters();
  EXPECT_TRUE(fs::is_empty(dir_)) << "no plot file, no port output";
  unsetenv("ORVA_LPT1");
  unsetenv("ORVA_LPT2");
}

TEST_F(HpglFile, PortModeSendsToTheNamedPrinterOnly) {
  setenv("ORVA_LPT1", (dir_ / "lpt1").c_str(), 1);
  setenv("ORVA_LPT2", (dir_ / "lpt2").c_str(), 1);
  w.HpglOutputMode = 3;
  w.HpglDeviceClass = 1;
  // HpglPrinter counts from 0: 1 selects ORVA_LPT2, and lpt1 must not even be created.
  w.HpglPrinter = 1;
  BEGINPLOT(w);
  HPPAPER(w, 2);
  ENDPLOT(w);
  EXPECT_FALSE(w.error.flag) << w.error.text;
  pc::closePrinters();
  EXPECT_EQ(readFile(dir_ / "lpt2"), "IN;DF;RO90;IP;CS0;CA2;IW0,0,7650,10900;IP0,0,7650,10900;PU;SP0;PG;");
  EXPECT_FALSE(fs::exists(dir_ / "lpt1"));
  EXPECT_FALSE(fs::exists(dir_ / "TEST.PLT"));
  unsetenv("ORVA_LPT1");
  unsetenv("ORVA_LPT2");
}

// A port that cannot be written is reported, to the last command of the plot.
TEST_F(HpglFile, PortFailureSetsTheFlag) {
  // The parent directory does not exist, so the port's file cannot be opened. BEGINPLOT still
  // succeeds; the failure first shows at HPPAPER, the first command here with bytes to send.
  setenv("ORVA_LPT1", (dir_ / "missing" / "lpt1").c_str(), 1);
  w.HpglOutputMode = 3;
  w.HpglPrinter = 0;
  BEGINPLOT(w);
  EXPECT_FALSE(w.error.flag);
  HPPAPER(w, 1);
  EXPECT_TRUE(w.error.flag);
  EXPECT_EQ(w.error.text, "OUTPUT: Fehler bei Ausgabe auf Druckerport");
  ENDPLOT(w);
  EXPECT_TRUE(w.error.flag);
  EXPECT_EQ(w.error.text, "OUTPUT: Fehler bei Ausgabe auf Druckerport");
  w.HpglPrinter = 5;  // no such printer
  plot::OUTPUT(w, "PU;");
  EXPECT_TRUE(w.error.flag);
  pc::closePrinters();
  unsetenv("ORVA_LPT1");
}

TEST_F(HpglFile, FileThatCannotBeCreated) {
  w.HpglTarget = (dir_ / "nodir" / "X.PLT").string();
  BEGINPLOT(w);
  EXPECT_TRUE(w.error.flag);
  // The literal is split after \x99 because a hex escape takes in every hex digit that follows,
  // and the f's would join it. The umlaut is one byte, which gives the 40 bytes checked below.
  const std::string prefix =
      "BEGINPLOT: Fehler beim \x99"
      "ffnen der Datei ";
  EXPECT_EQ(prefix.size(), 40u);
  EXPECT_EQ(w.error.text, prefix + w.HpglTarget);
  EXPECT_FALSE(fs::exists(dir_ / "nodir"));
}

// Every command is written through, so a full disk shows at the command that failed,
// and the close of the file that the failure closed fails too.
TEST_F(HpglFile, FullDiskIsReportedNotHidden) {
  // /dev/full opens like a normal file but fails each write with ENOSPC, so BEGINPLOT passes and
  // the first write, in HPPAPER, fails.
  w.HpglTarget = "/dev/full";
  BEGINPLOT(w);
  EXPECT_FALSE(w.error.flag) << w.error.text;
  HPPAPER(w, 1);
  EXPECT_TRUE(w.error.flag);
  EXPECT_EQ(w.error.text, "OUTPUT: Fehler bei Ausgabe auf DOS-Datei");
  plot::HPPEN(w, 1);
  EXPECT_TRUE(w.error.flag) << "later commands of the plot fail too";
  ENDPLOT(w);
  EXPECT_TRUE(w.error.flag);
  EXPECT_EQ(w.error.text,
            "ENDPLOT: Fehler beim Schlie\xE1"
            "en der Datei /dev/full");
}

// The first ENDPLOT closes the file, so the second has none to close and must report that.
TEST_F(HpglFile, ClosingTwiceFails) {
  begin();
  ENDPLOT(w);
  EXPECT_FALSE(w.error.flag);
  ENDPLOT(w);
  EXPECT_TRUE(w.error.flag);
  EXPECT_EQ(w.error.text, std::string(plot::kEndPlotError) + w.HpglTarget);
}

// The plot file name is used whole: a long path is never cut to another file, and a
// name that the system cannot take is refused with its whole text.
TEST_F(HpglFile, FileNameIsNeverCut) {
  // Six names of 30 characters with their separators give 186 characters, so the path passes 80
  // wherever the temporary directory lies.
  fs::path deep = dir_;
  for (int i = 0; i < 6; ++i) deep /= "a_rather_long_directory_name_" + std::to_string(i);
  fs::create_directories(deep);
  w.HpglTarget = (deep / "SPECTRUM.PLT").string();
  ASSERT_GT(w.HpglTarget.size(), 80u);
  begin();
  ENDPLOT(w);
  EXPECT_FALSE(w.error.flag);
  EXPECT_EQ(readFile(deep / "SPECTRUM.PLT").substr(0, 6), "IN;DF;");

  const std::string tooLong = (dir_ / std::string(5000, 'x')).string();
  // The NUL is added as a counted string because a literal would end at it. A C-style open would
  // stop there and create A.PLT, which the last check rules out.
  const std::string withNul = (dir_ / "A.PLT").string() + std::string(1, '\0') + "B";
  for (const std::string& name : {tooLong, withNul, std::string()}) {
    w.HpglTarget = name;
    BEGINPLOT(w);
    EXPECT_TRUE(w.error.flag);
    EXPECT_EQ(w.error.text, std::string(plot::kBeginPlotError) + name);
  }
  EXPECT_FALSE(fs::exists(dir_ / "A.PLT"));
}

// The second BEGINPLOT comes without an ENDPLOT, so it must restart a plot that is still open. The
// paper limit falls back to 1 while scaled stays true.
TEST_F(HpglFile, BeginPlotResetsThePlotStateButNotTheScale) {
  begin();
  double x0 = 0, x1 = 10, y0 = 0, y1 = 10;
  plot::HPSCALE(w, x0, x1, false, y0, y1, false, false, false, 0);
  BEGINPLOT(w);
  EXPECT_TRUE(w.scaled);
  EXPECT_EQ(w.paper.x2, 1);
  EXPECT_EQ(w.labelOrigin, 1);
  EXPECT_EQ(w.charWidth, 400);
  EXPECT_EQ(w.charHeight, 600);
  EXPECT_EQ(written(), "") << "a new plot empties the file";
}

}  // namespace
