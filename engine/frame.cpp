// The lines the case loop itself reads and writes: the case line, the window line, the
// report frame of a case and the console texts.
#include "engine/engine.h"

namespace engine {

std::array<int, 9> decodeMask(int mask) {
  std::array<int, 9> flag{};
  int remainder = mask;
  for (int k = 8; k >= 1; --k) {
    int weight = 1 << (k - 1);
    flag.at(static_cast<std::size_t>(k)) = remainder / weight;
    remainder -= flag[static_cast<std::size_t>(k)] * weight;
  }
  return flag;
}

CaseRecord readCaseLine(DatasetInput& in) {
  DatasetLine line = in.readLine();
  CaseRecord c;
  c.number = readInteger(line, suite::dataset::kCaseNumber);
  c.mask = readInteger(line, suite::dataset::kOutputMask);
  c.title = readText(line, suite::dataset::kTitle);
  c.flag = decodeMask(c.mask);
  return c;
}

FrequencyWindow readWindowLine(DatasetInput& in) {
  DatasetLine line = in.readLine();
  return FrequencyWindow{readReal(line, suite::dataset::kMinFrequency), readReal(line, suite::dataset::kMaxFrequency),
                         readReal(line, suite::dataset::kMinIntensity)};
}

void writeCaseHeader(RecordSink& report, const std::string& versionText, const CaseRecord& c,
                     const RunDate& date) {
  writeFormatted(report,
                 "('*** O R V A   V,',A22,' ***',/,/,'CASE NO:',I4,/,/,'TITLE:',1X,A68,/,/,"
                 "'DATE:',1X,I2,'.',I2,'.',I4,/)"_fmt,
                 {versionText.substr(0, 22), c.number, c.title, date.day, date.month, date.year});
}

void writeWindowSection(RecordSink& report, const FrequencyWindow& w) {
  writeFormatted(report,
                 "(/,'FREQUENCY RANGE   :',F12.3,' TO ',F12.3,/,/,'MINIMUM INTENSITY :',F12.3)"_fmt,
                 {w.frmin, w.frmax, w.minimumIntensity});
}

void writeSpeciesHeading(RecordSink& report, const std::string& speciesName) {
  writeFormatted(report, "(' ',/,' SYMMETRY-SPECIES',3X,A4,/)"_fmt, {speciesName.substr(0, 4)});
}

void writeEndOfCase(RecordSink& report, int caseNumber, double t1) {
  writeFormatted(report,
                 "(/,/,' ','********** END OF CASE ',I4,5X,'CPU TIME:',F8.3,"
                 "' SEC **********',/,/)"_fmt,
                 {caseNumber, t1});
}

void writeSuppressedLines(RecordSink& report, const CaseCounters& n) {
  writeFormatted(report,
                 "(/,/,' SUPPRESSED LINES:',I6,/,/,1X,I6,' BY MINIMUM INTENSITY',2X,I6,"
                 "' BY FRMIN',2X,I6,' BY FRMAX')"_fmt,
                 {n.suppressedByIntensity + n.suppressedByFrmin + n.suppressedByFrmax,
                  n.suppressedByIntensity, n.suppressedByFrmin, n.suppressedByFrmax});
}

void writeLineListHeader(RecordSink& lineList, const CaseRecord& c) {
  writeFormatted(lineList, "(I3,3X,A68)"_fmt, {c.number, c.title});
}

void showCaseStart(RecordSink& console, const CaseRecord& c) {
  writeFormatted(console, "(/,/,20X,'-*-*-*- N M R  S I M U L A T I O N -*-*-*-')"_fmt);
  writeFormatted(console, "(/,/,34X,'Job-ID:    ,',I3)"_fmt, {c.number});
  writeFormatted(console, "(/,2X,'Title: ',A)"_fmt, {c.title});
  writeFormatted(console, "(/,/,28X,'Calculation is active...      ')"_fmt);
}

void showCaseEnd(RecordSink& console, double t1) {
  writeFormatted(console, "(/,28X,'- End of simulation -  ')"_fmt);
  writeFormatted(console, "(/,28X,'CPU-Time : ',F8.2,' sec ')"_fmt, {t1});
  writeFormatted(console, "(/,19X,'Writing report file ...        ')"_fmt);
}

void showCaseTimes(RecordSink& console, double t2, double t3) {
  writeFormatted(console, "(/,28X,'CPU-Time : ',F8.2,' sec ')"_fmt, {t2});
  writeFormatted(console, "(/,26X,'Execution time: ',F8.2,' sec ')"_fmt, {t3});
}

void ringAndWaitForEnter(ConsoleOutput& console, std::FILE* input) {
  console.writeRecord(" \a\a\a");
  writeFormatted(console, "(/,19X,' Press <Enter> to continue      ')"_fmt);
  console.flush();
  for (int c = std::fgetc(input); c != EOF && c != '\n'; c = std::fgetc(input)) {
  }
}

}  // namespace engine
