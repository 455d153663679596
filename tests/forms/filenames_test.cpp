/*
 * Checks how a path is reduced to its upper-case base name, and how a failed open or directory
 * listing is put into words. The first is a plain table of texts; the second builds real files in
 * a temporary directory, because the reason depends on what is found under the path as well as on
 * the error number.
 */
#include "forms/filenames.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/dosfile.h"

namespace {

// Both '\\' and '/' end a directory part, which keeps its dots and its case. With no dot in the
// last component nothing is cut, and a leading dot leaves an empty name.
TEST(FileBaseName, CutsAndUpperCasesTheLastComponentOnly) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"untitled.orv", "UNTITLED"},
      {"abc", "ABC"},
      {"", ""},
      {"c:\\data\\test.xyz", "c:\\data\\TEST"},
      {"C:\\A.B\\X.ORV", "C:\\A.B\\X"},
      {"./data/x.orv", "./data/X"},
      {"../x.orv", "../X"},
      {"./case.orv", "./CASE"},
      {"/home/u/data/case1.orv", "/home/u/data/CASE1"},
      {"/home/u/.local/case1.v2.orv", "/home/u/.local/CASE1.V2"},  // cut at the last '.'
      {"ab.v2.orv", "AB.V2"},
      {"AB.V2.ORV", "AB.V2"},  // a name built by the rule gives its own base again
      {"new1", "NEW1"},
      {"~/my.data/new1", "~/my.data/NEW1"},
      {"ab.", "AB"},
      {".hidden", ""},
      {"dir.d/", "dir.d/"},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::FileBaseName(c.in), c.out) << "input " << c.in;
}

// Why a file cannot be opened, by what stands under its name; the error number is the
// one the file layer gives.
TEST(OpenFailure, SaysWhatStandsThere) {
  // The process number keeps test processes running at the same time out of each other's
  // directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orva-openfailure-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "DIR.ORV");
  ASSERT_EQ(mkfifo((dir / "PIPE.ORV").c_str(), 0600), 0);
  std::ofstream(dir / "FILE.ORV") << "x";
  // Error 5 has several wordings, chosen by what stands at the path, while 100 and 42 are worded
  // by number even for a regular file.
  const struct {
    std::string path;
    int error;
    const char* why;
  } cases[] = {
      {(dir / "MISSING.ORV").string(), 2, "no such file"},
      {(dir / "gone/X.ORV").string(), 3, "the directory does not exist"},
      {(dir / "dir.orv").string(), 5, "it is a directory"},  // found as DOS would
      {(dir / "PIPE.ORV").string(), 5, "it is not a regular file (a device or a pipe)"},
      {"/dev/null", 5, "it is not a regular file (a device or a pipe)"},
      {(dir / "FILE.ORV").string(), 5, "access denied (no permission to read it)"},
      {(dir / "FILE.ORV").string(), 100, "the disk cannot be read (I/O error)"},
      {(dir / "FILE.ORV").string(), 42, "DOS error 42"},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::OpenFailure(c.path, c.error), c.why) << c.path;
  EXPECT_EQ(forms::ListFailure(2), "no such directory");
  EXPECT_EQ(forms::ListFailure(3), "no such directory");
  EXPECT_EQ(forms::ListFailure(5), "access denied");
  std::filesystem::remove_all(dir);
}

}  // namespace
