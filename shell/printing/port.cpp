// PrinterReady, SendPrinterInit and the line output to the printer port.
#include "forms/textconv.h"
#include "platform/core/printer.h"
#include "platform/core/textio.h"
#include "plot/graph.h"
#include "shell/printing/printing.h"
#include "shell/printing/printing_detail.h"

#include <algorithm>

namespace shell {

bool PrinterReady(std::uint16_t port) {
  if (port != 1 && port != 2) return false;
  return pc::printerStatus(port - 1) == pc::kPrinterReady;
}

namespace {

// The codes of the string: each '~' ends a decimal piece; invalid pieces and the text
// after the last '~' are dropped.
std::string printerInitCodes(const std::string& initString) {
  std::string codes;
  std::string piece;
  for (char c : forms::TrimLeft(forms::TrimRight(initString))) {
    if (c != '~') {
      if (piece.size() < kPrinterInitLength) piece += c;
      continue;
    }
    std::int32_t value = 0;
    if (pc::parseInteger(piece, value) == 0) codes += static_cast<char>(value & 0xFF);
    piece.clear();
  }
  return codes;
}

}  // namespace

bool SendPrinterInit(const ShellSettings& settings) {
  const std::string codes = printerInitCodes(settings.printerInitString);
  return codes.empty() || plot::PrintToPort(settings.printerPort, codes);
}

namespace detail {

PrinterOutput::PrinterOutput(const ShellSettings& settings)
    : port_(settings.printerPort), margin_(std::min<std::size_t>(settings.printerLeftMargin, 20), ' ') {}

void PrinterOutput::bytes(std::string_view s) {
  if (ok_ && !s.empty()) ok_ = plot::PrintToPort(port_, s);
}

void PrinterOutput::line(std::string_view text) {
  std::string s = margin_;
  s += text;
  s += "\r\n";
  bytes(s);
}

void PrinterOutput::emptyLine() { bytes("\r\n"); }

void PrinterOutput::formFeed() { bytes("\f"); }

}  // namespace detail

}  // namespace shell
