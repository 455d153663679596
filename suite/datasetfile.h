// The dataset file (*.ORV) by its columns: one table of its fields, the one strict reader
// of a field and the one writer of a field. The engine computes with what this reader
// takes, and the shell shows and refuses by the same reading.
//
// Reading by columns: columns count from 1 and a short line reads as padded with
// blanks. In a numeric field blanks count as nothing and an all-blank field (or a lone
// sign) is 0. A whole number is an optional sign and digits within 32 bits. A real is an
// optional sign, digits with an optional point and an optional exponent (E, e, D or d,
// or a bare sign, then digits); without a point its digits take the field's implied
// decimals. A value too small for a double reads as 0. Anything else is refused.
#pragma once

#include "platform/core/real48.h"
#include "suite/limits.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace suite {

// The lines of one case in the order they stand in the file.
enum class DatasetLineKind : std::uint8_t {
  kCase,
  kWindow,
  kGroup,
  kClasses,
  kCharacterRow,  // one per symmetry species
  kOperator,      // one per permutation operator
  kResonance,     // one per given spin, the list ended by spin 0
  kCoupling,      // one per given pair, the list ended by spin 0
  kPlot1,         // plot 1, plot 2 and the continuation only with output flag 7
  kPlot2,
  kContinuation,
};

enum class FieldType : std::uint8_t { kInteger, kReal, kText };

// One field: the columns it is read from, and where the shell writes it. `count` fields
// of one kind stand side by side, field k (from 0) `width` columns after field 0. The
// writer right-aligns the value in `writeWidth` columns from `writeColumn` (width 0: the
// bare text), which may lie one column left of the reading columns so that a blank
// stands between two values; a value reads back as written only while all its
// characters lie inside the columns it is read from.
struct DatasetField {
  std::string_view name;  // as messages name it
  DatasetLineKind line = DatasetLineKind::kCase;
  int column = 1;
  int width = 1;
  FieldType type = FieldType::kInteger;
  int impliedDecimals = 0;
  // The whole numbers the shell's Dataset takes from the field. The engine checks its
  // own tables' counts itself; it takes more spins than the shell's forms show.
  std::int32_t low = std::numeric_limits<std::int32_t>::min();
  std::int32_t high = std::numeric_limits<std::int32_t>::max();
  int count = 1;
  int writeColumn = 1;
  int writeWidth = 0;
  int writeDecimals = 0;
};

namespace dataset {

using enum DatasetLineKind;

// A field written where it is read.
constexpr DatasetField Columns(std::string_view name, DatasetLineKind line, int column, int width, FieldType type) {
  DatasetField f;
  f.name = name;
  f.line = line;
  f.column = column;
  f.width = width;
  f.type = type;
  f.writeColumn = column;
  f.writeWidth = width;
  return f;
}
constexpr DatasetField IntegerColumns(std::string_view name, DatasetLineKind line, int column, int width,
                                      std::int32_t low = std::numeric_limits<std::int32_t>::min(),
                                      std::int32_t high = std::numeric_limits<std::int32_t>::max(), int count = 1) {
  DatasetField f = Columns(name, line, column, width, FieldType::kInteger);
  f.low = low;
  f.high = high;
  f.count = count;
  return f;
}
constexpr DatasetField RealColumns(std::string_view name, DatasetLineKind line, int column, int width,
                                   int impliedDecimals, int writeDecimals, int count = 1) {
  DatasetField f = Columns(name, line, column, width, FieldType::kReal);
  f.impliedDecimals = impliedDecimals;
  f.writeDecimals = writeDecimals;
  f.count = count;
  return f;
}
constexpr DatasetField TextColumns(std::string_view name, DatasetLineKind line, int column, int width) {
  return Columns(name, line, column, width, FieldType::kText);
}
// The field written elsewhere than its reading columns.
constexpr DatasetField WrittenAt(DatasetField f, int writeColumn, int writeWidth) {
  f.writeColumn = writeColumn;
  f.writeWidth = writeWidth;
  return f;
}

// Case line: the case number (0 or less ends the run), the OutputOptions mask, and the
// title, which the shell writes from column 8 as it holds it.
inline constexpr DatasetField kCaseNumber =
    WrittenAt(IntegerColumns("job number", kCase, 1, 3, 0, kMaxTwoDigitNumber), 1, 2);
inline constexpr DatasetField kOutputMask = IntegerColumns("output mask", kCase, 4, 3, 0, 255);
inline constexpr DatasetField kTitle = WrittenAt(TextColumns("title", kCase, 7, 68), 8, 0);
// Window line: the frequency window of the lines kept [Hz] and their minimum intensity.
inline constexpr DatasetField kMinFrequency = RealColumns("minimum frequency", kWindow, 1, 10, 3, 3);
inline constexpr DatasetField kMaxFrequency = RealColumns("maximum frequency", kWindow, 11, 10, 3, 3);
inline constexpr DatasetField kMinIntensity = RealColumns("minimum intensity", kWindow, 21, 10, 3, 3);
// Group line (a longer group name is written whole) and the classes line.
inline constexpr DatasetField kSpinCount =
    IntegerColumns("number of spins", kGroup, 1, 2, kShellMinSpins, kShellMaxSpins);
inline constexpr DatasetField kSpeciesCount = IntegerColumns("number of representations", kGroup, 3, 2, 0, kMaxClasses);
inline constexpr DatasetField kClassCount = IntegerColumns("number of classes", kGroup, 5, 2, 1, kMaxClasses);
inline constexpr DatasetField kGroupName = TextColumns("group name", kGroup, 7, 4);
inline constexpr DatasetField kClassSize = IntegerColumns("class size", kClasses, 1, 2, 1, kMaxOperators, kMaxClasses);
// A character-table row (the shell holds and writes it as its text).
inline constexpr DatasetField kSpeciesFlag = TextColumns("species flag", kCharacterRow, 1, 1);
inline constexpr DatasetField kSpeciesName = TextColumns("species name", kCharacterRow, 2, 4);
inline constexpr DatasetField kCharacter = RealColumns("character", kCharacterRow, 6, 6, 3, 3, kMaxClasses);
// An operator line: N1 cycles of length N2, then the N1 x N2 spin numbers.
inline constexpr DatasetField kCycleCount = IntegerColumns("N1", kOperator, 1, 2, 0, kOperatorSpinFields);
inline constexpr DatasetField kCycleLength = IntegerColumns("N2", kOperator, 3, 2, 0, kOperatorSpinFields);
inline constexpr DatasetField kOperatorSpin =
    IntegerColumns("spin number", kOperator, 5, 2, 0, kMaxTwoDigitNumber, kOperatorSpinFields);
// A resonance line: spin, iso-value, frequency [Hz].
inline constexpr DatasetField kResonanceSpin = IntegerColumns("spin", kResonance, 1, 2);
inline constexpr DatasetField kIsoValue = IntegerColumns("iso-value", kResonance, 3, 2, 0, kMaxTwoDigitNumber);
inline constexpr DatasetField kFrequency = RealColumns("frequency", kResonance, 6, 15, 0, 5);
// A coupling line: spins i and j, J and D [Hz]; J and D are written one column left of
// where they are read, so that each takes at most 14 characters.
inline constexpr DatasetField kCouplingSpinI = IntegerColumns("spin", kCoupling, 1, 2);
inline constexpr DatasetField kCouplingSpinJ = IntegerColumns("spin", kCoupling, 3, 2);
inline constexpr DatasetField kScalarCoupling = WrittenAt(RealColumns("J", kCoupling, 6, 15, 0, 5), 5, 15);
inline constexpr DatasetField kDipolarCoupling = WrittenAt(RealColumns("D", kCoupling, 21, 15, 0, 5), 20, 15);
// Plot 1: the plot's limits [Hz], its minimum relative intensity, a value not used.
inline constexpr DatasetField kPlotLower = RealColumns("lower plot limit", kPlot1, 1, 10, 3, 3);
inline constexpr DatasetField kPlotUpper = RealColumns("upper plot limit", kPlot1, 11, 10, 3, 3);
inline constexpr DatasetField kPlotMinIntensity = RealColumns("minimum relative intensity", kPlot1, 21, 10, 3, 3);
inline constexpr DatasetField kPlot1Unused = RealColumns("plot line 1", kPlot1, 31, 10, 3, 3);
// Plot 2: two values not used, the line width [Hz] and the data steps (any 16-bit number
// here, which the shell holds; its form takes kMinDataSteps to kMaxDataSteps, and the
// engine skips a plot of more).
inline constexpr DatasetField kPlot2Unused = RealColumns("plot line 2", kPlot2, 1, 10, 3, 3, 2);
inline constexpr DatasetField kLineWidth = RealColumns("line width", kPlot2, 21, 10, 3, 3);
inline constexpr DatasetField kDataSteps = IntegerColumns(
    "data steps", kPlot2, 31, 10, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
// Continuation: 0 or blank ends the case's plots, 1 another plot section follows, 2 or
// more writes the same spectrum once more. The shell writes none (its end line puts a
// 0 in column 79).
inline constexpr DatasetField kContinuationDigit = IntegerColumns("continuation", kContinuation, 80, 1);

// What the shell writes into the fields the engine does not use.
inline constexpr long double kPlot1UnusedValue = 1.0L;
inline constexpr std::array<long double, 2> kPlot2UnusedValues{20.0L, 10.0L};

}  // namespace dataset

// The dataset file's lines, as the engine and the shell read them: a line ends at a LF,
// and a CR just before it is no part of the line; a CR elsewhere and a ^Z are
// characters of the line, which no number field takes. The text ends with its last
// line, whether a LF ends it or not. Returns the line that starts at `at`, which lies
// inside the text, and moves `at` behind it.
std::string_view NextDatasetLine(std::string_view text, std::size_t& at);

// Field `index` (from 0) of a field of `count`, or the field itself.
DatasetField FieldAt(const DatasetField& field, int index);

// A field that could not be read: the line, its columns and the field.
struct FieldRefusal {
  int line = 0;
  int firstColumn = 0;
  int lastColumn = 0;
  std::string_view field;
  std::string text;  // the columns as they stand, blank-padded
};

// A field's value, or why it has none.
template <class T>
struct FieldReading {
  T value{};
  std::optional<FieldRefusal> refusal;
  bool ok() const { return !refusal.has_value(); }
};

// The field's columns of `text`, line `lineNumber` of the file.
FieldReading<std::int32_t> ReadIntegerField(std::string_view text, int lineNumber, const DatasetField& field);
FieldReading<double> ReadRealField(std::string_view text, int lineNumber, const DatasetField& field);
// A text field: its columns verbatim, blank-padded to its width.
std::string ReadTextField(std::string_view text, const DatasetField& field);

// Whether `value` lies in the field's range.
bool InFieldRange(const DatasetField& field, std::int64_t value);

// Appends the value at the field's write columns of `line` (blanks up to them first)
// and returns whether it fits them and lies inside the columns it is read from; a value
// that does not is written whole all the same.
bool WriteIntegerField(std::string& line, const DatasetField& field, std::int64_t value);
bool WriteRealField(std::string& line, const DatasetField& field, const pc::Real48& value);
void WriteTextField(std::string& line, const DatasetField& field, std::string_view text);

}  // namespace suite
