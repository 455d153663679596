// TextWriter: buffered text with CR LF line ends.
#include "platform/core/runerror.h"
#include "textio.h"

namespace pc {

namespace {

// A threshold, not a cap: the text is appended first, so one long write can take the buffer well
// past it.
constexpr std::size_t kFlushSize = 16384;

}  // namespace

int TextWriter::start(std::string_view path, FileMode mode) {
  // Text left from an earlier file must not reach the new one.
  buffer_.clear();
  setName(path);
  int err = file_.open(path, mode);
  return fail(err);
}

int TextWriter::create(std::string_view path) { return start(path, FileMode::Replace); }

int TextWriter::append(std::string_view path) { return start(path, FileMode::Append); }

void TextWriter::flush() {
  if (buffer_.empty()) return;
  int err = file_.write(buffer_.data(), buffer_.size());
  // Emptied even when the write failed, so the same text is not sent again by a later flush.
  buffer_.clear();
  fail(err);
}

void TextWriter::close() {
  if (!usable()) return;
  flush();
  // Closing is what puts a Replace file in its target's place, so it depends on the state after
  // the last flush.
  if (!blocked()) fail(file_.close());
}

void TextWriter::write(std::string_view text) {
  if (!usable()) return;
  buffer_.append(text);
  if (buffer_.size() >= kFlushSize) flush();
}

void TextWriter::writeLine(std::string_view text) {
  write(text);
  write("\r\n");
}

void TextWriter::writeInteger(std::int64_t value, int width) {
  write(formatFixed(static_cast<long double>(value), width, 0));
}

void TextWriter::writeReal(long double value, int width, int decimals) { write(formatFixed(value, width, decimals)); }

}  // namespace pc
