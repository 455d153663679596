// The line list's record reader.
#include "suite/linelist.h"

namespace suite {

void ReadLineRecords(pc::TextReader& list, LineFields fields, const std::function<void()>& tick,
                     const std::function<bool(const LineRecord& record, bool read)>& take) {
  while (!list.eof()) {
    tick();
    if (list.seekEof()) break;  // blanks at the end are no record
    LineRecord record;
    record.frequency = list.readReal48();
    if (fields == LineFields::kFrequencyAndIntensity) record.intensity = list.readReal48();
    const bool read = list.ioResult() == 0;
    if (!take(record, read) || !read) return;
    list.skipLine();
  }
}

}  // namespace suite
