// File, Print and NMR, Print Report driven by typed keys, printing to a captured port:
// the bytes the printer gets, a printer that is not ready or stops, a report that
// cannot be opened.
#include <cstdlib>

#include "launch_test_util.h"
#include "platform/core/printer.h"
#include "plot/graph.h"

namespace {

using namespace launchtest;
using datasettest::readFile;
using datasettest::writeFile;
using testsupport::textPicture;

// LPT1 captured to a file beside the working directory.
class PrintCommand : public LaunchTest {
 protected:
  // The base fixture goes first because capture() names a file in its dumps directory. Port 1 is
  // then chosen in the global graph state, so that printing goes to LPT1, the port ORVA_LPT1
  // redirects.
  void SetUp() override {
    LaunchTest::SetUp();
    port(capture());
    plot::CurrentGraphState().PrinterPort = 1;
  }
  // Closes the printers while the base fixture is still set up. The variable belongs to the whole
  // process, so left set it would redirect the printing of later tests too.
  void TearDown() override {
    pc::closePrinters();
    unsetenv("ORVA_LPT1");
    LaunchTest::TearDown();
  }
  // Closing after the change ends a printer still open on the former target, so the next command
  // starts on the new one. Tests call it again to replace the capture made in SetUp.
  void port(const std::string& target) {
    setenv("ORVA_LPT1", target.c_str(), 1);
    pc::closePrinters();
  }
  std::string capture() const { return dumps.file("lpt1.out"); }
  // The port is closed before the file is read, so that output still held back is in it. It reads
  // the capture file even after port() has named another target.
  std::string printed() {
    pc::closePrinters();
    return readFile(capture());
  }
  // The context is built inside the action, so the command runs while the typed session is alive.
  // The result has one picture for each <Dump> reached.
  std::vector<Snapshot> print(void (*command)(shell::CommandContext&), const std::string& keys) {
    return typing(keys, [&] {
      shell::CommandContext c = context();
      command(c);
    });
  }
  // The message box's text rows as one string.
  static std::string box(const Snapshot& s) { return textPicture(s, {1, 8, 80, 18}, true); }
};

TEST_F(PrintCommand, FilePrintListsTheOpenDatasetBehindTheMargin) {
  print(shell::PrintDatasetCommand, "");
  const std::string m = "    ";
  const auto line = [&](const std::string& t) { return m + t + "\r\n"; };
  // Empty lines of the listing are a bare CR LF without the margin, unlike those of a report,
  // which keep their four blanks. The empty title is printed as 68 blanks, and the form feed
  // follows the last line's own CR LF.
  EXPECT_EQ(
      printed(),
      line("================ ORVA-PC  NMR spin system dataset ==================") + "\r\n" +
          line("Filename : /data/CASE1.ORV") + "\r\n" + line("Title : " + std::string(68, ' ')) + "\r\n" +
          line("Number of Spins :  2") + line("Minimum resonance frequency [Hz]:      0.000") +
          line("Maximum resonance frequency [Hz]:      0.000") + line("Minimum relative intensity      :      0.001") +
          "\r\n" + line("Iso-values : 1 1") + "\r\n" + line("Molecular symmetry :C1") + "\r\n" +
          line("Number of irreducible representations    :  1") +
          line("Number of classes of conjugate elements  :  1") + "\r\n" +
          line(" SYMMETRY OPERATIONS IN THE I-th CLASS ") + line("----------------------------------------") +
          line(" 1") + "\r\n" + line("CHARACTER TABLE FOR SPIN SYMMETRY ") +
          line("----------------------------------") + line("    A   1.0") + "\r\n" +
          line("N1  N2  ELEMENTS OF PERMUTATION OPERATORS  ") + line("--  --  -----------------------------------") +
          line(" 2   1   1 2") + "\r\n" + line("RESONANCE FREQUENCIES [Hz]") + line("--------------------------") +
          line(" 1        0.00000") + line(" 2        0.00000") + "\r\n" +
          line("COUPLING CONSTANTS [Hz] / DIPOLE-DIPOLE COUPLING CONSTANTS [Hz]") +
          line("---------------------------------------------------------------") +
          line(" 1 2        0.00000        0.00000") + "\r\n" + line("Minimum frequency of plots [Hz] :      0.000") +
          line("Maximum frequency of plots [Hz] :      0.000") + line("Minimum relative intensity      :      0.001") +
          line("Line widths at half height [Hz] :      0.300") + "\r\n" + line("Number of data points : 2001") + "\f");
  // Row 25 as the menus have it, with the FileIndicator.
  EXPECT_EQ(textPicture(screentest::liveScreen(), {1, 25, 80, 25}, true), "  Press Alt or F10 for Menu.");
  const shell::DesktopView withIndicator{.dataWindow = false, .menuHint = true, .fileIndicator = true};
  // Compared as a whole list, so a second redraw would fail as well as a wrong one.
  EXPECT_EQ(redrawn, std::vector<shell::DesktopView>{withIndicator});
}

TEST_F(PrintCommand, APrinterThatIsNotReadyPrintsNothing) {
  // The parent directory does not exist, so the port cannot be opened. The last check makes sure
  // that trying did not create it.
  port(dumps.file("missing/lpt1.out"));
  const std::vector<Snapshot> shots = print(shell::PrintDatasetCommand, "<Dump><Enter>");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(box(shots[0]).find("║ Printer is not responding! ║"), std::string::npos);
  EXPECT_TRUE(redrawn.empty());
  EXPECT_FALSE(std::filesystem::exists(dumps.file("missing")));
}

TEST_F(PrintCommand, APrinterThatStopsOnTheWayIsSaid) {
  // On Linux this device opens normally and fails writes as if the disk were full, so the error
  // comes after printing has begun.
  port("/dev/full");  // ready, but takes nothing
  std::vector<Snapshot> shots = print(shell::PrintDatasetCommand, "<Dump><Enter>");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(box(shots[0]).find("Printing stopped: the printer is not responding!"), std::string::npos);

  writeFile("run.lst", "first\r\nsecond\r\n");
  choose("run.lst");
  // The report command needs a chosen file to get as far as the printer; it must then end in the
  // same message as the dataset listing.
  shots = print(shell::PrintReportCommand, "<Dump><Enter>");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(box(shots[0]).find("Printing stopped: the printer is not responding!"), std::string::npos);
}

TEST_F(PrintCommand, PrintReportSendsTheChosenReportLineByLine) {
  writeFile("run.lst", "first\r\n\r\n" + std::string(300, 'x') + "\r\n");
  settings.printerInitString = "27~69~";
  choose("run.lst");
  print(shell::PrintReportCommand, "");
  // The setup string's decimal codes 27 and 69 become the bytes ESC and E, sent once, ahead of the
  // first margin. The line of 300 letters is cut to 255. The literal is split after \x1b because E
  // is a hex digit and would be read as part of the escape.
  EXPECT_EQ(printed(),
            "\x1b"
            "E    first\r\n    \r\n    " +
                std::string(255, 'x') + "\r\n\f");
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs()[0].mask, "/data/*.LST");
  EXPECT_EQ(dialogs()[0].title, "Printing report file:");
  EXPECT_EQ(textPicture(screentest::liveScreen(), {1, 25, 80, 25}, true), "  Press Alt or F10 for Menu.");
}

TEST_F(PrintCommand, AReportThatCannotBeOpenedIsSaid) {
  // A directory passes for an existing name but cannot be opened as a text file, which gives the
  // access error without depending on permissions.
  std::filesystem::create_directory("dir.lst");
  choose("dir.lst");
  const std::vector<Snapshot> shots = print(shell::PrintReportCommand, "<Dump><Enter>");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NE(box(shots[0]).find("║ The report cannot be opened: ║"), std::string::npos);
  EXPECT_NE(box(shots[0]).find("║ dir.lst                      ║"), std::string::npos);
  EXPECT_NE(box(shots[0]).find("║ File access denied           ║"), std::string::npos);
  EXPECT_EQ(printed(), "");

  // The one queued choice was used up above, so this dialog finds none and returns as cancelled.
  typing("", [&] {
    shell::CommandContext c = context();
    shell::PrintReportCommand(c);  // the dialog cancelled: nothing at all
  });
  EXPECT_EQ(printed(), "");
}

}  // namespace
