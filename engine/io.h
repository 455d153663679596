// The engine's I/O kernel.
//
// The dataset is read by fixed columns, one whole line per read; numbers are written
// through edit-descriptor formats ('text', nX, Tc, /, Iw, Fw.d, Aw, repeat counts and
// reversion). Text files are written with CR LF line ends; the console shows every
// written line without its first character. A stop of the run is an EngineStop thrown
// to main, which closes every file before it returns the exit code.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Ends the run with `code`; a non-empty `message` goes to the error output, and with
// `showReturnCode` the console shows "Return code " and the code.
struct EngineStop {
  int code = 0;
  std::string message;
  bool showReturnCode = false;
};

// A file of the run, closed (and flushed) when its owner goes.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

// ---- Reading ----------------------------------------------------------------------

// One line of the DatasetFile (line end removed) and its line number from 1.
struct DatasetLine {
  std::string text;
  int number = 0;
};

// The DatasetFile, an existing regular file read whole (at most kMaxInputBytes; a
// device, a FIFO or a larger file stops the run with code 1) and taken line by line. LF
// and CR LF line ends are both accepted.
class DatasetInput {
 public:
  explicit DatasetInput(const std::string& path);
  // The next line; the end of the file here stops the run with code 1.
  DatasetLine readLine();

 private:
  std::string path_;
  std::string text_;
  std::size_t at_ = 0;
  int lineNumber_ = 0;
};

// The most the engine reads of its ORVA.CON and its dataset.
inline constexpr std::size_t kMaxInputBytes = std::size_t(64) << 20;

// The whole of a regular file (ORVA.CON, the dataset); a missing or unreadable file, a
// device, a FIFO or a file larger than kMaxInputBytes stops the run with code 1.
std::string readInputFile(const std::string& what, const std::string& path);

// Fixed-column fields of a line (columns counted from 1; a short line reads as padded
// with blanks). Blanks inside a numeric field count as nothing and an all-blank field
// is 0; a character that is not part of a number stops the run with code 1.
int readInteger(const DatasetLine& line, int column, int width);
// An Fw.d field: without a decimal point the digits take `impliedDecimals` decimals.
// E and D exponents are accepted, and a lone sign reads as 0.
double readReal(const DatasetLine& line, int column, int width, int impliedDecimals);
// An Aw field, taken verbatim and blank-padded to `width`.
std::string readText(const DatasetLine& line, int column, int width);

// ---- Writing ----------------------------------------------------------------------

using FormatValue = std::variant<int, double, std::string>;

// The records (lines, without line ends) that `format` gives for `values`: output
// stops at the first data descriptor without a value; when the format is used up while
// values remain, the record ends and the format starts again at its last top-level
// group, or at its start. A value too wide for its field is written as asterisks.
std::vector<std::string> formatRecords(std::string_view format,
                                       const std::vector<FormatValue>& values = {});

// Where formatted records go: a text file or the console.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void writeRecord(std::string_view record) = 0;
};

// Formats and writes the records of `format` to `sink`.
void writeFormatted(RecordSink& sink, std::string_view format,
                    const std::vector<FormatValue>& values = {});

// A text output file (report, spectrum, line list). Opening creates a missing file and
// never empties an existing one; the first written record empties it, so the file ends
// after the last record the run wrote.
class TextOutputFile final : public RecordSink {
 public:
  explicit TextOutputFile(const std::string& path);
  void writeRecord(std::string_view record) override;
  // Empties the file unless this run has written to it, so that it holds only what
  // this run wrote (for a stop that must not leave an earlier run's content behind).
  void emptyIfUnwritten();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  OwnedFile file_;
  bool emptied_ = false;
};

// The ScratchFile: binary, created when missing and never emptied by opening.
// After `rewindForWriting` the first write empties it, so a case's records replace
// the earlier ones; `rewindForReading` reads them back from the start.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& path);
  void rewindForWriting();
  void rewindForReading();
  void write(const void* data, std::size_t size);
  // Reads exactly `size` bytes; a short read stops the run with code 1.
  void read(void* data, std::size_t size);

 private:
  std::string path_;
  OwnedFile file_;
  bool rewritePending_ = false;
};

// The console: every record is shown without its first character.
class ConsoleOutput final : public RecordSink {
 public:
  explicit ConsoleOutput(std::FILE* out) : out_(out) {}
  void writeRecord(std::string_view record) override;
  // Writes bytes as they are (the bell).
  void writeRaw(std::string_view bytes);
  void flush();

 private:
  std::FILE* out_;
};

// Records kept in memory (for the sections' tests and for checks before writing).
class RecordBuffer final : public RecordSink {
 public:
  void writeRecord(std::string_view record) override { records.emplace_back(record); }
  std::vector<std::string> records;
};

// The error text for a failed file operation on `path` (errno and its DOS number).
std::string fileErrorText(std::string_view what, const std::string& path, int err,
                          bool writing);

}  // namespace engine
