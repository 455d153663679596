// Pascal-style text files and number text.
//
// Text files. Lines are written with CR LF; a reader takes CR LF, LF alone and CR alone
// as a line end, and a ^Z ends the file (nothing after it is read). A reader opens only
// regular files (a device or a FIFO fails with error 5, access denied) of at most
// kMaxTextFileBytes (a longer one fails with error 8, not enough memory).
//
// I/O checking. Each reader and writer has it on unless switched off. With it on, a
// failure ends the program through pc::runError with the DOS run-time error number.
// With it off the number is kept as the I/O result: ioResult() returns it and clears
// it, and while it is set every further operation on that file does nothing (reads
// give 0 or the empty string).
//
// Free-format numbers. A number read skips every character of code 32 or less (blanks,
// tabs, line ends), so a number may stand on a later line, and takes the characters up
// to the next such character as its text. At the end of the file it reads 0 without
// error. A text that is no number reads 0 and sets error 106.
//
// Number syntax (parseReal, the Val of the programs): an optional sign, digits with an
// optional '.' (at least one digit, on either side of it), an optional exponent 'E' or
// 'e' with an optional sign and at least one digit. No blanks, no ',' and no other
// characters. Integers (parseInteger): an optional sign and digits, within 32 bits.
//
// Fixed point (formatFixed, the Str of the programs). The binary value is rounded
// exactly to `decimals` digits after the point; a value exactly halfway rounds away
// from zero (0.125 with 2 decimals gives "0.13", -2.5 with 0 gives "-3"). A value that
// rounds to zero is written without a sign: -0.0 and -0.001 with 2 decimals give "0.00".
// No point is written for 0 decimals. The text is right-aligned in `width` columns and
// never cut; width 0 gives the bare digits. NaN is written "NAN", infinities "INF" and
// "-INF". A negative width or decimal count counts as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/dosfile.h"
#include "platform/core/real48.h"

namespace pc {

// The largest text file a reader takes: far above any file of the suite's own.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t(64) << 20;

// `decimals` digits after the point (none: a whole number, which a long double holds
// exactly up to 2^64), rounded halfway away from zero, right-aligned in `width` columns.
std::string formatFixed(long double value, int width, int decimals);
// Exponent form: one digit, the point, `decimals` digits, 'E', the exponent's sign and
// at least two digits ("-1.2346E+05"), right-aligned in `width` columns; NaN and the
// infinities as formatFixed writes them. Rounded to nearest, halfway to even, as the C
// library's %E does.
std::string formatExponent(long double value, int width, int decimals);
// The lowest `digits` hexadecimal digits of value (taken as unsigned 32 bits), upper
// case with leading zeros; digits is limited to 1..8: (255, 4) gives "00FF".
std::string formatHex(std::int32_t value, int digits);
// The fields of one line for a free-format reader: a blank goes before every field after
// the first that does not begin with one, so that values wider than their fields never
// run together.
std::string joinFields(const std::vector<std::string>& fields);

// Val: 0 when `text` is a whole number, else the 1-based position of the first character
// that does not fit (the text's length + 1 when it ends too early or its value is too
// large to hold); `value` is then 0. A value too small to hold reads as 0.
int parseReal(std::string_view text, long double& value);
int parseInteger(std::string_view text, std::int32_t& value);

// The I/O result of one file, shared by readers and writers.
class IoState {
 public:
  explicit IoState(bool checking) : checking_(checking) {}
  virtual ~IoState() = default;
  void setIoChecking(bool on) { checking_ = on; }
  bool ioChecking() const { return checking_; }
  // Returns the kept error number and clears it.
  int ioResult();
  // Where the file stands, for messages: its name as given to open or create ("(no file
  // name)" for an empty one); a reader adds the line it is on. A run-time error that
  // checking raises carries it (pc::runErrorPlace).
  virtual std::string place() const;

 protected:
  void setName(std::string_view name) { name_ = name; }
  // True while an earlier error blocks the file.
  bool blocked() const { return result_ != 0; }
  // Whether an operation may run: not blocked, and the file open (else error 103).
  bool usable(bool isOpen);
  // Records error `code` (0: nothing), or ends the program with it when checking is on.
  // Returns `code`.
  int fail(int code);

 private:
  bool checking_;
  int result_ = 0;
  std::string name_;
};

class TextReader : public IoState {
 public:
  explicit TextReader(bool ioChecking = true) : IoState(ioChecking) {}

  // Opens an existing regular file (name lookup as in dosfile.h) and reads it whole, at
  // most kMaxTextFileBytes. Returns the DOS error number.
  int open(std::string_view path);
  // Reads from `text` as though it were a file's contents.
  void openText(std::string_view text);
  void close();
  bool isOpen() const { return open_; }

  long double readReal();
  // readReal for a value stored as a 6-byte real: a number beyond its range fails as a
  // text that is no number (error 106) and reads 0.
  Real48 readReal48();
  std::int32_t readInteger();
  // The rest of the line, at most `maxLength` characters; the line end is not taken.
  std::string readString(std::size_t maxLength = 255);
  // readString, then skipLine.
  std::string readLine(std::size_t maxLength = 255);
  // Moves behind the next line end (or to the end of the file).
  void skipLine();

  bool eoln();
  bool eof();
  // Skips characters of code 32 or less, line ends among them; then eof().
  bool seekEof();

  // The name, and while the file is open ", line " and the number (from 1) of the line
  // being read.
  std::string place() const override;

 private:
  bool usable() { return IoState::usable(open_); }
  bool atLineEnd() const;
  void skipBlanks();
  std::string_view nextWord();

  std::string data_;
  std::size_t pos_ = 0;
  bool open_ = false;
};

class TextWriter : public IoState {
 public:
  explicit TextWriter(bool ioChecking = true) : IoState(ioChecking) {}

  // Creates or replaces the file safely (FileMode::Replace). Returns the DOS error number.
  int create(std::string_view path);
  // Opens an existing file for writing at its end. Returns the DOS error number.
  int append(std::string_view path);
  // Writes what is buffered and closes; a created file takes its target's place here.
  // After a failed write the file is not closed, and a created file never replaces
  // its target.
  void close();
  bool isOpen() const { return file_.isOpen(); }

  void write(std::string_view text);
  void writeLine(std::string_view text = {});
  void writeInteger(std::int64_t value, int width);
  void writeReal(long double value, int width, int decimals);

 private:
  int start(std::string_view path, FileMode mode);
  bool usable() { return IoState::usable(file_.isOpen()); }
  void flush();

  DosFile file_;
  std::string buffer_;
};

}  // namespace pc
