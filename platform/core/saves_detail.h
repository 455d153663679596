// The file layer's own: the registry of saves in progress (their temporary files, for
// the exit chain and the end signals to remove) and the end signals held back while a
// file is rewritten in place.
#pragma once

#include <signal.h>

#include <string>

namespace pc::detail {

// Enters `tempPath` before the file is created; the slot, or -1 when every slot is taken.
// While any save is in progress, an end signal (SIGTERM, SIGHUP, SIGINT) that would
// end the program by its default action removes the temporary files first.
int RegisterSave(const std::string& tempPath);
// The save's temporary file is gone or has taken its target's place.
void UnregisterSave(int slot);

// SIGTERM, SIGHUP and SIGINT held back while it lives; one that came meanwhile acts
// when it goes.
class EndSignalsDeferred {
 public:
  EndSignalsDeferred();
  ~EndSignalsDeferred();
  EndSignalsDeferred(const EndSignalsDeferred&) = delete;
  EndSignalsDeferred& operator=(const EndSignalsDeferred&) = delete;

 private:
  sigset_t before_{};
};

}  // namespace pc::detail
