// The fixed-column reader of the DatasetFile.
#include "engine/io.h"

#include "platform/core/dosfile.h"
#include "platform/core/runerror.h"

namespace engine {

namespace {

// Loads a whole input file into memory, hands it out line by line and decodes numbers and text
// from fixed columns. DatasetInput reads the text once, on construction; readLine then takes the
// next line and attaches its number, which travels with the line so that a refused field can be
// reported by line and columns. ReadInteger and ReadReal pass their result through valueOrStop,
// which turns a refusal into an EngineStop, so their callers get a plain value.
[[noreturn]] void badNumber(const suite::FieldRefusal& r) {
  throw EngineStop{1, "orva: invalid numeric format in dataset line " + std::to_string(r.line) + ", columns " +
                          std::to_string(r.firstColumn) + "-" + std::to_string(r.lastColumn) + ": \"" + r.text + "\""};
}

template <class T>
T valueOrStop(const suite::FieldReading<T>& reading) {
  // badNumber does not return, so the refusal is dereferenced only for a failed reading and the
  // value is used only from a good one.
  if (!reading.ok()) badNumber(*reading.refusal);
  return reading.value;
}

// What a DOS error number of an open or a read means for an input file.
std::string reason(int error) {
  switch (error) {
    case pc::kFileNotFound: return "no such file";
    case pc::kPathNotFound: return "no such directory";
    case pc::kAccessDenied: return "not a regular file, or access denied";
    default: return "read error";
  }
}

}  // namespace

std::string ReadInputFile(const std::string& what, const std::string& path) {
  // Through the platform's reader: regular files only (a FIFO is refused without
  // blocking), and never more than the bound in memory.
  pc::WholeFile file = pc::readWholeFile(path, kMaxInputBytes);
  if (file.error != 0)
    throw EngineStop{1, "orva: cannot read " + what + " " + path + ": " + reason(file.error) + " (run-time error " +
                            std::to_string(file.error) + ")"};
  // A file can come back without an error and still be incomplete; it is refused here, not parsed
  // up to the gap. When both marks are set, the size message is the one given.
  if (file.cut || file.skipped)
    throw EngineStop{1, "orva: cannot read " + what + " " + path + ": " +
                            (file.cut ? "larger than 64 MiB" : "a part could not be read")};
  // The move is needed because a returned member, unlike a returned local variable, would be
  // copied.
  return std::move(file.bytes);
}

DatasetInput::DatasetInput(const std::string& path) : path_(path), text_(ReadInputFile("the dataset", path)) {}

DatasetLine DatasetInput::readLine() {
  if (at_ >= text_.size())
    throw EngineStop{1, "orva: end of file in dataset " + path_ + " after line " + std::to_string(lineNumber_)};
  DatasetLine line;
  line.text = suite::NextDatasetLine(text_, at_);
  line.number = ++lineNumber_;
  return line;
}

bool DatasetInput::atEnd() { return at_ >= text_.size(); }

int ReadInteger(const DatasetLine& line, const suite::DatasetField& field, int index) {
  return valueOrStop(suite::ReadIntegerField(line.text, line.number, suite::FieldAt(field, index)));
}

double ReadReal(const DatasetLine& line, const suite::DatasetField& field, int index) {
  return valueOrStop(suite::ReadRealField(line.text, line.number, suite::FieldAt(field, index)));
}

std::string ReadText(const DatasetLine& line, const suite::DatasetField& field) {
  return suite::ReadTextField(line.text, field);
}

}  // namespace engine
