// The spectrum file's seam: what each writer wrote (the engine, KELB, DUNO, RAVO and
// JOVK on the examples, and the viewer's Save) reads alike in the viewer and in RAVO,
// point for point, with the count its writer put on line 1; and one table of odd files
// through both readers, each with its own answer to what does not read.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../tools/run_support.h"
#include "forms/textconv.h"
#include "platform/core/textio.h"
#include "shell/viewer/viewer.h"
#include "tools/ravo/ravo.h"

namespace {

using Points = std::vector<std::pair<long double, long double>>;

// What the viewer took from a file: its points and title, or its message.
struct ViewerReading {
  bool ok = false;
  std::string message;
  Points points;
  std::string title;
};

ViewerReading viewerReads(const std::string& path) {
  shell::ViewerState state;
  const shell::XyFileResult r = shell::ReadXyFile(path, state);
  ViewerReading v{r.ok, r.message, {}, state.plotTitle};
  if (r.ok)
    for (const shell::XyPoint& p : state.points) v.points.emplace_back(p.x, p.y);
  return v;
}

// What RAVO took from a file as its first spectrum: the points it counted, those it
// keeps (at most 2001) and the title. A file RAVO refuses ends the process.
struct RavoReading {
  int count = 0;
  Points points;
  std::string title;
};

RavoReading ravoReads(const std::string& path) {
  ravo::MixInput in;
  in.path = path;
  ravo::MixTables tables;
  ravo::ReadLorentzSpectrum(in, &tables, [] {});
  RavoReading r{in.points, {}, in.title};
  for (int i = 0; i < std::min(in.points, ravo::kMaxPoints); ++i)
    r.points.emplace_back(tables.x.at(i), tables.y1.at(i));
  return r;
}

// The trapezoid integral with step 1 of the points' y, as RAVO's integration pass reads
// the file again.
long double trapezoid(const Points& points) {
  long double sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    sum = static_cast<long double>(
        pc::Real48(sum + ((i == 0 || i + 1 == points.size()) ? 0.5L * points[i].second : points[i].second)));
  return static_cast<long double>(pc::Real48(sum));
}

// The two readers agree on a file both take: the same points in the same order, the
// viewer's title RAVO's trimmed and cut to 40 characters, and RAVO's second pass over
// the file reads the y that its first pass kept.
void expectSameReading(const std::string& path, const ViewerReading& v, const RavoReading& r) {
  ASSERT_TRUE(v.ok) << v.message;
  EXPECT_EQ(v.points, r.points);
  EXPECT_EQ(v.title, forms::TrimRight(forms::TrimLeft(r.title)).substr(0, shell::kPlotTitleLength));
  if (r.count >= 2 && r.count <= ravo::kMaxPoints) {
    EXPECT_EQ(static_cast<long double>(ravo::IntegrateSpectrum(path, 1, r.count)), trapezoid(r.points));
  }
}

using SpectrumReaders = TempDirTest;

// The number on line 1 and the point lines (not blank) after the title.
std::pair<int, int> countAndPointLines(const std::string& text) {
  pc::TextReader f;
  f.openText(text);
  const int count = f.readInteger();
  f.skipLine();
  f.skipLine();
  int lines = 0;
  while (!f.seekEof()) {
    f.skipLine();
    ++lines;
  }
  return {count, lines};
}

TEST_F(SpectrumReaders, EveryWritersFileReadsAlikeInTheViewerAndInRavo) {
  for (const auto& e : std::filesystem::directory_iterator(std::string(ORVA_SOURCE_DIR) + "/examples"))
    if (e.path().filename() != "README.md") std::filesystem::copy_file(e.path(), path(e.path().filename()));
  const toolstest::ToolRun engine = toolstest::runEngine(dir_);
  ASSERT_EQ(engine.exitCode, 0) << engine.errors;
  for (const char* tool : {"kelb", "duno", "ravo", "jovk"}) {
    const toolstest::ToolRun run = toolstest::runTool(tool, dir_, "<Enter>");
    ASSERT_EQ(run.exitCode, 0) << tool << ": " << run.errors;
  }
  // The viewer's Save of the engine's spectrum, moved by a third of a step so that its
  // values take all of their five decimals.
  shell::ViewerState state;
  ASSERT_TRUE(shell::ReadXyFile(path("AB.XYP"), state).ok);
  for (shell::XyPoint& p : state.points) p.x = p.x + 0.01L / 3;
  ASSERT_TRUE(shell::WriteXyFile(path("SAVED.XYP"), state).ok);

  for (const char* file : {"AB.XYP", "ABKELB.XYP", "ABDUNO.XYP", "ABDIFF.XYP", "ABEXP.XYP", "SAVED.XYP"}) {
    SCOPED_TRACE(file);
    const auto [count, lines] = countAndPointLines(get(file));
    const ViewerReading v = viewerReads(path(file));
    const RavoReading r = ravoReads(path(file));
    ASSERT_NO_FATAL_FAILURE(expectSameReading(path(file), v, r));
    EXPECT_EQ(r.count, lines);
    EXPECT_EQ(count, lines) << "the writer's count";
    EXPECT_GT(lines, 100);
    EXPECT_FALSE(v.title.empty());
  }
}

// Odd files through both readers. Where both take points they take the same ones; the
// viewer refuses a file with a point that does not read, and RAVO ends the points
// before it (or ends with run-time error 106 when it is point 1 or 2). RAVO counts the
// points beyond 2001 that the viewer leaves unread, and takes a lone x at the end as a
// point with y 0, as free format reads the end of a file.
TEST_F(SpectrumReaders, OddFilesThroughBothReaders) {
  std::string big = "5\r\nbig\r\n";
  for (int i = 0; i < 2002; ++i) big += std::to_string(i) + " 1\r\n";
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> viewerRefusal;  // the message's end
    int ravoCount;                             // -1: RAVO ends with error 106
    int ravoLine = 0;                          // the line its error names
    Points ravoPoints = {};                    // what RAVO takes from a file the viewer refuses
  };
  const std::vector<Case> cases = {
      {"a wrong count", "100\r\n t \r\n1 2\r\n3 4\r\n5 6\r\n", {}, 3},
      {"a pair over two lines, a third number", "2\r\nt\r\n1\r\n2\r\n3 4 5\r\n", {}, 2},
      {"blank lines and tabs at the end", "2\r\nt\r\n1 2\r\n3 4\r\n\r\n\t \r\n", {}, 2},
      {"the count on a later line", "\r\n 2\r\ntitle\r\n1 2\r\n3 4\r\n", {}, 2},
      {"a ^Z after the points",
       "2\r\nt\r\n1 2\r\n3 4\r\n\x1a"
       "5 6\r\n",
       {},
       2},
      {"LF alone", "2\nt\n1 2\n3 4\n", {}, 2},
      {"CR alone", "2\rt\r1 2\r3 4\r", {}, 2},
      {"header only", "0\r\nt\r\n", {}, 0},
      {"more than 2001 points", big, {}, 2002},
      {"an empty file", "", " is empty", 0, 0, {}},
      {"no count", "x\r\nt\r\n1 2\r\n", ": the first line holds no point count", -1, 1},
      {"point 4 no number",
       "5\r\nt\r\n1 2\r\n3 4\r\n5 6\r\n7 x\r\n9 10\r\n",
       ": point 4 is not a number",
       3,
       0,
       {{1, 2}, {3, 4}, {5, 6}}},
      {"point 4 beyond the 6-byte real",
       "5\r\nt\r\n1 2\r\n3 4\r\n5 6\r\n7 1e39\r\n",
       ": point 4 is out of range",
       3,
       0,
       {{1, 2}, {3, 4}, {5, 6}}},
      {"point 2 no number", "2\r\nt\r\n1 2\r\nx 4\r\n", ": point 2 is not a number", -1, 4},
      {"a lone x at the end",
       "3\r\nt\r\n1 2\r\n3 4\r\n5\r\n",
       ": point 3 has no y value",
       3,
       0,
       {{1, 2}, {3, 4}, {5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("ODD.XYP", c.text);
    const std::string file = path("ODD.XYP");
    const ViewerReading v = viewerReads(file);
    if (c.viewerRefusal) {
      EXPECT_FALSE(v.ok);
      EXPECT_EQ(v.message, file + *c.viewerRefusal);
    }
    if (c.ravoCount < 0) {
      const std::string error =
          "Runtime error 106 \\(Invalid numeric format\\): .*ODD.XYP, line " + std::to_string(c.ravoLine) + "\n";
      EXPECT_EXIT((tools::InstallRunErrorText(), ravoReads(file)), testing::ExitedWithCode(106), error);
      continue;
    }
    const RavoReading r = ravoReads(file);
    EXPECT_EQ(r.count, c.ravoCount);
    if (c.viewerRefusal) {
      EXPECT_EQ(r.points, c.ravoPoints);
    } else {
      expectSameReading(file, v, r);
    }
  }
}

}  // namespace
