// A file rewritten in place from its start.
#include "platform/core/rewrite.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pc {

namespace {

constexpr std::size_t kFlushSize = 256 * 1024;

}  // namespace

RewrittenFile::~RewrittenFile() { close(); }

int RewrittenFile::open(const std::string& path, bool readable) {
  close();
  const int fd = ::open(path.c_str(), (readable ? O_RDWR : O_WRONLY) | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    // Kept before the close below, which may change errno.
    const int err = errno;
    ::close(fd);
    return err;
  }
  fd_ = fd;
  fileSize_ = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
  restart();
  return 0;
}

void RewrittenFile::restart() {
  buffer_.clear();
  flushed_ = 0;
  // An empty or newly created file has no earlier content, so no cut is needed.
  cutPending_ = fileSize_ > 0;
}

int RewrittenFile::write(std::string_view bytes) {
  buffer_.append(bytes);
  return buffer_.size() >= kFlushSize ? flush() : 0;
}

int RewrittenFile::flush() {
  if (buffer_.empty()) return 0;
  if (cutPending_) {
    // One byte of the earlier content stays until the first write covers it.
    if (fileSize_ > 1 && ftruncate(fd_, 1) != 0) return errno;
    // The recorded size follows the cut at once, so a write that fails afterwards does not cause
    // the same cut again at the next flush.
    fileSize_ = std::min<std::uint64_t>(fileSize_, 1);
    cutPending_ = false;
  }
  std::size_t done = 0;
  while (done < buffer_.size()) {
    // The offset is given explicitly, so reads through readAt() never move the place where writing
    // goes on.
    const ssize_t n = pwrite(fd_, buffer_.data() + done, buffer_.size() - done, static_cast<off_t>(flushed_ + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      // What reached the file leaves the buffer and counts as flushed, so size() stays the same
      // and a later flush resumes at the first unwritten byte.
      buffer_.erase(0, done);
      flushed_ += done;
      return err;
    }
    done += static_cast<std::size_t>(n);
  }
  flushed_ += done;
  fileSize_ = std::max(fileSize_, flushed_);
  buffer_.clear();
  return 0;
}

int RewrittenFile::commit() {
  // With content present, flush() makes the pending cut itself; only an empty result needs the cut
  // to zero below.
  if (size() > 0) return flush();
  if (cutPending_) {
    if (ftruncate(fd_, 0) != 0) return errno;
    fileSize_ = 0;
    cutPending_ = false;
  }
  return 0;
}

int RewrittenFile::readAt(std::uint64_t offset, void* data, std::size_t n, std::size_t& got) {
  got = 0;
  // Bytes still in the buffer are not visible here; an offset at or past the flushed end succeeds
  // with a count of 0.
  if (offset >= flushed_) return 0;
  n = static_cast<std::size_t>(std::min<std::uint64_t>(n, flushed_ - offset));
  while (got < n) {
    const ssize_t r = pread(fd_, static_cast<char*>(data) + got, n - got, static_cast<off_t>(offset + got));
    if (r < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return 0;
}

int RewrittenFile::close() {
  if (fd_ < 0) return 0;
  // No commit happens here: an existing file that was opened but never written to keeps its
  // earlier content. The descriptor is closed even when the flush fails, and the flush's error is
  // the one returned.
  int err = flush();
  if (::close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  buffer_.clear();
  return err;
}

}  // namespace pc
