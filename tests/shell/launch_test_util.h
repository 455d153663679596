// Shared by the tests of the start commands, the settings windows and the printing
// commands: a scratch working directory, a headless screen that types a key script, the
// kit's file dialog answered from a list, and the frame's redraws as recorded views.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datawindows_test_util.h"
#include "headless_typing.h"
#include "shell/launch/launch.h"
#include "toolbox/toolbox.h"

namespace launchtest {

using datawindowtest::kActive;
using datawindowtest::kGet;
using datawindowtest::kSay;
using datawindowtest::kStatus;
using screentest::Snapshot;

// The shadow: dark grey on black.
inline constexpr std::uint8_t kShadow = 0x08;
// As the data windows' legend, and '#' the shadow.
inline const screentest::Legend kLegend = {{kSay, '.'}, {kGet, 'g'}, {kActive, 'A'}, {kStatus, 's'}, {kShadow, '#'}};

// A dialog as the test answers it, and what the command asked.
struct DialogCall {
  std::string mask, title;
};

class LaunchTest : public testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    pc::clearKeyQueue();
    pc::screen() = pc::TextScreen();
    pc::console().window(1, 1, pc::kScreenCols, pc::kScreenRows);
    forms::SayGetInit(form);
    colours = shell::PaletteColourSetOf(0).colours;
    look.status = kStatus;
    desktop();
    toolbox::ClearStatusRow(kStatus);
    toolbox::WriteText(2, pc::kScreenRows, shell::kMenuHint, kStatus);
    shell::SetProgramDefaults(settings, dir.path().string() + "/");
    settings.dataDirectory = "/data/";
    document.data = datasettest::newDataset();
    document.fileName = "/data/CASE1.ORV";
  }
  void TearDown() override { std::filesystem::current_path(old_); }

  // Rows 2-24 as the frame fills its desktop.
  void desktop() { pc::screen().fillRect(1, 2, pc::kScreenCols, 24, {219, colours.sayAttr()}); }

  // The commands' view of the frame: the dialog answers from `choices` (cancelled when
  // they run out); a redraw records the DesktopView and draws the empty desktop and row
  // 25 with its hint as the frame would (the FileIndicator and the data window are only
  // recorded).
  shell::CommandContext context() {
    return shell::CommandContext{
        .settings = settings,
        .document = document,
        .sayGet = form,
        .datasetOpen = datasetOpen,
        .colours = colours,
        .look = look,
        .chooseFile =
            [this](const std::string& mask, std::string_view title) {
              std::ofstream(dumps.file("dialogs.log"), std::ios::app) << mask << '|' << title << '\n';
              if (choices.empty()) return shell::FileDialogChoice{};
              const shell::FileDialogChoice c = choices.front();
              choices.pop_front();
              return c;
            },
        .shutdownScreen = [] { datasettest::writeFile("SHUTDOWN", ""); },
        .desktop = view,
        .redrawDesktop =
            [this] {
              redrawn.push_back(view);
              if (!view.dataWindow) desktop();
              toolbox::ClearStatusRow(kStatus);
              if (view.menuHint) toolbox::WriteText(2, pc::kScreenRows, shell::kMenuHint, kStatus);
            },
    };
  }
  void choose(const std::string& path) { choices.push_back({toolbox::kDialogChosen, path, {}, {}}); }

  // Runs `action` on a headless screen that types `keys`; the pictures of its <Dump>s.
  template <class Action>
  std::vector<Snapshot> typing(const std::string& keys, Action action) {
    return screentest::typing(dumpFile(), keys, action);
  }

  // The command with `keys` typed must hand over: it ends the (forked) test process with
  // exit code 0. The pictures of its <Dump>s.
  template <class Action>
  std::vector<Snapshot> handingOver(const std::string& keys, Action action) {
    EXPECT_EXIT(
        {
          typing(keys, action);
          std::exit(1);  // it returned: nothing was handed over
        },
        testing::ExitedWithCode(0), "");
    return screentest::markerDumps(dumpFile());
  }

  // The names in the working directory, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dumpFile() const { return dumps.file("screen.dump"); }

  // The dialogs the command opened, in order (also those of a forked hand-over).
  std::vector<DialogCall> dialogs() const {
    std::vector<DialogCall> calls;
    std::ifstream in(dumps.file("dialogs.log"));
    for (std::string line; std::getline(in, line);) {
      const std::size_t bar = line.find('|');
      calls.push_back({line.substr(0, bar), line.substr(bar + 1)});
    }
    return calls;
  }

  datasettest::ScratchDir dir;    // the working directory
  datasettest::ScratchDir dumps;  // the screen dumps, beside it
  std::filesystem::path old_;
  shell::ShellSettings settings;
  shell::DatasetDocument document;
  bool datasetOpen = true;
  forms::SayGetForm form;
  shell::ShellColours colours;
  toolbox::Look look;
  std::deque<shell::FileDialogChoice> choices;
  shell::DesktopView view;  // as SetUp draws it: the empty desktop and the menu hint
  std::vector<shell::DesktopView> redrawn;
};

}  // namespace launchtest
