#include "plot/hpgl.h"
#include "platform/dosfile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace plot {

namespace {

// Creates or empties the plot file for writing, found by its DOS name; it is written
// through, so every command is on disk when its call returns. A name with a NUL byte cannot be
// passed whole to the system and is refused rather than cut.
int createPlotFile(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return -1;
  return ::open(pc::resolvePath(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
}

}  // namespace

PlotFile::~PlotFile() { close(); }

bool PlotFile::open(const std::string& name) {
  close();
  fd_ = createPlotFile(name);
  return fd_ >= 0;
}

bool PlotFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool PlotFile::close() {
  if (fd_ < 0) return false;
  int rc = ::close(fd_);
  fd_ = -1;
  return rc == 0;
}

}  // namespace plot
