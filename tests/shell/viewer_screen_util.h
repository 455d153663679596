// Shared by the tests of the viewer on the screen: the engine's spectrum of an example
// dataset, a headless text session with GRAPH on the headless VGA screen, the picture
// GRAPH leaves at its close, and golden pictures in tests/shell/golden.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/printer.h"
#include "plot/graph.h"
#include "shell/viewerloop/viewerloop.h"
#include "tests/forms/screentest.h"
#include "tests/plot/graph_fixture.h"
#include "tests/shell/engine_runner.h"

namespace viewerscreen {

namespace fs = std::filesystem;

// The spectrum the built engine writes for examples/AB.ORV (an AB quartet with lines at
// 93.8, 103.8, 116.2 and 126.2 Hz, 2001 points from 80 to 140 Hz), run once per test
// program in a directory of its own; empty when the engine is not built.
inline const fs::path& EngineSpectrum() {
  static const datasettest::ScratchDir dir;
  static const fs::path spectrum = [] {
    fs::copy_file(fs::path(ORVA_SOURCE_DIR) / "examples/AB.ORV", dir.path() / "AB.ORV");
    if (datasettest::runEngineOn(dir, "AB.ORV") != 0 || !fs::exists(dir.path() / "CASE.XYP")) return fs::path();
    return dir.path() / "CASE.XYP";
  }();
  return spectrum;
}

// The colour indices of a PNG written by the headless screen.
inline std::vector<std::uint8_t> PngIndices(const fs::path& path, int& width, int& height) {
  return graphtest::readPngIndices(path, width, height);
}

inline fs::path GoldenPicture(const std::string& name) {
  return fs::path(ORVA_SOURCE_DIR) / "tests/shell/golden" / (name + ".png");
}

// A headless session typing the test's keys, GRAPH on the headless VGA screen saving its
// last picture at its close, the XyTable, the viewer state and settings, and a frame
// whose menu steps count their calls, the way back drawing the desktop and the menu hint
// as the shell's frame does.
class ViewerScreen : public formstest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    graphtest::useHeadless("vga");
    setenv("ORVA_GRAPHICS_PNG", picturePath().c_str(), 1);
    setenv("ORVA_LPT1", (dir_ / "LPT1.PRN").c_str(), 1);
    pc::closePrinters();
    settings.dataDirectory = dir_.string() + "/";
    frame.leaveMenus = [this] { ++menusLeft; };
    frame.returnToMenus = [this] {
      ++menusResumed;
      pc::screen().fillRect(1, 2, pc::kScreenCols, pc::kScreenRows - 1, {219, frame.desktopAttr});
      toolbox::ClearStatusRow(frame.look.status);
      toolbox::WriteText(2, pc::kScreenRows, shell::kMenuHint, frame.look.status);
    };
  }
  void TearDown() override {
    if (plot::CurrentGraphState().Initialised) plot::CPEXIT();
    plot::GraphUnitInit();
    unsetenv("ORVA_GRAPHICS_PNG");
    unsetenv("ORVA_LPT1");
    pc::closePrinters();
    ScreenTest::TearDown();
  }

  // Reads the engine's spectrum as Graphics, Load... would; false without it.
  bool loadEngineSpectrum() {
    const fs::path& xyp = EngineSpectrum();
    if (xyp.empty()) return false;
    const shell::XyFileResult read = shell::ReadXyFile(xyp.string(), state, settings, frame);
    EXPECT_TRUE(read.ok) << read.message;
    return read.ok;
  }

  // Graphics, Display with the session typing `keys`.
  bool show(const std::string& keys) {
    open(keys);
    const bool shown = shell::ShowSpectrumViewer(state, settings, frame);
    session_.reset();
    return shown;
  }

  fs::path picturePath() const { return dir_ / "screen.png"; }
  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  // Compares the picture of the last close with the golden one (ORVA_UPDATE_GOLDEN=1
  // writes it); a mismatch keeps the picture beside the test's output.
  void expectGoldenPicture(const std::string& name) const {
    const fs::path golden = GoldenPicture(name);
    if (graphtest::updatingGoldens()) {
      fs::copy_file(picturePath(), golden, fs::copy_options::overwrite_existing);
      return;
    }
    int w = 0, h = 0, gw = 0, gh = 0;
    const std::vector<std::uint8_t> got = PngIndices(picturePath(), w, h);
    const std::vector<std::uint8_t> want = PngIndices(golden, gw, gh);
    ASSERT_FALSE(want.empty()) << "no golden picture " << golden;
    ASSERT_EQ(w, gw);
    ASSERT_EQ(h, gh);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < want.size(); ++i) differing += got.at(i) != want[i];
    if (differing == 0) return;
    const fs::path kept = fs::path(testing::TempDir()) / (name + ".png");
    fs::copy_file(picturePath(), kept, fs::copy_options::overwrite_existing);
    ADD_FAILURE() << name << ": " << differing << " pixels differ; the picture is in " << kept;
  }

  shell::ViewerState state;
  shell::ShellSettings settings;
  shell::ViewerFrame frame;
  int menusLeft = 0, menusResumed = 0;
};

// The engine is built before the viewer's tests: a spectrum it did not write fails them.
#define REQUIRE_ENGINE_SPECTRUM() \
  ASSERT_TRUE(loadEngineSpectrum()) << "the engine " << datasettest::orvaProgram() << " wrote no spectrum"

}  // namespace viewerscreen
