// The simulation engine: runs every case of the DatasetFile named in ORVA.CON and
// writes the report, the scratch file, the line list and the spectrum.
//
// The unit offers the run (SimulateCases), the I/O kernel (engine/io.h), the case
// records (engine/case.h), the symmetry input, the submatrix dimensions and the lines
// of the report frame and the console that the case loop writes. The case's later
// steps (engine/steps.h) use the spin parameters (engine/spinparameters.h), the
// product basis and symmetry-adapted functions (engine/productbasis.h), and the block
// Hamiltonian with its eigensolver (engine/hamiltonian.h).
#pragma once

#include "engine/case.h"
#include "engine/io.h"
#include "suite/parameterfiles.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// ---- Run data ---------------------------------------------------------------------

// The version text (44 characters) and the ToleranceTable: 2^-52, 1e-17, 0.00055 Hz,
// 3.1415927, 0.001, 1e-8.
struct EngineData {
  std::string versionText;
  std::array<double, 6> toleranceTable{};
};
EngineData InitEngineData();

struct RunDate {
  int day = 0;
  int month = 0;
  int year = 0;
};

// What the run takes from its surroundings; tests replace the date and the clock.
struct EngineHost {
  std::function<RunDate()> today;
  std::function<double()> clockSeconds;  // time of day in seconds, to 1/100 s
  std::FILE* input = nullptr;            // the Enter wait
  std::FILE* output = nullptr;           // the console
};

// The system's date, clock, standard input and standard output.
EngineHost SystemHost();
// The time of day: hours x 3600 + minutes x 60 + seconds + hundredths / 100.
double ClockSeconds();
// now - start; a time that passed midnight adds 24 hours.
double ElapsedSeconds(double start, double now);

// The five names of ORVA.CON, in its order (suite/parameterfiles.h). Fewer than five
// names or an empty one stops the run with code 1.
using suite::RunFileNames;
RunFileNames ParseEngineControl(std::string_view text);
RunFileNames ReadEngineControl(const std::string& path);

// The run's files, opened in the order dataset, report, scratch, spectrum, line list;
// two names for one file stop the run with code 1 before anything is written. A stop
// closes them as they are, with what was written so far.
struct RunFiles {
  explicit RunFiles(const RunFileNames& names);
  // Writes what the text files hold so far (before the wait for Enter).
  void flush();
  // Closes the output files at the end of the run; a failure stops it with code 1.
  void close();
  DatasetInput dataset;
  TextOutputFile report;
  ScratchFile scratch;
  TextOutputFile spectrum;
  TextOutputFile lineList;
};

// The cases of the dataset named in ORVA.CON (current directory). A stop of the run is
// thrown as an EngineStop; a fault of the engine itself escapes as the exception it
// raised. Every file is closed when it returns or throws.
void RunCases(const EngineHost& host, ConsoleOutput& console);
// The engine's main program: RunCases, its stop or fault turned into the exit code.
int SimulateCases(const EngineHost& host);

// ---- Case line, window line, report frame and console -----------------------------

// Flags 1..8 from the mask: for k = 8 down to 1, flag k = remainder div 2^(k-1).
std::array<int, 9> DecodeMask(int mask);
CaseRecord ReadCaseLine(DatasetInput& in);
FrequencyWindow ReadWindowLine(DatasetInput& in);

void WriteCaseHeader(RecordSink& report, const std::string& versionText, const CaseRecord& c, const RunDate& date);
void WriteWindowSection(RecordSink& report, const FrequencyWindow& w);
void WriteSpeciesHeading(RecordSink& report, const std::string& speciesName);
void WriteSuppressedLines(RecordSink& report, const CaseCounters& counters);
void WriteEndOfCase(RecordSink& report, int caseNumber, double t1);
// The case's header line in the LineListFile: number (I3), three blanks, title.
void WriteLineListHeader(RecordSink& lineList, const CaseRecord& c);

void ShowCaseStart(RecordSink& console, const CaseRecord& c);
void ShowCaseEnd(RecordSink& console, double t1);
void ShowCaseTimes(RecordSink& console, double t2, double t3);
// Three bells, the Enter prompt, then one line of `input` (its end counts as Enter).
void RingAndWaitForEnter(ConsoleOutput& console, std::FILE* input);

// ---- Symmetry input ---------------------------------------------------------------

// Reads the group line, the classes line and one character-table line per species.
void ReadCharacterTable(DatasetInput& in, CaseSymmetry& s);
// Reads the h operator lines (the reading mode of OperatorTable).
void OperatorTable(DatasetInput& in, CaseSymmetry& s);
// k > 0 selects operator k into currentOperator; k < 0 compacts operator -k (removes
// its filler cycles, those whose entries are all one spin).
void OperatorTable(CaseSymmetry& s, int k);
// The cycle structure of currentOperator, added to class `cls` (from 1). A malformed
// cycle writes the error lines to the report and stops the run with code 1.
void EVAL(CaseSymmetry& s, int cls, RecordSink& report);
// The class representatives (EVAL or the identity rule), the operators' fixed-point
// counts and the class character sums.
void AnalyseClasses(CaseSymmetry& s, RecordSink& report);
// The character table, class table and operator list of the report.
void WriteCharacterTableSection(const CaseSymmetry& s, RecordSink& report);
// Compacts every operator 2..h that has fixed points.
void CompactOperators(CaseSymmetry& s);

// ---- Submatrix dimensions ---------------------------------------------------------

// Coefficients by power: entry k is the coefficient of x^k.
using Polynomial = std::vector<int>;
// (1 + x^length)^count.
Polynomial CyclePolynomial(int length, int count);
Polynomial MultiplyPolynomials(const Polynomial& a, const Polynomial& b);
// (1 + x)^f times (1 + x^L)^c for every registered length of the class.
Polynomial OperatorCharacterPolynomial(const CycleStatistics& stats);
// INT(S + SIGN(0.1, S)) div h, both cut towards zero.
int ReducedDimension(double sum, int groupOrder);
int Binomial(int n, int k);

// The dimensions of every species in every Fz block; with `report` not null the title
// and header lines of the dimension table are written. A reduction sum that is not
// finite (characters near the double's range) stops the run with code 1.
BlockDimensions ComputeBlockDimensions(const CaseSymmetry& s, RecordSink* report);
// One row per Fz block: Fz, the dimensions (before the degeneracy step), C(N, F-1).
void WriteDimensionRows(const CaseSymmetry& s, const BlockDimensions& d, RecordSink& report);
// The degeneracy step at the start of block `block` (F-1) of species `species`.
void ApplyDegeneracy(const CaseSymmetry& s, BlockDimensions& d, int species, int block);

}  // namespace engine
