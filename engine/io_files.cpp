// The engine's output files and console.
#include "engine/io.h"

#include "platform/core/files.h"
#include "platform/core/runerror.h"

#include <cerrno>
#include <cstring>

namespace engine {

// Wraps the platform's file objects so that a failed open, read, write, flush, commit or close
// ends the run with an EngineStop of code 1, whose message names the path, the system's error text
// and the DOS number. Text records leave with CR LF. The scratch file is one byte stream used in
// turns: rewindForWriting, writes, rewindForReading, then reads that move readPosition_ on.
// Console output goes to out_ without these checks.
std::string FileErrorText(std::string_view what, const std::string& path, int err, bool writing) {
  return "orva: " + std::string(what) + " " + path + ": " + std::strerror(err) + " (run-time error " +
         std::to_string(pc::dosErrorFromErrno(err, writing)) + ")";
}

TextOutputFile::TextOutputFile(const std::string& path) : path_(path) {
  if (int err = file_.open(path, false)) throw EngineStop{1, FileErrorText("cannot open", path, err, true)};
}

void TextOutputFile::fail(int err) const { throw EngineStop{1, FileErrorText("cannot write", path_, err, true)}; }

void TextOutputFile::writeRecord(std::string_view record) {
  int err = file_.write(record);
  if (err == 0) err = file_.write("\r\n");
  if (err != 0) fail(err);
}

void TextOutputFile::flush() {
  if (int err = file_.flush()) fail(err);
}

void TextOutputFile::emptyIfUnwritten() {
  if (int err = file_.commit()) fail(err);
}

void TextOutputFile::close() {
  if (int err = file_.close()) fail(err);
}

ScratchFile::ScratchFile(const std::string& path) : path_(path) {
  if (int err = file_.open(path, true)) throw EngineStop{1, FileErrorText("cannot open", path, err, true)};
}

void ScratchFile::fail(int err, bool writing) const {
  throw EngineStop{1, FileErrorText(writing ? "cannot write" : "cannot read", path_, err, writing)};
}

void ScratchFile::rewindForWriting() {
  file_.restart();
  readPosition_ = 0;
}

// The flush comes before the first read, and its failure is reported as a write error because it
// concerns data still on its way out.
void ScratchFile::rewindForReading() {
  if (int err = file_.flush()) fail(err, true);
  readPosition_ = 0;
}

void ScratchFile::write(const void* data, std::size_t size) {
  if (int err = file_.write(std::string_view(static_cast<const char*>(data), size))) fail(err, true);
}

void ScratchFile::read(void* data, std::size_t size) {
  std::size_t got = 0;
  if (int err = file_.readAt(readPosition_, data, size, got)) fail(err, false);
  readPosition_ += got;
  // A short read without an error is fatal too: with 8 bytes left, a request for 12 stops the run,
  // so a caller never goes on with a partly filled buffer.
  if (got != size) throw EngineStop{1, "orva: end of file in " + path_};
}

void ScratchFile::close() {
  if (int err = file_.close()) fail(err, true);
}

void ConsoleOutput::writeRecord(std::string_view record) {
  // The first character of a record is dropped, not shown: " LINES" prints as "LINES". An empty
  // record has nothing to drop, and remove_prefix(1) on it would be undefined; it still prints a
  // blank line.
  if (!record.empty()) record.remove_prefix(1);
  std::fwrite(record.data(), 1, record.size(), out_);
  std::fputc('\n', out_);
}

void ConsoleOutput::writeRaw(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), out_); }

void ConsoleOutput::flush() { std::fflush(out_); }

}  // namespace engine
