// Pieces shared by the dataset sources; not part of the unit's interface.
#pragma once

#include "shell/dataset.h"

#include <string>
#include <vector>

namespace shell::detail {

// The lines of a text file (CR LF or LF, ^Z ends it); false when it cannot be opened.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Writes the lines with CR LF through a temporary file; an empty text on success,
// otherwise the reason.
std::string WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Why the file `path` could not be written, in words where the DOS error number is a
// common one.
std::string WriteFailure(int error, const std::string& path);

// Fixed-point text of a real: right-aligned in `width` columns, never cut.
std::string FormatReal(const pc::Real48& value, int width, int decimals);

// Walks the lines of a file being read and keeps its first failure, with the file and
// the line. After a failure every field reads as 0 or empty, so that no loop or index
// goes past its table.
class LineCursor {
 public:
  LineCursor(std::string path, std::vector<std::string> lines);

  // Moves to the next line; past the end of the file that is an empty line and false.
  bool next();
  const std::string& line() const { return current_; }

  // Columns first..last of the current line as a number, read as the engine reads its
  // fields: blanks count as nothing, an all-blank field is 0, a field without a decimal
  // point takes `impliedDecimals`. A field that is no number, or a whole number outside
  // low..high, is a failure.
  long integer(std::size_t first, std::size_t last, const std::string& what, long low, long high);
  long double real(std::size_t first, std::size_t last, int impliedDecimals, const std::string& what);
  // The n-th (from 1) blank-separated word of the current line as a whole number.
  long integerWord(int n, const std::string& what, long low, long high);
  // At most `maxLength` characters of the current line from column `first`.
  std::string text(std::size_t first, std::size_t maxLength) const;

  // Records a failure of the caller's own checks on the current line.
  void fail(const std::string& what);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::vector<std::string> lines_;
  std::size_t number_ = 0;  // of the current line, from 1
  std::string current_;
  std::string error_;
};

// Columns first..last (from 1) of a line, shorter when the line is.
std::string Columns(const std::string& line, std::size_t first, std::size_t last);

}  // namespace shell::detail
