// The viewer's HP-GL plot: the streams sent to a plot file and to the plotter port, the
// pens, the layout of paper and margins, and the reporting of write failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

#include "shell/plot/plot.h"
#include "viewer_test_util.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

using testsupport::readFile;

class PlotComposeTest : public viewertest::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    settings.dataDirectory = dir.string() + "/";
    // Three points, lines, no axes: the stream is the bracket, the window and the curve.
    load({{0, 0}, {50, 1}, {100, 0}});
    state.drawXAxis = 'N';
  }
  void TearDown() override {
    ::unsetenv("ORVA_LPT1");
    ViewerTest::TearDown();
  }

  // The plot file way with a typed answer, as the Plot command takes it.
  shell::PlotOutcome plotToFile(const std::string& answer) {
    const std::optional<std::string> name = shell::PlotFileForAnswer(answer, settings);
    if (!name) return {false, "refused"};
    settings.plotFileName = *name;
    return shell::PlotToFile(state, settings);
  }

  testsupport::TempDir temp;
  const fs::path dir = temp.path();
  // LPT1 captured in the test's directory.
  std::string lpt = (dir / "lpt1").string();
  shell::ShellSettings settings;
};

constexpr const char* kCurveStream =
    "IN;DF;CS0;CA2;IW0,0,10900,7650;IP0,0,10900,7650;VS20;SP1;IP1470,1580,9470,5580;LT;"
    "PA9470,1580;PD;PA5470,5580;PD;PA1470,1580;PD;PU;PU;SP0;PG;";

TEST_F(PlotComposeTest, FileStreamIsExactAndTheNameStays) {
  const shell::PlotOutcome out = plotToFile("data");
  ASSERT_TRUE(out.ok) << out.message;
  const std::string name = dir.string() + "/DATA.PLT";
  EXPECT_EQ(settings.plotFileName, name);
  EXPECT_EQ(readFile(name), kCurveStream);
  // An empty answer plots to the name offered, and a name with a directory stays there.
  fs::remove(name);
  ASSERT_TRUE(plotToFile("").ok);
  EXPECT_EQ(settings.plotFileName, name);
  EXPECT_EQ(readFile(name), kCurveStream);
  // A refused answer is refused, not replaced; blanks around the answer are dropped; a
  // name longer than DOS takes is taken.
  EXPECT_FALSE(shell::PlotFileForAnswer("a*?b", settings));
  EXPECT_EQ(shell::PlotFileForAnswer("  c:\\plots\\x y", settings), "c:\\plots\\X.PLT");
  EXPECT_EQ(shell::PlotFileForAnswer("spectrum_long", settings), dir.string() + "/SPECTRUM_LONG.PLT");
  settings.dataDirectory = "C:\\PLOTS\\";
  EXPECT_EQ(shell::PlotFileForAnswer("data", settings), "C:\\PLOTS\\DATA.PLT");
  // A deep directory is kept whole in the plot's target (no cut at 80 characters).
  const fs::path deep = dir / std::string(60, 'd') / std::string(60, 'e');
  fs::create_directories(deep);
  settings.plotFileName = (deep / "DEEP.PLT").string();
  ASSERT_TRUE(shell::PlotToFile(state, settings).ok);
  EXPECT_EQ(readFile(deep / "DEEP.PLT"), kCurveStream);
}

TEST_F(PlotComposeTest, PortStreamsAreExact) {
  ::setenv("ORVA_LPT1", lpt.c_str(), 1);
  const std::string before = readFile(lpt);
  ASSERT_TRUE(shell::PlotToPlotter(state, settings).ok);
  const std::string plotter = readFile(lpt).substr(before.size());
  EXPECT_EQ(plotter, kCurveStream);
  ASSERT_TRUE(shell::PlotToLaserJet(state, settings).ok);
  const std::string laser = readFile(lpt).substr(before.size() + plotter.size());
  // The LaserJet's paper set-up turns the page; the rest is the plotter's stream.
  std::string turned = kCurveStream;
  turned.insert(std::string("IN;DF;").size(), "RO90;IP;");
  EXPECT_EQ(laser,
            "\x1b"
            "E"
            "\x1b"
            "%0B" +
                turned +
                "\x1b"
                "%0A"
                "\x1b"
                "E");
  fs::remove(lpt);
}

TEST_F(PlotComposeTest, LayoutOfTitleBorderAndMargins) {
  state.plotTitle = "T";
  state.drawBorder = 'Y';
  ASSERT_TRUE(plotToFile("lay").ok);
  std::string out = readFile(dir / "LAY.PLT");
  EXPECT_NE(out.find("PA5470,5980;"), std::string::npos) << out;           // title at (136.75, 149.5)
  EXPECT_NE(out.find("IP310,420,10190,7020;"), std::string::npos) << out;  // border
  // A left margin below the paper's offset puts the border at the area's edge.
  settings.leftMargin = 10.0L;
  state.plotTitle.clear();
  ASSERT_TRUE(plotToFile("lay").ok);
  out = readFile(dir / "LAY.PLT");
  EXPECT_NE(out.find("IP0,420,10190,7020;"), std::string::npos) << out;
  EXPECT_EQ(out.find("LB"), std::string::npos) << out;  // no title
  settings.leftMargin = 20.0L;
  // Without the border flag no frame is drawn.
  state.drawBorder = 'N';
  ASSERT_TRUE(plotToFile("lay").ok);
  EXPECT_EQ(readFile(dir / "LAY.PLT"), kCurveStream);
}

TEST_F(PlotComposeTest, PointsModeSendsOneDotPerPointAndNoLine) {
  state.lineMode = shell::kLineModePoints;
  ASSERT_TRUE(plotToFile("pts").ok);
  const std::string out = readFile(dir / "PTS.PLT");
  EXPECT_EQ(out.find("PD;"), std::string::npos) << out;
  std::size_t dots = 0;
  for (std::size_t at = out.find("LB."); at != std::string::npos; at = out.find("LB.", at + 1)) ++dots;
  EXPECT_EQ(dots, 3u) << out;
}

TEST_F(PlotComposeTest, AxesStandBesideTheCurveWindow) {
  state.drawXAxis = 'Y';
  state.drawYAxis = 'Y';
  ASSERT_TRUE(plotToFile("axes").ok);
  const std::string out = readFile(dir / "AXES.PLT");
  // x axis window 4 mm below the curve's, y axis window 4 mm left of it.
  const std::size_t xAxis = out.find("IP1470,1420,9470,5420;");
  const std::size_t yAxis = out.find("IP1310,1580,9310,5580;");
  const std::size_t curve = out.find("IP1470,1580,9470,5580;");
  ASSERT_NE(xAxis, std::string::npos) << out;
  ASSERT_NE(yAxis, std::string::npos) << out;
  ASSERT_NE(curve, std::string::npos) << out;
  EXPECT_LT(xAxis, yAxis);
  EXPECT_LT(yAxis, curve);
  // With XInvert the y axis stands at the world x of the PlotRange's high x: the left edge.
  EXPECT_EQ(out.substr(out.find("PA", yAxis), 7), "PA1310,") << out.substr(yAxis);
  EXPECT_NE(out.find("[Hz]"), std::string::npos);
  EXPECT_NE(out.find("Intensity"), std::string::npos);
}

TEST_F(PlotComposeTest, IntegralFollowsTheCurveWithPenUpAtItsEnd) {
  state.integralShown = true;
  ASSERT_TRUE(plotToFile("int").ok);
  const std::string out = readFile(dir / "INT.PLT");
  // Curve and integral share one window; the integral adds rows 2 and 3, then lifts the pen.
  const std::string curveEnd = "PA1470,1580;PD;PU;";
  const std::size_t at = out.find(curveEnd);
  ASSERT_NE(at, std::string::npos) << out;
  const long double total = shell::ComputeIntegral(state);
  const auto pu = [&](int row) {
    return std::to_string(static_cast<int>(1580 + 4000 * shell::IntegralCurveValue(state, row, total) + 0.5L));
  };
  EXPECT_EQ(out.substr(at + curveEnd.size()), "PA5470," + pu(2) + ";PD;PA1470," + pu(3) + ";PD;PU;PU;SP0;PG;");
}

TEST(PlotPens, ColourToPen) {
  shell::ShellSettings s;
  EXPECT_EQ(shell::PenForColour(s, 14), 1);  // one pen without the colour flag
  s.colourFlag = true;
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {6, 6}, {7, 1}, {12, 6}, {14, 2}, {15, 3}};
  for (const auto& [colour, pen] : cases)
    EXPECT_EQ(shell::PenForColour(s, static_cast<std::uint8_t>(colour)), pen) << colour;
}

TEST(PlotPaperTable, CodesAndFallback) {
  EXPECT_EQ(shell::PaperFor(2).width, 191.0);
  EXPECT_EQ(shell::PaperFor(3).width, 382.0);
  EXPECT_EQ(shell::PaperFor(4).yOffset, 12.25);
  EXPECT_EQ(shell::PaperFor(9).code, 1);
}

TEST_F(PlotComposeTest, FailuresAreReported) {
  // The file cannot be created.
  settings.dataDirectory = (dir / "missing").string() + "/";
  shell::PlotOutcome out = plotToFile("x");
  ASSERT_NE(out.message, "refused");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message.rfind(std::string(plot::kBeginPlotError), 0), 0u) << out.message;
  // The file opens but takes no byte: the failure of a drawing call is reported.
  settings.plotFileName = "/dev/full";
  plot::HpglWriter w;
  w.HpglOutputMode = 2;
  w.HpglDeviceClass = 3;
  out = shell::PlotSpectrumHpgl(w, state, settings);
  EXPECT_FALSE(out.ok);
  EXPECT_FALSE(out.message.empty());
  // A port with no printer is not ready: nothing is plotted.
  settings.plotterPort = 3;
  EXPECT_EQ(shell::PlotToPlotter(state, settings).message, shell::kPlotterNotResponding);
  EXPECT_EQ(shell::PlotToLaserJet(state, settings).message, shell::kPrinterNotResponding);
}

}  // namespace
