// Byte output to the printer ports: PutLpt1, PutLpt2, PrintToPortA (PrinterPort),
// PrintToPortB (PlotterPort) and PrintToPort.
#include "platform/core/printer.h"
#include "plot/graph.h"

namespace plot {

// Port 1 is BIOS printer 0 (LPT1), port 2 printer 1 (LPT2); other ports have no printer.
bool PrintToPort(std::uint8_t port, std::string_view s) {
  if (port != 1 && port != 2) return false;
  return pc::printerWrite(port - 1, s);
}

bool PutLpt1(std::uint8_t ch) { return PrintToPort(1, {reinterpret_cast<const char*>(&ch), 1}); }

bool PutLpt2(std::uint8_t ch) { return PrintToPort(2, {reinterpret_cast<const char*>(&ch), 1}); }

bool PrintToPortA(std::string_view s) { return PrintToPort(CurrentGraphState().PrinterPort, s); }

bool PrintToPortB(std::string_view s) { return PrintToPort(CurrentGraphState().PlotterPort, s); }

}  // namespace plot
