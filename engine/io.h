// The engine's I/O kernel.
//
// The dataset is read by fixed columns, one whole line per read; numbers are written
// through edit-descriptor formats ('text', nX, Tc, /, Iw, Fw.d, Aw, repeat counts and
// reversion). Text files are written with CR LF line ends; the console shows every
// written line without its first character. A stop of the run is an EngineStop thrown
// to main, which closes every file before it returns the exit code.
#pragma once

#include "engine/format.h"
#include "platform/core/rewrite.h"
#include "suite/datasetfile.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Ends the run with `code`; a non-empty `message` goes to the error output, and with
// `showReturnCode` the console shows "Return code " and the code, after `reason` (the
// report's line that says why, shown as a console record) when that is not empty.
struct EngineStop {
  int code = 0;
  std::string message;
  bool showReturnCode = false;
  std::string reason = {};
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
// device, a FIFO or a larger file stops the run with code 1) and taken line by line as
// suite/datasetfile.h splits it: at LF or CR LF.
class DatasetInput {
 public:
  explicit DatasetInput(const std::string& path);
  // The next line; the end of the file here stops the run with code 1.
  DatasetLine readLine();
  // True when no line is left (a read error stops the run with code 1).
  bool atEnd();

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
std::string ReadInputFile(const std::string& what, const std::string& path);

// The fields of a line, read by the dataset file's table (suite/datasetfile.h): field
// `index` of a repeated one. A field that is no number stops the run with code 1 and
// names the line and the columns.
int ReadInteger(const DatasetLine& line, const suite::DatasetField& field, int index = 0);
// Without a decimal point the digits take the field's implied decimals.
double ReadReal(const DatasetLine& line, const suite::DatasetField& field, int index = 0);
// A text field, taken verbatim and blank-padded to its width.
std::string ReadText(const DatasetLine& line, const suite::DatasetField& field);

// ---- Writing ----------------------------------------------------------------------

// One value for an edit descriptor: a whole number (I), a real (F) or a text (A). A
// text is held by reference and must outlive the write.
class FormatArg {
 public:
  enum class Kind : unsigned char { kInteger, kReal, kText };
  FormatArg(int value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(double value) : kind_(Kind::kReal), real_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::kText), text_(value) {}
  FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
  FormatArg(const char* value) : FormatArg(std::string_view(value)) {}

  Kind kind() const { return kind_; }
  int integer() const { return integer_; }
  double real() const { return real_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  int integer_ = 0;
  double real_ = 0.0;
  std::string_view text_;
};

// Where formatted records go: a text file, the console or memory.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void writeRecord(std::string_view record) = 0;
  // The line WriteFormatted builds its records in, kept for its capacity.
  std::string& formatLine() { return formatLine_; }

 private:
  std::string formatLine_;
};

// Writes the records that `format` gives for `values` to `sink`: output stops at the
// first data descriptor without a value; when the format is used up while values
// remain, the record ends and the format starts again at its last top-level group, or
// at its start. A value too wide for its field is written as asterisks; a real is
// rounded half away from zero on its exact value, and one that rounds to zero has no
// sign. A value of the wrong kind for its descriptor throws std::logic_error.
void WriteFormatted(RecordSink& sink, FormatView format, std::span<const FormatArg> values);
inline void WriteFormatted(RecordSink& sink, FormatView format, std::initializer_list<FormatArg> values = {}) {
  WriteFormatted(sink, format, std::span<const FormatArg>(values.begin(), values.size()));
}

// A text output file (report, spectrum, line list), rewritten in place from its start
// (platform/core/rewrite.h): opening creates a missing file and never empties an existing
// one; the run's records replace the file's content when they are first flushed, so
// the file ends after the last record the run wrote, and a file the run never writes
// keeps its content.
class TextOutputFile final : public RecordSink {
 public:
  explicit TextOutputFile(const std::string& path);
  void writeRecord(std::string_view record) override;
  // Writes the records so far to the file.
  void flush();
  // Makes the file hold exactly this run's records, emptying it when there are none
  // yet (for a stop that must not leave an earlier run's content behind).
  void emptyIfUnwritten();
  // Flushes and closes; a failure stops the run with code 1.
  void close();
  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void fail(int err) const;
  std::string path_;
  pc::RewrittenFile file_;
};

// The ScratchFile: binary, created when missing and never emptied by opening, and
// rewritten in place like the text files. After `rewindForWriting` a case's records
// replace the earlier ones; `rewindForReading` reads them back from the start.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& path);
  void rewindForWriting();
  void rewindForReading();
  void write(const void* data, std::size_t size);
  // Reads exactly `size` bytes; a short read stops the run with code 1.
  void read(void* data, std::size_t size);
  void close();

 private:
  [[noreturn]] void fail(int err, bool writing) const;
  std::string path_;
  pc::RewrittenFile file_;
  std::uint64_t readPosition_ = 0;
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
std::string FileErrorText(std::string_view what, const std::string& path, int err, bool writing);

}  // namespace engine
