// A headless screen for form and grid tests: scripted keys in, the screen, its dumps
// and the tone log out.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/console.h"
#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "support/support.h"

namespace formstest {

// One screen dump as the headless backend writes it.
struct Dump {
  int cursorCol = 0, cursorRow = 0;
  std::vector<std::string> lines;  // 25 rows, trailing blanks cut
  std::vector<std::string> attrs;  // 25 rows of 80 two-digit hex attributes
  // The text of `len` cells from (col, row), blank-padded.
  std::string text(int col, int row, int len) const {
    std::string line = lines.at(std::size_t(row - 1));
    line.resize(std::size_t(col - 1 + len), ' ');
    return line.substr(std::size_t(col - 1), std::size_t(len));
  }
  std::uint8_t attr(int col, int row) const {
    return std::uint8_t(std::stoi(attrs.at(std::size_t(row - 1)).substr(std::size_t(col - 1) * 2, 2), nullptr, 16));
  }
};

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
  std::vector<Dump> dumps() const {
    std::ifstream f(dumpPath());
    std::vector<Dump> out;
    std::string line;
    while (std::getline(f, line)) {
      if (line.rfind("=== dump", 0) != 0) continue;
      Dump d;
      std::getline(f, line);
      std::sscanf(line.c_str(), "mode %*d cursor %d,%d", &d.cursorCol, &d.cursorRow);
      for (int r = 0; r < pc::kScreenRows && std::getline(f, line); ++r) d.lines.push_back(line);
      std::getline(f, line);  // "attributes"
      for (int r = 0; r < pc::kScreenRows && std::getline(f, line); ++r) d.attrs.push_back(line);
      out.push_back(d);
    }
    return out;
  }

  std::filesystem::path dumpPath() const { return dir_ / "screen.dump"; }

  testsupport::TempDir temp_;
  const std::filesystem::path dir_ = temp_.path();
  std::unique_ptr<pc::TextSession> session_;
  pc::HeadlessBackend* backend_ = nullptr;
};

// `key` written `n` times, for scripts.
inline std::string repeat(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

}  // namespace formstest
