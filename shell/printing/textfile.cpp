// PrintTextFile: a report file to the printer, line by line without change.
#include "platform/core/runerror.h"
#include "platform/core/textio.h"
#include "shell/printing/printing.h"
#include "shell/printing/printing_detail.h"

namespace shell {

int PrintTextFile(const std::string& name, const ShellSettings& settings) {
  pc::TextReader file(false);
  if (const int error = file.open(name); error != 0) return error;
  detail::PrinterOutput out(settings);
  if (!SendPrinterInit(settings)) return pc::kDeviceFault;
  while (out.ok() && !file.eof()) {
    const std::string text = file.readLine(255);
    if (file.ioResult() != 0) break;
    out.line(text);
  }
  out.formFeed();
  file.close();
  return out.ok() ? 0 : pc::kDeviceFault;
}

}  // namespace shell
