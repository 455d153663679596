// Line output to the printer port shared by the printing routines.
#pragma once

#include "shell/settings/settings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace shell::detail {

// Sends bytes to the printer port of the settings until the port fails once; after
// that nothing more is sent and ok() stays false.
class PrinterOutput {
 public:
  explicit PrinterOutput(const ShellSettings& settings);

  void bytes(std::string_view s);
  // Left margin, the text, CR LF.
  void line(std::string_view text);
  // CR LF alone.
  void emptyLine();
  void formFeed();
  bool ok() const { return ok_; }

 private:
  std::uint8_t port_;
  std::string margin_;
  bool ok_ = true;
};

}  // namespace shell::detail
