// Printer ports: the BIOS printer service (print a byte, read the status) over Linux sinks.
//
// LPT1 and LPT2 (BIOS printer numbers 0 and 1) are sinks named by the environment
// variables ORVA_LPT1 and ORVA_LPT2:
//   - a file or device path, opened for appending (created when missing);
//   - "|program args": the program is started without a shell (searched on PATH, the
//     arguments split at blanks and tabs) and reads the bytes on its standard input.
// Unset or empty, they write to LPT1.PRN and LPT2.PRN in the current directory.
//
// A sink is opened at its first use. The status is ready (90h) when the sink can be
// written. A write never blocks without end: a sink that takes no byte within its
// time-out fails the write, and a sink that failed stays failed until its status is
// asked again, which opens it anew.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace pc {

// Status bytes of the BIOS printer service.
inline constexpr std::uint8_t kPrinterReady = 0x90;  // not busy, selected
inline constexpr std::uint8_t kPrinterBusy = 0x10;   // selected, busy: the sink is full
inline constexpr std::uint8_t kPrinterError = 0x08;  // I/O error: the sink cannot be written

// One printer sink: owns the open file or the pipe to the started program.
class PrinterSink {
 public:
  // `target` is a path or "|program args" as described above.
  PrinterSink(std::string target, std::chrono::milliseconds timeout);
  ~PrinterSink();
  PrinterSink(const PrinterSink&) = delete;
  PrinterSink& operator=(const PrinterSink&) = delete;

  // Opens the sink when it is closed or has failed, then tells whether a byte can be
  // written now.
  std::uint8_t status();
  // Writes all bytes, or fails (false) when the sink cannot be opened, has failed, or
  // takes no byte within the time-out.
  bool write(std::string_view bytes);

 private:
  bool open();
  void close();

  std::string target_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  pid_t child_ = -1;
  bool failed_ = false;
};

// The BIOS printer service for printer number 0 (LPT1) or 1 (LPT2); other numbers have
// no printer: status kPrinterError, writes fail.
std::uint8_t printerStatus(int printer);
bool printerWrite(int printer, std::string_view bytes);

// Closes both ports; the next use opens them again from the environment.
void closePrinters();

}  // namespace pc
