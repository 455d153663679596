#include "launcher/launcher.h"

#include "platform/runerror.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace launcher {

namespace {

constexpr unsigned char kEndOfFile = 0x1A;  // ^Z ends a text file
constexpr std::size_t kMaxItem = 255;       // a longer item is no number

// An open file descriptor, closed at the end of its scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int fd() const { return fd_; }
  // Closes now and gives the errno of a failed close, 0 when it closed.
  int close() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Reads the first item of a text file: blanks, tabs and line ends are skipped, the item
// runs to the next character of code 32 or below; ^Z or the end of the file ends the
// reading. Returns the errno of a failed read in `error`.
std::string readFirstItem(int fd, int& error) {
  std::string item;
  char buf[512];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return item;
    }
    if (n == 0) return item;
    for (ssize_t i = 0; i < n; ++i) {
      auto c = static_cast<unsigned char>(buf[i]);
      if (c == kEndOfFile) return item;
      if (c <= ' ') {
        if (!item.empty()) return item;
        continue;
      }
      if (item.size() > kMaxItem) return item;
      item.push_back(static_cast<char>(c));
    }
  }
}

// The integer an item spells: an optional sign and decimal digits within 32 bits.
std::optional<long long> integerItem(std::string_view item) {
  std::size_t i = 0;
  bool negative = false;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) negative = item[i++] == '-';
  if (i == item.size() || item.size() > kMaxItem) return std::nullopt;
  long long value = 0;
  for (; i < item.size(); ++i) {
    if (item[i] < '0' || item[i] > '9') return std::nullopt;
    value = value * 10 + (item[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return std::nullopt;
  return value;
}

}  // namespace

std::uint8_t readLaunchCodeFile() {
  std::string name = dosNameInCurrentDirectory(kLaunchCodeFileName);
  FileHandle file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  // Only a plain file opens as a text file; a directory or device counts as missing.
  if (file.fd() < 0 || fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return RunShell;
  int error = 0;
  std::string item = readFirstItem(file.fd(), error);
  if (error != 0) pc::runError(pc::dosErrorFromErrno(error));
  if (item.empty()) return EndSuite;
  // A first item that is no integer would lock every later start; the shell starts.
  std::optional<long long> value = integerItem(item);
  if (!value) return RunShell;
  return static_cast<std::uint8_t>(*value & 0xFF);
}

int writeLaunchCodeFile() {
  std::string name = dosNameInCurrentDirectory(kLaunchCodeFileName);
  FileHandle file(::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666));
  if (file.fd() < 0) return errno;
  static constexpr char kText[] = " 1\r\n";
  std::size_t done = 0;
  while (done < sizeof kText - 1) {
    ssize_t n = ::write(file.fd(), kText + done, sizeof kText - 1 - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) pc::runError(pc::dosErrorFromErrno(n < 0 ? errno : ENOSPC, true));
    done += static_cast<std::size_t>(n);
  }
  if (int error = file.close(); error != 0) pc::runError(pc::dosErrorFromErrno(error, true));
  return 0;
}

}  // namespace launcher
