// The I/O result of a text file: end the program, or keep the number for the caller.
#include "platform/core/runerror.h"
#include "textio.h"

namespace pc {

int IoState::ioResult() {
  int r = result_;
  result_ = 0;
  return r;
}

bool IoState::usable(bool isOpen) {
  if (blocked()) return false;
  if (!isOpen) fail(kFileNotOpen);
  return isOpen;
}

std::string IoState::place() const { return name_.empty() ? "(no file name)" : name_; }

int IoState::fail(int code) {
  if (code == 0) return 0;
  if (checking_) runError(code, place());
  result_ = code;
  return code;
}

}  // namespace pc
