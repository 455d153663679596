// The document's text files and the editor's parameter file.
#include <algorithm>

#include "editor/editor.h"
#include "platform/dosfile.h"
#include "platform/textio.h"
#include "suite/parameterfiles.h"
#include "suite/suite.h"

namespace editor {

namespace {

constexpr std::size_t kNodeBytes = 3 * sizeof(void*);
constexpr char kCr = 13, kLf = 10;

}  // namespace

std::size_t lineBytes(const std::string& text) { return kNodeBytes + text.size() + 1; }

std::size_t listBytes(const LineList& list) {
  std::size_t bytes = 0;
  for (const std::string& text : list) bytes += lineBytes(text);
  return bytes;
}

int freeMemoryClipped(const Heap& heap, std::size_t inUse) {
  const std::size_t free = heap.capacity > inUse ? heap.capacity - inUse : 0;
  return int(std::min<std::size_t>(free, 32767));
}

bool readIniFileName(std::string& name) {
  name.clear();
  pc::TextReader ini(false);
  if (ini.open(suite::kVaskpadParameterFileName) != 0) return false;
  ini.setIoChecking(true);  // a read or close error after the open ends the program
  name = suite::ReadReportEditorParameters(ini).reportPath;
  ini.close();
  return true;
}

LoadResult loadTextFile(const std::string& path, LineList& list, const Heap& heap, std::size_t inUse) {
  list.clear();
  LoadResult result;
  const std::size_t free = heap.capacity > inUse ? heap.capacity - inUse : 0;
  const pc::WholeFile file = pc::readWholeFile(path, free);
  result.error = file.error;
  if (result.error != 0) return result;
  result.skipped = file.skipped;
  result.complete = !file.cut && !file.skipped;
  const std::string& bytes = file.bytes;
  const std::size_t end = std::min(bytes.find(pc::kTextEnd), bytes.size());
  auto lineEnd = [&bytes](std::size_t at) { return bytes[at] == kCr || bytes[at] == kLf; };
  std::size_t pos = 0;
  bool first = true;
  while (pos < end) {
    if (freeMemoryClipped(heap, inUse) < kLowMemoryLimit) {
      result.complete = false;
      break;
    }
    // A line ends at CR LF, CR or LF alone; a line longer than the limit goes on in
    // the next line without a separator.
    if (!first && lineEnd(pos)) {
      if (bytes[pos] == kCr && pos + 1 < end && bytes[pos + 1] == kLf) ++pos;
      ++pos;
    }
    first = false;
    std::size_t stop = pos;
    while (stop < end && stop - pos < kMaxLineLength && !lineEnd(stop)) ++stop;
    if (stop < end && !lineEnd(stop)) result.split = true;
    list.push_back(bytes.substr(pos, stop - pos));
    inUse += lineBytes(list.back());
    pos = stop;
  }
  return result;
}

int saveTextFile(const std::string& path, const LineList& list) {
  std::string bytes;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it != list.begin()) bytes += "\r\n";
    bytes += *it;
  }
  return pc::writeFileSafely(path, bytes);
}

}  // namespace editor
