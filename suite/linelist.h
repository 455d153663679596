// The line list (*.FRE) as the suite's programs read it: a header line (a number and the
// title), then one record a line, its frequency [Hz] and intensity first, free-format;
// whatever follows them on the line is not read. The engine and ZOLT write it; KELB,
// DUNO, ZOLT and the shell's launch windows read its records through ReadLineRecords.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/real48.h"
#include "platform/core/textio.h"

namespace suite {

struct LineRecord {
  pc::Real48 frequency;
  pc::Real48 intensity;  // 0 when only the frequencies are read
};

enum class LineFields : std::uint8_t { kFrequencyAndIntensity, kFrequency };

// Reads the records after the header line, as long as anything but blanks and line ends
// is left: `tick` runs once a pass (also for the last, which finds only blanks); then the
// record's numbers are read and `take(record, read)` is called while the reader still
// stands on the record's line; then the rest of the line is skipped. With the reader's
// I/O checking on, a number that does not read (one beyond the 6-byte real among them)
// ends the program with its run-time error; with checking off, `read` is false for a
// record whose numbers did not read, and the reading ends after it. The reading ends
// at once when `take` returns false.
void ReadLineRecords(pc::TextReader& list, LineFields fields, const std::function<void()>& tick,
                     const std::function<bool(const LineRecord& record, bool read)>& take);

}  // namespace suite
