// A file that a program rewrites from its start, in place.
//
// Opening creates a missing file and changes nothing in an existing one; the file stays
// the same file (a symbolic link still leads to it, its permissions, owner and other
// links stay). What the program writes collects in memory and goes to the file when
// the buffer is full and at flush(). The first flush after restart() cuts the file to
// its first byte and then writes from the start: at every moment the file holds its
// earlier content, that content's first byte, or a beginning of what was written since
// restart() - never a new beginning on an earlier ending. (Cutting to one byte rather
// than to zero matters: ext4 starts writing back a file cut to zero when it is closed,
// which makes that cut cost about five times as much.)
//
// Every call returns 0 or the errno of the failed system call and never throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

class RewrittenFile {
 public:
  RewrittenFile() = default;
  RewrittenFile(const RewrittenFile&) = delete;
  RewrittenFile& operator=(const RewrittenFile&) = delete;
  // Writes what is left (its error is lost: call close() to see it) and closes.
  ~RewrittenFile();

  // Opens `path` for writing (and reading, with `readable`) and restarts it.
  int open(const std::string& path, bool readable);
  // What is written from now on is the file's content from its start; nothing in the
  // file changes until that content is flushed. Unflushed bytes are dropped.
  void restart();
  // Appends to the content; a full buffer is flushed.
  int write(std::string_view bytes);
  int flush();
  // Makes the content written since restart() the file's whole content now, also when
  // nothing was written (the file is then emptied).
  int commit();
  // Reads up to `n` bytes of the flushed content from `offset`; `got` is the count read.
  int readAt(std::uint64_t offset, void* data, std::size_t n, std::size_t& got);
  // Flushes and closes.
  int close();

  bool isOpen() const { return fd_ >= 0; }
  // Bytes written since restart(), flushed or not.
  std::uint64_t size() const { return flushed_ + buffer_.size(); }

 private:
  int fd_ = -1;
  std::string buffer_;
  std::uint64_t flushed_ = 0;   // bytes of this content in the file
  std::uint64_t fileSize_ = 0;  // the file's size as this object last left it
  bool cutPending_ = false;     // the earlier content is still in the file
};

}  // namespace pc
