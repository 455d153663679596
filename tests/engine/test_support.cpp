#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace enginetest {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orva-engine-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

engine::CaseSymmetry analyseSymmetry(const std::vector<std::string>& lines,
                                     engine::RecordSink& report) {
  TempDir dir;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  writeFile(dir.file("S.ORV"), text);
  engine::DatasetInput in(dir.file("S.ORV"));
  engine::CaseSymmetry s;
  engine::ReadCharacterTable(in, s);
  engine::OperatorTable(in, s);
  engine::AnalyseClasses(s, report);
  return s;
}

}  // namespace enginetest
