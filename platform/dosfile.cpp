// DosFile: system calls behind DOS error numbers, the critical-error hook and faults.
#include "dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/machine.h"
#include "platform/runerror.h"

namespace pc {

namespace {

FileHooks& hooks() { return machine().fileHooks; }

// Runs `call` (which returns 0 or an errno) after the fault hook, answering device
// failures through the critical-error hook. Returns 0 when done or ignored.
template <typename Call>
int attempt(FileOp op, const std::string& path, bool writing, bool ignorable, Call call) {
  // Each Retry starts from the top, so the fault hook is asked again before the call is repeated.
  // An interrupted call is repeated at once, without either hook.
  for (;;) {
    int err = hooks().fault ? hooks().fault(op, path) : 0;
    if (err == 0) {
      do err = call();
      while (err == EINTR);
    }
    if (err == 0) return 0;
    int code = criticalErrorCode(err, writing);
    if (code >= 0 && hooks().critical) {
      CriticalAnswer answer = hooks().critical(code);
      if (answer == CriticalAnswer::Retry) continue;
      // Ignore on an operation that cannot be skipped falls through to the DOS error below, just
      // as Fail does.
      if (answer == CriticalAnswer::Ignore && ignorable) return 0;
    }
    return dosErrorFromErrno(err, writing);
  }
}

// The argument is evaluated before errno is read, so the system call can stand directly in the
// call to this function.
int errnoOf(bool ok) { return ok ? 0 : errno; }

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a.txt" the slash is at 0 and the directory is "/", not an empty string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ENOENT where the directory itself is missing is DOS's "path not found".
int openErrno(const std::string& path) {
  // Saved first because the stat() below may overwrite errno.
  int err = errno;
  struct stat st;
  if (err == ENOENT && stat(directoryOf(path).c_str(), &st) != 0) return ENOTDIR;
  return err;
}

// A fresh temporary name beside `target`, created exclusively; the descriptor or -1.
int createTemporary(const std::string& target, std::string& tempPath) {
  // The process id keeps names of different processes apart, the counter those within one process.
  // For "dir/a.txt" and process 123 the first name is "dir/.a.txt.123-1.tmp".
  static unsigned counter = 0;
  std::string base = directoryOf(target) + "/." + nameOf(target) + "." + std::to_string(getpid());
  for (int tries = 0; tries < 100; ++tries) {
    tempPath = base + "-" + std::to_string(++counter) + ".tmp";
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try; other errors go back to the caller with
    // errno intact.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

void setFileFaultHook(FileFaultHook hook) { hooks().fault = std::move(hook); }

void setCriticalErrorHook(CriticalErrorHook hook) { hooks().critical = std::move(hook); }

int criticalErrorCode(int err, bool writing) {
  switch (err) {
    case EROFS: return 0;
    case ENXIO:
    case ENOMEDIUM: return 2;
    case EIO: return writing ? 10 : 11;
    default: return -1;
  }
}

// The members' default values make this an empty file, so the discard() inside the assignment has
// nothing to release.
DosFile::DosFile(DosFile&& other) noexcept { *this = std::move(other); }

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    discard();
    // The source gives up its descriptor and exit token, so its destructor neither closes the file
    // nor cancels the exit procedure now owned here.
    fd_ = std::exchange(other.fd_, -1);
    mode_ = other.mode_;
    path_ = std::move(other.path_);
    tempPath_ = std::move(other.tempPath_);
    exitToken_ = std::exchange(other.exitToken_, 0);
  }
  return *this;
}

DosFile::~DosFile() { discard(); }

// Releases whatever is still held and resets each field, so it can be called repeatedly. A
// temporary file still named in tempPath_ is deleted; close() clears that name after a successful
// rename to prevent this.
void DosFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tempPath_.empty()) unlink(tempPath_.c_str());
  tempPath_.clear();
  if (exitToken_ != 0) removeExitProc(exitToken_);
  exitToken_ = 0;
}

int DosFile::open(std::string_view path, FileMode mode) {
  discard();
  mode_ = mode;
  path_ = resolvePath(path);
  const bool writing = mode != FileMode::Read;
  int fd = -1;

  if (mode == FileMode::Replace) {
    // Write through a symbolic link to its target, and keep devices and pipes as they are.
    char real[PATH_MAX];
    // For a file that does not exist yet realpath() fails and path_ stays as resolved.
    if (realpath(path_.c_str(), real) != nullptr) path_ = real;
    struct stat st;
    const bool present = stat(path_.c_str(), &st) == 0;
    int err = attempt(FileOp::Open, path_, true, false, [&] {
      // Renaming over a file needs write permission only for its directory, so without this test a
      // read-only target would be replaced.
      if (present && access(path_.c_str(), W_OK) != 0) return errno;
      if (!present || S_ISREG(st.st_mode)) {
        fd = createTemporary(path_, tempPath_);
        if (fd >= 0) {
          // The temporary file becomes the target, so it takes over the old file's permission
          // bits.
          if (present) (void)fchmod(fd, st.st_mode & 07777);
          return 0;
        }
        // No file was created under this name, and an empty tempPath_ tells close() that there is
        // nothing to rename.
        tempPath_.clear();
        // A writable file in a directory we may not write: replace it in place.
        if (!(present && errno == EACCES)) return openErrno(path_);
      }
      fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      return fd >= 0 ? 0 : openErrno(path_);
    });
    if (err != 0) return err;
    // The procedure holds its own copy of the name, so it does not depend on this object's address
    // and stays valid after a move.
    if (!tempPath_.empty())
      exitToken_ = addExitProc([temp = tempPath_] { unlink(temp.c_str()); });
  } else {
    int flags = mode == FileMode::Read ? O_RDONLY : O_RDWR;
    if (mode == FileMode::Append) flags |= O_APPEND;
    if (mode == FileMode::Rewrite) flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY;
    int err = attempt(FileOp::Open, path_, writing, false, [&] {
      fd = ::open(path_.c_str(), flags | O_CLOEXEC, 0666);
      if (fd < 0) return openErrno(path_);
      struct stat st;
      // Linux lets a directory be opened read-only, so it has to be turned away here.
      if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        fd = -1;
        return EISDIR;
      }
      return 0;
    });
    if (err != 0) return err;
  }
  fd_ = fd;

  if (mode == FileMode::Append) {
    // Text appended behind a ^Z would be hidden from every reader.
    struct stat st;
    char last = 0;
    // pread() leaves the file position alone, but it needs read access, which is why Append opens
    // with O_RDWR.
    if (fstat(fd_, &st) == 0 && st.st_size > 0 && pread(fd_, &last, 1, st.st_size - 1) == 1 &&
        last == kTextEnd) {
      int err = attempt(FileOp::Write, path_, true, true,
                        [&] { return errnoOf(ftruncate(fd_, st.st_size - 1) == 0); });
      if (err != 0) {
        discard();
        return err;
      }
    }
  }
  return 0;
}

int DosFile::read(void* buffer, std::size_t n, std::size_t& got) {
  got = 0;
  if (fd_ < 0) return kFileNotOpen;
  // When a failure is ignored got stays 0, which callers see as the end of the file.
  return attempt(FileOp::Read, path_, false, true, [&] {
    ssize_t r = ::read(fd_, buffer, n);
    if (r < 0) return errno;
    got = static_cast<std::size_t>(r);
    return 0;
  });
}

int DosFile::write(const void* data, std::size_t n) {
  if (fd_ < 0) return kFileNotOpen;
  const char* p = static_cast<const char*>(data);
  // Kept outside the lambda so that a Retry goes on where the failure came. If 600 of 1000 bytes
  // were written, only the last 400 are sent again.
  std::size_t done = 0;
  return attempt(FileOp::Write, path_, true, true, [&] {
    while (done < n) {
      ssize_t w = ::write(fd_, p + done, n - done);
      if (w < 0) return errno;
      // Counting a write of nothing as a full disk keeps the loop from running forever.
      if (w == 0) return ENOSPC;
      done += static_cast<std::size_t>(w);
    }
    return 0;
  });
}

int DosFile::seek(std::int64_t position) {
  if (fd_ < 0) return kFileNotOpen;
  if (position < 0) return kDiskReadError;
  return attempt(FileOp::Seek, path_, false, true,
                 [&] { return errnoOf(lseek(fd_, position, SEEK_SET) >= 0); });
}

int DosFile::size(std::int64_t& bytes) {
  bytes = 0;
  if (fd_ < 0) return kFileNotOpen;
  struct stat st;
  if (fstat(fd_, &st) != 0) return dosErrorFromErrno(errno);
  bytes = st.st_size;
  return 0;
}

int DosFile::close() {
  if (fd_ < 0) return kFileNotOpen;
  const bool writing = mode_ != FileMode::Read;
  int err = 0;
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on incomplete contents.
  if (!tempPath_.empty())
    err = attempt(FileOp::Write, path_, true, false, [&] { return errnoOf(fdatasync(fd_) == 0); });
  // Taken out of fd_ so that discard() cannot close the same number again, which by then might
  // belong to another file.
  int fd = std::exchange(fd_, -1);
  int closeErr = attempt(FileOp::Close, path_, writing, true, [&] {
    int r = fd < 0 ? 0 : errnoOf(::close(fd) == 0);
    fd = -1;  // a descriptor is closed even when close reports an error
    return r;
  });
  // The earlier error is kept, and either one prevents the rename, leaving the old target in
  // place.
  if (err == 0) err = closeErr;
  if (err == 0 && !tempPath_.empty()) {
    err = attempt(FileOp::Rename, path_, true, false,
                  [&] { return errnoOf(rename(tempPath_.c_str(), path_.c_str()) == 0); });
    if (err == 0) tempPath_.clear();
  }
  // Cancels the exit procedure after success and also deletes the temporary file after a failure.
  discard();
  return err;
}

int DosFile::readRest(std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  char chunk[65536];
  for (;;) {
    std::size_t got = 0;
    if (int err = read(chunk, sizeof chunk, got); err != 0) return err;
    if (got == 0) return 0;
    // bytes never grows past maxBytes, so the subtraction cannot wrap, whereas a sum could. With a
    // limit of 100000 and 65536 bytes held, a chunk of 40000 exceeds the remaining 34464 and is
    // refused.
    if (got > maxBytes - bytes.size()) return kNotEnoughMemory;
    bytes.append(chunk, got);
  }
}

int readWholeFile(std::string_view path, std::string& bytes, std::size_t maxBytes) {
  DosFile file;
  int err = file.open(path, FileMode::Read);
  if (err == 0) err = file.readRest(bytes, maxBytes);
  if (err == 0) err = file.close();
  return err;
}

int writeFileSafely(std::string_view path, std::string_view bytes) {
  DosFile file;
  int err = file.open(path, FileMode::Replace);
  if (err == 0) err = file.write(bytes.data(), bytes.size());
  if (err != 0) return err;  // the temporary file goes with `file`
  // The target changes only in this call, so its result must be checked even when the write
  // succeeded.
  return file.close();
}

}  // namespace pc
