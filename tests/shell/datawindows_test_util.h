// Shared by the data-window tests: a Dataset document and the data-window state on a
// headless screen that types a key script, with the pictures taken at its <Dump> marks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dataset_test_util.h"
#include "forms/sayget.h"
#include "platform/text/console.h"
#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/text/textsession.h"
#include "headless_typing.h"
#include "shell/datawindows/datawindows.h"

namespace datawindowtest {

using screentest::Snapshot;

// Palette 0: SAY text blue on grey, GETs black on grey, the active GET white on red.
inline constexpr std::uint8_t kSay = 0x71;
inline constexpr std::uint8_t kGet = 0x70;
inline constexpr std::uint8_t kActive = 0x4F;
inline constexpr std::uint8_t kStatus = 0x30;  // the status line, as the frame clears it
// '.' SAY, 'g' a GET (also the Alt+F2 line's 112), 'A' the active GET and the title, 's' status.
inline const screentest::Legend kLegend = {{kSay, '.'}, {kGet, 'g'}, {kActive, 'A'}, {kStatus, 's'}};

class DataWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::clearKeyQueue();
    pc::screen() = pc::TextScreen();
    pc::console().window(1, 1, pc::kScreenCols, pc::kScreenRows);
    forms::SayGetInit(state.sayGet);
    state.colours = shell::PaletteColourSetOf(0).colours;
    shell::SetDataWindowFormOptions(state.sayGet, 1, state.colours);
    pc::screen().fillRect(1, 25, pc::kScreenCols, 25, {' ', kStatus});
    doc.data = datasettest::newDataset();
    doc.fileName = dir.file("untitled.orv");
  }
  // Runs `action` on a headless screen that types `keys`; the pictures of its <Dump>s.
  template <class Action>
  std::vector<Snapshot> typing(const std::string& keys, Action action) {
    return screentest::typing(dir.file("screen.dump"), keys, action);
  }

  // EditActiveWindow on `window` with `keys` typed.
  std::vector<Snapshot> edit(int window, const std::string& keys, shell::SymmetryGroupDialog dialog = {}) {
    return typing(keys, [&] {
      state.CurrentDataWindow = window;
      shell::EditActiveWindow(state, doc, dialog);
    });
  }

  void show(int window) {
    state.CurrentDataWindow = window;
    shell::ShowDataWindow(state, doc.data);
  }

  // The Dataset as the dataset file holds it.
  std::string fileOf(const shell::Dataset& data) {
    shell::DatasetDocument copy{data, dir.file("copy.orv"), true};
    const shell::FileResult r = shell::WriteDataset(copy);
    EXPECT_TRUE(r.ok) << r.message;
    return datasettest::readFile(copy.fileName);
  }

  datasettest::ScratchDir dir;
  shell::DataWindowState state;
  shell::DatasetDocument doc;
};

}  // namespace datawindowtest
