// A headless screen for form and grid tests: scripted keys in, the screen, its dumps
// and the tone log out.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/console.h"
#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "support/support.h"

namespace formstest {

using testsupport::repeat;
using testsupport::ScreenDump;
using Dump = ScreenDump;
using testsupport::textAt;

// The text of `len` cells of the live screen from (col, row).
inline std::string screenText(int col, int row, int len) {
  std::string s;
  for (int c = col; c < col + len; ++c) s += char(pc::screen().cell(c, row).ch);
  return s;
}

// True when all `len` cells from (col, row) carry `attr`.
inline bool screenAttrs(int col, int row, int len, std::uint8_t attr) {
  for (int c = col; c < col + len; ++c)
    if (pc::screen().cell(c, row).attr != attr) return false;
  return true;
}

class ScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { session_.reset(); }

  // Opens a headless session that types `script` (on a monochrome adapter for video
  // mode 7); returns its backend.
  pc::HeadlessBackend* open(const std::string& script, int videoMode = 3) {
    session_.reset();
    pc::KeyScript keys = pc::parseKeyScript(script);
    EXPECT_EQ(keys.error, "") << script;
    auto backend = std::make_unique<pc::HeadlessBackend>(std::move(keys), dumpPath().string(), videoMode);
    backend_ = backend.get();
    session_ = std::make_unique<pc::TextSession>(std::move(backend));
    return backend_;
  }

  // The dumps written at the <Dump> marks so far.
  std::vector<ScreenDump> dumps() const { return testsupport::readDumps(dumpPath()); }

  std::filesystem::path dumpPath() const { return dir_ / "screen.dump"; }

  testsupport::TempDir temp_;
  const std::filesystem::path dir_ = temp_.path();
  std::unique_ptr<pc::TextSession> session_;
  pc::HeadlessBackend* backend_ = nullptr;
};

}  // namespace formstest
