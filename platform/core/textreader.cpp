// TextReader: a text file's contents up to ^Z, read by lines and free-format numbers.
#include <string>

#include "platform/core/runerror.h"
#include "textio.h"

namespace pc {

namespace {

// The cast matters where char is signed: bytes from 128 up would be negative there and pass as
// blanks. Tab, CR and LF all count as blanks.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

int TextReader::open(std::string_view path) {
  close();
  setName(path);
  WholeFile file = readWholeFile(path, kMaxTextFileBytes);
  if (file.error == 0 && file.cut) file.error = kNotEnoughMemory;
  if (file.error != 0) return fail(file.error);
  openText(file.bytes);
  return 0;
}

void TextReader::openText(std::string_view text) {
  // Without a ^Z, find gives npos and substr keeps the whole text.
  data_.assign(text.substr(0, text.find(kTextEnd)));
  pos_ = 0;
  open_ = true;
}

void TextReader::close() {
  data_.clear();
  pos_ = 0;
  open_ = false;
}

bool TextReader::atLineEnd() const { return pos_ >= data_.size() || data_[pos_] == '\r' || data_[pos_] == '\n'; }

void TextReader::skipBlanks() {
  while (pos_ < data_.size() && isBlank(data_[pos_])) ++pos_;
}

// Blanks include line ends, so the word may lie several lines further on. The view points into
// data_ and holds only until data_ changes.
std::string_view TextReader::nextWord() {
  skipBlanks();
  std::size_t start = pos_;
  while (pos_ < data_.size() && !isBlank(data_[pos_])) ++pos_;
  return std::string_view(data_).substr(start, pos_ - start);
}

long double TextReader::readReal() {
  if (!usable()) return 0;
  std::string_view word = nextWord();
  long double value = 0;
  // Running out of data before a word is found is no error: the result is then 0.
  if (!word.empty() && parseReal(word, value) != 0) fail(kInvalidNumericFormat);
  return value;
}

std::int32_t TextReader::readInteger() {
  if (!usable()) return 0;
  std::string_view word = nextWord();
  std::int32_t value = 0;
  if (!word.empty() && parseInteger(word, value) != 0) fail(kInvalidNumericFormat);
  return value;
}

// Stops in front of the line end without taking it, so a further call there returns an empty
// string until skipLine() moves on.
std::string TextReader::readString(std::size_t maxLength) {
  if (!usable()) return {};
  std::size_t start = pos_;
  while (!atLineEnd() && pos_ - start < maxLength) ++pos_;
  return data_.substr(start, pos_ - start);
}

std::string TextReader::readLine(std::size_t maxLength) {
  std::string line = readString(maxLength);
  skipLine();
  return line;
}

void TextReader::skipLine() {
  if (!usable()) return;
  while (!atLineEnd()) ++pos_;
  if (pos_ >= data_.size()) return;
  // CR LF is taken as one line end, and so is a lone CR or a lone LF.
  if (data_[pos_++] == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

bool TextReader::eoln() { return !usable() || atLineEnd(); }

bool TextReader::eof() { return !usable() || pos_ >= data_.size(); }

std::string TextReader::place() const {
  if (!open_) return IoState::place();
  int line = 1;
  for (std::size_t i = 0; i < pos_ && i < data_.size(); ++i)
    if (data_[i] == '\n' || (data_[i] == '\r' && (i + 1 == data_.size() || data_[i + 1] != '\n'))) ++line;
  return IoState::place() + ", line " + std::to_string(line);
}

bool TextReader::seekEof() {
  if (!usable()) return true;
  skipBlanks();
  return pos_ >= data_.size();
}

}  // namespace pc
