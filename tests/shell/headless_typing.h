// Runs code of the shell on a headless screen that types a key script, and takes the
// pictures at the script's <Dump> marks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/headless/headless.h"
#include "platform/text/textsession.h"
#include "support/support.h"

namespace screentest {

// The pictures of tests/support, under the name the shell's tests know them by.
using namespace testsupport;

// Runs `action` while the keys are typed, dumping to `dump` (replaced).
template <class Action>
std::vector<Snapshot> typing(const std::string& dump, const std::string& keys, Action action) {
  std::filesystem::remove(dump);
  pc::KeyScript script = pc::parseKeyScript(keys);
  EXPECT_EQ(script.error, "") << keys;
  {
    pc::TextSession session(std::make_unique<pc::HeadlessBackend>(std::move(script), dump));
    action();
  }
  return markerDumps(dump);
}

}  // namespace screentest
