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
// and never throws.
//
// Read mode opens only regular files. A FIFO is opened without blocking and then refused,
// like a device, a socket or a directory, with error 5 (access denied): such a file may
// never end or never answer. `readWholeFile` reads a file whole with a size bound.
//
// Replace mode writes a user's file safely: the data goes to a temporary name in the
// same directory, which takes the target's place at close() once it is complete and on
// disk, so the old file stays whole until then. The file keeps its identity:
//   - a symbolic link is followed to the file it names, also when that file does not
//     exist yet (it is then created there); the link stays a link;
//   - the new file takes the old one's owner, group and mode where the system allows it
//     (the owner only for root; the group where the user belongs to it);
//   - a file with other hard links is written through in place, after the new contents
//     are complete and on disk in the temporary file; should that fail half-way, the
//     temporary file is renamed over the name (the name holds the new contents whole, the
//     other links are parted from it) and close() reports the failure;
//   - a device or a FIFO is written directly;
//   - a writable file in a directory the user may not write is rewritten in place, so
//     that it never holds other than its old contents or its new ones, whole: the new
//     contents collect in memory until close(), which holds the old ones, reserves the
//     room for the new ones (a full disk refuses before a byte is overwritten), holds
//     back SIGTERM, SIGHUP and SIGINT while it writes them (they act afterwards), and
//     on a failure part-way writes the old ones back and reports the failure. A file
//     whose old or new contents exceed kMaxInPlaceBytes, or that cannot be read, is
//     refused with kCannotMakeDirectoryEntry (see inPlaceRefusal).
// A Replace file destroyed without close(), or left open when the program ends, is
// discarded; its temporary file is also removed when an end signal (SIGTERM, SIGHUP,
// SIGINT) ends the program, by the handler the program has for it (the terminal's) or,
// where the signal has its default action, by the file layer's own. A write skipped on the answer Ignore (below) makes close() fail with that
// write's error and keep the old file: a skipped write would leave a hole in the new one.
//
// Critical errors. A device-type failure (EIO, EROFS, ENXIO, ENOMEDIUM) calls the
// critical-error hook with its DOS critical-error code (0 write-protected, 2 drive not
// ready, 10 write fault, 11 read fault). The hook answers Retry (the call is made
// again), Ignore (the transfer is skipped and counts as done: a write as written, a read
// as reading nothing, and the file remembers it, see `skipped`; open and rename cannot be
// skipped and fail) or Fail. Without a hook the call fails with its DOS error number.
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

// The longest path a file call takes.
inline constexpr std::size_t kMaxPathLength = 4095;

// The largest file that Replace mode rewrites in place (see above).
inline constexpr std::size_t kMaxInPlaceBytes = std::size_t{64} << 20;

// `path` with every `\` turned into `/`.
std::string dosPath(std::string_view path);

// True when two names are equal but for the case of their ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The path to open or create for `path`, by the lookup described above; a path that
// matches nothing comes back as given (with `/` separators).
std::string resolvePath(std::string_view path);

// True when both names, looked up as above, lead to one existing file (through links
// too), so that writing the one would overwrite the other.
bool sameFile(std::string_view a, std::string_view b);

// True when `path`, looked up as above, names anything at all: a file, a directory, a
// device or a pipe (a symbolic link only when it leads somewhere).
bool fileExists(std::string_view path);

// The name rule of the suite's outputs: the file's own name (after the last `/` or `\`)
// cut before its last '.' and its letters a..z upper-cased; the directory part stays as
// given ("dir.d/ab.v2.orv" gives "dir.d/AB.V2").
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

// A regular file read whole, with a bound on its size (see DosFile::readRest and readWholeFile).
struct WholeFile {
  int error = 0;         // the DOS error of the open or of a read, 0 = read
  bool cut = false;      // the file holds more than the bound: `bytes` is its first part
  bool skipped = false;  // a read failed and was skipped on the answer Ignore: part of
                         // the file is missing from `bytes`
  std::string bytes;
};

enum class FileMode {
  Read,     // an existing regular file, read only
  Update,   // an existing file, read and write
  Replace,  // create or replace safely, keeping the file's identity (see above)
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
  // Reads from the position to the end, at most `limit` bytes; more comes back `cut`.
  // The memory is taken as the bytes arrive, whatever size the file claims.
  WholeFile readRest(std::size_t limit);
  int seek(std::int64_t position);
  int size(std::int64_t& bytes);
  // Closes the file; in Replace mode the new contents take the target's place.
  int close();

  bool isOpen() const { return fd_ >= 0; }
  // The resolved path of the file (in Replace mode the file a symbolic link names).
  const std::string& path() const { return path_; }
  // True when a read or write was skipped on the answer Ignore since the file opened.
  bool skipped() const { return skippedError_ != 0; }

 private:
  void discard();
  void dropTemporary();
  int openForReading();
  int openForReplace();
  int createTemporary();
  int openInPlace(std::int64_t size);
  int openDirectly();
  int replaceTarget();
  int writeThrough();
  int holdNewContents(std::string_view bytes);
  int rewriteInPlace();
  int putContents(std::string_view bytes);

  int fd_ = -1;
  FileMode mode_ = FileMode::Read;
  std::string path_;
  std::string tempPath_;     // Replace mode: where the data goes until close()
  bool linked_ = false;      // Replace mode: the target has other hard links
  bool inPlace_ = false;     // Replace mode: the target is rewritten in place at close()
  std::string newContents_;  // in place: what close() writes
  int inPlaceError_ = 0;     // in place: the refusal of contents too large to hold
  int skippedError_ = 0;     // the DOS error of the first transfer skipped on Ignore
  int saveSlot_ = -1;        // the temporary file's entry among the saves in progress
};

// Why Replace mode refused `path` with kCannotMakeDirectoryEntry, naming its directory.
std::string inPlaceRefusal(std::string_view path);

// Removes the temporary files of the Replace files open now. Async-signal-safe: for
// the handlers of fatal signals.
void removeTemporaryFilesOfSaves();

// Writes `bytes` as the whole new contents of `path` through a Replace-mode file.
int writeFileSafely(std::string_view path, std::string_view bytes);

// Reads the file `path` (opened as in Read mode: regular files only) into memory, at most
// `limit` bytes, as DosFile::readRest does.
WholeFile readWholeFile(std::string_view path, std::size_t limit);

}  // namespace pc
