// Printing on the printer port: the printer test, the user's initialisation codes, a
// report file listed line by line, and the listing of the open Dataset.
//
// Every line goes out behind the left margin of the printer setup and ends with CR LF;
// a listing ends with a form feed. All bytes go through plot::PrintToPort to the printer
// port of the settings. Output stops at the first byte the
// port does not take, and the routine reports that failure.
#pragma once

#include "shell/dataset/dataset.h"
#include "shell/settings/settings.h"

#include <cstdint>
#include <string>

namespace shell {

// True exactly when the BIOS status of port (1 = LPT1, 2 = LPT2) is 90h.
bool PrinterReady(std::uint16_t port);

// Sends the codes of the printer initialisation string ("27~69~" sends 27 and 69).
// False when the port did not take them.
bool SendPrinterInit(const ShellSettings& settings);

// Prints the text file line by line (the first 255 characters of each), then a form
// feed. Returns 0 after printing, the open error code when the file cannot be opened
// (nothing is printed), and pc::kDeviceFault when the printer failed during output.
int PrintTextFile(const std::string& name, const ShellSettings& settings);

// Prints the listing of the document's Dataset and sets its number of symmetry
// operations to the sum of the class sizes (at most kMaxOperators). False when the
// printer failed during output.
bool PrintDatasetReport(DatasetDocument& document, const ShellSettings& settings);

}  // namespace shell
