// The programs chained through their files, one after the other in one directory as the
// launcher runs them: the engine simulates example datasets, ZOLT merges their line
// lists, DUNO and KELB turn a line list into spectra, and RAVO subtracts those from the
// engine's own spectrum. Every program runs built, under the headless backend, with
// standard input closed; the parameter files are laid out as the shell writes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tools/run_support.h"
#include "platform/core/textio.h"

namespace {

using testsupport::crlf;
using testsupport::screenRow;
using testsupport::textAt;
using testsupport::textPicture;

struct Pair {
  double a = 0;
  double b = 0;
};

std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The number pairs of the lines after the first `skip` lines.
std::vector<Pair> pairsAfter(const std::string& text, std::size_t skip) {
  std::vector<Pair> pairs;
  const std::vector<std::string> lines = crlfLines(text);
  for (std::size_t i = skip; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    Pair p;
    if (in >> p.a >> p.b) pairs.push_back(p);
  }
  return pairs;
}

// What the shell takes from a line list for the KELB and DUNO windows: the title (the
// header after its number, leading blanks dropped, at most 35 characters) and the
// number of lines after the header.
struct ListFacts {
  std::string title;
  int lines = 0;
};

ListFacts listFacts(const std::string& text) {
  const std::vector<std::string> lines = crlfLines(text);
  std::string rest = lines.at(0).substr(lines.at(0).find_first_not_of(' '));
  rest = rest.substr(rest.find(' '));
  ListFacts facts;
  facts.title = rest.substr(std::min(rest.find_first_not_of(' '), rest.size())).substr(0, 35);
  facts.lines = static_cast<int>(lines.size()) - 1;
  return facts;
}

std::string fixed(long double v, int width, int decimals) { return pc::formatFixed(v, width, decimals); }
std::string whole(long double v, int width) { return pc::formatFixed(std::trunc(v), width, 0); }

// A plot window of the engine, DUNO and KELB: limits [Hz], width [Hz] and data steps.
struct Plot {
  double lo = 0;
  double hi = 0;
  double width = 0;
  int steps = 0;
};

class ChainTest : public TempDirTest {
 protected:
  // Copies examples/<base>.ORV, with the window of its plot section set to `window`
  // when given, writes ORVA.CON for it and runs the engine.
  void simulate(const std::string& base, const Plot* window = nullptr) {
    std::ifstream in(std::string(ORVA_SOURCE_DIR) + "/examples/" + base + ".ORV", std::ios::binary);
    std::ostringstream dataset;
    dataset << in.rdbuf();
    std::string text = dataset.str();
    if (window) {
      const std::string section = "    80.000   140.000     0.001     1.000";
      const std::size_t at = text.find(section);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, section.size(), fixed(window->lo, 10, 3) + fixed(window->hi, 10, 3) + "     0.001     1.000");
    }
    put(base + ".ORV", text);
    std::string control;
    for (const char* ext : {".ORV", ".LST", ".SCR", ".XYP", ".FRE"}) control += "'" + base + ext + "'\r\n";
    put("ORVA.CON", control);
    const toolstest::ToolRun run = toolstest::runEngine(dir_);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
  }

  // DUNO.INI as the shell writes it, pure absorption.
  void dunoIni(const std::string& list, const std::string& output, const Plot& p) {
    const ListFacts facts = listFacts(get(list));
    put("DUNO.INI",
        crlf({list, output, "N",
              fixed(p.lo, 10, 3) + " " + fixed(p.hi, 10, 3) + "  " + fixed(p.lo, 10, 3) + " " + fixed(p.hi, 10, 3),
              fixed(0.001L, 10, 3) + " " + fixed(p.width, 10, 3) + " " + whole(p.steps, 4) + " " +
                  whole(facts.lines, 4) + " " + fixed(100, 6, 2),
              facts.title}));
  }

  // KELB.INI as the shell writes it.
  void kelbIni(const std::string& list, const std::string& output, const Plot& p, int factor) {
    const ListFacts facts = listFacts(get(list));
    put("KELB.INI",
        crlf({list, output, "N",
              fixed(p.lo, 10, 3) + " " + fixed(p.hi, 10, 3) + " " + fixed(p.lo, 10, 3) + " " + fixed(p.hi, 10, 3),
              fixed(0.001L, 10, 3) + " " + fixed(p.width, 10, 3) + " " + whole(p.steps, 4) + " " + whole(factor, 10) +
                  " " + whole(facts.lines, 4),
              facts.title}));
  }

  // RAVO.INI of the shell's Intensity subtraction: default weights and spins, method 2.
  void ravoSubtractionIni(const std::string& first, const std::string& second, const std::string& output) {
    put("RAVO.INI", crlf({whole(2, 2), first, second, fixed(1, 7, 2) + fixed(1, 7, 2), whole(0, 3) + whole(0, 3),
                          output, " ", whole(2, 3)}));
  }

  toolstest::ToolRun run(const std::string& program, const std::string& keys = "<Dump><Enter>") {
    return toolstest::runTool(program, dir_, keys);
  }

  // The largest |y| of a spectrum file.
  double largestY(const std::string& name) {
    double largest = 0;
    for (const Pair& p : pairsAfter(get(name), 2)) largest = std::max(largest, std::fabs(p.b));
    return largest;
  }
};

// The line lists of the AB quartet and the ABX system merged with weight 1 over 2 spins
// and weight 0.5 over 3 spins: every line once, ascending, each intensity times
// W / 2^(S - 1) of its list, the AB list first where frequencies are equal.
TEST_F(ChainTest, ZoltMergesTheEngineLineListsOfTwoDatasets) {
  ASSERT_NO_FATAL_FAILURE(simulate("AB"));
  ASSERT_NO_FATAL_FAILURE(simulate("ABX"));
  put("ZOLT.INI", crlf({whole(2, 2), "AB.FRE", "ABX.FRE", fixed(1, 7, 2) + fixed(0.5L, 7, 2), whole(2, 3) + whole(3, 3),
                        "MERGED.FRE", "AB and ABX"}));
  const toolstest::ToolRun zolt = run("zolt");
  ASSERT_EQ(zolt.exitCode, 0) << zolt.errors;

  std::vector<Pair> expected;
  for (const Pair& line : pairsAfter(get("AB.FRE"), 1)) expected.push_back({line.a, line.b * 1.0 / 2});
  const std::size_t abLines = expected.size();
  for (const Pair& line : pairsAfter(get("ABX.FRE"), 1)) expected.push_back({line.a, line.b * 0.5 / 4});
  ASSERT_EQ(abLines, 4u);
  ASSERT_GT(expected.size(), abLines + 8);
  std::stable_sort(expected.begin(), expected.end(), [](const Pair& x, const Pair& y) { return x.a < y.a; });

  const std::string merged = get("MERGED.FRE");
  EXPECT_EQ(crlfLines(merged).at(0), "00 AB and ABX");
  const std::vector<Pair> got = pairsAfter(merged, 1);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].a, expected[i].a);
    EXPECT_NEAR(got[i].b, expected[i].b, 0.0005 + 1e-9);  // written with 3 decimals
    if (i > 0) { EXPECT_LE(got[i - 1].a, got[i].a); }
  }
  const std::string total = whole(static_cast<long double>(got.size()), 5);
  EXPECT_EQ(textAt(zolt.dumps.at(0), 22, 11, total), total);
}

// The engine's spectrum of the AB quartet minus DUNO's pure absorption and KELB's band
// spectrum of the engine's line list, on the engine's grid, by RAVO's method 2.
// The engine puts each line on its nearest grid point, up to half a step away; a
// normalised Lorentz line changes by at most 3 sqrt(3) / 8 per half width it moves, so
// the difference stays below 0.65 x step / width plus the written rounding. With the
// lines on the grid only the rounding and the tails beyond the engine's 30 widths are left.
// KELB spends steps + 1 points on a band that covers the window: with the engine's steps
// and a band width of the whole window its points fall on the engine's grid.
TEST_F(ChainTest, DunoAndKelbSpectraOfAnEngineLineListMatchTheEngineSpectrum) {
  struct Case {
    const char* name;
    Plot plot;
    double bound;
  } cases[] = {
      {"the example's window, lines between grid points", {80, 140, 0.3, 2000}, 0.65 * 0.03 / 0.3 + 0.001},
      {"lines on grid points", {90, 110, 0.3, 2000}, 0.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(simulate("AB", &c.plot));
    dunoIni("AB.FRE", "ABDUNO.XYP", c.plot);
    const toolstest::ToolRun duno = run("duno");
    ASSERT_EQ(duno.exitCode, 0) << duno.errors;
    kelbIni("AB.FRE", "ABKELB.XYP", c.plot, static_cast<int>((c.plot.hi - c.plot.lo) / c.plot.width));
    const toolstest::ToolRun kelb = run("kelb");
    ASSERT_EQ(kelb.exitCode, 0) << kelb.errors;

    for (const char* tool : {"ABDUNO.XYP", "ABKELB.XYP"}) {
      SCOPED_TRACE(tool);
      std::filesystem::remove(path("DIFF.XYP"));
      ravoSubtractionIni("AB.XYP", tool, "DIFF.XYP");
      const toolstest::ToolRun ravo = run("ravo");
      ASSERT_EQ(ravo.exitCode, 0) << ravo.errors;
      ASSERT_TRUE(std::filesystem::exists(path("DIFF.XYP"))) << screenRow(ravo.dumps.at(0), 22);
      EXPECT_EQ(crlfLines(get("DIFF.XYP")).at(0), std::to_string(c.plot.steps + 1));
      EXPECT_EQ(pairsAfter(get("DIFF.XYP"), 2).size(), static_cast<std::size_t>(c.plot.steps + 1));
      EXPECT_EQ(textPicture(ravo.dumps.at(0), {4, 10, 20, 10}), "Variance...... : ");
      EXPECT_DOUBLE_EQ(largestY("AB.XYP"), 1.0);
      EXPECT_DOUBLE_EQ(largestY(tool), 1.0);
      const double largest = largestY("DIFF.XYP");
      RecordProperty(std::string(tool) + (c.plot.lo == 80 ? " between" : " on grid"), std::to_string(largest));
      std::printf("%s, %s: largest |engine - tool| = %.5f (bound %.5f)\n", c.name, tool, largest, c.bound);
      EXPECT_LT(largest, c.bound);
      EXPECT_GT(largest, 0.0);
    }
  }
}

// KELB's band spectrum with the engine's steps and the shell's band width factor has its
// points only in the bands: RAVO refuses to subtract it point by point and writes nothing.
TEST_F(ChainTest, RavoRefusesABandSpectrumBesideTheEngineSpectrum) {
  const Plot plot{80, 140, 0.3, 2000};
  ASSERT_NO_FATAL_FAILURE(simulate("AB"));
  kelbIni("AB.FRE", "ABKELB.XYP", plot, 30);
  ASSERT_EQ(run("kelb").exitCode, 0);
  ravoSubtractionIni("AB.XYP", "ABKELB.XYP", "DIFF.XYP");
  const toolstest::ToolRun ravo = run("ravo", "<Dump><Enter><Enter>");
  ASSERT_EQ(ravo.exitCode, 0) << ravo.errors;
  EXPECT_EQ(textAt(ravo.dumps.at(0), 3, 22, "LORENTZ spectrum  2 has uneven x steps"),
            "LORENTZ spectrum  2 has uneven x steps");
  EXPECT_FALSE(std::filesystem::exists(path("DIFF.XYP")));
}

}  // namespace
