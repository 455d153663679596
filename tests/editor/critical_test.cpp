#include <gtest/gtest.h>

#include <cerrno>

#include "editor_fixture.h"
#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"

namespace {

using editortest::lines;
using editortest::textAt;
using testsupport::textPicture;

class CriticalTest : public formstest::ScreenTest {
 protected:
  void TearDown() override {
    editor::RestoreCriticalErrorHandler();
    formstest::ScreenTest::TearDown();
  }
  // Writes fail with `err` the first `times` times.
  void failWrites(int err, int times) {
    pc::setFileFaultHook([err, left = std::make_shared<int>(times)](pc::FileOp op, const std::string&) {
      if (op != pc::FileOp::Write || *left == 0) return 0;
      --*left;
      return err;
    });
  }
  std::string file() const { return testsupport::readFile(dir_ / "R.LST"); }
  std::string target() const { return (dir_ / "R.LST").string(); }
};

TEST(CriticalErrorText, ByCode) {
  EXPECT_EQ(editor::CriticalErrorText(0), "Ger\x84t ist schreibgesch\x81tzt");
  EXPECT_EQ(editor::CriticalErrorText(2), "Laufwerk nicht bereit");
  EXPECT_EQ(editor::CriticalErrorText(11), "Lesefehler");
  EXPECT_EQ(editor::CriticalErrorText(12), "Allgemeiner nicht n\x84her spezifizierter Fehler");
  EXPECT_EQ(editor::CriticalErrorText(-1), editor::CriticalErrorText(200));
}

TEST_F(CriticalTest, RetryCompletesTheSaveAndRestoresTheScreen) {
  open("<Wait 50><Dump>x<Dump>w");  // typed while the box shows
  editor::WindowStack windows;
  editor::InstallCriticalErrorHandler(windows);
  windows.openWindow(1, 1, 80, 24, 0x07, 0x07, editor::kDoubleFrame, " Report ");
  pc::console().write("report text");
  const auto before = pc::screen().saveAll();
  failWrites(EROFS, 1);
  EXPECT_EQ(editor::SaveTextFile(target(), lines({"A", "B"})), 0);
  EXPECT_EQ(file(), "A\r\nB");
  const auto d = dumps();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(textAt(d.at(0), 16, 11, 36), "ACHTUNG - Kritischer Hardwarefehler:");
  EXPECT_EQ(d.at(0).at(16, 11).attr, 0x0F);
  EXPECT_EQ(textAt(d.at(0), 16, 12, 27), "Ger\xC3\xA4t ist schreibgesch\xC3\xBCtzt ");
  EXPECT_EQ(d.at(0).at(16, 12).attr, 0x07);
  EXPECT_EQ(textAt(d.at(0), 16, 13, 44), "Ignorieren, Wiederholen, Abbrechen? (I,W,A) ");
  EXPECT_EQ(textAt(d.at(0), 15, 10, 2), "\xE2\x95\x94\xE2\x95\x90");  // the double frame
  EXPECT_EQ(d.at(0).at(15, 10).attr, 0x0F);
  EXPECT_EQ(textPicture(d.at(1), {1, 1, 80, 25}), textPicture(d.at(0), {1, 1, 80, 25}));  // x is no answer
  // The report window is back on top with its cursor.
  EXPECT_EQ(pc::screen().saveAll(), before);
  EXPECT_EQ(windows.active(), 1);
  EXPECT_EQ(pc::console().windowLeft(), 2);
  EXPECT_EQ(pc::console().whereX(), 12);
}

TEST_F(CriticalTest, BeforeAnyWindowTheWholeScreenIsActiveAgain) {
  open("<Wait 50>W");
  editor::WindowStack windows;
  editor::InstallCriticalErrorHandler(windows);
  const auto before = pc::screen().saveAll();
  failWrites(EIO, 1);
  EXPECT_EQ(editor::SaveTextFile(target(), lines({"A"})), 0);
  EXPECT_EQ(pc::screen().saveAll(), before);
  EXPECT_EQ(windows.count(), 0);
  EXPECT_EQ(pc::console().windowRight(), 80);
}

// Ignore skips the write; a save with a hole in it is a failed save, and the old file
// stays.
TEST_F(CriticalTest, IgnoreFailsTheSave) {
  testsupport::writeFile(target(), "old");
  open("<Wait 50>i");
  editor::WindowStack windows;
  editor::InstallCriticalErrorHandler(windows);
  failWrites(EIO, 1);
  EXPECT_EQ(editor::SaveTextFile(target(), lines({"A"})), pc::kDiskWriteError);
  EXPECT_EQ(file(), "old");
}

// Keys typed before the box opened are no answer: they are dropped, and only a key
// typed while it shows answers (here W, where the typed-ahead i would have ignored).
TEST_F(CriticalTest, KeysTypedAheadAreNoAnswer) {
  open("i and more<Wait 50>w");
  editor::WindowStack windows;
  editor::InstallCriticalErrorHandler(windows);
  failWrites(EIO, 1);
  EXPECT_EQ(editor::SaveTextFile(target(), lines({"A"})), 0);
  EXPECT_EQ(file(), "A");
  EXPECT_FALSE(pc::keyPressed());
}

TEST_F(CriticalTest, AbandonEndsWithExitCode3) {
  testsupport::writeFile(target(), "old");
  EXPECT_EXIT(
      {
        open("<Wait 50>a");
        editor::WindowStack windows;
        editor::InstallWindows(windows);
        editor::InstallCriticalErrorHandler(windows);
        failWrites(EIO, 100);
        editor::SaveTextFile(target(), lines({"new"}));
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EQ(file(), "old");
}

}  // namespace
