// DosFile: system calls behind DOS error numbers, the critical-error hook and faults.
#include "dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/core/machine.h"
#include "platform/core/runerror.h"
#include "platform/core/saves_detail.h"

namespace pc {

namespace {

FileHooks& hooks() { return machine().fileHooks; }

// Runs `call` (which returns 0 or an errno) after the fault hook, answering device
// failures through the critical-error hook; the errno of the failure, 0 when done.
// `ignored` tells a failure answered Ignore, where `mayIgnore` allows that answer.
template <typename Call>
int attemptErrno(FileOp op, const std::string& path, bool writing, bool mayIgnore, bool& ignored, Call call) {
  ignored = false;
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
      ignored = answer == CriticalAnswer::Ignore && mayIgnore;
    }
    return err;
  }
}

// As attemptErrno, with the failure as a DOS error number. Returns 0 when done or
// skipped. A transfer may be skipped on Ignore only where `skipped` is given: it then
// keeps the DOS error of the first skipped one.
template <typename Call>
int attempt(FileOp op, const std::string& path, bool writing, int* skipped, Call call) {
  bool ignored = false;
  const int err = attemptErrno(op, path, writing, skipped != nullptr, ignored, call);
  if (err == 0) return 0;
  if (ignored) {
    if (*skipped == 0) *skipped = dosErrorFromErrno(err, writing);
    return 0;
  }
  return dosErrorFromErrno(err, writing);
}

int errnoOf(bool ok) { return ok ? 0 : errno; }

// The most bytes one copying read or write moves.
constexpr std::size_t kChunkBytes = 65536;

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ENOENT where the directory itself is missing is DOS's "path not found".
int missingDirectoryErrno(const std::string& path, int err) {
  struct stat st;
  if (err == ENOENT && stat(directoryOf(path).c_str(), &st) != 0) return ENOTDIR;
  return err;
}

int openErrno(const std::string& path) { return missingDirectoryErrno(path, errno); }

// A fresh temporary name beside `target`.
std::string temporaryName(const std::string& target) {
  static unsigned counter = 0;
  return directoryOf(target) + "/." + nameOf(target) + "." + std::to_string(getpid()) + "-" +
         std::to_string(++counter) + ".tmp";
}

// The file `path` names once the symbolic links of its last component are followed,
// whether that file exists or not. `err` is ELOOP for a chain of links without end.
std::string followLinks(std::string path, int& err) {
  constexpr int kMaxLinks = 40;  // as the system counts them
  err = 0;
  for (int links = 0; links <= kMaxLinks; ++links) {
    char target[PATH_MAX];
    ssize_t n = readlink(path.c_str(), target, sizeof target);
    if (n < 0) return path;  // no link: the file itself, or nothing yet
    if (n == static_cast<ssize_t>(sizeof target)) {
      err = ENAMETOOLONG;
      return path;
    }
    std::string next(target, static_cast<std::size_t>(n));
    path = next.front() == '/' ? next : directoryOf(path) + "/" + next;
  }
  err = ELOOP;
  return path;
}

// Gives a new file the owner, group and mode of the one it replaces, as far as the
// system lets this user: the owner only root may give, the group a member of it.
void takeIdentity(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // the group stays the user's own
  }
  if (fchmod(fd, old.st_mode & 07777) != 0) {
    // the mode stays as created
  }
}

// A descriptor closed when it goes.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Copies the file `from` over the contents of the existing file `to` in place and puts
// them on disk; the failures count as writes to `to`.
int copyInPlace(const std::string& from, const std::string& to) {
  Descriptor in, out;
  int err = attempt(FileOp::Open, to, true, nullptr, [&] {
    in.fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) return errno;
    out.fd = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return out.fd >= 0 ? 0 : errno;
  });
  char chunk[kChunkBytes];
  for (ssize_t got = 1; err == 0 && got > 0;) {
    err = attempt(FileOp::Read, to, false, nullptr, [&] {
      got = ::read(in.fd, chunk, sizeof chunk);
      return got < 0 ? errno : 0;
    });
    std::size_t done = 0;
    while (err == 0 && got > 0 && done < static_cast<std::size_t>(got)) {
      err = attempt(FileOp::Write, to, true, nullptr, [&] {
        ssize_t w = ::write(out.fd, chunk + done, static_cast<std::size_t>(got) - done);
        if (w < 0) return errno;
        if (w == 0) return ENOSPC;
        done += static_cast<std::size_t>(w);
        return 0;
      });
    }
  }
  if (err == 0) err = attempt(FileOp::Write, to, true, nullptr, [&] { return errnoOf(fdatasync(out.fd) == 0); });
  if (err == 0)
    err = attempt(FileOp::Close, to, true, nullptr, [&] {
      int r = errnoOf(::close(out.fd) == 0);
      out.fd = -1;  // closed even when close reports an error
      return r;
    });
  return err;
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

DosFile::DosFile(DosFile&& other) noexcept { *this = std::move(other); }

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    discard();
    fd_ = std::exchange(other.fd_, -1);
    mode_ = other.mode_;
    path_ = std::move(other.path_);
    tempPath_ = std::move(other.tempPath_);
    linked_ = other.linked_;
    inPlace_ = std::exchange(other.inPlace_, false);
    newContents_ = std::move(other.newContents_);
    inPlaceError_ = std::exchange(other.inPlaceError_, 0);
    skippedError_ = std::exchange(other.skippedError_, 0);
    saveSlot_ = std::exchange(other.saveSlot_, -1);
  }
  return *this;
}

DosFile::~DosFile() { discard(); }

void DosFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  dropTemporary();
  linked_ = false;
  inPlace_ = false;
  newContents_.clear();
  inPlaceError_ = 0;
}

// Removed first, then out of the registry: a signal between finds nothing to remove.
void DosFile::dropTemporary() {
  if (!tempPath_.empty()) unlink(tempPath_.c_str());
  tempPath_.clear();
  detail::UnregisterSave(saveSlot_);
  saveSlot_ = -1;
}

int DosFile::open(std::string_view path, FileMode mode) {
  discard();
  mode_ = mode;
  path_ = resolvePath(path);
  skippedError_ = 0;
  if (mode == FileMode::Read) return openForReading();
  if (mode == FileMode::Replace) return openForReplace();

  int flags = O_RDWR | (mode == FileMode::Append ? O_APPEND : 0);
  if (mode == FileMode::Rewrite) flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY;
  int fd = -1;
  int err = attempt(FileOp::Open, path_, true, nullptr, [&] {
    fd = ::open(path_.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return openErrno(path_);
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      fd = -1;
      return EISDIR;
    }
    return 0;
  });
  if (err != 0) return err;
  fd_ = fd;

  if (mode == FileMode::Append) {
    // Text appended behind a ^Z would be hidden from every reader.
    struct stat st;
    char last = 0;
    if (fstat(fd_, &st) == 0 && st.st_size > 0 && pread(fd_, &last, 1, st.st_size - 1) == 1 && last == kTextEnd) {
      err = attempt(FileOp::Write, path_, true, &skippedError_,
                    [&] { return errnoOf(ftruncate(fd_, st.st_size - 1) == 0); });
      if (err != 0) {
        discard();
        return err;
      }
    }
  }
  return 0;
}

// Only a regular file: a device or a FIFO may never end (or never answer), so it is
// refused before it is opened, and a FIFO put there meanwhile opens without blocking
// and is refused then.
int DosFile::openForReading() {
  auto refusal = [](const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : EACCES;
  };
  int fd = -1;
  int err = attempt(FileOp::Open, path_, false, nullptr, [&] {
    struct stat st;
    if (stat(path_.c_str(), &st) == 0 && refusal(st) != 0) return refusal(st);
    fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return openErrno(path_);
    int refused = fstat(fd, &st) != 0 ? errno : refusal(st);
    if (refused == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refused = errno;
    if (refused != 0) {
      ::close(fd);
      fd = -1;
    }
    return refused;
  });
  if (err == 0) fd_ = fd;
  return err;
}

int DosFile::openForReplace() {
  int linkErr = 0;
  path_ = followLinks(path_, linkErr);
  if (linkErr != 0) return dosErrorFromErrno(linkErr, true);
  struct stat st;
  const bool present = stat(path_.c_str(), &st) == 0;
  if (present) {
    int err = attempt(FileOp::Open, path_, true, nullptr, [&] { return errnoOf(access(path_.c_str(), W_OK) == 0); });
    if (err != 0) return err;
    if (!S_ISREG(st.st_mode)) return openDirectly();
  }
  const int err = createTemporary();
  if (err == 0) {
    if (present) takeIdentity(fd_, st);
    linked_ = present && st.st_nlink > 1;
    return 0;
  }
  // A writable file in a directory we may not write: rewritten in place.
  if (present && err == EACCES) return openInPlace(st.st_size);
  return dosErrorFromErrno(missingDirectoryErrno(path_, err), true);
}

// A fresh temporary file beside the target, entered among the saves in progress before
// it is created; 0 or the errno of the failure.
int DosFile::createTemporary() {
  for (int tries = 0; tries < 100; ++tries) {
    tempPath_ = temporaryName(path_);
    saveSlot_ = detail::RegisterSave(tempPath_);
    if (saveSlot_ < 0) {
      tempPath_.clear();
      return EMFILE;
    }
    int fd = -1;
    bool ignored = false;
    const int err = attemptErrno(FileOp::Open, tempPath_, true, false, ignored, [&] {
      fd = ::open(tempPath_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      return fd >= 0 ? 0 : errno;
    });
    if (err == 0) {
      fd_ = fd;
      return 0;
    }
    tempPath_.clear();  // not ours to remove
    dropTemporary();
    if (err != EEXIST) return err;
  }
  return EEXIST;
}

// The old contents are held in memory when the new ones take their place, so a file
// larger than that bound, or one that cannot be read, is refused.
int DosFile::openInPlace(std::int64_t size) {
  if (size < 0 || static_cast<std::uint64_t>(size) > kMaxInPlaceBytes) return kCannotMakeDirectoryEntry;
  int fd = -1;
  const int err = attempt(FileOp::Open, path_, true, nullptr, [&] {
    fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    return fd >= 0 ? 0 : openErrno(path_);
  });
  if (err == kAccessDenied) return kCannotMakeDirectoryEntry;
  if (err != 0) return err;
  fd_ = fd;
  inPlace_ = true;
  return 0;
}

// Devices and FIFOs are written as they are.
int DosFile::openDirectly() {
  int fd = -1;
  const int err = attempt(FileOp::Open, path_, true, nullptr, [&] {
    fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return fd >= 0 ? 0 : openErrno(path_);
  });
  if (err == 0) fd_ = fd;
  return err;
}

int DosFile::read(void* buffer, std::size_t n, std::size_t& got) {
  got = 0;
  if (fd_ < 0) return kFileNotOpen;
  return attempt(FileOp::Read, path_, false, &skippedError_, [&] {
    ssize_t r = ::read(fd_, buffer, n);
    if (r < 0) return errno;
    got = static_cast<std::size_t>(r);
    return 0;
  });
}

int DosFile::write(const void* data, std::size_t n) {
  if (fd_ < 0) return kFileNotOpen;
  const char* p = static_cast<const char*>(data);
  if (inPlace_) return holdNewContents(std::string_view(p, n));
  std::size_t done = 0;
  return attempt(FileOp::Write, path_, true, &skippedError_, [&] {
    while (done < n) {
      ssize_t w = ::write(fd_, p + done, n - done);
      if (w < 0) return errno;
      if (w == 0) return ENOSPC;
      done += static_cast<std::size_t>(w);
    }
    return 0;
  });
}

int DosFile::seek(std::int64_t position) {
  if (fd_ < 0) return kFileNotOpen;
  if (inPlace_) return kAccessDenied;  // the new contents are written in order
  if (position < 0) return kDiskReadError;
  return attempt(FileOp::Seek, path_, false, &skippedError_,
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
  if (!tempPath_.empty())
    err = attempt(FileOp::Write, path_, true, nullptr, [&] { return errnoOf(fdatasync(fd_) == 0); });
  else if (inPlace_) err = inPlaceError_ != 0 ? inPlaceError_ : rewriteInPlace();
  int fd = std::exchange(fd_, -1);
  int closeErr = attempt(FileOp::Close, path_, writing, &skippedError_, [&] {
    int r = fd < 0 ? 0 : errnoOf(::close(fd) == 0);
    fd = -1;  // a descriptor is closed even when close reports an error
    return r;
  });
  if (err == 0) err = closeErr;
  // A skipped transfer left a hole in the new file: the old one stays.
  if (err == 0 && !tempPath_.empty()) err = skippedError_ != 0 ? skippedError_ : replaceTarget();
  discard();
  return err;
}

// The complete new file on disk takes the target's place: by rename, or for a target
// with other hard links by writing it through in place.
int DosFile::replaceTarget() {
  if (linked_) return writeThrough();
  int err = attempt(FileOp::Rename, path_, true, nullptr,
                    [&] { return errnoOf(rename(tempPath_.c_str(), path_.c_str()) == 0); });
  if (err == 0) tempPath_.clear();
  return err;
}

// A write-through that fails half-way would leave the name with neither text: the new
// one, complete in the temporary file, is renamed over it and the failure reported. The
// end signals wait meanwhile, as they would find the name cut and remove the new text.
int DosFile::writeThrough() {
  const detail::EndSignalsDeferred deferred;
  int err = copyInPlace(tempPath_, path_);
  if (err == 0) {
    unlink(tempPath_.c_str());
  } else if (rename(tempPath_.c_str(), path_.c_str()) != 0) {
    // Both failed: the temporary file stays, the one whole copy of the new text on disk.
  }
  tempPath_.clear();
  return err;
}

int DosFile::holdNewContents(std::string_view bytes) {
  if (inPlaceError_ == 0 && bytes.size() > kMaxInPlaceBytes - newContents_.size())
    inPlaceError_ = kCannotMakeDirectoryEntry;
  if (inPlaceError_ != 0) return inPlaceError_;
  newContents_.append(bytes);
  return 0;
}

// The new contents take the old ones' place in the file itself. The old ones are held
// first, so that a failure part-way can write them back; the room for the new ones is
// reserved before a byte is overwritten (a full disk refuses there), and the end
// signals wait until the file holds the one or the other whole.
int DosFile::rewriteInPlace() {
  const WholeFile old = readRest(kMaxInPlaceBytes);
  if (old.error != 0) return old.error;
  if (old.cut || old.skipped) return kCannotMakeDirectoryEntry;
  const detail::EndSignalsDeferred deferred;
  int err = attempt(FileOp::Write, path_, true, nullptr, [&] {
    return newContents_.empty() ? 0 : posix_fallocate(fd_, 0, static_cast<off_t>(newContents_.size()));
  });
  if (err != 0) {
    // Nothing was overwritten; a reservation that failed part-way may have made the file longer.
    if (ftruncate(fd_, static_cast<off_t>(old.bytes.size())) != 0) {
      // the old bytes are there all the same, with zeros behind them
    }
    return err;
  }
  err = putContents(newContents_);
  if (err != 0 && putContents(old.bytes) != 0) {
    // The old contents could not be written back either: the failure of the save stands.
  }
  return err;
}

// `bytes` as the whole of the file from its start, on disk.
int DosFile::putContents(std::string_view bytes) {
  int err = 0;
  for (std::size_t done = 0; err == 0 && done < bytes.size();) {
    const std::size_t n = std::min(kChunkBytes, bytes.size() - done);
    err = attempt(FileOp::Write, path_, true, nullptr, [&] {
      const ssize_t w = pwrite(fd_, bytes.data() + done, n, static_cast<off_t>(done));
      if (w < 0) return errno;
      if (w == 0) return ENOSPC;
      done += static_cast<std::size_t>(w);
      return 0;
    });
  }
  if (err == 0)
    err = attempt(FileOp::Write, path_, true, nullptr,
                  [&] { return errnoOf(ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0); });
  if (err == 0) err = attempt(FileOp::Write, path_, true, nullptr, [&] { return errnoOf(fdatasync(fd_) == 0); });
  return err;
}

WholeFile DosFile::readRest(std::size_t limit) {
  WholeFile result;
  std::int64_t claimed = 0;
  if (size(claimed) == 0 && claimed > 0) result.bytes.reserve(std::min(static_cast<std::size_t>(claimed), limit));
  std::array<char, 65536> chunk;
  for (;;) {
    // At the bound, one more byte tells a file of exactly `limit` bytes from a longer one.
    const std::size_t room = limit - result.bytes.size();
    std::size_t got = 0;
    result.error = read(chunk.data(), room == 0 ? 1 : std::min(room, chunk.size()), got);
    if (result.error != 0 || got == 0) break;
    if (room == 0) {
      result.cut = true;
      break;
    }
    result.bytes.append(chunk.data(), got);
  }
  result.skipped = skipped();
  return result;
}

std::string inPlaceRefusal(std::string_view path) {
  int err = 0;
  std::string directory = directoryOf(followLinks(resolvePath(path), err));
  if (char* full = realpath(directory.c_str(), nullptr)) {
    directory = full;
    std::free(full);
  }
  return "the directory " + directory + " cannot be written and the file cannot safely be rewritten in place";
}

int writeFileSafely(std::string_view path, std::string_view bytes) {
  DosFile file;
  int err = file.open(path, FileMode::Replace);
  if (err == 0) err = file.write(bytes.data(), bytes.size());
  if (err != 0) return err;  // the temporary file goes with `file`
  return file.close();
}

}  // namespace pc
