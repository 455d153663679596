// The document's text files and the editor's parameter file.
#include <algorithm>

#include "editor/editor.h"
#include "platform/core/dosfile.h"
#include "platform/core/textio.h"
#include "suite/parameterfiles.h"
#include "suite/suite.h"

namespace editor {

namespace {

constexpr std::size_t kNodeBytes = 3 * sizeof(void*);
constexpr std::size_t kReadPiece = std::size_t(64) << 10;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// A text file split into lines as its bytes arrive, a read's piece at a time.
struct Splitter {
  LineList& list;
  const Heap& heap;
  std::size_t inUse;
  LoadResult& result;
  std::string pending;   // the characters of a line that goes on past the piece read
  bool afterCr = false;  // the last piece ended with a CR: a LF first in the next belongs to it
  bool anyByte = false;  // an empty file has no lines at all
  bool ended = false;    // a line end was seen, so the file's line end is known
  bool stopped = false;  // memory ran short
};

void appendLine(Splitter& s, std::string_view text) {
  if (FreeMemoryClipped(s.heap, s.inUse) < kLowMemoryLimit) {
    s.stopped = true;
    return;
  }
  s.list.emplace_back(text);
  s.inUse += LineBytes(text);
}

// One line: the characters held in `pending`, then `run`.
void appendPending(Splitter& s, std::string_view run) {
  if (s.pending.empty()) {
    appendLine(s, run);
    return;
  }
  s.pending.append(run);
  appendLine(s, s.pending);
  s.pending.clear();
}

// The characters of a line up to `run`; `ends`: a line end follows. A line longer than
// 255 characters goes on in the next line without a separator.
void takeRun(Splitter& s, std::string_view run, bool ends) {
  while (!s.stopped && s.pending.size() + run.size() > kMaxLineLength) {
    s.result.split = true;
    const std::size_t take = kMaxLineLength - s.pending.size();
    appendPending(s, run.substr(0, take));
    run.remove_prefix(take);
  }
  if (s.stopped) return;
  if (ends) appendPending(s, run);
  else s.pending.append(run);
}

// The first line end of the file decides the document's; a CR last in a piece is decided
// by the next piece.
void noteLineEnd(Splitter& s, std::string_view lineEnd) {
  if (!s.ended) s.result.lineEnd = lineEnd;
  s.ended = true;
}

void splitPiece(Splitter& s, std::string_view bytes) {
  s.anyByte = s.anyByte || !bytes.empty();
  std::size_t at = 0;
  if (s.afterCr && !bytes.empty()) {
    s.afterCr = false;
    if (bytes[0] == '\n') at = 1;
    noteLineEnd(s, at == 1 ? kCrLf : kCr);
  }
  while (at < bytes.size() && !s.stopped) {
    std::size_t stop = at;
    while (stop < bytes.size() && !isLineEnd(bytes[stop])) ++stop;
    takeRun(s, bytes.substr(at, stop - at), stop < bytes.size());
    if (stop == bytes.size()) break;
    at = stop + 1;
    if (bytes[stop] == '\n') {
      noteLineEnd(s, kLf);
    } else if (at == bytes.size()) {
      s.afterCr = true;
    } else {
      const bool pair = bytes[at] == '\n';
      noteLineEnd(s, pair ? kCrLf : kCr);
      if (pair) ++at;
    }
  }
}

void finishSplit(Splitter& s) {
  if (s.afterCr) noteLineEnd(s, kCr);
  if (s.anyByte && !s.stopped) takeRun(s, {}, true);
}

}  // namespace

std::size_t LineBytes(std::string_view text) { return kNodeBytes + text.size() + 1; }

std::size_t ListBytes(const LineList& list) {
  std::size_t bytes = 0;
  for (const LineText& text : list) bytes += LineBytes(text);
  return bytes;
}

int FreeMemoryClipped(const Heap& heap, std::size_t inUse) {
  const std::size_t free = heap.capacity > inUse ? heap.capacity - inUse : 0;
  return int(std::min<std::size_t>(free, 32767));
}

bool ReadIniFileName(std::string& name) {
  name.clear();
  pc::TextReader ini(false);
  if (ini.open(suite::kVaskpadParameterFileName) != 0) return false;
  ini.setIoChecking(true);  // a read or close error after the open ends the program
  name = suite::ReadReportEditorParameters(ini).reportPath;
  ini.close();
  return true;
}

LoadResult LoadTextFile(const std::string& path, LineList& list, const Heap& heap, std::size_t inUse) {
  list.clear();
  LoadResult result;
  pc::DosFile file;
  result.error = file.open(path, pc::FileMode::Read);
  if (result.error != 0) return result;
  Splitter s{list, heap, inUse, result, {}};
  std::vector<char> piece(kReadPiece);
  for (bool atEnd = false; !atEnd && !s.stopped;) {
    std::size_t got = 0;
    result.error = file.read(piece.data(), piece.size(), got);
    if (result.error != 0 || got == 0) break;
    std::string_view bytes(piece.data(), got);
    const std::size_t textEnd = bytes.find(pc::kTextEnd);
    atEnd = textEnd != std::string_view::npos;
    splitPiece(s, bytes.substr(0, textEnd));
  }
  result.skipped = file.skipped();
  const int closed = file.close();
  if (result.error == 0) result.error = closed;
  if (result.error != 0) {
    list.clear();
    return result;
  }
  finishSplit(s);
  result.complete = !s.stopped && !result.skipped;
  return result;
}

int SaveTextFile(const std::string& path, const LineList& list, std::string_view lineEnd) {
  std::string bytes;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it != list.begin()) bytes += lineEnd;
    bytes += it->view();
  }
  return pc::writeFileSafely(path, bytes);
}

}  // namespace editor
