// The writer of a dataset field at its write columns.
#include "suite/datasetfile.h"

#include "platform/core/textio.h"

namespace suite {
namespace {

// Appends `bare` right-aligned in the field's write columns; whether it fits them and
// its characters lie inside the columns the field is read from.
bool place(std::string& line, const DatasetField& field, const std::string& bare) {
  const std::size_t start = static_cast<std::size_t>(field.writeColumn - 1);
  if (line.size() < start) line.resize(start, ' ');
  const std::size_t width = static_cast<std::size_t>(field.writeWidth);
  if (bare.size() < width) line.append(width - bare.size(), ' ');
  const std::size_t first = line.size();
  line += bare;
  return bare.size() <= width && first + 1 >= static_cast<std::size_t>(field.column) &&
         line.size() <= static_cast<std::size_t>(field.column + field.width - 1);
}

}  // namespace

bool WriteIntegerField(std::string& line, const DatasetField& field, std::int64_t value) {
  return place(line, field, pc::formatFixed(static_cast<long double>(value), 0, 0));
}

bool WriteRealField(std::string& line, const DatasetField& field, const pc::Real48& value) {
  return place(line, field, pc::formatFixed(value, 0, field.writeDecimals));
}

void WriteTextField(std::string& line, const DatasetField& field, std::string_view text) {
  place(line, field, std::string(text));
}

}  // namespace suite
