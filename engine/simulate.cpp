// The engine's main program: the control file, the run's files and the case loop.
#include "engine/engine.h"

#include <cmath>
#include <ctime>

namespace engine {

EngineData InitEngineData() {
  EngineData d;
  d.versionText = "7.0  1994" + std::string(13, ' ') + "IBM-XT/AT AND OTHERS" + "  ";
  d.toleranceTable = {std::ldexp(1.0, -52), 1.0e-17, 0.00055, 3.1415927, 0.001, 1.0e-8};
  return d;
}

double ClockSeconds() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  int hundredths = static_cast<int>(now.tv_nsec / 10000000);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + hundredths / 100.0 + local.tm_sec;
}

double elapsedSeconds(double start, double now) {
  double d = now - start;
  return d < 0.0 ? d + 86400.0 : d;
}

EngineHost systemHost() {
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

RunFiles::RunFiles(const RunFileNames& names)
    : dataset(names.dataset),
      report(names.report),
      scratch(names.scratch),
      spectrum(names.spectrum),
      lineList(names.lineList) {}

namespace {

// One case, from the console's start texts on; the case line is already read.
void runCase(RunFiles& files, ConsoleOutput& console, const EngineHost& host,
             const EngineData& data, const RunDate& date, CaseData& c) {
  showCaseStart(console, c.record);
  console.flush();
  c.counters = CaseCounters{};
  files.scratch.rewindForWriting();
  c.startTime = host.clockSeconds();
  writeCaseHeader(files.report, data.versionText, c.record, date);
  c.window = readWindowLine(files.dataset);

  ReadCharacterTable(files.dataset, c.symmetry);
  OperatorTable(files.dataset, c.symmetry);
  AnalyseClasses(c.symmetry, files.report);
  writeCharacterTableSection(c.symmetry, files.report);
  bool dimensionTable = flagOn(c.record, 2);
  c.dimensions = ComputeBlockDimensions(c.symmetry, dimensionTable ? &files.report : nullptr);
  compactOperators(c.symmetry);

  // Spin parameters and product basis come here, before the dimension rows.

  if (dimensionTable) writeDimensionRows(c.symmetry, c.dimensions, files.report);

  // The steps from here on are not built yet: the window section, the spin-parameter
  // sections, the species and block loop (writeSpeciesHeading, then per block with a
  // non-zero dimension ApplyDegeneracy and the block's functions, Hamiltonian and
  // transitions), the suppressed lines, writeEndOfCase with showCaseEnd, the line
  // list, showCaseTimes and ringAndWaitForEnter. The run ends here.
  throw EngineStop{0, "orva: the run ends after the submatrix dimensions: the later "
                      "steps of the engine are not built yet"};
}

}  // namespace

int SimulateCases(const EngineHost& host) {
  ConsoleOutput console(host.output);
  try {
    EngineData data = InitEngineData();
    RunFileNames names = readEngineControl("ORVA.CON");
    RunFiles files(names);
    RunDate date = host.today();
    for (;;) {
      CaseData c;
      c.record = readCaseLine(files.dataset);
      if (c.record.number <= 0) break;
      runCase(files, console, host, data, date, c);
    }
  } catch (const EngineStop& stop) {
    // The files are closed by now, everything written so far kept.
    if (stop.showReturnCode) writeFormatted(console, "(1X,'Return code ',I0)", {stop.code});
    console.flush();
    if (!stop.message.empty()) std::fprintf(stderr, "%s\n", stop.message.c_str());
    return stop.code;
  }
  console.flush();
  return 0;
}

}  // namespace engine
