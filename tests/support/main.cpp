// The main of every test binary: each test starts on a fresh PC, whatever the tests
// before it left behind, so that no test depends on the order the cases run in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/machine.h"

namespace {

// Renews the PC before each test and again after it, so that nothing a test installed
// (hooks, waits, exit procedures that see its locals) outlives it.
class FreshMachine : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { pc::machine().reset(); }
  void OnTestEnd(const testing::TestInfo&) override { pc::machine().reset(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshMachine);
  return RUN_ALL_TESTS();
}
