// The shell's one spin-system case (the Dataset), its dataset file (*.ORV) and the
// symmetry-group files (*.SYM).
//
// The dataset file is also the engine's input: every field is written and read back by
// the table the engine reads it with (suite/datasetfile.h), so that the shell holds what
// the engine computes with and refuses a field the engine refuses. A value too wide for its columns is not saved. A file that
// cannot be read (a non-number where a number stands, an index outside the tables)
// gives an error result naming the file and the line, and the Dataset in memory stays
// as it was.
#pragma once

#include "platform/core/real48.h"
#include "suite/fileresult.h"
#include "suite/limits.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

inline constexpr int kMinSpins = suite::kShellMinSpins;
inline constexpr int kMaxSpins = suite::kShellMaxSpins;  // the engine takes more (suite/limits.h)
inline constexpr int kMaxClasses = suite::kMaxClasses;   // also the most irreducible representations
inline constexpr int kMaxOperators = suite::kMaxOperators;
inline constexpr int kMaxOperatorElements = suite::kOperatorSpinFields;
inline constexpr std::size_t kTitleLength = 68;
inline constexpr std::size_t kGroupNameLength = 80;
// Flag, species name and ten 6-column class fields: 1 + 4 + 10 x 6.
inline constexpr std::size_t kCharacterRowLength = 65;

// The eight Y/N output flags and the mask that holds them, bit q-1 for flag q.
struct OutputOptions {
  std::uint8_t mask = 192;
  std::array<char, 8> flags{'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y'};  // flag q at q-1
};

inline constexpr int kLorentzianPlotFlag = 7;

// The members' initial values are the new-dataset defaults, here and below.
struct SpectrumConfiguration {
  pc::Real48 lowerLimit;
  pc::Real48 upperLimit;
  pc::Real48 minRelativeIntensity = 0.001L;  // 0.001..1
  pc::Real48 lineWidth = 0.3L;
  std::int16_t steps = suite::kMaxDataSteps;  // suite::kMinDataSteps..kMaxDataSteps
};

// One row of the character table as text: column 1 a flag ('+' or blank), columns 2-5
// the species name, then one 6-column field per class.
using CharacterTableRow = std::string;

struct SymmetryGroup {
  std::string name = "C1";           // at most kGroupNameLength characters
  std::uint8_t representations = 1;  // r
  std::uint8_t classes = 1;          // k
  std::array<std::uint8_t, kMaxClasses> classSizes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<CharacterTableRow, kMaxClasses> rows{"    A   1.0"};
};

// N1 cycles, each written with the same length N2, cycle after cycle in `elements`.
struct PermutationOperator {
  std::uint8_t cycles = 1;       // N1
  std::uint8_t cycleLength = 1;  // N2
  std::array<std::uint8_t, kMaxOperatorElements> elements{};
};

// The identity on `spins` spins: N1 = spins cycles of length N2 = 1, spins 1..spins.
PermutationOperator IdentityOperator(int spins);

// A marked value is left out of the dataset file; the engine fills it in from its
// symmetry-equivalent value.
using EquivalenceMark = bool;

// Row 0, column j: a value of spin j; row i, column j > i: a value of the pair (i, j).
// Column 0 and the lower triangle are not used.
template <class T>
using SpinTable = std::array<std::array<T, kMaxSpins + 1>, kMaxSpins>;

struct Dataset {
  std::uint8_t jobNumber = 1;
  OutputOptions outputOptions;
  std::string title = std::string(kTitleLength, ' ');  // at most kTitleLength characters
  pc::Real48 minFrequency;
  pc::Real48 maxFrequency;
  pc::Real48 minIntensity = 0.001L;
  std::uint8_t spinCount = 2;                                             // n, 2..8
  std::array<std::uint8_t, kMaxSpins> isoValues{1, 1, 1, 1, 1, 1, 1, 1};  // spin i at i-1
  SpinTable<pc::Real48> frequencyAndJ;                                    // row 0 frequencies, row i J(i,j) [Hz]
  SpinTable<pc::Real48> dipolar;                                          // D(i,j) [Hz]
  SpinTable<EquivalenceMark> marks{};                                     // row 0 spins, row i pairs (J and D)
  SpectrumConfiguration spectrum;
  SymmetryGroup group;
  std::uint16_t operatorCount = 1;  // h, the sum of the class sizes
  // Operator 1 the identity on the n spins; the others N1 = N2 = 1 with no spins.
  std::array<PermutationOperator, kMaxOperators> operators{PermutationOperator{2, 1, {1, 2}}};
};

// The Dataset with the file it belongs to (`DatasetFileName`, `DatasetModified`).
struct DatasetDocument {
  Dataset data;
  std::string fileName;
  bool modified = false;
};

// The outcome of a file routine; `message` says what went wrong and where.
using suite::FileResult;

// Every field to its new-dataset default; the output flags are left to the next
// DecodeOutputOptions.
void SetNewDatasetDefaults(Dataset& dataset);

// The flags from the mask, and the mask from the flags.
void DecodeOutputOptions(OutputOptions& options);
void EncodeOutputOptions(OutputOptions& options);

// The dataset file written for the name `path`: FileBaseName(path) + ".ORV".
std::string DatasetFileOf(const std::string& path);

// Renames the document to DatasetFileOf(fileName) and writes the Dataset there
// (through a temporary file, so a failed save leaves the old file). Success clears
// `modified`; a failure leaves the document marked as modified and says why.
FileResult WriteDataset(DatasetDocument& document);

// Reads the document's file. A file that does not exist gives the new-dataset defaults
// (with an empty title) and no error: a new dataset under that name. A file that exists
// but cannot be opened (no permission, a directory, a device, an I/O error) or cannot be
// read leaves the Dataset as it was and gives the error. `modified` is the caller's.
FileResult ReadDataset(DatasetDocument& document);

// Reads the symmetry-group file named by the group name field + ".SYM": the group's
// name, representations, classes, class sizes and character table (the operators stay
// as they are). A file that does not exist gives the group C1 and operator 1 the
// identity; a file that cannot be opened otherwise, or cannot be read, leaves the
// Dataset as it was and gives the error.
FileResult ReadGroupFile(Dataset& dataset);
// The same for the symmetry-group file at `path`, used as given (a file dialog's choice).
FileResult ReadGroupFile(Dataset& dataset, const std::string& path);

// The shell's text files, which the settings and the hand-over write too.

// The lines of a text file (CR LF, LF or CR alone, and a ^Z ends it); the DOS error
// number (0 = read). The dataset file alone is split otherwise, as the engine splits it.
int ReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Writes the lines with CR LF through a temporary file; an empty text on success,
// otherwise the reason.
std::string WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Why the file `path` could not be written, in words where the DOS error number is a
// common one.
std::string WriteFailure(int error, const std::string& path);

}  // namespace shell
