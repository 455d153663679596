// Helpers shared by the engine's tests: a temporary directory and whole-file access.
#pragma once

#include "engine/engine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace enginetest {

// A fresh directory under the system's temporary directory, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);

// Reads the group, classes, species and operator lines and analyses the classes.
engine::CaseSymmetry analyseSymmetry(const std::vector<std::string>& lines,
                                     engine::RecordSink& report);

}  // namespace enginetest
