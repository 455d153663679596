// Pieces shared by the dataset sources; not part of the unit's interface.
#pragma once

#include "shell/dataset/dataset.h"
#include "suite/datasetfile.h"

#include <string>
#include <vector>

namespace shell::detail {

// The lines of a dataset file, split as the engine splits them (suite/datasetfile.h),
// not as the shell's other text files; the DOS error number (0 = read).
int ReadDatasetLines(const std::string& path, std::vector<std::string>& lines);

// The result of a file that cannot be opened for reading: the path and why.
FileResult OpenFailed(const std::string& path, int error);

// Walks the lines of a file being read and keeps its first failure, with the file and
// the line. After a failure every field reads as 0 or empty, so that no loop or index
// goes past its table.
class LineCursor {
 public:
  LineCursor(std::string path, std::vector<std::string> lines);

  // Moves to the next line; past the end of the file that is an empty line and false.
  bool next();
  const std::string& line() const { return current_; }

  // A field of the current line by the dataset file's table (field `index` of a
  // repeated one), read as the engine reads it. A field that is no number, or a whole
  // number outside the field's range, is a failure naming the columns.
  long integer(const suite::DatasetField& field, int index = 0);
  long double real(const suite::DatasetField& field, int index = 0);
  // A field the engine reads and the Dataset does not keep: only a failure counts.
  void skip(const suite::DatasetField& field, int index = 0);
  // The n-th (from 1) blank-separated word of the current line as a whole number.
  long integerWord(int n, const std::string& what, long low, long high);
  // At most `maxLength` characters of the current line from column `first`.
  std::string text(std::size_t first, std::size_t maxLength) const;

  // Records a failure of the caller's own checks on the current line.
  void fail(const std::string& what);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void refuse(const suite::FieldRefusal& refusal, const char* kind);
  long inRange(long value, const std::string& what, long low, long high);

  std::string path_;
  std::vector<std::string> lines_;
  std::size_t number_ = 0;  // of the current line, from 1
  std::string current_;
  std::string error_;
};

}  // namespace shell::detail
