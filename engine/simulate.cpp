// The engine's main program: the control file, the run's files and the case loop.
#include "engine/engine.h"
#include "engine/steps.h"
#include "platform/core/files.h"
#include "suite/suite.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <system_error>

namespace engine {

EngineData InitEngineData() {
  EngineData d;
  d.versionText = "7.0  1994" + std::string(13, ' ') + "IBM-XT/AT AND OTHERS" + "  ";
  // Some entries equal kDegeneracyTolerance, kLorentzPi and kCoefficientTolerance, but they are
  // separate copies: a change here does not reach the code that uses those constants.
  d.toleranceTable = {std::ldexp(1.0, -52), 1.0e-17, 0.00055, 3.1415927, 0.001, 1.0e-8};
  return d;
}

// Gives the seconds since local midnight, so the value falls back to 0 each day and differences
// must go through elapsedSeconds.
double ClockSeconds() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // Integer division cuts to whole hundredths: 129999999 ns counts as 0.12 s.
  int hundredths = static_cast<int>(now.tv_nsec / 10000000);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + hundredths / 100.0 + local.tm_sec;
}

double ElapsedSeconds(double start, double now) {
  double d = now - start;
  return d < 0.0 ? d + 86400.0 : d;
}

EngineHost SystemHost() {
  EngineHost host;
  host.today = [] {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return RunDate{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
  };
  host.clockSeconds = ClockSeconds;
  host.input = stdin;
  host.output = stdout;
  return host;
}

namespace {

// Two names for one file would let a write empty a file the run still reads or
// writes (the dataset itself, say); such a control file is refused. Every file
// exists once the run has opened them all.
void refuseSharedFiles(const RunFileNames& n) {
  const std::array<const std::string*, 5> names{&n.dataset, &n.report, &n.scratch, &n.spectrum, &n.lineList};
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (pc::sameFile(*names[i], *names[j]))
        throw EngineStop{1, "orva: ORVA.CON names one file twice: " + *names[i] + " and " + *names[j]};
    }
}

}  // namespace

RunFiles::RunFiles(const RunFileNames& names)
    : dataset(names.dataset),
      report(names.report),
      scratch(names.scratch),
      spectrum(names.spectrum),
      lineList(names.lineList) {
  // If this throws, the members already constructed are destroyed before the exception leaves the
  // constructor.
  refuseSharedFiles(names);
}

void RunFiles::flush() {
  report.flush();
  spectrum.flush();
  lineList.flush();
}

void RunFiles::close() {
  report.close();
  scratch.close();
  spectrum.close();
  lineList.close();
}

namespace {

// One case, from the console's start texts on; the case line is already read.
void runCase(CaseContext& c, const EngineHost& host, const EngineData& data, const RunDate& date) {
  RunFiles& files = c.files;
  CaseData& d = c.data;
  ShowCaseStart(c.console, d.record);
  c.console.flush();
  d.counters = CaseCounters{};
  files.scratch.rewindForWriting();
  d.startTime = host.clockSeconds();
  WriteCaseHeader(files.report, data.versionText, d.record, date);
  d.window = ReadWindowLine(files.dataset);

  ReadCharacterTable(files.dataset, d.symmetry);
  OperatorTable(files.dataset, d.symmetry);
  AnalyseClasses(d.symmetry, files.report);
  WriteCharacterTableSection(d.symmetry, files.report);
  bool dimensionTable = FlagOn(d.record, 2);
  d.dimensions = ComputeBlockDimensions(d.symmetry, dimensionTable ? &files.report : nullptr);
  CompactOperators(d.symmetry);

  CaseSpinParameters(c);
  CaseProductBasis(c);
  if (dimensionTable) WriteDimensionRows(d.symmetry, d.dimensions, files.report);

  WriteWindowSection(files.report, d.window);
  CaseSpinParameterSections(c);
  for (int species = 0; species < d.symmetry.speciesCount; ++species) {
    if (d.record.mask != 0)
      WriteSpeciesHeading(files.report, d.symmetry.speciesName.at(static_cast<std::size_t>(species)));
    for (int block = 0; block <= d.symmetry.spinCount; ++block) {
      if (d.dimensions.blockDimension.at(static_cast<std::size_t>(species)).at(static_cast<std::size_t>(block)) == 0)
        continue;
      ApplyDegeneracy(d.symmetry, d.dimensions, species, block);
      CaseBlock(c, species, block);
    }
  }
  WriteSuppressedLines(files.report, d.counters);
  files.scratch.rewindForReading();

  double t1 = ElapsedSeconds(d.startTime, host.clockSeconds());
  WriteEndOfCase(files.report, d.record.number, t1);
  ShowCaseEnd(c.console, t1);
  WriteLineListHeader(files.lineList, d.record);
  CaseLineList(c);
  double t3 = ElapsedSeconds(d.startTime, host.clockSeconds());
  ShowCaseTimes(c.console, t3 - t1, t3);
  files.flush();
  RingAndWaitForEnter(c.console, host.input);
}

}  // namespace

void RunCases(const EngineHost& host, ConsoleOutput& console) {
  EngineData data = InitEngineData();
  RunFileNames names = ReadEngineControl(suite::kEngineControlFileName);
  RunFiles files(names);
  RunDate date = host.today();
  // The run ends at a case number of 0 or less, or where the file ends before a case.
  while (!files.dataset.atEnd()) {
    CaseData c;
    c.record = ReadCaseLine(files.dataset);
    if (c.record.number <= 0) break;
    CaseContext context{files, console, c, CaseWork()};
    runCase(context, host, data, date);
  }
  files.close();
}

int SimulateCases(const EngineHost& host) {
  ConsoleOutput console(host.output);
  try {
    RunCases(host, console);
  } catch (const EngineStop& stop) {
    // The files are closed by now, everything written so far kept.
    if (!stop.reason.empty()) console.writeRecord(stop.reason);
    if (stop.showReturnCode) WriteFormatted(console, "(1X,'Return code ',I0)"_fmt, {stop.code});
    console.flush();
    if (!stop.message.empty()) std::fprintf(stderr, "%s\n", stop.message.c_str());
    return stop.code;
  } catch (const std::exception& e) {
    // A fault of the engine itself: the files are closed all the same.
    console.flush();
    std::fprintf(stderr, "orva: internal error: %s\n", e.what());
    return 1;
  }
  console.flush();
  return 0;
}

}  // namespace engine
