/*
 * Gives the tests their files, temporary directories, golden comparisons and plain screen text.
 * Golden paths are taken relative to the source directory, and one environment variable decides
 * whether expectGolden compares with the file or writes it. The two scoped classes undo their
 * change in their destructors.
 */
#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace testsupport {

// Binary mode keeps CR LF as it stands. A file that cannot be opened gives an empty string, so a
// missing golden file shows up as a difference.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A text that ends in CR LF gives no empty line after it. A rest without CR LF fails the test but
// is still returned, so the caller can compare it.
std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF: \"" << text.substr(start) << '"';
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "orva-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so `pattern` holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  // Symbolic links are resolved, so the path matches the one reported as current directory inside
  // it.
  path_ = fs::canonical(pattern);
}

TempDir::~TempDir() {
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempDir::listing() const {
  // The directory is read in no fixed order; the set sorts the names, so files B and A always give
  // "A B ".
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(path_)) names.insert(e.path().filename().string());
  std::string all;
  for (const auto& n : names) all += n + " ";
  return all;
}

// The old directory is stored before the change, as the initializer runs ahead of the body.
ScopedChdir::ScopedChdir(const fs::path& to) : before_(fs::current_path()) { fs::current_path(to); }

ScopedChdir::~ScopedChdir() {
  std::error_code ignored;
  fs::current_path(before_, ignored);
}

fs::path sourcePath(const fs::path& relative) { return fs::path(ORVA_SOURCE_DIR) / relative; }

bool updatingGoldens() {
  const char* update = std::getenv("ORVA_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

void expectGolden(const fs::path& golden, std::string_view got) {
  const fs::path path = sourcePath(golden);
  // In this mode nothing is compared: the test passes and the golden file takes whatever was
  // produced.
  if (updatingGoldens()) {
    writeFile(path, got);
    return;
  }
  EXPECT_EQ(std::string(got), readFile(path)) << "golden file " << path << " (ORVA_UPDATE_GOLDEN=1 writes it anew)";
}

// The bytes stay in the screen's own code page, one for each column, unlike the UTF-8 texts made
// from snapshots.
std::string rowText(const pc::TextScreen& s, int row, int from, int to, bool trim) {
  std::string text;
  for (int col = from; col <= to; ++col) text += static_cast<char>(s.cell(col, row).ch);
  if (trim) text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string rowText(int row, int from, int to, bool trim) { return rowText(pc::screen(), row, from, to, trim); }

}  // namespace testsupport
