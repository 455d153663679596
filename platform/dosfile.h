// DOS file services on Linux: names, files, safe replacement, critical errors.
//
// Names. `\` is read as `/`. A name is looked up as DOS would find it: the exact path
// first; when that does not exist, a case-insensitive match (ASCII letters) of the
// file's own name in its directory; the directory part is used exactly as given. When
// several entries match case-insensitively, the one that sorts first by byte value is
// taken (so "DATA.ORV" wins over "Data.orv" and "data.orv"). Opening and creating
// resolve alike, so creating "data.orv" where "DATA.ORV" exists writes "DATA.ORV".
//
// Files. `DosFile` owns one open file; every call returns a DOS error number (0 = done)
// and never throws. Replace mode writes a user's file safely: the data goes to a
// temporary name in the same directory and is renamed over the target at close(), so
// the old file stays whole until the new one is complete. A Replace file destroyed
// without close(), or left open when the program ends, is discarded.
//
// Critical errors. A device-type failure (EIO, EROFS, ENXIO, ENOMEDIUM) calls the
// critical-error hook with its DOS critical-error code (0 write-protected, 2 drive not
// ready, 10 write fault, 11 read fault). The hook answers Retry (the call is made
// again), Ignore (the transfer is skipped and counts as done: a write as written, a read
// as reading nothing; open and rename cannot be skipped and fail) or Fail. Without a
// hook the call fails with its DOS error number.
//
// Faults. Tests install a fault hook that sees each operation before it runs and may
// fail it with an errno of its choice, as if the system call had failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pc {

// The byte that ends a text file.
inline constexpr char kTextEnd = 26;  // ^Z

// `path` with every `\` turned into `/`.
std::string dosPath(std::string_view path);

// True when two names are equal but for the case of their ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The path to open or create for `path`, by the lookup described above; a path that
// matches nothing comes back as given (with `/` separators).
std::string resolvePath(std::string_view path);

// The DOS name rule: the file's own name (after the last `/` or `\`) cut before its
// first '.' and its letters a..z upper-cased; the directory part stays as given.
std::string dosBaseName(std::string_view path);

enum class FileOp { Open, Read, Write, Seek, Close, Rename };

// Returns an errno to fail the operation with, or 0 to let it run. Empty: no faults.
using FileFaultHook = std::function<int(FileOp op, const std::string& path)>;
void setFileFaultHook(FileFaultHook hook);

enum class CriticalAnswer { Ignore, Retry, Fail };
using CriticalErrorHook = std::function<CriticalAnswer(int code)>;
void setCriticalErrorHook(CriticalErrorHook hook);

// The DOS critical-error code of a failure, or -1 when it is not a device failure.
int criticalErrorCode(int err, bool writing);

enum class FileMode {
  Read,     // an existing file, read only
  Update,   // an existing file, read and write
  Replace,  // create or replace safely (see above); a device or pipe is written directly
  Append,   // an existing file, written at its end; a final ^Z is removed first
  Rewrite,  // created or emptied and written directly: what is written is there at once
};

class DosFile {
 public:
  DosFile() = default;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  ~DosFile();

  int open(std::string_view path, FileMode mode);
  // Reads up to `n` bytes; `got` is the count read (0 at the end).
  int read(void* buffer, std::size_t n, std::size_t& got);
  int write(const void* data, std::size_t n);
  // Reads from the position to the end into `bytes`; more than `maxBytes` is refused
  // with kNotEnoughMemory.
  int readRest(std::string& bytes, std::size_t maxBytes = SIZE_MAX);
  int seek(std::int64_t position);
  int size(std::int64_t& bytes);
  // Closes the file; in Replace mode the new contents take the target's place.
  int close();

  bool isOpen() const { return fd_ >= 0; }
  // The resolved path of the file.
  const std::string& path() const { return path_; }

 private:
  void discard();

  int fd_ = -1;
  FileMode mode_ = FileMode::Read;
  std::string path_;
  std::string tempPath_;  // Replace mode: where the data goes until close()
  int exitToken_ = 0;     // removes the temporary file when the program ends first
};

// Writes `bytes` as the whole new contents of `path` through a Replace-mode file.
int writeFileSafely(std::string_view path, std::string_view bytes);

// Reads the whole file at `path` into `bytes`; a file of more than `maxBytes` is refused
// with kNotEnoughMemory.
int readWholeFile(std::string_view path, std::string& bytes, std::size_t maxBytes = SIZE_MAX);

}  // namespace pc
